#pragma once

// Whether the program may read the Notification Center's files.
namespace FullDiskAccess {

// Yes when the group container folder lists at least one entry, or when one of the fixed
// candidate files opens for reading. Touches only the file system; any thread.
bool isGranted();

// The System Settings page with the Full Disk Access list.
inline constexpr const char* settingsURL = "x-apple.systempreferences:com.apple.preference.security?Privacy_AllFiles";

}

namespace FullDiskAccess {
// Asks the workspace to open the settings page; nothing when the link does not parse.
void openSystemSettings();
}
