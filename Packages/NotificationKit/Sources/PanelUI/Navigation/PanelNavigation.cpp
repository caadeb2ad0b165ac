/*
 * Holds the panel's navigation state (the selected item, a reply waiting for its item to be
 * listed, typed drafts by item id) and works out where the chat and content lie. The
 * private-looking setters emit only on a real change, and the public actions combine them in a
 * deliberate order, because slots may call back in between. Rectangles reported by the panel have
 * y growing downwards, while the screen frames have y growing upwards, so the functions that
 * return screen frames flip them.
 */
#include "PanelUI/Navigation/PanelNavigation.h"

#include <algorithm>

namespace {

bool isEmptyRect(const QRectF& rect)
{
    // Negating the test makes a rectangle with a NaN side count as empty too.
    return !(rect.width() > 0 && rect.height() > 0);
}

std::optional<QRectF> unlessEmpty(const QRectF& rect)
{
    return isEmptyRect(rect) ? std::nullopt : std::optional<QRectF>(rect);
}

}

void PanelNavigation::setSelectedItemID(const std::optional<QString>& id)
{
    if (m_selectedItemID == id)
        return;
    m_selectedItemID = id;
    emit selectedItemIDChanged();
}

void PanelNavigation::setAnchorInPanel(const std::optional<QRectF>& rect)
{
    if (m_anchorInPanel == rect)
        return;
    m_anchorInPanel = rect;
    emit anchorInPanelChanged();
}

void PanelNavigation::setContentFrameInPanel(const std::optional<QRectF>& rect)
{
    if (m_contentFrameInPanel == rect)
        return;
    m_contentFrameInPanel = rect;
    emit contentFrameInPanelChanged();
}

void PanelNavigation::setPendingReply(const std::optional<NotificationItem>& item)
{
    if (m_pendingReply == item)
        return;
    m_pendingReply = item;
    emit pendingReplyChanged();
}

void PanelNavigation::select(const QString& id, const QRectF& anchorInPanel)
{
    // Choosing the selected item again closes it and drops any pending reply.
    if (m_selectedItemID == id) {
        setSelectedItemID(std::nullopt);
        setPendingReply(std::nullopt);
        return;
    }
    setSelectedItemID(id);
    // An empty anchor is stored as none, which makes chatOrigin() use its default height.
    setAnchorInPanel(unlessEmpty(anchorInPanel));
}

void PanelNavigation::updateAnchor(const QRectF& rect)
{
    // Reports without a selection are ignored, and an empty one keeps the last good anchor.
    if (m_selectedItemID && !isEmptyRect(rect))
        setAnchorInPanel(rect);
}

void PanelNavigation::updateContentFrame(const QRectF& rect)
{
    // Unlike the anchor, an empty content frame clears the stored one, and contentScreenFrame()
    // then falls back to the list column.
    setContentFrameInPanel(unlessEmpty(rect));
}

void PanelNavigation::clearSelection()
{
    setSelectedItemID(std::nullopt);
    setPendingReply(std::nullopt);
}

void PanelNavigation::setDraft(const QString& text, const QString& id)
{
    // Empty text removes the entry, so no blank drafts are kept.
    if (text.isEmpty())
        m_drafts.remove(id);
    else
        m_drafts.insert(id, text);
    emit draftsChanged();
}

void PanelNavigation::clearDraft(const QString& id)
{
    m_drafts.remove(id);
    emit draftsChanged();
}

// The anchor of what was selected goes before the new selection is made: the card that
// becomes selected reports its frame as it does, and that report must stand.
void PanelNavigation::beginPendingReply(const NotificationItem& item)
{
    // Set before the selection, so that a slot reacting to the new id already finds the pending
    // item.
    setPendingReply(item);
    setAnchorInPanel(std::nullopt);
    setSelectedItemID(item.id());
    emit replyOpened(item.id());
}

void PanelNavigation::showReply(const QString& id)
{
    setPendingReply(std::nullopt);
    // Cleared before selecting for the same reason as in beginPendingReply().
    setAnchorInPanel(std::nullopt);
    setSelectedItemID(id);
    emit replyOpened(id);
}

void PanelNavigation::resolvePendingReply(const QString& pendingID, const NotificationItem& listed)
{
    // A late answer for a reply that was dropped or replaced must not change the selection.
    if (!m_pendingReply || m_pendingReply->id() != pendingID)
        return;
    // When the listed item keeps the pending id the draft already stands where it belongs;
    // moving it and then clearing the old id would delete the typed reply.
    if (listed.id() != pendingID) {
        // The draft is copied before the old id is cleared. When nothing was typed, a draft
        // already stored under the listed id is left alone.
        const QString text = draft(pendingID);
        if (!text.isEmpty())
            setDraft(text, listed.id());
        clearDraft(pendingID);
    }
    setPendingReply(std::nullopt);
    setSelectedItemID(listed.id());
    emit replyOpened(listed.id());
}

QPointF PanelNavigation::chatOrigin(const QSizeF& panelSize, double chatAreaWidth, double chatAreaHeight) const
{
    const double w = panelSize.width();
    const double h = panelSize.height();
    // The chat is centred on the selected card, or on a point 35% down the panel when no anchor is
    // known.
    const double middle = (m_anchorInPanel && !isEmptyRect(*m_anchorInPanel)) ? m_anchorInPanel->center().y() : 0.35 * h;
    // The chat sits left of the list column; in a panel too narrow for both it stops at the left
    // edge.
    const double x = std::max(0.0, ((w - panelWidth) - chatGap) - chatAreaWidth);
    // Keeps a margin of 12 at top and bottom. For a panel 800 high and a chat of 400, a card
    // centred at 300 gives y = 100, while one at 700 would give 500 and is held at 388. A chat too
    // tall for both margins starts at 12.
    const double y = std::min(std::max(12.0, (h - chatAreaHeight) - 12), std::max(middle - 0.5 * chatAreaHeight, 12.0));
    return {x, y};
}

QRectF PanelNavigation::listScreenFrame(const QRectF& panelFrame)
{
    return {panelFrame.right() - panelWidth, panelFrame.top(), panelWidth, panelFrame.height()};
}

QRectF PanelNavigation::contentScreenFrame(const QRectF& panelFrame) const
{
    if (!m_contentFrameInPanel || isEmptyRect(*m_contentFrameInPanel))
        return listScreenFrame(panelFrame);
    const QRectF& content = *m_contentFrameInPanel;
    // Screen rectangles grow upwards: QRectF's top() is their minimum y, bottom() the maximum.
    return {panelFrame.left() + content.left(), panelFrame.bottom() - content.bottom(), content.width(), content.height()};
}

std::optional<QRectF> PanelNavigation::chatScreenFrame(const QRectF& panelFrame) const
{
    if (!m_selectedItemID)
        return std::nullopt;
    const QPointF origin = chatOrigin(panelFrame.size(), chatAreaWidth, chatHeight);
    // The origin is the chat's upper edge measured down from the panel's top, so the height is
    // subtracted as well to reach the minimum y.
    return QRectF(panelFrame.left() + origin.x(), panelFrame.bottom() - origin.y() - chatHeight, chatAreaWidth, chatHeight);
}
