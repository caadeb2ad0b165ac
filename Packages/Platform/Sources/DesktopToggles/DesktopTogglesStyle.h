#pragma once

class UserDefaults;

// Dark mode as this platform keeps it: the stand-in global "AppleInterfaceStyle" of the user
// defaults, which the program's appearance follows. Dark is exactly "Dark"; switching it off
// writes "Light" rather than removing the key, so the program turns light even on a desktop
// whose own colours are dark. Any thread.
namespace DesktopTogglesStyle {

bool isDark(const UserDefaults& defaults);
void flip(UserDefaults& defaults);

}
