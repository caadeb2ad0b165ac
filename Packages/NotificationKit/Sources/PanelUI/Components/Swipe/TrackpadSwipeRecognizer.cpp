#include "PanelUI/Components/Swipe/TrackpadSwipeRecognizer.h"

#include <algorithm>
#include <cmath>

bool TrackpadSwipeRecognizer::consumes(const Scroll& scroll)
{
    if (scroll.momentumPhase != Scroll::none) {
        const bool answer = m_swallowsMomentum;
        if (scroll.momentumPhase & (Scroll::ended | Scroll::cancelled))
            m_swallowsMomentum = false;
        return answer;
    }
    if (!scroll.hasPreciseScrollingDeltas || scroll.phase == Scroll::none)
        return false;

    // Natural scrolling or not, fingers moving towards the trailing edge give positive steps.
    const double sign = scroll.isDirectionInvertedFromDevice ? 1 : -1;
    const double stepX = scroll.scrollingDeltaX * sign;
    const double stepY = scroll.scrollingDeltaY * sign;

    if (scroll.isBegin()) {
        m_swallowsMomentum = false;
        if (!isHovered) {
            m_state = State::idle;
            return false;
        }
        m_state = State::undecided;
        m_dx = m_dy = m_lastStep = 0;
        return decide(stepX, stepY, scroll);
    }

    switch (m_state) {
    case State::idle:
    case State::ignored:
        if (scroll.isEndedOrCancelled())
            m_state = State::idle;
        return false;
    case State::horizontal:
        if (scroll.isEndedOrCancelled()) {
            m_state = State::idle;
            m_swallowsMomentum = true;
            if (onEnd)
                onEnd(m_dx, m_lastStep >= flickStep);
            return true;
        }
        m_dx += stepX;
        if (stepX != 0)
            m_lastStep = stepX;
        if (onChange)
            onChange(m_dx);
        return true;
    case State::undecided:
        return decide(stepX, stepY, scroll);
    }
    return false;
}

bool TrackpadSwipeRecognizer::decide(double stepX, double stepY, const Scroll& scroll)
{
    m_dx += stepX;
    m_dy += stepY;
    if (std::max(std::abs(m_dx), std::abs(m_dy)) >= decisionDistance) {
        if (std::abs(m_dx) > std::abs(m_dy)) {
            m_state = State::horizontal;
            if (onChange)
                onChange(m_dx);
            return true;
        }
        m_state = State::ignored;
        return false;
    }
    if (scroll.isEndedOrCancelled())
        m_state = State::idle;
    return false;
}
