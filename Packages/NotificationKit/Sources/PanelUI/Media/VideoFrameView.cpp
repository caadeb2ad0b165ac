/*
 * Turns each frame the sink receives into an image and repaints the item with it.
 */
#include "PanelUI/Media/VideoFrameView.h"

#include <QPainter>
#include <QVideoFrame>

VideoFrameView::VideoFrameView(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    connect(&m_sink, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& frame) {
        m_frame = frame.toImage();
        update();
    });
}

void VideoFrameView::paint(QPainter* painter)
{
    if (m_frame.isNull() || width() <= 0 || height() <= 0)
        return;
    // A 1920x1080 frame in a 400x400 item becomes 400x225, drawn 87.5 below the top.
    const QSizeF fitted = QSizeF(m_frame.size()).scaled(size(), Qt::KeepAspectRatio);
    const QRectF target(QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(target, m_frame);
}
