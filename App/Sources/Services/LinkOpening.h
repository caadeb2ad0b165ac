#pragma once

#include <QString>
#include <QUrl>

#include <optional>

// Opens a web or mail link with the desktop's handler for it, and says why when nothing took
// it, so that a control never does nothing without a word.
namespace LinkOpening {

// None when a handler took the link; otherwise what the user is told.
std::optional<QString> open(const QUrl& link);
// What the user is told when nothing took `link`: a mail link names its address and the mail
// app, any other link its site and the web browser.
QString notOpenedMessage(const QUrl& link);

}
