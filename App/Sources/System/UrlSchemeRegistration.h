#pragma once

#include <QByteArray>
#include <QString>

// Makes this program the desktop's handler of "kestovan:" URLs, so that a sign-in's
// redirect in the browser starts `<program> kestovan://…`, which hands the URL to the
// running instance and ends (SingleInstance). Two files of the user's: a desktop entry in
// the applications folder, and the default association in mimeapps.list. On the machine
// they follow the XDG folders; under a sample root they live in the root's home.
namespace UrlSchemeRegistration {

inline constexpr auto entryName = "kestovan.desktop";
inline constexpr auto mimeType = "x-scheme-handler/kestovan";

struct Locations {
    QString desktopEntry; // …/applications/kestovan.desktop
    QString mimeAppsList; // …/mimeapps.list
};
Locations locations();

// The desktop entry that starts `executable` with the URL.
QByteArray desktopEntry(const QString& executable);
// `mimeApps` with the scheme's default set to our entry; every other line kept as it was.
QByteArray withAssociation(const QByteArray& mimeApps);

// Writes whichever of the two files is missing or different; false when a write failed.
bool write(const Locations& locations, const QString& executable);
// write(locations(), this program) on a worker thread; a failure is logged.
void registerInBackground();

}
