#pragma once

#include <QString>

#include <functional>
#include <optional>

// The desktop's default application for a content type (a MIME type such as
// "text/calendar"), as the user's and the system's mimeapps.list and desktop entries name it
// (GIO's choice, the one `gio mime` shows).
namespace DesktopDefaultApplication {

struct Application {
    QString desktopID; // "org.gnome.Calendar.desktop"
    QString name;      // as the entry names it
};

std::optional<Application> forType(const QString& mimeType);

// Replaces how the default application is found (tests); an empty lookup restores GIO's.
using Lookup = std::function<std::optional<Application>(const QString& mimeType)>;
void setLookup(Lookup lookup);

// Starts the default application for `mimeType` without a file, through the launcher; false
// when there is none, no launcher or it could not be started.
bool launch(const QString& mimeType);

// What starts an application by its desktop id. None at first, so that nothing a test does
// starts a program; the program installs GIO's launch of the desktop entry at start.
using Launcher = std::function<bool(const QString& desktopID)>;
void setLauncher(Launcher launcher);
void useDesktopLauncher();

}
