#pragma once

#include "PanelUI/Components/Swipe/Scroll.h"

#include <functional>

// Turns a card's two-finger scroll gestures into horizontal swipe steps. A gesture is decided
// once its movement reaches 6 pt: more horizontal than vertical locks it as a swipe (every
// later event is consumed, so the list underneath does not scroll), otherwise it is left to
// the list. Only gestures that begin while the pointer rests on the card count.
class TrackpadSwipeRecognizer {
public:
    enum class State { idle, undecided, horizontal, ignored };

    static constexpr double decisionDistance = 6;
    static constexpr double flickStep = 8;

    bool isHovered = false;
    std::function<void(double dx)> onChange;              // accumulated offset
    std::function<void(double dx, bool flicked)> onEnd;    // final offset, last step >= 8

    State state() const { return m_state; }
    // Whether the event is consumed (swallowed).
    bool consumes(const Scroll& scroll);
    // Back to idle; callbacks and hover stay.
    void reset() { m_state = State::idle; }

private:
    bool decide(double stepX, double stepY, const Scroll& scroll);

    State m_state = State::idle;
    double m_dx = 0;
    double m_dy = 0;
    double m_lastStep = 0;
    bool m_swallowsMomentum = false;
};
