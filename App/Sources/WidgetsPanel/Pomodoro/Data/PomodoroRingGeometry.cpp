#include "WidgetsPanel/Pomodoro/Data/PomodoroRingGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace PomodoroRingGeometry {

Metrics metrics(double d, double w, bool draggable)
{
    Metrics m;
    m.drawing = d;
    m.dragArea = draggable ? d + 3 * w : 0;
    m.outer = draggable ? d + 3 * w : d;
    m.majorTickWidth = std::max(0.3 * w, 2.0);
    m.majorTickLength = w + 4;
    m.minorTickWidth = std::max(0.2 * w, 1.2);
    m.minorTickLength = 0.62 * w + 1.5;
    m.tickRadius = d / 2 - 0.42 * w;
    m.knob = std::max(1.15 * w, 10.0);
    m.centreButton = d - 2 * w - 10;
    return m;
}

double angle(double x, double y, double centre)
{
    double degrees = std::atan2(y - centre, x - centre) * 180 / std::numbers::pi + 90;
    if (degrees < 0)
        degrees += 360;
    return degrees >= 360 ? degrees - 360 : degrees;
}

double scrubSeconds(double angleDegrees, bool usesSeconds)
{
    const double step = usesSeconds ? 30 : 60;
    const double seconds = std::round(angleDegrees / 360 * 3600 / step) * step;
    return std::max(seconds, 60.0);
}

double keySteppedSeconds(double remaining, int steps, bool usesSeconds)
{
    const double step = usesSeconds ? 30 : 60;
    return std::clamp(std::round(remaining / step) * step + steps * step, 60.0, 3600.0);
}

bool isProgressMode(bool draggable, bool awaitingNext, bool running, bool dragging)
{
    return !draggable || awaitingNext || (running && !dragging);
}

double fraction(bool progressMode, double progress, double remaining)
{
    return progressMode ? progress : std::min(1.0, remaining / 3600);
}

}
