#include "PanelUI/Components/Swipe/SwipeDismissal.h"

#include <cmath>

void SwipeDismissal::dragChanged(QPointF translation)
{
    if (m_isClosing)
        return;
    const bool horizontal = std::abs(translation.x()) >= std::abs(translation.y());
    m_offsetX = horizontal ? resisted(translation.x()) : 0;
}

SwipeDismissal::Release SwipeDismissal::dragEnded(QPointF translation, QPointF predictedEnd)
{
    if (std::abs(translation.x()) >= std::abs(translation.y()))
        return finish(translation.x(), predictedEnd.x() >= closeVelocity);
    return finish(0, false);
}

void SwipeDismissal::trackpadChanged(double dx)
{
    if (!m_isClosing)
        m_offsetX = resisted(dx);
}

SwipeDismissal::Release SwipeDismissal::finish(double dx, bool flicked)
{
    if (m_isClosing)
        return Release::none;
    if (dx >= closeDistance || (flicked && dx > 0)) {
        m_isClosing = true;
        m_offsetX = offscreen;
        return Release::flyOut;
    }
    m_offsetX = 0;
    return Release::springBack;
}

void SwipeDismissal::resetOffset()
{
    m_offsetX = 0;
}
