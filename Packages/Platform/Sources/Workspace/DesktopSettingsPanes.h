#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

// Settings links ("x-apple.systempreferences:…") on a Linux desktop: the panes that have a
// counterpart open the desktop's own settings panel (GNOME's gnome-control-center, KDE's
// systemsettings), else the page of a registered freedesktop settings handler ("settings://",
// x-scheme-handler/settings); the others have nothing to open.
namespace DesktopSettingsPanes {

enum class Pane { bluetooth, location, microphone, notifications, trackpad, displays };
enum class Desktop { gnome, kde, other };

// What runs here: the desktop, its settings programs found on the search path (empty when
// missing) and whether a settings handler is registered.
struct Environment {
    Desktop desktop = Desktop::other;
    QString gnomeSettings;
    QString kdeSettings;
    bool hasSettingsHandler = false;
};

// A program with its arguments, or a link for the link opener.
struct Command {
    QString program;
    QStringList arguments;
    QUrl link;
    friend bool operator==(const Command&, const Command&) = default;
};

// The pane a settings link names; none for panes without a counterpart here (Full Disk
// Access, Accessibility, Automation, Calendars, Reminders, login items…).
std::optional<Pane> pane(const QUrl& link);
// The desktop XDG_CURRENT_DESKTOP names (a colon-separated list, first match wins).
Desktop desktop(const QString& currentDesktop);
// GNOME's panel name and KDE's module of a pane (empty where that desktop has none), and the
// settings handler's page.
QString gnomePanel(Pane pane);
QString kdeModule(Pane pane);
QUrl handlerLink(Pane pane);

// What opens `link` in `environment`: the running desktop's own panel when its program is
// there, else the settings handler's page; none when nothing can.
std::optional<Command> command(const QUrl& link, const Environment& environment);
// A readable form of a command for the log ("gnome-control-center bluetooth").
QString describe(const Command& command);

// This session's environment: XDG_CURRENT_DESKTOP, the programs on the search path, and a
// desktop entry declaring x-scheme-handler/settings in the applications folders.
Environment current();

}
