#pragma once

// The pomodoro ring's sizes and its dial: a full turn is one hour, 0 degrees at 12 o'clock
// growing clockwise.
namespace PomodoroRingGeometry {

struct Metrics {
    double outer = 0;          // the ring's own frame: d + 3w with a drag area, else d
    double drawing = 0;        // d
    double dragArea = 0;       // d + 3w, or 0 without a drag area
    double majorTickWidth = 0; // across the radius
    double majorTickLength = 0;
    double minorTickWidth = 0;
    double minorTickLength = 0;
    double tickRadius = 0;     // from the centre to a tick's centre
    double knob = 0;
    double centreButton = 0;
};

Metrics metrics(double diameter, double lineWidth, bool draggable);

// The angle in degrees, in [0, 360), of a point in the drag area's coordinates around its
// centre (`centre`, `centre`); y grows downwards.
double angle(double x, double y, double centre);
// The dragged length for an angle: steps of 30 s for a timer set to the second, else 60 s,
// rounded half away from zero, at least 60 s.
double scrubSeconds(double angleDegrees, bool usesSeconds);
// The length a key sets on the ring: `remaining` rounded to the drag's step, moved `steps`
// steps on, from 60 s up to the ring's full hour.
double keySteppedSeconds(double remaining, int steps, bool usesSeconds);

// Progress mode (the arc shows how much has run) or dial mode (the arc shows the set time
// on the one-hour dial).
bool isProgressMode(bool draggable, bool awaitingNext, bool running, bool dragging);
// The arc's fraction: the progress, or the remaining seconds on the one-hour dial.
double fraction(bool progressMode, double progress, double remaining);

}
