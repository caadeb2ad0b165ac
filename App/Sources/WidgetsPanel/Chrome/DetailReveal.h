#pragma once

#include <QEasingCurve>
#include <QPointF>
#include <QSizeF>

// The curves of the detail panel's reveal: from its progress (0 hidden, 1 shown, a spring's
// overshoot above 1) to the scale, offset and opacities the view draws with.
namespace DetailReveal {

struct Geometry {
    QSizeF scale;
    double offsetX = 0;
    double outlineOpacity = 0;
    double contentOpacity = 0;
    double opacity = 0;
};

Geometry geometry(double progress, bool absorbing);

// Opening: a spring of response 0.34 s and damping fraction 0.8 (no initial velocity),
// as the distance left of its way from `from` to `to` after `seconds`.
double emergeValue(double from, double to, double seconds);
// The spring is treated as settled (and lands on its target) after this long.
constexpr double emergeSettleSeconds = 0.55;
// Closing: a cubic timing curve (0.5, 0), (0.85, 0.45) over 0.2 s.
QEasingCurve absorbCurve();
constexpr double absorbSeconds = 0.2;
constexpr double absorbTarget = 0.1;

}
