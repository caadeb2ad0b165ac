#pragma once

// The gallery's scenes of the calendar, day-progress and world-clock cards and of the
// calendar and day-progress detail panels, over a scripted calendar at a fixed time
// (Wednesday 15 May 2024, 13:30 in Berlin).
namespace CalendarWidgetsScenes {

void add();

}
