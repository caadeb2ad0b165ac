#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

// The media players the program knows, in the order the Music card offers them. On Linux a
// player is found by its desktop entry ("<id>.desktop" in the applications folders) and
// reports through MPRIS under its bus name; `desktopIDs` and `mprisNames` are those names,
// which the adapter's identifier of a player (its DesktopEntry, else its bus-name suffix)
// matches.
namespace NowPlayingApps {

struct LaunchTarget {
    QString id;
    QString name;
    std::optional<QString> bundleIdentifier;
    std::optional<QUrl> fallbackURL;
    QString symbolFallback;
    bool opensInBrowser = false;
    QStringList desktopIDs;
    QStringList mprisNames;

    friend bool operator==(const LaunchTarget&, const LaunchTarget&) = default;
};

// The 17 players.
const QList<LaunchTarget>& supported();

// The bundle identifier of the known player that `identifier` names (its bundle identifier,
// a desktop id or an MPRIS name, ignoring case); `identifier` itself for any other player.
QString canonicalIdentifier(const QString& identifier);

// The desktop entry file of the player with that identifier (a known player's desktop ids,
// else the identifier itself as a desktop id); empty when none is installed.
QString desktopEntry(const QString& bundleIdentifier);

// Launches the installed player unless it opens in a browser; else opens its fallback address
// through the workspace.
void open(const LaunchTarget& target);
// Launches the installed player with that identifier; nothing when none is installed.
void open(const QString& bundleIdentifier);
// The icon file (a file: address) of the installed player's desktop entry; empty when none.
QString iconURL(const QString& bundleIdentifier);
// The app's shown name: its desktop entry's Name, else the identifier.
QString displayName(const QString& bundleIdentifier);

// What starts a desktop entry ("gio launch <file>"); tests record it instead.
using Launcher = std::function<void(const QString& program, const QStringList& arguments)>;
void setLauncher(Launcher launcher);

}
