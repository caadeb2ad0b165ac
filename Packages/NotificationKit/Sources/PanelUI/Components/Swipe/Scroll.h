#pragma once

// One scroll-wheel event as the swipe recogniser reads it. Phase bits: began 1, stationary 2,
// changed 4, ended 8, cancelled 16, may-begin 32; 0 is no phase. Deltas are positive when the
// content follows fingers moving right (or down), as the platform's trackpad reports them.
struct Scroll {
    enum Phase : unsigned {
        none = 0,
        began = 1,
        stationary = 2,
        changed = 4,
        ended = 8,
        cancelled = 16,
        mayBegin = 32,
    };

    unsigned phase = none;
    unsigned momentumPhase = none;
    bool hasPreciseScrollingDeltas = false;
    bool isDirectionInvertedFromDevice = false;
    double scrollingDeltaX = 0;
    double scrollingDeltaY = 0;

    bool isEndedOrCancelled() const { return (phase & (ended | cancelled)) != 0; }
    bool isBegin() const { return (phase & (began | mayBegin)) != 0; }
};
