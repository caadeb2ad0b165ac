#pragma once

#include "DesignSystem/Shapes/SurfaceShape.h"

#include <QSizeF>

// The detail panel's outline: a rounded body with a caret on its left edge pointing at the
// card, held clear of the corners, scaled about the caret's tip while it grows out of the
// card and shrinks back into it.
class LeftPointerBubble : public SurfaceShape {
    Q_OBJECT
    Q_PROPERTY(double caretCenterY READ caretCenterY WRITE setCaretCenterY NOTIFY shapeChanged)
    Q_PROPERTY(QSizeF revealScale READ revealScale WRITE setRevealScale NOTIFY shapeChanged)
    Q_PROPERTY(double revealOffsetX READ revealOffsetX WRITE setRevealOffsetX NOTIFY shapeChanged)

public:
    static constexpr double cornerRadius = 22;
    static constexpr double caretWidth = 14;
    static constexpr double caretHeight = 24;
    static constexpr double caretEdgePadding = 30;
    static constexpr double joinRadius = 4;
    static constexpr double tipRadius = 3;
    // The caret's centre stays this far from the top and the bottom.
    static constexpr double minimumCaretDistance()
    {
        return std::max(caretEdgePadding, cornerRadius + caretHeight / 2 + joinRadius);
    }

    using SurfaceShape::SurfaceShape;
    QPainterPath path(const QRectF& rect) const override;
    // The caret tip's y in `rect`.
    double caretY(const QRectF& rect) const;

    double caretCenterY() const { return m_caretCenterY; }
    void setCaretCenterY(double y);
    QSizeF revealScale() const { return m_revealScale; }
    void setRevealScale(QSizeF scale);
    double revealOffsetX() const { return m_revealOffsetX; }
    void setRevealOffsetX(double offset);

private:
    double m_caretCenterY = 80;
    QSizeF m_revealScale{ 1, 1 };
    double m_revealOffsetX = 0;
};

// Appends a line to the point where a circle of `radius` touches both the segment from the
// path's current point to `corner` and the one from `corner` to `next`, then the arc to its
// second touching point.
void addTangentArc(QPainterPath& path, QPointF corner, QPointF next, double radius);
