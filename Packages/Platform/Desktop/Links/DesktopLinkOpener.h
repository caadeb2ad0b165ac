#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

// Opens a link with the desktop's launcher (xdg-open): its exit status is the answer, so a
// launcher that found nothing to open the link with ("no method available") is false, not
// done. Without a launcher, QDesktopServices decides (a handler this program registered for
// the scheme, else the platform's own way). Runs on the GUI thread; a call from another
// thread waits for it there.
namespace DesktopLinkOpener {

bool open(const QUrl& url);
// Makes this the shared workspace's opener, and its launcher of settings panels.
void install();

// The launcher: "xdg-open" on the search path unless set (an empty program: none).
QString launcher();
void setLauncher(std::optional<QString> program);

// Runs `program` with `arguments` and waits up to `patienceMs`: true when it exits with
// status 0, or still runs then (a launcher that stays with what it opened); false when it
// cannot start or fails. The caller waits meanwhile, so the patience stays short: a launcher
// hands its link over in a fraction of a second.
bool runLauncher(const QString& program, const QStringList& arguments, int patienceMs = 1500);

}
