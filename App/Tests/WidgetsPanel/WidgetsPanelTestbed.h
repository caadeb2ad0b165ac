#pragma once

#include "Edge/WidgetsPanelTrackpadSwipe.h"
#include "HotKeys/HotKeyCenter.h"
#include "RecordingProviders.h"
#include "Support/ShellFixture.h"
#include "WidgetsPanel/Panel/WidgetsPanelHost.h"
#include "WidgetsPanel/Panel/WidgetsPanelSettings.h"
#include "WidgetsPanel/Store/WidgetStore.h"
#include "WidgetsPanel/Store/WidgetViewRegistry.h"

#include <QQuickItem>
#include <QTest>

#include <functional>

// Shows every kind's placeholder card and detail while it lives, whichever widgets have
// views of their own by now, so tests of the panel's frame do not change as widgets land.
class PlaceholderViews {
public:
    PlaceholderViews()
    {
        WidgetViewRegistry::installBuiltIns();
        for (WidgetKind kind : WidgetKinds::allCases()) {
            if (WidgetViewRegistry::hasOwnCard(kind))
                m_cards.append({ kind, WidgetViewRegistry::cardView(kind) });
            WidgetViewRegistry::registerCard(kind, QUrl());
            const auto content = WidgetViewRegistry::placeholderDetail(kind);
            if (content && WidgetViewRegistry::hasOwnDetail(*content)) {
                m_details.append({ *content, WidgetViewRegistry::detailView(*content) });
                WidgetViewRegistry::registerDetail(*content, QUrl());
            }
        }
    }
    ~PlaceholderViews()
    {
        for (const auto& [kind, view] : m_cards)
            WidgetViewRegistry::registerCard(kind, view);
        for (const auto& [content, view] : m_details)
            WidgetViewRegistry::registerDetail(content, view);
    }
    PlaceholderViews(const PlaceholderViews&) = delete;
    PlaceholderViews& operator=(const PlaceholderViews&) = delete;

private:
    QList<std::pair<WidgetKind, QUrl>> m_cards;
    QList<std::pair<DetailContent, QUrl>> m_details;
};

// The widgets panel over a scripted laptop screen (1440 x 900, 25 pt bar), scripted pointer
// events and hot keys, recording providers and display refreshes the test runs by hand.
class WidgetsPanelFixture : public ShellFixture {
protected:
    static constexpr quint32 hotKey = WidgetsPanelHost::hotKeyCode;
    static constexpr quint32 hotKeyModifiers = WidgetsPanelHost::hotKeyModifiers;

    WidgetsPanelHost& host()
    {
        if (!m_host) {
            m_host = std::make_unique<WidgetsPanelHost>(
                WidgetsPanelEnvironment{ home.defaults(), settings, screens, events, tickers.factory(),
                                         [this] {
                                             WidgetProviders made = recordingProviders(journal);
                                             if (replaceProviders)
                                                 replaceProviders(made);
                                             return made;
                                         } },
                hotKeys, queue, swipe);
            m_host->start();
        }
        return *m_host;
    }
    WidgetsPanelController& controller() { return host().controller(); }
    WidgetStore& store() { return controller().widgets(); }
    WidgetsPanelWindow& window() { return controller().panel(); }

    // Moves every running animation `seconds` on.
    void advance(double seconds) { tickers.refreshAt(tickers.time += seconds); }
    int pressHotKey()
    {
        host();
        return hotKeys.press(hotKey, hotKeyModifiers);
    }

    // The first visible item under the window's content with this object name.
    QQuickItem* item(QQuickWindow& in, const QString& name)
    {
        return find(in.contentItem(), name);
    }
    static QQuickItem* find(QQuickItem* scope, const QString& name)
    {
        if (!scope)
            return nullptr;
        for (QQuickItem* child : scope->childItems()) {
            if (!child->isVisible())
                continue;
            if (child->objectName() == name)
                return child;
            if (QQuickItem* inner = find(child, name))
                return inner;
        }
        return nullptr;
    }
    // The item's frame in its window.
    static QRectF frameInWindow(const QQuickItem* item)
    {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    }
    // Waits for the item and clicks its middle (or `at`, in its own coordinates).
    bool click(QQuickWindow& in, const QString& name, Qt::MouseButton button = Qt::LeftButton,
               std::optional<QPointF> at = std::nullopt)
    {
        QQuickItem* target = nullptr;
        if (!QTest::qWaitFor([&] { return (target = item(in, name)) != nullptr; }, 5000))
            return false;
        const QPointF point = at ? target->mapToScene(*at) : frameInWindow(target).center();
        QTest::mouseClick(&in, button, {}, point.toPoint());
        return true;
    }
    // Opens the panel and waits until its view is on screen.
    void openPanel()
    {
        pressHotKey();
        advance(1);
        ASSERT_TRUE(controller().isOpen());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
    }

    WidgetsPanelSettings settings{ home.defaults() };
    ScriptedHotKeyCenter hotKeys;
    WidgetsPanelTrackpadSwipe swipe{ screens, "/nonexistent/MultitouchSupport" };
    ProviderJournal journal;
    // Puts real providers in place of recording ones, before the panel is first made.
    std::function<void(WidgetProviders&)> replaceProviders;

private:
    std::unique_ptr<WidgetsPanelHost> m_host;
};
