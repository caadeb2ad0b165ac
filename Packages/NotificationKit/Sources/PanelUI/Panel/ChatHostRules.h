#pragma once

#include "NotificationModels/NotificationItem.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <optional>

// The rules both panel layouts share in hosting the conversation panel beside the
// selected card: which item it shows, where its caret points, and when a selection whose
// card went away is dropped.
namespace ChatHostRules {

inline constexpr double chatAreaWidth = 414;  // the 400 pt body plus the 14 pt caret
inline constexpr double chatAreaHeight = 460;
inline constexpr double defaultCaretCenterY = chatAreaHeight / 2;

// The visible item with the presented id, else any feed item with it (the app filter may
// hide it), else the pending reply when it carries that id.
std::optional<NotificationItem> presentedItem(const std::optional<QString>& presentedID,
                                              const QList<NotificationItem>& visibleItems,
                                              const QList<NotificationItem>& allItems,
                                              const std::optional<NotificationItem>& pendingReply);

// The caret's centre within the chat area at `chatOrigin`: the anchor's middle, or the
// area's middle without a usable (non-empty) anchor.
double caretCenterY(const std::optional<QRectF>& anchor, QPointF chatOrigin);

// After the visible ids changed: whether the selection is to be cleared because its card is
// gone. A reply waiting for its item keeps its selection.
bool dropsSelection(const std::optional<QString>& selectedID, const QList<NotificationItem>& visibleItems,
                    const std::optional<NotificationItem>& pendingReply);

// The panel was opened for a reply before the feed listed its item.
bool isLoading(const NotificationItem& item, const std::optional<NotificationItem>& pendingReply);

}
