/*
 * Paints a rounded shape with a vertical gradient fill and, over it, a gradient stroke. Either
 * part is left out when its colour list is empty, the stroke also when the line width is not
 * positive. The setters signal only real changes.
 */
#include "DesignSystem/Shapes/GradientShape.h"

#include <QLinearGradient>
#include <algorithm>
#include <QPainter>

namespace {

QLinearGradient verticalGradient(const QRectF& rect, const QVariantList& colors)
{
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    const qsizetype count = colors.size();
    // Three colours land at 0, 0.5 and 1. A single colour is placed at 0, since count - 1 would
    // divide by zero.
    for (qsizetype i = 0; i < count; ++i)
        gradient.setColorAt(count == 1 ? 0 : double(i) / double(count - 1), colors[i].value<QColor>());
    return gradient;
}

}

void GradientShape::setFillColors(const QVariantList& colors)
{
    if (colors == m_fillColors)
        return;
    m_fillColors = colors;
    emit appearanceChanged();
}

void GradientShape::setStrokeColors(const QVariantList& colors)
{
    if (colors == m_strokeColors)
        return;
    m_strokeColors = colors;
    emit appearanceChanged();
}

void GradientShape::setLineWidth(double width)
{
    if (width == m_lineWidth)
        return;
    m_lineWidth = width;
    emit appearanceChanged();
}

void GradientShape::paint(QPainter* painter)
{
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF rect = boundingRect();
    if (!m_fillColors.isEmpty())
        painter->fillPath(outline(), verticalGradient(rect, m_fillColors));
    if (!m_strokeColors.isEmpty() && m_lineWidth > 0) {
        // Inside the bounds: the stroke's outer edge follows the outline.
        const double inset = m_lineWidth / 2;
        // The pen is centred on its path, so the path moves in by half the width and the radius
        // shrinks equally: radius 12 with width 2 is drawn at radius 11.
        const QPainterPath inner = RoundedRectShape::roundedRect(rect.adjusted(inset, inset, -inset, -inset),
                                                                 std::max(0.0, cornerRadius() - inset));
        // The gradient spans the full bounds, not the inset path, so stroke and fill share the
        // same vertical scale.
        painter->setPen(QPen(QBrush(verticalGradient(rect, m_strokeColors)), m_lineWidth));
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(inner);
    }
}
