/*
 * Measures its own bounds in the space item's coordinates and signals when the result differs from
 * the stored frame. Geometry changes, a new space and entering a window trigger a measurement, as
 * does each animation step while following is on. Leaving the window clears the stored frame.
 */
#include "PanelUI/Components/CardFrameReader.h"

#include <QQuickWindow>

CardFrameReader::CardFrameReader(QQuickItem* parent)
    : QQuickItem(parent)
{
}

void CardFrameReader::setSpace(QQuickItem* space)
{
    if (m_space == space)
        return;
    m_space = space;
    emit spaceChanged();
    measure();
}

void CardFrameReader::setFollowsAnimations(bool follows)
{
    if (m_followsAnimations == follows)
        return;
    m_followsAnimations = follows;
    followWindow(window());
    emit followsAnimationsChanged();
    if (follows && window())
        measure();
}

void CardFrameReader::followWindow(QQuickWindow* window)
{
    // Dropping the old connection first keeps at most one, and stops reports driven by a window
    // the item has left.
    QObject::disconnect(m_windowConnection);
    if (window && m_followsAnimations)
        m_windowConnection = connect(window, &QQuickWindow::afterAnimating, this, &CardFrameReader::measure);
}

void CardFrameReader::measure()
{
    const QRectF current = mapRectToItem(m_space, boundingRect());
    // An empty optional equals no rectangle, so even an empty first frame is reported.
    if (m_frame == current)
        return;
    m_frame = current;
    emit frameChanged(current);
}

void CardFrameReader::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // Sizes set before the item has a window wait for itemChange to measure them.
    if (window())
        measure();
}

void CardFrameReader::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    if (change != ItemSceneChange)
        return;
    followWindow(value.window);
    if (value.window) {
        measure();
    } else {
        // Reports begin again with a first measurement when the reader returns.
        m_frame.reset();
    }
}
