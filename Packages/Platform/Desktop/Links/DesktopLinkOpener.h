#pragma once

#include <QUrl>

// Opens a link with the desktop's handler (QDesktopServices: a handler registered in this
// program, else the desktop's launcher, xdg-open on most Linux desktops). True only when
// something took the link: no launcher, or one that could not start, is false. Runs on the
// GUI thread; a call from another thread waits for it there.
namespace DesktopLinkOpener {

bool open(const QUrl& url);
// Makes this the shared workspace's opener.
void install();

}
