#pragma once

#include <QList>
#include <QPointF>

#include <variant>

// What a two-finger swipe at the widgets panel's edge of the trackpad reports.
struct EdgeSwipeEvent {
    enum class Kind { began, changed, ended };
    Kind kind;
    bool opening = false;  // began
    double progress = 0;   // changed, ended: 0 closed, 1 open, not clamped
    double velocity = 0;   // ended: progress per second

    static EdgeSwipeEvent began(bool opening) { return { Kind::began, opening, 0, 0 }; }
    static EdgeSwipeEvent changed(double progress) { return { Kind::changed, false, progress, 0 }; }
    static EdgeSwipeEvent ended(double progress, double velocity) { return { Kind::ended, false, progress, velocity }; }
    friend bool operator==(const EdgeSwipeEvent&, const EdgeSwipeEvent&) = default;
};

// One trackpad's recogniser of the widgets panel swipe: with the panel closed, two fingers
// starting near the trackpad's left edge and moving right pull it open; with it open, two
// fingers moving left push it closed. The panel follows the progress; 40 % of the
// trackpad's width is a full open or close. Pure value type: positions in normalised
// trackpad coordinates, time in seconds.
class EdgeSwipeRecognizer {
public:
    static constexpr double edgeZone = 0.15;
    static constexpr double decisionDistance = 0.02;
    static constexpr double dominance = 1.5;
    static constexpr double travel = 0.4;

    struct Idle {};
    struct Ignoring {};
    struct Candidate {
        QPointF start;
        bool opening;
    };
    struct Tracking {
        QPointF start;
        bool opening;
    };
    using Phase = std::variant<Idle, Candidate, Tracking, Ignoring>;

    // Inputs, set before every frame.
    bool panelOpen = false;
    bool suppressCloseSwipe = false; // the pointer rests on a sideways-scrolling view
    bool pointerMoving = false;      // the pointer moved since the previous frame

    QList<EdgeSwipeEvent> update(const QList<QPointF>& touches, double time);

    const Phase& phase() const { return m_phase; }
    double lastProgress() const { return m_lastProgress; }
    double velocity() const { return m_velocity; }

private:
    double progress(const QPointF& mid, const QPointF& start, bool opening) const;

    Phase m_phase = Idle{};
    double m_lastProgress = 0;
    double m_lastTime = 0;
    double m_velocity = 0;
};
