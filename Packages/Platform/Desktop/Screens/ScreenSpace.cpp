#include "Screens/ScreenSpace.h"

namespace ScreenSpace {

// Both directions mirror y about the primary screen's bottom edge and shift x by its left
// edge; a rectangle's far edge becomes its origin.

QPointF toBottomLeft(QPointF qtPoint, const QRectF& primaryFrame)
{
    return { qtPoint.x() - primaryFrame.left(), primaryFrame.bottom() - qtPoint.y() };
}

QPointF fromBottomLeft(QPointF bottomLeftPoint, const QRectF& primaryFrame)
{
    return { bottomLeftPoint.x() + primaryFrame.left(), primaryFrame.bottom() - bottomLeftPoint.y() };
}

QRectF toBottomLeft(const QRectF& qtRect, const QRectF& primaryFrame)
{
    return { qtRect.left() - primaryFrame.left(), primaryFrame.bottom() - qtRect.bottom(), qtRect.width(),
             qtRect.height() };
}

QRectF fromBottomLeft(const QRectF& bottomLeftRect, const QRectF& primaryFrame)
{
    return { bottomLeftRect.left() + primaryFrame.left(), primaryFrame.bottom() - bottomLeftRect.bottom(),
             bottomLeftRect.width(), bottomLeftRect.height() };
}

}
