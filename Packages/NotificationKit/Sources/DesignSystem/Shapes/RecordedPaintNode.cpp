#include "DesignSystem/Shapes/RecordedPaintNode.h"

#include <QImage>
#include <QPainter>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <cmath>

void RecordedPaintNode::setDrawing(const Drawing& drawing)
{
    m_drawing = drawing;
    // The renderer repaints the node's old and new bounds on the next frame.
    markDirty(QSGNode::DirtyMaterial | QSGNode::DirtyGeometry);
}

void RecordedPaintNode::render(const RenderState* state)
{
    QSGRendererInterface* renderer = m_window->rendererInterface();
    auto* painter = static_cast<QPainter*>(renderer->getResource(m_window, QSGRendererInterface::PainterResource));
    if (!painter || m_drawing.size.isEmpty())
        return;
    // The region being repainted, in window coordinates: everything outside it is already
    // on screen, and drawing there again would blend a translucent fill twice. An empty
    // region means the node is wholly clipped away.
    const QRegion* clip = state->clipRegion();
    if (clip && clip->isEmpty())
        return;
    const QTransform transform = matrix()->toTransform();

    // The part of the item under that region, with a point to spare for smooth scaling.
    const QRect bounds(QPoint(), m_drawing.size);
    QRect area = bounds;
    bool invertible = false;
    const QTransform inverse = transform.inverted(&invertible);
    if (clip && invertible)
        area &= inverse.mapRect(QRectF(clip->boundingRect())).toAlignedRect().adjusted(-1, -1, 1, 1);
    if (area.isEmpty())
        return;

    const double ratio = m_drawing.devicePixelRatio;
    QImage scratch(QSize(int(std::ceil(area.width() * ratio)), int(std::ceil(area.height() * ratio))),
                   QImage::Format_ARGB32_Premultiplied);
    scratch.fill(Qt::transparent);
    {
        QPainter scratchPainter(&scratch);
        scratchPainter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                                      | QPainter::SmoothPixmapTransform);
        scratchPainter.scale(ratio, ratio);
        scratchPainter.translate(-area.topLeft());
        m_drawing.picture.play(&scratchPainter);
    }

    painter->setTransform(QTransform());
    if (clip)
        painter->setClipRegion(*clip, Qt::ReplaceClip);
    painter->setTransform(transform);
    painter->setOpacity(inheritedOpacity());
    painter->drawImage(QRectF(area), scratch);
}
