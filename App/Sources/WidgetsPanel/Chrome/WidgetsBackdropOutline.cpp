#include "WidgetsPanel/Chrome/WidgetsBackdropOutline.h"

#include "WidgetsPanel/Chrome/WidgetsBackdropGeometry.h"

QPainterPath WidgetsBackdropOutline::path(const QRectF&) const
{
    const auto bounds = WidgetsBackdropGeometry::bounds(m_islands);
    if (!bounds)
        return {};
    return WidgetsBackdropGeometry::outline(m_islands, bounds->top()).path(*bounds);
}

QVariantList WidgetsBackdropOutline::islands() const
{
    QVariantList list;
    for (const QRectF& island : m_islands)
        list.append(island);
    return list;
}

void WidgetsBackdropOutline::setIslands(const QVariantList& islands)
{
    QList<QRectF> parsed;
    for (const QVariant& value : islands)
        parsed.append(value.toRectF());
    if (parsed == m_islands)
        return;
    m_islands = parsed;
    emit shapeChanged();
}

bool WidgetsBackdropOutline::isEmpty() const
{
    return !WidgetsBackdropGeometry::bounds(m_islands).has_value();
}
