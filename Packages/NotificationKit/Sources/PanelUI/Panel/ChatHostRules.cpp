/*
 * Decides which item the conversation shows, where its caret points and whether a selection
 * survives, purely from the arguments; no state is kept between calls. Items are matched by id
 * alone, through two private helpers that the lookups share. ChatHost passes in the feed's lists
 * and the navigation's state at the time of each call.
 */
#include "PanelUI/Panel/ChatHostRules.h"

#include <algorithm>

namespace ChatHostRules {

namespace {

std::optional<NotificationItem> find(const QList<NotificationItem>& items, const QString& id)
{
    // The first match wins if an id occurs twice, and the caller gets a copy that does not depend
    // on the list.
    const auto found = std::find_if(items.begin(), items.end(), [&](const NotificationItem& item) { return item.id() == id; });
    return found == items.end() ? std::nullopt : std::optional<NotificationItem>(*found);
}

bool isPendingReply(const QString& id, const std::optional<NotificationItem>& pendingReply)
{
    return pendingReply && pendingReply->id() == id;
}

}

std::optional<NotificationItem> presentedItem(const std::optional<QString>& presentedID,
                                              const QList<NotificationItem>& visibleItems,
                                              const QList<NotificationItem>& allItems,
                                              const std::optional<NotificationItem>& pendingReply)
{
    if (!presentedID)
        return std::nullopt;
    if (auto item = find(visibleItems, *presentedID))
        return item;
    if (auto item = find(allItems, *presentedID))
        return item;
    if (isPendingReply(*presentedID, pendingReply))
        return pendingReply;
    return std::nullopt;
}

double caretCenterY(const std::optional<QRectF>& anchor, QPointF chatOrigin)
{
    // An anchor from y 280 to 320 has its centre at 300; with the chat origin at y 120 the caret
    // sits at 180. An anchor with no width or no height gives the default, 230.
    if (anchor && !anchor->isEmpty())
        return anchor->center().y() - chatOrigin.y();
    return defaultCaretCenterY;
}

bool dropsSelection(const std::optional<QString>& selectedID, const QList<NotificationItem>& visibleItems,
                    const std::optional<NotificationItem>& pendingReply)
{
    if (!selectedID)
        return false;
    // Only the visible items count here, unlike in presentedItem(): an item hidden by the filter
    // loses its selection though the full list still holds it.
    return !find(visibleItems, *selectedID) && !isPendingReply(*selectedID, pendingReply);
}

bool isLoading(const NotificationItem& item, const std::optional<NotificationItem>& pendingReply)
{
    return isPendingReply(item.id(), pendingReply);
}

}
