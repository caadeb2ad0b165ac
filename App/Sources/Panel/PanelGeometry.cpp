#include "Panel/PanelGeometry.h"

namespace PanelGeometry {

// QRectF in this space: left() is minX, top() is minY (the bottom edge), bottom() is maxY.

QRectF openFrame(const QRectF& visibleFrame)
{
    return { visibleFrame.right() - width - margin, visibleFrame.top() + margin, width,
             visibleFrame.height() - 2 * margin };
}

QRectF slideInStart(const QRectF& openFrame)
{
    return openFrame.translated(slideInOffset, 0);
}

QRectF slideOutEnd(const QRectF& frame, const std::optional<QRectF>& screenFrame)
{
    const double endX = screenFrame ? screenFrame->right() + margin : frame.right() + frame.width() + margin;
    return { endX, frame.top(), frame.width(), frame.height() };
}

}
