#pragma once

#include <QString>
#include <QTemporaryDir>

// Where a private dbus-daemon of a test listens: a socket in a folder of the test's own that
// goes with this object. A daemon ended by a kill removes nothing, and one listening in the
// shared temporary folder (the session configuration's "unix:tmpdir=/tmp") would leave its
// socket there after every test. Keep this object alive for as long as the daemon runs.
class PrivateBusFolder {
public:
    // For dbus-daemon's command line: overrides the configuration's <listen>.
    QString addressArgument() const { return QStringLiteral("--address=") + address(); }
    // For a configuration file of the test's own.
    QString listenElement() const { return QStringLiteral("<listen>") + address() + QStringLiteral("</listen>"); }

private:
    QString address() const { return QStringLiteral("unix:dir=") + m_folder.path(); }

    QTemporaryDir m_folder;
};
