#pragma once

#include "PanelUI/Components/Swipe/Scroll.h"

#include <QList>

class QWheelEvent;

// Turns wheel events into the scroll records the swipe recogniser reads.
//
// Qt reports a trackpad gesture as ScrollBegin, ScrollUpdate..., then, when the fingers lift
// with speed, ScrollMomentum... and one ScrollEnd after the momentum. The finger lift is
// therefore synthesised at the first momentum event, and the final ScrollEnd ends the
// momentum instead. Platforms that give no phases at all (xcb) get a synthesised begin at a
// gesture's first event and an end after `quietInterval` ms without events (`quietEnd()`).
// Precise deltas are pixel deltas; a wheel that only reports angles is a mouse wheel.
class ScrollPhaseTranslator {
public:
    static constexpr int quietInterval = 150;

    QList<Scroll> translate(const QWheelEvent& event);
    // The quiet interval passed: ends a synthesised gesture (nothing when none is open).
    QList<Scroll> quietEnd();
    // A gesture without platform phases is open and waits for its quiet end.
    bool awaitsQuietEnd() const { return m_synthesisedGesture; }

private:
    bool m_inMomentum = false;
    bool m_synthesisedGesture = false;
    bool m_lastPrecise = false;
    bool m_lastInverted = false;
};
