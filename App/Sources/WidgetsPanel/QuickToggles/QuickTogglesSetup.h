#pragma once

#include <memory>

class DesktopQuickTogglesController;
class UserDefaults;

namespace QuickTogglesSetup {

// The program's quick toggles: over a sample home a scripted desktop with this desktop's
// facilities (dark mode and the home's Trash for real, the rest recorded), else this
// desktop's own. The program's appearance follows the Dark Mode toggle's stand-in global.
std::unique_ptr<DesktopQuickTogglesController> makeController(UserDefaults& defaults);

}
