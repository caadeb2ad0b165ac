#pragma once

#include "DesignSystem/Shapes/SurfaceShape.h"

#include <QVariantList>

// The backdrop's outline as a shape for the design system's fills: the islands' bounds,
// pinched at the narrow gaps, drawn where the islands are whatever rectangle it is given
// (the islands are measured in the filled item's own coordinates).
class WidgetsBackdropOutline : public SurfaceShape {
    Q_OBJECT
    Q_PROPERTY(QVariantList islands READ islands WRITE setIslands NOTIFY shapeChanged)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY shapeChanged)

public:
    using SurfaceShape::SurfaceShape;
    QPainterPath path(const QRectF& rect) const override;

    QVariantList islands() const;
    void setIslands(const QVariantList& islands);
    bool isEmpty() const;

private:
    QList<QRectF> m_islands;
};
