#pragma once

#include "PomodoroFixture.h"
#include "ScriptedFocusCalendar.h"

#include "WidgetsPanel/Store/PendingWidgetProviders.h"
#include "WidgetsPanel/Store/WidgetStore.h"
#include "WidgetsPanel/Chrome/WidgetsPanelQml.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

// A pomodoro view (card or panel) in a real window over a widget store whose engine runs on
// the fixture's clock and scheduler and whose calendar gives scripted events. Clicks go
// through the window as the user's would.
class PomodoroViewFixture : public PomodoroFixture {
protected:
    void TearDown() override
    {
        m_view.reset();
        m_store.reset();
    }
    WidgetStore& store()
    {
        if (!m_store) {
            WidgetProviders providers = WidgetProviders::pending();
            auto engine = std::make_unique<PomodoroEngine>(home.defaults(), clock, scheduler, [this] { ++chimes; });
            m_engine = engine.get();
            providers.pomodoro = std::move(engine);
            calendar = new ScriptedFocusCalendar(providers.calendar.get());
            m_store = std::make_unique<WidgetStore>(home.defaults(), std::move(providers));
        }
        return *m_store;
    }
    PomodoroEngine& engine()
    {
        store();
        return *m_engine;
    }
    // Loads `file` of the widgets panel's views with the store, `width` x `height`.
    QQuickItem* show(const QString& file, int width, int height, const QVariantMap& extra = {})
    {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        WidgetsPanelQml::install(qml);
        QQmlComponent component(&qml, QUrl("qrc:/kestovan/shell/WidgetsPanel/Pomodoro/" + file));
        QVariantMap properties = extra;
        properties.insert("store", QVariant::fromValue<QObject*>(&store()));
        m_view.reset(qobject_cast<QQuickItem*>(component.createWithInitialProperties(properties)));
        EXPECT_TRUE(m_view) << component.errorString().toStdString();
        if (!m_view)
            return nullptr;
        m_view->setSize(QSizeF(width, height));
        window.resize(width, height);
        m_view->setParentItem(window.contentItem());
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        return m_view.get();
    }
    QQuickItem* item(const QString& name) { return find(window.contentItem(), name); }
    static QQuickItem* find(QQuickItem* scope, const QString& name)
    {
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
    // Waits for a visible item and clicks its middle (or `at` in its coordinates).
    bool click(const QString& name, Qt::MouseButton button = Qt::LeftButton, std::optional<QPointF> at = std::nullopt)
    {
        QQuickItem* target = nullptr;
        if (!QTest::qWaitFor([&] { return (target = item(name)) != nullptr; }, 5000))
            return false;
        const QPointF point = target->mapToScene(at.value_or(QPointF(target->width() / 2, target->height() / 2)));
        QTest::mouseClick(&window, button, {}, point.toPoint());
        return true;
    }
    // Types `text` key by key into the window's focused item.
    void typeKeys(const char* text)
    {
        for (const char* key = text; *key; ++key)
            QTest::keyClick(&window, *key);
    }
    QString text(const QString& name)
    {
        QQuickItem* found = item(name);
        return found ? found->property("text").toString() : QStringLiteral("<none>");
    }

    QQmlEngine qml;
    QQuickWindow window;
    ScriptedFocusCalendar* calendar = nullptr; // owned by the store's calendar provider

private:
    std::unique_ptr<WidgetStore> m_store;
    PomodoroEngine* m_engine = nullptr;
    std::unique_ptr<QQuickItem> m_view;
};
