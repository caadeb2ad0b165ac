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

void CardFrameReader::measure()
{
    const QRectF current = mapRectToItem(m_space, boundingRect());
    if (m_frame == current)
        return;
    m_frame = current;
    emit frameChanged(current);
}

void CardFrameReader::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (window())
        measure();
}

void CardFrameReader::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    if (change != ItemSceneChange)
        return;
    QObject::disconnect(m_windowConnection);
    if (value.window) {
        m_windowConnection = connect(value.window, &QQuickWindow::afterAnimating, this, &CardFrameReader::measure);
        measure();
    } else {
        // Reports begin again with a first measurement when the reader returns.
        m_frame.reset();
    }
}
