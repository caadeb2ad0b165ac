#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The icon of an application named by its desktop-entry id ("org.gnome.Nautilus",
// "firefox-esr"): the entry's "Icon=" (an absolute file, or a name looked up in the icon
// themes, then in the pixmaps) from the "applications" folders of the XDG data folders. A file
// lookup, so it needs no GUI: the icon themes to try before "hicolor" (the desktop's own
// theme first) are told once by the program (`setThemes`, from QIcon::themeName()). Results,
// misses too, are remembered per id. Safe to use from any thread.
namespace DesktopEntryIcons {

// The data folders, most important first: $XDG_DATA_HOME (~/.local/share), then
// $XDG_DATA_DIRS (/usr/local/share:/usr/share), each mapped through Paths.
QStringList dataDirectories();

// The desktop entry file of `desktopId`, also where the id's dashes stand for sub-folders
// ("kde-okular" in applications/kde/okular.desktop).
std::optional<QString> desktopEntryFile(const QString& desktopId);

// The "Icon=" value of the entry's [Desktop Entry] group, unlocalised; nothing when absent.
std::optional<QString> iconName(const QString& desktopEntryFile);

// The image file of the icon `name` (a path is taken as it is when it exists): a scalable
// image first, else the largest fixed size, in `themes` then "hicolor", then the pixmaps.
std::optional<QString> themedIconFile(const QString& name, const QStringList& themes = {});

// The themes tried before "hicolor"; setting them forgets what was remembered.
void setThemes(const QStringList& themes);
QStringList themes();

// Both steps for an application in the themes set, remembered.
std::optional<QString> iconPath(const QString& desktopId);

// Forgets what was remembered (tests, new applications installed).
void clearCache();

}
