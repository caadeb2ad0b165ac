#pragma once

#include "Panel/FrameTicker.h"

#include <QObject>
#include <QRectF>

#include <functional>
#include <memory>

// What the animator moves: a window's frame (Qt's global top-left space) and opacity.
class AnimatedWindow {
public:
    virtual ~AnimatedWindow() = default;
    virtual QRectF frame() const = 0;
    virtual void setFrame(const QRectF& frame) = 0;
    virtual double opacity() const = 0;
    virtual void setOpacity(double opacity) = 0;
    // Whether the window is on a screen or any screen exists to animate on.
    virtual bool hasScreen() const = 0;
};

// Moves and fades one window from where it is to a target frame and opacity, once per
// display refresh. Every step is computed from the start values, so a late or skipped tick
// only costs smoothness and the last one lands exactly on the target. The ticker runs only
// while an animation does.
class WindowFrameAnimator final : public QObject {
    Q_OBJECT
public:
    enum class Curve { easeIn, easeOut, easeInEaseOut };
    using Completion = std::function<void()>;

    WindowFrameAnimator(AnimatedWindow& window, std::unique_ptr<FrameTicker> ticker, QObject* parent = nullptr);

    // Ease-in: p = t^2; ease-out: p = 1 - (1 - t)^2; ease-in-ease-out: the cubic timing curve
    // (0.42, 0), (0.58, 1); for t the elapsed fraction in [0, 1].
    static double progress(Curve curve, double t);

    // Starts from the window's current frame and opacity; a running animation stops where it
    // is and its completion is dropped. With no screen the target is applied and the
    // completion runs before this returns.
    void animate(const QRectF& target, double alpha, double duration, Curve curve, Completion completion = {});
    // Stops where the window is; the completion never runs.
    void cancel() { stop(); }
    bool isAnimating() const { return m_ticker->isRunning(); }

private:
    void step();
    void stop();
    void finish();

    AnimatedWindow& m_window;
    std::unique_ptr<FrameTicker> m_ticker;
    QRectF m_startFrame;
    double m_startAlpha = 1.0;
    QRectF m_targetFrame;
    double m_targetAlpha = 1.0;
    double m_startTime = 0;
    double m_duration = 0;
    Curve m_curve = Curve::easeOut;
    Completion m_completion;
};
