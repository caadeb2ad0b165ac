/*
 * Plays reveal animations on a single reused QVariantAnimation. Each start() drops the previous
 * run and its callbacks, then configures, connects and starts the new one.
 */
#include "PanelUI/ReplyPanel/RevealAnimator.h"

#include "PanelUI/ReplyPanel/ReplyPanelTransition.h"

#include <QVariantAnimation>

QtRevealAnimator::QtRevealAnimator() : m_animation(std::make_unique<QVariantAnimation>()) { }

QtRevealAnimator::~QtRevealAnimator()
{
    stop();
}

void QtRevealAnimator::start(double from, double to, Curve curve, std::function<void(double)> onValue,
                             std::function<void()> onFinished)
{
    // The animation object is reused, so without this the callbacks of earlier runs would stay
    // connected and fire alongside the new ones.
    stop();
    const bool emerges = curve == Curve::emerge;
    m_animation->setStartValue(from);
    m_animation->setEndValue(to);
    m_animation->setEasingCurve(emerges ? ReplyPanelTransition::emergeCurve() : ReplyPanelTransition::absorbCurve());
    m_animation->setDuration(emerges ? ReplyPanelTransition::emergeDurationMs : ReplyPanelTransition::absorbDurationMs);
    // Connected after the range is set, so configuring reports nothing to the new callback, and
    // before start(), so no value of the run is missed.
    QObject::connect(m_animation.get(), &QVariantAnimation::valueChanged,
                     [onValue = std::move(onValue)](const QVariant& value) { onValue(value.toDouble()); });
    QObject::connect(m_animation.get(), &QVariantAnimation::finished, std::move(onFinished));
    m_animation->start();
}

void QtRevealAnimator::stop()
{
    // Disconnect first: a replaced animation reports neither values nor its end.
    m_animation->disconnect();
    m_animation->stop();
}
