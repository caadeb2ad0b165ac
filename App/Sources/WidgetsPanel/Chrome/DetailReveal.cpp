#include "WidgetsPanel/Chrome/DetailReveal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

double clamp01(double x)
{
    return std::clamp(x, 0.0, 1.0);
}

double smooth(double x)
{
    x = clamp01(x);
    return x * x * (3 - 2 * x);
}

}

namespace DetailReveal {

Geometry geometry(double p, bool absorbing)
{
    const double t = clamp01(p);
    const double e = p > 1 ? p : smooth((t - 0.22) / 0.78);
    Geometry g;
    g.scale = QSizeF(std::max(0.001, 0.02 + 0.98 * p), std::max(0.001, 0.06 + 0.94 * e));
    g.offsetX = -26 * (1 - t);
    g.outlineOpacity = std::min(1.0, t / 0.2);
    if (absorbing) {
        g.contentOpacity = smooth((t - 0.75) * 4);
        g.opacity = smooth((t - 0.1) / 0.22);
    } else {
        g.contentOpacity = smooth((t - 0.35) / 0.45);
        g.opacity = 1;
    }
    return g;
}

double emergeValue(double from, double to, double seconds)
{
    constexpr double response = 0.34;
    constexpr double damping = 0.8;
    const double omega = 2 * std::numbers::pi / response;
    const double decay = damping * omega;
    const double omegaD = omega * std::sqrt(1 - damping * damping);
    const double left = std::exp(-decay * seconds) * (std::cos(omegaD * seconds) + decay / omegaD * std::sin(omegaD * seconds));
    return to + (from - to) * left;
}

QEasingCurve absorbCurve()
{
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(0.5, 0), QPointF(0.85, 0.45), QPointF(1, 1));
    return curve;
}

}
