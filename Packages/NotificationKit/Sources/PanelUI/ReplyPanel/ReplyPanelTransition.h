#pragma once

#include <QEasingCurve>
#include <QSizeF>

// The motion of the conversation panel: it grows out of the caret that points at the
// selected card ("emerge") and shrinks back into it ("absorb"). The same geometry drives the
// panel and the bubble-shaped backdrop behind it, so both follow one motion.
namespace ReplyPanelTransition {

struct Geometry {
    QSizeF scale;          // width and height factors
    double offsetX = 0;    // points towards the card
    double outlineOpacity = 0;
    double contentOpacity = 0;
    double opacity = 0;    // of the whole surface
};

// Pure; any progress is accepted. Overshoot above 1 passes into both scale factors, while
// the offset and the opacities use the progress clamped to 0...1.
Geometry geometry(double progress, bool absorbing);

// t clamped to 0...1 first, then t²(3 − 2t).
double smoothstep(double t);

// Spring of response 0.32 s and damping fraction 0.8, overshoot included; settles in
// `emergeDurationMs`.
QEasingCurve emergeCurve();
inline constexpr int emergeDurationMs = 450;
// Cubic Bézier (0.5, 0), (0.85, 0.45) over 0.2 s.
QEasingCurve absorbCurve();
inline constexpr int absorbDurationMs = 200;

// Where a spring of the given response (s) and damping fraction (< 1) stands at time t (s),
// starting at rest at 0 and heading for 1.
double springValue(double response, double dampingFraction, double t);

}
