#pragma once

#include "NotificationFeed/Testing/ScriptedFeedReader.h"
#include "PanelUI/Gallery/PanelViewScenes.h"
#include "PanelUI/Preferences/PanelPreferences.h"
#include "PanelUI/QmlSupport/PanelUIModule.h"
#include "TestSupport/FrameWaiting.h"
#include "TestSupport/TemporaryHome.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// A real panel root view in a window of its own, over the sample feed, driven with
// synthesized pointer events the way a user drives it: press and release at a point,
// move the pointer over an item. Items are found by their objectName (and a property).
class PanelWindowDriver {
public:
    // Over the sample notifications, or over `rows` when given; one card per app group unless
    // `grouped` is false.
    explicit PanelWindowDriver(PanelRootModel::Layout layout, const QString& designMode = QStringLiteral("panel"),
                               const std::optional<QList<NotificationItem>>& rows = std::nullopt, QSize size = QSize(850, 900),
                               bool grouped = true)
        : preferences(home.defaults())
    {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        preferences.setDesignModeName(designMode);
        preferences.setGroupSameAppMessages(grouped);
        root = rows ? PanelViewScenes::root(layout, preferences, *rows, QString(), QRectF(), &owner, reader)
                    : PanelViewScenes::sampleRoot(layout, preferences, QString(), QRectF(), &owner, reader);
        PanelUIModule::install(*view.engine());
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        view.setInitialProperties({ { QStringLiteral("model"), QVariant::fromValue<QObject*>(root) } });
        view.setSource(QUrl(layout == PanelRootModel::Layout::floating
                                ? QStringLiteral("qrc:/qt/qml/Kestovan/PanelUI/FloatingNotificationsView.qml")
                                : QStringLiteral("qrc:/qt/qml/Kestovan/PanelUI/NotificationPanelView.qml")));
        view.resize(size);
        view.show();
        exposed = QTest::qWaitForWindowExposed(&view);
        settle();
    }

    ~PanelWindowDriver() { view.setSource({}); }

    QString errors() const
    {
        QStringList lines;
        for (const QQmlError& error : view.errors())
            lines.append(error.toString());
        return lines.join(u'\n');
    }

    // Lets queued work run and waits for a frame drawn after it: bindings, layout and polish
    // have caught up with what was done.
    void settle()
    {
        QCoreApplication::processEvents();
        if (!Waiting::frameDrawn(view))
            ADD_FAILURE() << "the panel's window drew no frame";
    }

    // Waits until `condition` holds (animations finish); false if it never does.
    bool waitFor(const std::function<bool()>& condition) { return Waiting::until(condition); }

    // Waits until `probe` holds still across frames (a scroll, a slide or a placement has
    // come to rest) and returns its value; invalid if it never rests.
    QVariant restingValue(const std::function<QVariant()>& probe) { return Waiting::restingValue(view, probe); }

    // The visible items named `objectName` (whose `property` equals `value`, when given),
    // in tree order.
    QList<QQuickItem*> all(const QString& objectName, const char* property = nullptr, const QVariant& value = {}) const
    {
        return walk(objectName, property, value, true);
    }

    // The same, shown or not: every such item that exists (a list's buffered rows, hidden parts).
    QList<QQuickItem*> made(const QString& objectName, const char* property = nullptr, const QVariant& value = {}) const
    {
        return walk(objectName, property, value, false);
    }

    QQuickItem* find(const QString& objectName, const char* property = nullptr, const QVariant& value = {}) const
    {
        const QList<QQuickItem*> found = all(objectName, property, value);
        return found.isEmpty() ? nullptr : found.first();
    }

    // The first visible item named `objectName` inside `scope`.
    static QQuickItem* within(QQuickItem* scope, const QString& objectName)
    {
        if (!scope)
            return nullptr;
        for (QQuickItem* child : scope->childItems()) {
            if (child->objectName() == objectName && child->isVisible())
                return child;
            if (QQuickItem* inner = within(child, objectName))
                return inner;
        }
        return nullptr;
    }

    QQuickItem* card(const QString& id) const { return find(QStringLiteral("notificationCard"), "itemID", id); }
    QQuickItem* groupHeader(const QString& groupID) const { return find(QStringLiteral("groupHeader"), "groupID", groupID); }

    // A point of `item` in window coordinates: its centre unless given.
    static QPoint pointIn(const QQuickItem* item, std::optional<QPointF> local = std::nullopt)
    {
        const QPointF at = local.value_or(QPointF(item->width() / 2, item->height() / 2));
        return item->mapToScene(at).toPoint();
    }

    void click(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseMove(&view, at);
        QTest::mouseClick(&view, button, {}, at);
        settle();
    }
    void click(const QQuickItem* item, std::optional<QPointF> local = std::nullopt, Qt::MouseButton button = Qt::LeftButton)
    {
        click(pointIn(item, local), button);
    }
    void hover(const QQuickItem* item, std::optional<QPointF> local = std::nullopt)
    {
        QTest::mouseMove(&view, pointIn(item, local));
        settle();
    }

    // The selected id, "" for none (as text, so failures print it).
    std::string selectedID() const { return root->navigation().selectedItemID().value_or(QString()).toStdString(); }

    TemporaryHome home;
    PanelPreferences preferences;
    // What the panel's feed reads; a test scripts its later answers.
    std::shared_ptr<ScriptedFeedReader> reader = std::make_shared<ScriptedFeedReader>();
    QObject owner;
    PanelRootModel* root = nullptr;
    QQuickView view;
    bool exposed = false;

private:
    QList<QQuickItem*> walk(const QString& objectName, const char* property, const QVariant& value, bool visibleOnly) const
    {
        QList<QQuickItem*> found;
        const std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
            if (item->objectName() == objectName && (!visibleOnly || item->isVisible())
                && (!property || item->property(property) == value))
                found.append(item);
            for (QQuickItem* child : item->childItems())
                visit(child);
        };
        visit(view.contentItem());
        return found;
    }
};
