/*
 * Maps reveal progress to scale, offset and opacities, and supplies the easing curves that drive
 * that progress. The emerge curve samples springValue(), whose overshoot above 1 geometry() passes
 * on to the scale.
 */
#include "PanelUI/ReplyPanel/ReplyPanelTransition.h"

#include <QPointF>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ReplyPanelTransition {

double smoothstep(double t)
{
    const double c = std::clamp(t, 0.0, 1.0);
    return c * c * (3 - 2 * c);
}

Geometry geometry(double progress, bool absorbing)
{
    const double p = std::clamp(progress, 0.0, 1.0);
    // Height lags behind width: at progress 0.5 the width factor is 0.51, but vertical is about
    // 0.29 and the height factor about 0.34. Both branches meet at 1.
    const double vertical = progress > 1 ? progress : smoothstep((p - 0.22) / 0.78);
    Geometry g;
    // The floor keeps the factors positive when progress falls below 0.
    g.scale = QSizeF(std::max(0.001, 0.02 + 0.98 * progress), std::max(0.001, 0.06 + 0.94 * vertical));
    g.offsetX = 26 * (1 - p);
    g.outlineOpacity = std::min(1.0, p / 0.2);
    // Absorbing, the content is gone by 0.75 and the surface fades from 0.32 to 0.1; emerging, the
    // content appears between 0.35 and 0.8.
    g.contentOpacity = absorbing ? smoothstep((p - 0.75) * 4) : smoothstep((p - 0.35) / 0.45);
    g.opacity = absorbing ? smoothstep((p - 0.1) / 0.22) : 1.0;
    return g;
}

double springValue(double response, double dampingFraction, double t)
{
    const double omega = 2 * std::numbers::pi / response;
    const double decay = dampingFraction * omega;
    // A damping fraction of 1 would make this 0 and the division below invalid.
    const double damped = omega * std::sqrt(1 - dampingFraction * dampingFraction);
    return 1 - std::exp(-decay * t) * (std::cos(damped * t) + decay / damped * std::sin(damped * t));
}

namespace {

// QEasingCurve takes a plain function: the spring's constants are fixed here. The last
// frame lands exactly on 1 so the animation ends at its target.
qreal emergeEasing(qreal u)
{
    if (u >= 1)
        return 1;
    return springValue(0.32, 0.8, u * emergeDurationMs / 1000.0);
}

}

QEasingCurve emergeCurve()
{
    static const QEasingCurve curve = [] {
        QEasingCurve c;
        c.setCustomType(&emergeEasing);
        return c;
    }();
    return curve;
}

QEasingCurve absorbCurve()
{
    static const QEasingCurve curve = [] {
        QEasingCurve c(QEasingCurve::BezierSpline);
        // The segment must end at (1, 1); its flat start makes the absorb begin slowly and speed
        // up.
        c.addCubicBezierSegment(QPointF(0.5, 0), QPointF(0.85, 0.45), QPointF(1, 1));
        return c;
    }();
    return curve;
}

}
