#pragma once

#include "NotificationModels/NotificationItem.h"
#include "PanelUI/Components/Environment/PanelEnvironment.h"
#include "PanelUI/Components/List/NotificationListModel.h"
#include "PanelUI/Navigation/PanelNavigation.h"
#include "PanelUI/Panel/AppFilterModel.h"
#include "PanelUI/Panel/ChatHost.h"
#include "PanelUI/Panel/PanelRemoval.h"

#include <QObject>
#include <QRectF>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class NotificationActionService;
class NotificationFeed;
class PanelPreferences;

// Everything one panel root view (docked or floating) binds to: the feed, its own
// navigation, the list, the app filter, removal and the conversation host, wired once here
// so the views only lay out and forward gestures.
class PanelRootModel final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the panel's presenter with its feed, action service and preferences")
    Q_PROPERTY(QObject* feed READ feedObject CONSTANT)
    Q_PROPERTY(QObject* actionService READ actionServiceObject CONSTANT)
    Q_PROPERTY(QObject* navigation READ navigationObject CONSTANT)
    Q_PROPERTY(QObject* preferences READ preferencesObject CONSTANT)
    Q_PROPERTY(NotificationListModel* list READ list CONSTANT)
    Q_PROPERTY(AppFilterModel* filter READ filter CONSTANT)
    Q_PROPERTY(PanelRemoval* removal READ removal CONSTANT)
    Q_PROPERTY(ChatHost* chatHost READ chatHost CONSTANT)
    Q_PROPERTY(QVariantMap environment READ environmentValues NOTIFY environmentChanged)
    Q_PROPERTY(bool usesCardShape READ usesCardShape NOTIFY environmentChanged)
    Q_PROPERTY(int count READ count NOTIFY contentChanged)
    Q_PROPERTY(bool isFiltered READ isFiltered NOTIFY contentChanged)
    Q_PROPERTY(bool canShowNotifications READ canShowNotifications NOTIFY contentChanged)
    Q_PROPERTY(QString columnContent READ columnContent NOTIFY contentChanged)
    Q_PROPERTY(bool showsFilterBar READ showsFilterBar NOTIFY contentChanged)
    Q_PROPERTY(QVariantMap presentedItemData READ presentedItemData NOTIFY presentedItemChanged)
    // The app menu's entries as the context menus list them: {title, isDivider}; empty
    // without an app menu.
    Q_PROPERTY(QVariantList appMenuEntries READ appMenuEntries NOTIFY environmentChanged)

public:
    enum class Layout { docked, floating };
    Q_ENUM(Layout)

    PanelRootModel(Layout layout, NotificationFeed& feed, NotificationActionService& actionService,
                   PanelPreferences& preferences, QObject* parent = nullptr);

    Layout layout() const { return m_layout; }
    NotificationFeed& feed() const { return m_feed; }
    PanelNavigation& navigation() { return m_navigation; }
    NotificationListModel* list() { return &m_list; }
    AppFilterModel* filter() { return &m_filter; }
    PanelRemoval* removal() { return &m_removal; }
    ChatHost* chatHost() { return &m_chatHost; }

    // The shell's app commands for the cards and the context menus; none by default.
    void setAppMenu(std::optional<PanelAppMenu> appMenu);
    PanelEnvironment environment() const;
    // The same values as QML reads them, by name.
    QVariantMap environmentValues() const;
    bool usesCardShape() const;
    int count() const;
    bool isFiltered() const;
    bool canShowNotifications() const;
    // "prompt", "empty" or "list".
    QString columnContent() const;
    bool showsFilterBar() const;
    // The card values of the item whose conversation panel is shown; empty without one.
    QVariantMap presentedItemData() const;
    QVariantList appMenuEntries() const;

    // Gestures of the list and the cards; items arrive as the opaque values the list hands out.
    Q_INVOKABLE void select(const QVariant& item, const QRectF& frame);
    Q_INVOKABLE void anchorChange(const QVariant& item, const QRectF& frame);
    Q_INVOKABLE void dismiss(const QVariant& item);
    Q_INVOKABLE void dismissGroup(const QString& groupID);
    Q_INVOKABLE void actionCompleted(const QVariant& item);
    Q_INVOKABLE void clearSelection();
    Q_INVOKABLE void clear();
    // Runs the app menu entry at `index` of appMenuEntries.
    Q_INVOKABLE void runAppMenuEntry(int index);
    // A card left for its app: the app menu hides the panel (nothing without an app menu).
    Q_INVOKABLE void closePanel();
    // The connect hint's "Connect…": the settings at their Apps page (nothing without an
    // app menu).
    Q_INVOKABLE void openAppsSettings();
    // The settings shortcut while the panel has the keyboard: the settings window (nothing
    // without an app menu).
    Q_INVOKABLE void openSettings();
    // A card asked to show its own event alert in the calendar: the shell, which knows the
    // calendar, listens to eventAlertOpenRequested.
    Q_INVOKABLE void openEventAlert(const QVariant& item);
    // The floating layout's occupied area in "panelRoot"; the docked layout writes none.
    Q_INVOKABLE void publishContentFrame(const QRectF& frame);

signals:
    void environmentChanged();
    void contentChanged();
    void presentedItemChanged();
    // A card asked to show its own event alert in the calendar.
    void eventAlertOpenRequested(const NotificationItem& item);

private:
    QObject* feedObject() const;
    QObject* actionServiceObject() const;
    QObject* navigationObject() { return &m_navigation; }
    QObject* preferencesObject() const;
    void readVisibleItems();
    void readPreferences();

    Layout m_layout;
    NotificationFeed& m_feed;
    NotificationActionService& m_actionService;
    PanelPreferences& m_preferences;
    PanelNavigation m_navigation;
    NotificationListModel m_list;
    AppFilterModel m_filter;
    PanelRemoval m_removal;
    ChatHost m_chatHost;
    std::optional<PanelAppMenu> m_appMenu;
};
