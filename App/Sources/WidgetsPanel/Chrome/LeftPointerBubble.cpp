#include "WidgetsPanel/Chrome/LeftPointerBubble.h"

#include <QTransform>

#include <algorithm>
#include <cmath>

namespace {

QPointF normalized(QPointF v)
{
    const double length = std::hypot(v.x(), v.y());
    return length > 0 ? v / length : QPointF();
}

}

void addTangentArc(QPainterPath& path, QPointF corner, QPointF next, double radius)
{
    const QPointF from = path.currentPosition();
    const QPointF toPrevious = normalized(from - corner);
    const QPointF toNext = normalized(next - corner);
    const double cosine = std::clamp(QPointF::dotProduct(toPrevious, toNext), -1.0, 1.0);
    const double angle = std::acos(cosine); // between the two segments
    if (radius <= 0 || angle < 1e-6 || std::abs(angle - M_PI) < 1e-6) {
        path.lineTo(corner);
        return;
    }
    const double tangentDistance = radius / std::tan(angle / 2);
    const QPointF first = corner + toPrevious * tangentDistance;
    const QPointF second = corner + toNext * tangentDistance;
    // A circular arc of sweep (pi - angle) as one cubic: handles of 4/3 tan(sweep / 4) r.
    const double handle = 4.0 / 3.0 * std::tan((M_PI - angle) / 4) * radius;
    path.lineTo(first);
    path.cubicTo(first - toPrevious * handle, second - toNext * handle, second);
}

double LeftPointerBubble::caretY(const QRectF& rect) const
{
    const double m = minimumCaretDistance();
    if (rect.top() + m <= rect.bottom() - m)
        return std::min(std::max(rect.top() + m_caretCenterY, rect.top() + m), rect.bottom() - m);
    return rect.center().y();
}

QPainterPath LeftPointerBubble::path(const QRectF& rect) const
{
    const QRectF body(rect.left() + caretWidth, rect.top(), rect.width() - caretWidth, rect.height());
    const double r = std::max(0.0, std::min({ cornerRadius, body.width() / 2, body.height() / 2 }));
    const double h = caretHeight / 2;
    const double c = caretY(rect);
    const QPointF tip(rect.left(), c);

    QPainterPath path;
    path.moveTo(body.left() + r, body.top());
    path.lineTo(body.right() - r, body.top());
    addTangentArc(path, body.topRight(), QPointF(body.right(), body.top() + r), r);
    path.lineTo(body.right(), body.bottom() - r);
    addTangentArc(path, body.bottomRight(), QPointF(body.right() - r, body.bottom()), r);
    path.lineTo(body.left() + r, body.bottom());
    addTangentArc(path, body.bottomLeft(), QPointF(body.left(), body.bottom() - r), r);
    addTangentArc(path, QPointF(body.left(), c + h), tip, joinRadius);
    addTangentArc(path, tip, QPointF(body.left(), c - h), tipRadius);
    addTangentArc(path, QPointF(body.left(), c - h), QPointF(body.left(), body.top() + r), joinRadius);
    addTangentArc(path, body.topLeft(), QPointF(body.left() + r, body.top()), r);
    path.closeSubpath();

    if (m_revealScale != QSizeF(1, 1) || m_revealOffsetX != 0) {
        QTransform transform;
        transform.translate(tip.x() + m_revealOffsetX, tip.y());
        transform.scale(m_revealScale.width(), m_revealScale.height());
        transform.translate(-tip.x(), -tip.y());
        path = transform.map(path);
    }
    return path;
}

void LeftPointerBubble::setCaretCenterY(double y)
{
    if (y == m_caretCenterY)
        return;
    m_caretCenterY = y;
    emit shapeChanged();
}

void LeftPointerBubble::setRevealScale(QSizeF scale)
{
    if (scale == m_revealScale)
        return;
    m_revealScale = scale;
    emit shapeChanged();
}

void LeftPointerBubble::setRevealOffsetX(double offset)
{
    if (offset == m_revealOffsetX)
        return;
    m_revealOffsetX = offset;
    emit shapeChanged();
}
