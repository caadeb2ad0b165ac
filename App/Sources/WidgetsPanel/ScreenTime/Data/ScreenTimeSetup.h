#pragma once

#include <memory>

class ScreenTimeTracker;

namespace ScreenTimeSetup {

// The program's tracker over the usage folder. Over a sample home the frontmost application
// is a scripted one from the home's applications; elsewhere it comes from the window system.
std::unique_ptr<ScreenTimeTracker> makeTracker();

}
