#pragma once

#include <QString>

// Which application a process belongs to, as a desktop names it: the desktop-entry id that
// launched it (recorded in its systemd unit), else its window's class, else its executable.
namespace ProcessApplicationIdentity {

// The desktop-entry id (without ".desktop") in a process's "/proc/<pid>/cgroup" text, from
// an application unit such as "app-gnome-org.gnome.Terminal-1234.scope" or
// "app-org.mozilla.firefox@ab12.service"; empty when the process runs in no such unit.
QString desktopEntryIdFromCgroup(const QString& cgroup);

// The "Name" of a desktop entry found under the data folders' "applications"; empty if none.
QString desktopEntryName(const QString& desktopEntryId);

// The identifier and name of process `pid`, whose window has the class `windowClass`
// (empty when it has none). Reads /proc and desktop entries: not for the main thread.
struct Identity {
    QString identifier;
    QString name;
};
Identity identify(qint64 pid, const QString& windowClass);

}
