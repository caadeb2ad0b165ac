#pragma once

#include <QPointF>

// What a swipe wrapper does with a card's horizontal offset: follow drags and trackpad steps
// (rightwards freely, leftwards against a four-to-one resistance), and on release either fly
// the card out and close it, or spring it back. Once closing, nothing moves it again.
class SwipeDismissal {
public:
    static constexpr double closeDistance = 72;
    static constexpr double closeVelocity = 500; // predicted end translation of a flick
    static constexpr double offscreen = 480;
    static constexpr double dragThreshold = 16;

    enum class Release { none, flyOut, springBack };

    double offsetX() const { return m_offsetX; }
    bool isClosing() const { return m_isClosing; }

    // A drag moved to `translation` (from its start).
    void dragChanged(QPointF translation);
    // A drag ended at `translation`, coming to rest at `predictedEnd` at its speed.
    Release dragEnded(QPointF translation, QPointF predictedEnd);
    // A trackpad swipe moved to `dx`.
    void trackpadChanged(double dx);
    // A swipe ended at `dx`; `flicked` when it was fast enough.
    Release finish(double dx, bool flicked);
    // The wrapper was disabled: back to 0 at once.
    void resetOffset();

private:
    static double resisted(double dx) { return dx > 0 ? dx : 0.25 * dx; }

    double m_offsetX = 0;
    bool m_isClosing = false;
};
