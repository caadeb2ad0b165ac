/*
 * Turns a rectangle into an outline for each kind of surface, and signals when a parameter of that
 * outline changes. Rounded rectangles, capsules and the bubble's label all go through
 * RoundedRectShape::roundedRect(), so their corners share one construction. Setters compare before
 * they emit, which spares listeners needless repaints.
 */
#include "DesignSystem/Shapes/SurfaceShape.h"

#include "DesignSystem/Shapes/ContinuousCorners.h"

#include <algorithm>

QPainterPath SurfaceShape::path(const QRectF& rect) const
{
    QPainterPath path;
    path.addRect(rect);
    return path;
}

QPainterPath RoundedRectShape::roundedRect(const QRectF& rect, double cornerRadius)
{
    return ContinuousCorners::roundedRect(rect, cornerRadius);
}

QPainterPath RoundedRectShape::path(const QRectF& rect) const
{
    return roundedRect(rect, m_cornerRadius);
}

void RoundedRectShape::setCornerRadius(double radius)
{
    if (radius == m_cornerRadius)
        return;
    m_cornerRadius = radius;
    emit shapeChanged();
}

QPainterPath CapsuleShape::path(const QRectF& rect) const
{
    // A 120 x 40 rectangle gets a radius of 20.
    return RoundedRectShape::roundedRect(rect, std::min(rect.width(), rect.height()) / 2);
}

void PinchedRoundedRectShape::setGeometry(const PinchedRoundedRect& geometry)
{
    // Emits even for an equal geometry, unlike the setters for single values.
    m_geometry = geometry;
    emit shapeChanged();
}

QVariantList PinchedRoundedRectShape::seams() const
{
    QVariantList list;
    for (const PinchedRoundedRect::Seam& seam : m_geometry.seams)
        list.append(QVariantMap { { QStringLiteral("upper"), seam.upper }, { QStringLiteral("lower"), seam.lower } });
    return list;
}

void PinchedRoundedRectShape::setSeams(const QVariantList& seams)
{
    std::vector<PinchedRoundedRect::Seam> parsed;
    for (const QVariant& value : seams) {
        // Points and maps may be mixed in one list. An entry that is neither a point nor a map
        // with both keys is skipped, so the result can be shorter than the input.
        if (value.canConvert<QPointF>() && value.typeId() != QMetaType::QVariantMap) {
            const QPointF point = value.toPointF();
            parsed.push_back({ point.x(), point.y() });
            continue;
        }
        const QVariantMap map = value.toMap();
        if (map.contains(QStringLiteral("upper")) && map.contains(QStringLiteral("lower")))
            parsed.push_back({ map.value(QStringLiteral("upper")).toDouble(), map.value(QStringLiteral("lower")).toDouble() });
    }
    if (parsed == m_geometry.seams)
        return;
    m_geometry.seams = std::move(parsed);
    emit shapeChanged();
}

// The member pointer picks the field, so the four setters below share one compare, store and emit
// sequence.
void PinchedRoundedRectShape::update(double PinchedRoundedRect::*field, double value)
{
    if (m_geometry.*field == value)
        return;
    m_geometry.*field = value;
    emit shapeChanged();
}

void PinchedRoundedRectShape::setCornerRadius(double value) { update(&PinchedRoundedRect::cornerRadius, value); }
void PinchedRoundedRectShape::setCardCornerRadius(double value) { update(&PinchedRoundedRect::cardCornerRadius, value); }
void PinchedRoundedRectShape::setOutset(double value) { update(&PinchedRoundedRect::outset, value); }
void PinchedRoundedRectShape::setFillet(double value) { update(&PinchedRoundedRect::fillet, value); }

QPainterPath HelpBubbleShape::path(const QRectF& rect) const
{
    // For a rect 36 high at y = 0 the label is 30 high, the caret starts at 29.5 and its tip is at
    // 35.5. The half-point overlap lets united() merge both into one outline. A rect lower than
    // the caret gives a label of height 0.
    const QRectF label(rect.left(), rect.top(), rect.width(), std::max(0.0, rect.height() - caretHeight));
    QPainterPath path = RoundedRectShape::roundedRect(label, cornerRadius);
    // The caret: top-left, middle of the bottom, top-right of its 12 x 6 frame.
    const double top = label.bottom() - caretOverlap;
    const double middle = rect.center().x();
    QPainterPath caret;
    caret.moveTo(middle - caretWidth / 2, top);
    caret.lineTo(middle, top + caretHeight);
    caret.lineTo(middle + caretWidth / 2, top);
    caret.closeSubpath();
    return path.united(caret);
}
