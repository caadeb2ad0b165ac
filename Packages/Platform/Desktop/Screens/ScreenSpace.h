#pragma once

#include <QPointF>
#include <QRectF>

// The bottom-left screen space some of the program's geometry is written in: origin at the
// bottom-left corner of the primary screen, y upwards. Qt (and X11) use the top-left space, y
// downwards. Layout rules compute in the bottom-left space as pure functions; windows convert
// once, here, at the boundary. `primaryFrame` is the primary screen's frame in Qt's space.
namespace ScreenSpace {

QRectF toBottomLeft(const QRectF& qtRect, const QRectF& primaryFrame);
QRectF fromBottomLeft(const QRectF& bottomLeftRect, const QRectF& primaryFrame);
QPointF toBottomLeft(QPointF qtPoint, const QRectF& primaryFrame);
QPointF fromBottomLeft(QPointF bottomLeftPoint, const QRectF& primaryFrame);

}
