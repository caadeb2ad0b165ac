/*
 * Builds the outline of a rounded body with a caret on its right edge and applies the reveal
 * transform to it. path() takes the unscaled outline from fullPath() and, unless the panel is
 * fully shown, scales it about the caret tip. fullPath() places the caret through clampedCenterY()
 * and adds the corners with tangentArc(), which starts from the path's current point, so the
 * corners must be appended in drawing order. The surface class wraps one such shape and signals
 * when a value changes.
 */
#include "PanelUI/ReplyPanel/ChatBubbleShape.h"

#include <QLineF>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

QRectF bodyOf(const QRectF& rect, double caretWidth)
{
    return { rect.left(), rect.top(), rect.width() - caretWidth, rect.height() };
}

double bodyRadius(const QRectF& body, double cornerRadius)
{
    // The outer max covers a rectangle narrower than its caret: width 10 with a caret of 14 leaves
    // a body of -4, and the radius becomes 0 instead of -2.
    return std::max(0.0, std::min({ cornerRadius, body.width() / 2, body.height() / 2 }));
}

double degrees(double radians) { return radians * 180 / std::numbers::pi; }

}

ChatBubbleShape ChatBubbleShape::panel(double caretCenterY)
{
    ChatBubbleShape shape;
    shape.caretCenterY = caretCenterY;
    shape.cornerRadius = 18;
    shape.caretWidth = 14;
    shape.caretHeight = 24;
    shape.caretEdgePadding = 28;
    shape.joinRadius = 4;
    shape.tipRadius = 3;
    return shape;
}

double ChatBubbleShape::clampedCenterY(const QRectF& rect) const
{
    const QRectF body = bodyOf(rect, caretWidth);
    const double r = bodyRadius(body, cornerRadius);
    // Half the caret, the corner arc and the join arc must fit between the body's edge and the
    // caret's centre. With the panel's values that is 12 + 18 + 4 = 34, which outweighs the
    // padding of 28; in a body 300 high with its top at 0, the centre stays within 34 to 266.
    const double inset = std::max(caretEdgePadding, caretHeight / 2 + r + joinRadius);
    const double low = body.top() + inset;
    const double high = body.bottom() - inset;
    // std::clamp needs low <= high, so a body too short for both insets is handled before it.
    if (high < low)
        return body.center().y();
    return std::clamp(body.top() + caretCenterY, low, high);
}

void ChatBubbleShape::tangentArc(QPainterPath& path, QPointF corner, QPointF towards, double radius)
{
    const QPointF from = path.currentPosition();
    const QLineF in(corner, from), out(corner, towards);
    const double inLength = in.length(), outLength = out.length();
    if (radius <= 0 || inLength == 0 || outLength == 0) {
        path.lineTo(corner);
        return;
    }
    const QPointF u1 = (from - corner) / inLength;
    const QPointF u2 = (towards - corner) / outLength;
    const double cosine = std::clamp(u1.x() * u2.x() + u1.y() * u2.y(), -1.0, 1.0);
    const double angle = std::acos(cosine); // between the two legs at the corner
    // At 0 degrees the tangent and sine below would be zero divisors, and at 180 degrees the two
    // unit vectors cancel and leave no bisector.
    if (angle < 1e-9 || std::numbers::pi - angle < 1e-9) {
        path.lineTo(corner);
        return;
    }
    // Distance from the corner to both tangent points. A right angle gives tan 45° = 1, so the arc
    // begins exactly one radius before the corner.
    const double legLength = radius / std::tan(angle / 2);
    const QPointF t1 = corner + u1 * legLength;
    const QPointF t2 = corner + u2 * legLength;
    QPointF bisector = u1 + u2;
    bisector /= std::hypot(bisector.x(), bisector.y());
    const QPointF center = corner + bisector * (radius / std::sin(angle / 2));

    // Qt's arc angles run counter-clockwise with y up.
    const double start = degrees(std::atan2(-(t1.y() - center.y()), t1.x() - center.x()));
    const double end = degrees(std::atan2(-(t2.y() - center.y()), t2.x() - center.x()));
    // The two angles may lie on either side of the ±180° seam, so the difference is brought back
    // to the short way round: from -90 to 180 is 270, which becomes -90.
    double sweep = end - start;
    while (sweep > 180)
        sweep -= 360;
    while (sweep < -180)
        sweep += 360;
    path.lineTo(t1);
    path.arcTo(QRectF(center.x() - radius, center.y() - radius, 2 * radius, 2 * radius), start, sweep);
}

QPainterPath ChatBubbleShape::fullPath(const QRectF& rect) const
{
    const QRectF body = bodyOf(rect, caretWidth);
    const double r = bodyRadius(body, cornerRadius);
    const double cy = clampedCenterY(rect);
    const double h = caretHeight / 2;
    const double left = body.left(), right = body.right(), top = body.top(), bottom = body.bottom();
    const double tipX = right + caretWidth;

    QPainterPath path;
    // Starts where the top-left arc will end, so the final corner meets the first point.
    path.moveTo(left + r, top);
    path.lineTo(right - r, top);
    tangentArc(path, { right, top }, { right, top + r }, r);
    tangentArc(path, { right, cy - h }, { tipX, cy }, joinRadius);
    tangentArc(path, { tipX, cy }, { right, cy + h }, tipRadius);
    tangentArc(path, { right, cy + h }, { right, bottom }, joinRadius);
    tangentArc(path, { right, bottom }, { right - r, bottom }, r);
    tangentArc(path, { left, bottom }, { left, bottom - r }, r);
    tangentArc(path, { left, top }, { left + r, top }, r);
    path.closeSubpath();
    return path;
}

QPainterPath ChatBubbleShape::path(const QRectF& rect) const
{
    const QPainterPath outline = fullPath(rect);
    // Exact comparison: only the fully shown panel skips the transform.
    if (revealScale.width() == 1 && revealScale.height() == 1 && revealOffsetX == 0)
        return outline;
    const QPointF a = caretTip(rect);
    const double sx = revealScale.width(), sy = revealScale.height();
    // The translation keeps the tip fixed: with sx = 0.5 and the tip at x = 400, dx is 200 and the
    // tip lands on 400 again, plus the reveal offset.
    const QTransform grow(sx, 0, 0, sy, a.x() + revealOffsetX - sx * a.x(), a.y() - sy * a.y());
    return grow.map(outline);
}

void ChatBubbleSurfaceShape::setCaretCenterY(double value)
{
    if (value == m_shape.caretCenterY)
        return;
    m_shape.caretCenterY = value;
    emit shapeChanged();
}

void ChatBubbleSurfaceShape::setRevealScale(const QSizeF& value)
{
    // Compared by component because QSizeF's own == is fuzzy and would swallow very small steps.
    if (value.width() == m_shape.revealScale.width() && value.height() == m_shape.revealScale.height())
        return;
    m_shape.revealScale = value;
    emit shapeChanged();
}

void ChatBubbleSurfaceShape::setRevealOffsetX(double value)
{
    if (value == m_shape.revealOffsetX)
        return;
    m_shape.revealOffsetX = value;
    emit shapeChanged();
}
