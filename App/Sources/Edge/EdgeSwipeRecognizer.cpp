/*
 * Turns one trackpad's touch frames into began, changed and ended events with a state machine.
 * Each call to update handles one frame in the phase the previous frame left behind, so frames
 * have to come in time order. Two fingers landing make a Candidate, enough sideways movement in
 * the right direction makes it Tracking, and a rejected or finished touch waits in Ignoring until
 * no finger is left.
 */
#include "Edge/EdgeSwipeRecognizer.h"

#include <cmath>

double EdgeSwipeRecognizer::progress(const QPointF& mid, const QPointF& start, bool opening) const
{
    // A closing swipe counts down from 1: the middle going from 0.60 to 0.40 moves -0.2 / 0.4 =
    // -0.5, which gives a progress of 0.5.
    const double moved = (mid.x() - start.x()) / travel;
    return opening ? moved : 1 + moved;
}

QList<EdgeSwipeEvent> EdgeSwipeRecognizer::update(const QList<QPointF>& touches, double time)
{
    const qsizetype n = touches.size();
    const QPointF mid = n == 2 ? (touches[0] + touches[1]) / 2 : QPointF();
    // Where a broken-off touch goes: to Idle when no finger is left, otherwise to Ignoring, so the
    // fingers still down cannot begin another swipe.
    const Phase next = n == 0 ? Phase(Idle{}) : Phase(Ignoring{});

    // The pointer moving means the fingers are moving it, not swiping: cut short.
    if (pointerMoving) {
        if (std::holds_alternative<Candidate>(m_phase)) {
            m_phase = next;
            return {};
        }
        if (std::holds_alternative<Tracking>(m_phase)) {
            m_phase = next;
            return { EdgeSwipeEvent::ended(m_lastProgress, m_velocity) };
        }
    }

    if (std::holds_alternative<Idle>(m_phase)) {
        if (n < 2)
            return {};
        if (n > 2) {
            m_phase = Ignoring{};
            return {};
        }
        if (!panelOpen) {
            const bool nearEdge = touches[0].x() < edgeZone || touches[1].x() < edgeZone;
            m_phase = nearEdge ? Phase(Candidate{ mid, true }) : Phase(Ignoring{});
        } else {
            m_phase = suppressCloseSwipe ? Phase(Ignoring{}) : Phase(Candidate{ mid, false });
        }
        return {};
    }

    if (const auto* candidate = std::get_if<Candidate>(&m_phase)) {
        if (n != 2) {
            m_phase = next;
            return {};
        }
        if (!candidate->opening && suppressCloseSwipe) {
            m_phase = Ignoring{};
            return {};
        }
        const double dx = mid.x() - candidate->start.x();
        const double dy = mid.y() - candidate->start.y();
        if (std::max(std::abs(dx), std::abs(dy)) < decisionDistance)
            return {};
        // With dx at 0.04, a dy of 0.02 passes (limit 0.03) and a dy of 0.03 fails (limit 0.045).
        const bool horizontal = std::abs(dx) > dominance * std::abs(dy);
        const bool inDirection = candidate->opening ? dx > 0 : dx < 0;
        if (!horizontal || !inDirection) {
            m_phase = Ignoring{};
            return {};
        }
        // Copied out first: `candidate` points into m_phase, and assigning the new phase destroys
        // what it points to.
        const Tracking tracking{ candidate->start, candidate->opening };
        const double p = progress(mid, tracking.start, tracking.opening);
        m_phase = tracking;
        m_lastProgress = p;
        m_lastTime = time;
        m_velocity = 0;
        return { EdgeSwipeEvent::began(tracking.opening), EdgeSwipeEvent::changed(p) };
    }

    if (const auto* tracking = std::get_if<Tracking>(&m_phase)) {
        if (n != 2) {
            m_phase = next;
            return { EdgeSwipeEvent::ended(m_lastProgress, m_velocity) };
        }
        const bool opening = tracking->opening;
        const double p = progress(mid, tracking->start, opening);
        const double dt = time - m_lastTime;
        // Smooths the speed, the newest frame weighing 40 %: from rest, 0.1 of progress in 0.01 s
        // gives 4 per second. A frame without a later time keeps the old value, which also avoids
        // dividing by zero.
        if (dt > 0)
            m_velocity = 0.4 * (p - m_lastProgress) / dt + 0.6 * m_velocity;
        m_lastProgress = p;
        m_lastTime = time;
        // A full travel ends the swipe with the fingers still down, at a fixed velocity of 1 or -1
        // instead of the measured one. Ignoring then keeps the lift from ending it a second time.
        if ((opening && p >= 1) || (!opening && p <= 0)) {
            m_phase = Ignoring{};
            return { EdgeSwipeEvent::changed(p), EdgeSwipeEvent::ended(p, opening ? 1 : -1) };
        }
        return { EdgeSwipeEvent::changed(p) };
    }

    // Ignoring: wait until every finger has lifted.
    if (n == 0)
        m_phase = Idle{};
    return {};
}
