#pragma once

#include <functional>
#include <memory>

class QVariantAnimation;

// Runs the presenter's reveal animations. One runs at a time: start() replaces any running
// one, whose finish is then never reported. Tests drive a scripted one.
class RevealAnimator {
public:
    enum class Curve { emerge, absorb };

    virtual ~RevealAnimator() = default;
    virtual void start(double from, double to, Curve curve, std::function<void(double)> onValue,
                       std::function<void()> onFinished) = 0;
    virtual void stop() = 0;
};

// The real one, over a QVariantAnimation with the transition's curves and durations.
class QtRevealAnimator final : public RevealAnimator {
public:
    QtRevealAnimator();
    ~QtRevealAnimator() override;

    void start(double from, double to, Curve curve, std::function<void(double)> onValue,
               std::function<void()> onFinished) override;
    void stop() override;

private:
    std::unique_ptr<QVariantAnimation> m_animation;
};
