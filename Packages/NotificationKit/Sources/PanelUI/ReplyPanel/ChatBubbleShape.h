#pragma once

#include "DesignSystem/Shapes/SurfaceShape.h"

#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

// The conversation panel's outline: a rounded body with a rounded caret on its right edge
// that points at the selected card, scaled out of the caret's tip while the panel emerges.
// Pure geometry: y grows downwards, lengths in points.
struct ChatBubbleShape {
    double caretCenterY = 0;     // wanted tip position, from the top of the rectangle
    double cornerRadius = 0;
    double caretWidth = 0;       // how far the tip stands out right of the body
    double caretHeight = 0;      // where the caret joins the body
    double caretEdgePadding = 0; // least distance of the caret centre from the body's top and bottom
    double joinRadius = 0;
    double tipRadius = 0;
    QSizeF revealScale{1, 1};    // about the caret tip
    double revealOffsetX = 0;    // applied after the scale

    // The panel's own parameters, with the caret at `caretCenterY`.
    static ChatBubbleShape panel(double caretCenterY);

    // The caret's centre, kept between the edge insets (the body's middle when they cross).
    double clampedCenterY(const QRectF& rect) const;
    // The unscaled outline.
    QPainterPath fullPath(const QRectF& rect) const;
    // The outline as drawn: scaled about the caret tip, then shifted sideways.
    QPainterPath path(const QRectF& rect) const;
    // The caret tip, the point the outline and the panel's content grow from.
    QPointF caretTip(const QRectF& rect) const { return { rect.right(), clampedCenterY(rect) }; }
    // The same point as a fraction of the rectangle's size, measured from its origin: the
    // anchor the panel's content is scaled about, so content and outline grow as one.
    QPointF unitCaretTip(const QSizeF& size) const
    {
        const QRectF rect(QPointF(0, 0), size);
        return { 1, clampedCenterY(rect) / size.height() };
    }

    // Appends a tangent arc (PostScript's arct): a line from the current point towards
    // `corner`, then an arc of `radius` tangent to that line and to the line from `corner`
    // to `towards`. Collinear points or no radius draw a line to `corner`.
    static void tangentArc(QPainterPath& path, QPointF corner, QPointF towards, double radius);
};

// The bubble outline for the design system's surfaces (fill, clip, hit test).
class ChatBubbleSurfaceShape : public SurfaceShape {
    Q_OBJECT
    QML_NAMED_ELEMENT(ChatBubbleShape)
    Q_PROPERTY(double caretCenterY READ caretCenterY WRITE setCaretCenterY NOTIFY shapeChanged)
    Q_PROPERTY(QSizeF revealScale READ revealScale WRITE setRevealScale NOTIFY shapeChanged)
    Q_PROPERTY(double revealOffsetX READ revealOffsetX WRITE setRevealOffsetX NOTIFY shapeChanged)

public:
    explicit ChatBubbleSurfaceShape(QObject* parent = nullptr)
        : SurfaceShape(parent), m_shape(ChatBubbleShape::panel(230))
    {
    }
    QPainterPath path(const QRectF& rect) const override { return m_shape.path(rect); }

    double caretCenterY() const { return m_shape.caretCenterY; }
    void setCaretCenterY(double value);
    QSizeF revealScale() const { return m_shape.revealScale; }
    void setRevealScale(const QSizeF& value);
    double revealOffsetX() const { return m_shape.revealOffsetX; }
    void setRevealOffsetX(double value);

private:
    ChatBubbleShape m_shape;
};
