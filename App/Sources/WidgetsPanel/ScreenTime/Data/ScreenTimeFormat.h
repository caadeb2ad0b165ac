#pragma once

#include <QString>

#include <cstdint>

// The short duration text of the screen-time and day-progress views: "<1m", "59m", "1h 02m".
namespace ScreenTimeFormat {

// Whole seconds in; under a minute (and negative) reads "<1m"; hours are not capped at 24.
QString duration(int64_t seconds);

}
