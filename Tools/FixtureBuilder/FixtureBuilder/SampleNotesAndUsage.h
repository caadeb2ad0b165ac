#pragma once

#include "Clock/Date.h"

#include <QString>

// The notes, screen-time and quick-toggles widgets of a sample home: three notes in the
// user defaults, usage day files of today (the home's own applications, so icons show),
// yesterday and 40 days ago, files in the Trash, and the three widgets in the layout.
namespace SampleNotesAndUsage {

void write(const QString& root, Date now);

}
