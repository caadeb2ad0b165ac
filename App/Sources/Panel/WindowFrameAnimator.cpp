/*
 * Moves a window by recomputing its frame and opacity from the clock on each tick. animate()
 * records the start, the target and the time, then starts the ticker; step() places the window in
 * between, and finish() puts it on the target and hands over to the completion. One set of fields
 * holds the animation, so a new one replaces the old.
 */
#include "Panel/WindowFrameAnimator.h"

#include <QEasingCurve>

WindowFrameAnimator::WindowFrameAnimator(AnimatedWindow& window, std::unique_ptr<FrameTicker> ticker, QObject* parent)
    : QObject(parent), m_window(window), m_ticker(std::move(ticker))
{
    connect(m_ticker.get(), &FrameTicker::tick, this, &WindowFrameAnimator::step);
}

// At half time ease-in gives 0.25 and ease-out 0.75.
double WindowFrameAnimator::progress(Curve curve, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    switch (curve) {
    case Curve::easeIn:
        return t * t;
    case Curve::easeOut:
        return 1 - (1 - t) * (1 - t);
    case Curve::easeInEaseOut: {
        static const QEasingCurve timing = [] {
            QEasingCurve bezier(QEasingCurve::BezierSpline);
            bezier.addCubicBezierSegment(QPointF(0.42, 0), QPointF(0.58, 1), QPointF(1, 1));
            return bezier;
        }();
        return timing.valueForProgress(t);
    }
    }
    return t;
}

void WindowFrameAnimator::animate(const QRectF& target, double alpha, double duration, Curve curve, Completion completion)
{
    // Stopping also clears the stored completion, so it must come before the new one is stored.
    stop();
    m_startFrame = m_window.frame();
    m_startAlpha = m_window.opacity();
    m_targetFrame = target;
    m_targetAlpha = alpha;
    m_duration = duration;
    m_curve = curve;
    m_completion = std::move(completion);
    m_startTime = m_ticker->now();
    // Checked only once all fields are set, because finish() reads the target and the completion
    // from them.
    if (!m_window.hasScreen()) {
        finish();
        return;
    }
    m_ticker->start();
}

void WindowFrameAnimator::step()
{
    // A duration of zero or less ends on the first tick instead of dividing by zero.
    const double t = m_duration > 0 ? (m_ticker->now() - m_startTime) / m_duration : 1.0;
    if (t >= 1) {
        finish();
        return;
    }
    const double p = progress(m_curve, t);
    // For a slide from x = 140 to 0 with ease-out, half time gives 140 - 140 * 0.75 = 35.
    const auto mix = [p](double from, double to) { return from + (to - from) * p; };
    m_window.setFrame({ mix(m_startFrame.x(), m_targetFrame.x()), mix(m_startFrame.y(), m_targetFrame.y()),
                        mix(m_startFrame.width(), m_targetFrame.width()), mix(m_startFrame.height(), m_targetFrame.height()) });
    m_window.setOpacity(mix(m_startAlpha, m_targetAlpha));
}

void WindowFrameAnimator::finish()
{
    m_window.setFrame(m_targetFrame);
    m_window.setOpacity(m_targetAlpha);
    // The ticker stops before the completion runs, so a completion may start the next
    // animation on this animator.
    Completion completion = std::exchange(m_completion, {});
    stop();
    if (completion)
        completion();
}

void WindowFrameAnimator::stop()
{
    m_ticker->stop();
    m_completion = {};
}
