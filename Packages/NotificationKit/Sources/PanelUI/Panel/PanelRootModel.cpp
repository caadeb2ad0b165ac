/*
 * Joins the models and helpers of one panel and gives the views a single object to talk to.
 * Changes in the feed and the preferences are copied into the list and filter models, and signals
 * tell the views to read again. User actions go the other way, to the navigation, the removal or
 * the chat host, and what these change in the feed returns through the same signals. Removal and
 * chat host share one navigation, so a selection cleared by either also reaches the list.
 */
#include "PanelUI/Panel/PanelRootModel.h"

#include "NotificationActions/NotificationActionService.h"
#include "NotificationFeed/NotificationFeed.h"
#include "PanelUI/Components/List/ItemValues.h"
#include "PanelUI/Panel/PanelLayout.h"
#include "PanelUI/Preferences/PanelPreferences.h"
#include "PanelUI/QmlSupport/ItemMetaType.h"

PanelRootModel::PanelRootModel(Layout layout, NotificationFeed& feed, NotificationActionService& actionService,
                               PanelPreferences& preferences, QObject* parent)
    : QObject(parent)
    , m_layout(layout)
    , m_feed(feed)
    , m_actionService(actionService)
    , m_preferences(preferences)
    , m_removal(feed, m_navigation, actionService)
    , m_chatHost(feed, m_navigation, m_removal)
{
    m_filter.setFeed(&m_feed);
    // The signals connected below tell only of later changes, so the present items and preferences
    // are read once here; without that the models would miss them until something changed.
    readVisibleItems();
    readPreferences();

    connect(&m_feed, &NotificationFeed::visibleItemsChanged, this, &PanelRootModel::readVisibleItems);
    // The loop variable takes one type for the whole list, so the signals named here must share a
    // signature. The same holds for the preferences below.
    for (auto signal : { &NotificationFeed::itemsChanged, &NotificationFeed::canShowNotificationsChanged,
                         &NotificationFeed::selectedAppBundleIDChanged, &NotificationFeed::appsChanged })
        connect(&m_feed, signal, this, &PanelRootModel::contentChanged);
    for (auto signal : { &PanelPreferences::designModeChanged, &PanelPreferences::groupSameAppMessagesChanged,
                         &PanelPreferences::collapseOtherGroupsOnExpandChanged,
                         &PanelPreferences::filterBarVisibleAppLimitChanged })
        connect(&m_preferences, signal, this, &PanelRootModel::readPreferences);
    connect(&m_preferences, &PanelPreferences::designModeChanged, this, &PanelRootModel::environmentChanged);
    // Runs for a cleared selection too, passing on the empty id. When the list itself asks for the
    // selection to be cleared, the request goes to the navigation and comes back to the list this
    // way, so the navigation stays the one owner of the selection.
    connect(&m_navigation, &PanelNavigation::selectedItemIDChanged, this,
            [this] { m_list.setSelectedItemID(m_navigation.selectedItemID()); });
    // A reply opened from outside the list opens the group that hides its card, whose frame
    // then becomes the anchor the conversation points at.
    connect(&m_navigation, &PanelNavigation::replyOpened, &m_list, &NotificationListModel::revealItem);
    // A selection that went into a collapsed group is dropped.
    connect(&m_list, &NotificationListModel::clearSelectionRequested, &m_navigation, &PanelNavigation::clearSelection);
    // The item's values are served by presentedItemData() on this object, so the chat host's
    // signal is passed on for bindings to it.
    connect(&m_chatHost, &ChatHost::presentedItemChanged, this, &PanelRootModel::presentedItemChanged);
}

void PanelRootModel::readVisibleItems()
{
    // The list is filled before the signal, because count() and columnContent() read the list
    // model and not the feed.
    m_list.setItems(m_feed.visibleItems());
    emit contentChanged();
}

void PanelRootModel::readPreferences()
{
    // All three values are handed on whichever preference changed.
    m_list.setGroupSameAppMessages(m_preferences.groupSameAppMessages());
    m_list.setCollapseOtherGroupsOnExpand(m_preferences.collapseOtherGroupsOnExpand());
    m_filter.setVisibleLimit(m_preferences.filterBarVisibleAppLimit());
}

QObject* PanelRootModel::feedObject() const { return &m_feed; }
QObject* PanelRootModel::actionServiceObject() const { return &m_actionService; }
QObject* PanelRootModel::preferencesObject() const { return &m_preferences; }

void PanelRootModel::setAppMenu(std::optional<PanelAppMenu> appMenu)
{
    // The environment is built from the menu on each read, so views must be told to read it again.
    // There is no comparison with the former menu: each call signals.
    m_appMenu = std::move(appMenu);
    emit environmentChanged();
}

PanelEnvironment PanelRootModel::environment() const
{
    return m_layout == Layout::docked ? PanelEnvironment::docked(m_preferences.designMode(), m_appMenu)
                                      : PanelEnvironment::floating(m_preferences.designMode(), m_appMenu);
}

QVariantList PanelRootModel::appMenuEntries() const
{
    return AppMenuItems::forMenu(m_appMenu);
}

void PanelRootModel::runAppMenuEntry(int index)
{
    // The index is applied to the menu held now. One taken from appMenuEntries() before a later
    // setAppMenu() may therefore mean another entry.
    AppMenuItems::run(m_appMenu, index);
}

void PanelRootModel::closePanel()
{
    // Both the menu and the single callback may be missing, and then the call does nothing. The
    // two settings methods below keep to the same rule.
    if (m_appMenu && m_appMenu->closePanel)
        m_appMenu->closePanel();
}

void PanelRootModel::openAppsSettings()
{
    if (m_appMenu && m_appMenu->openAppsSettings)
        m_appMenu->openAppsSettings();
}

void PanelRootModel::openSettings()
{
    if (m_appMenu && m_appMenu->openSettings)
        m_appMenu->openSettings();
}

QVariantMap PanelRootModel::environmentValues() const
{
    // Built once per call, so all the values in the map come from the same state.
    const PanelEnvironment values = environment();
    return {
        { QStringLiteral("usesFloatingCardChrome"), values.usesFloatingCardChrome },
        { QStringLiteral("showsCenteredCalendarJoin"), values.showsCenteredCalendarJoin },
        { QStringLiteral("expandsCalendarNotesInPlace"), values.expandsCalendarNotesInPlace },
        { QStringLiteral("usesCardShapedOutlines"), values.usesCardShapedOutlines },
        { QStringLiteral("darkCardBorderOpacity"), values.darkCardBorderOpacity },
        { QStringLiteral("usesPlainFloatingCards"), values.usesPlainFloatingCards },
        { QStringLiteral("hasAppMenu"), values.hasAppMenu() },
    };
}

bool PanelRootModel::usesCardShape() const { return m_preferences.usesCardShape(); }
int PanelRootModel::count() const { return int(m_list.items().size()); }
bool PanelRootModel::isFiltered() const { return m_feed.selectedAppBundleID().has_value(); }
bool PanelRootModel::canShowNotifications() const { return m_feed.canShowNotifications(); }

QString PanelRootModel::columnContent() const
{
    // With access but an empty list the result is "empty"; without access it is "prompt", whatever
    // the list holds.
    return PanelLayout::columnContentName(
        PanelLayout::columnContent(m_feed.canShowNotifications(), !m_list.items().isEmpty()));
}

bool PanelRootModel::showsFilterBar() const
{
    return PanelLayout::showsDockedFilterBar(m_feed.canShowNotifications(), m_feed.apps());
}

QVariantMap PanelRootModel::presentedItemData() const
{
    const auto item = m_chatHost.presentedItem();
    return item ? ItemValues::item(*item) : QVariantMap();
}

void PanelRootModel::select(const QVariant& item, const QRectF& frame)
{
    // The navigation gets the id and the card's frame, not the item; the item is looked up again
    // by id when it is presented. A value that holds no notification leaves the selection as it
    // is.
    if (item.canConvert<NotificationItem>())
        m_navigation.select(item.value<NotificationItem>().id(), frame);
}

void PanelRootModel::anchorChange(const QVariant& item, const QRectF& frame)
{
    // Only the selected card may move the anchor. Without the id check, a frame reported for
    // another card would pull the conversation's caret to that card.
    if (item.canConvert<NotificationItem>() && m_navigation.selectedItemID() == item.value<NotificationItem>().id())
        m_navigation.updateAnchor(frame);
}

void PanelRootModel::dismiss(const QVariant& item)
{
    m_removal.dismissItem(item);
}

void PanelRootModel::dismissGroup(const QString& groupID)
{
    // The members come from the list model by group id and go out as one dismissal, so a shortfall
    // is counted over the whole group.
    m_removal.dismiss(m_list.groupItems(groupID));
}

void PanelRootModel::actionCompleted(const QVariant& item)
{
    m_chatHost.actionCompleted(item);
}

void PanelRootModel::clearSelection()
{
    m_navigation.clearSelection();
}

void PanelRootModel::clear()
{
    m_removal.clear();
}

void PanelRootModel::publishContentFrame(const QRectF& frame)
{
    // Only the floating layout passes its content frame on; in the docked layout the call has no
    // effect.
    if (m_layout == Layout::floating)
        m_navigation.updateContentFrame(frame);
}

void PanelRootModel::openEventAlert(const QVariant& item)
{
    // Opening is left to whoever receives the signal; the selection and the feed are not touched
    // here.
    if (item.canConvert<NotificationItem>())
        emit eventAlertOpenRequested(item.value<NotificationItem>());
}
