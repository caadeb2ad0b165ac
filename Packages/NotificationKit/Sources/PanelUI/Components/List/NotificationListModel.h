#pragma once

#include "PanelUI/Components/Card/CardController.h"
#include "PanelUI/Components/List/CardControllers.h"
#include "PanelUI/Components/List/ExpandedGroups.h"
#include "PanelUI/Components/List/KeyedListModel.h"
#include "PanelUI/NotificationGroup.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <optional>

// What the notification list draws: one row per notification, or one per app group, kept as
// keyed rows so cards survive feed updates; which groups are expanded; and the `now` every
// card's time stamp uses, advanced once a minute while the list is on screen. A tick changes
// `now` alone: the rows stay, so only the time labels redraw. Each listed notification's card
// state lives here, not in its card, since the list makes only the cards near its viewport.
class NotificationListModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(KeyedListModel* rows READ rows CONSTANT)
    Q_PROPERTY(bool groupSameAppMessages READ groupSameAppMessages WRITE setGroupSameAppMessages NOTIFY groupingChanged)
    Q_PROPERTY(bool collapseOtherGroupsOnExpand READ collapseOtherGroupsOnExpand WRITE setCollapseOtherGroupsOnExpand NOTIFY groupingChanged)
    Q_PROPERTY(QString selectedItemID READ selectedItemIDText WRITE setSelectedItemIDText NOTIFY selectedItemIDChanged)
    Q_PROPERTY(QDateTime now READ now NOTIFY nowChanged)
    Q_PROPERTY(QStringList expandedGroupIDs READ expandedGroupIDs NOTIFY expandedGroupsChanged)
    Q_PROPERTY(bool onScreen READ isOnScreen NOTIFY onScreenChanged)

public:
    static constexpr int timelineMilliseconds = 60 * 1000;

    explicit NotificationListModel(QObject* parent = nullptr);

    KeyedListModel* rows() { return &m_rows; }

    const QList<NotificationItem>& items() const { return m_items; }
    void setItems(const QList<NotificationItem>& items);
    bool groupSameAppMessages() const { return m_groupSameAppMessages; }
    void setGroupSameAppMessages(bool grouped);
    bool collapseOtherGroupsOnExpand() const { return m_expanded.collapseOtherGroupsOnExpand; }
    void setCollapseOtherGroupsOnExpand(bool collapse);
    const std::optional<QString>& selectedItemID() const { return m_selectedItemID; }
    void setSelectedItemID(const std::optional<QString>& id);

    QDateTime now() const { return m_now; }
    // Replaces the clock's reading (tests, the gallery); the timeline keeps running.
    void setNow(const QDateTime& now);
    // The list is on screen (the default) or hidden. Hidden, the minute timeline stops, so a
    // closed panel does no work, and the view lets go of the cards it made (but a group's
    // lone card): a closed panel does not keep a burst's cards. Shown again, `now` catches up
    // at once, the timeline restarts from that moment and the cards near the viewport are
    // made again, their states kept here meanwhile.
    void setOnScreen(bool onScreen);
    bool isOnScreen() const { return m_onScreen; }
    bool isTimelineRunning() const { return m_timeline.isActive(); }
    QStringList expandedGroupIDs() const;

    Q_INVOKABLE bool isExpanded(const QString& groupID) const { return m_expanded.isExpanded(groupID); }
    // A group header's Show/Hide; may ask for the selection to be cleared.
    Q_INVOKABLE void toggleExpanded(const QString& groupID);
    // Opens the collapsed group that holds `itemID` (as its header's Show would), so its card
    // shows; nothing for an item that is not listed, is alone in its group or already shows.
    void revealItem(const QString& itemID);
    // The items of a group as shown now (for "Dismiss All").
    QList<NotificationItem> groupItems(const QString& groupID) const;
    // The rows of one listed group's cards, keyed by notification id, for as long as the group
    // is listed and expanded and the list on screen: a notification arriving in an expanded
    // group makes its own card alone. A group that collapses, or hides, lets go of them.
    Q_INVOKABLE KeyedListModel* groupRows(const QString& groupID);
    // The height a listed notification's card had when last made, 0 if it never was: a group
    // keeps room for the cards it has not made.
    Q_INVOKABLE qreal cardHeight(const QString& itemID) const { return m_cardHeights.value(itemID); }
    Q_INVOKABLE void setCardHeight(const QString& itemID, qreal height);
    // The lasting state of a listed notification's card, held by `card` until it is destroyed.
    Q_INVOKABLE CardController* controllerFor(const QString& itemID, QObject* card) { return m_cards.controllerFor(itemID, card); }
    const CardControllers& cards() const { return m_cards; }

signals:
    void groupingChanged();
    void selectedItemIDChanged();
    void nowChanged();
    void expandedGroupsChanged();
    void onScreenChanged();
    // The selected notification went into a collapsed group: drop the selection.
    void clearSelectionRequested();
    // A listed notification's card state reports, whether or not its card exists: it was
    // handled (`item` is the NotificationItem), the panel should close, or its own event
    // alert is to be shown.
    void actionCompleted(const QVariant& item);
    void closePanelRequested();
    void eventAlertOpenRequested(const QVariant& item);

private:
    QString selectedItemIDText() const { return m_selectedItemID.value_or(QString()); }
    void setSelectedItemIDText(const QString& id) { setSelectedItemID(id.isEmpty() ? std::nullopt : std::optional(id)); }
    void rebuild();
    void updateGroupRows();

    QList<NotificationItem> m_items;
    QList<NotificationGroup> m_groups;
    bool m_groupSameAppMessages = true;
    std::optional<QString> m_selectedItemID;
    ExpandedGroups m_expanded;
    KeyedListModel m_rows;
    CardControllers m_cards;
    QHash<QString, KeyedListModel*> m_groupRows;
    QHash<QString, qreal> m_cardHeights;
    QDateTime m_now = QDateTime::currentDateTimeUtc();
    QTimer m_timeline;
    bool m_onScreen = true;
};
