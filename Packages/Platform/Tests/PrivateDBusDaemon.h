#pragma once

#include "TestSupport/PrivateBusFolder.h"

#include <QProcess>
#include <QString>

// A message bus of the test's own (a private dbus-daemon) for the life of a test; its
// address is empty when no dbus-daemon could be started.
class PrivateDBusDaemon {
public:
    PrivateDBusDaemon()
    {
        m_daemon.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--config-file=/usr/share/dbus-1/session.conf"),
                                                       m_folder.addressArgument(), QStringLiteral("--nofork"),
                                                       QStringLiteral("--print-address=1")});
        if (m_daemon.waitForStarted(10000) && m_daemon.waitForReadyRead(10000))
            m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    }
    ~PrivateDBusDaemon()
    {
        m_daemon.kill();
        m_daemon.waitForFinished(5000);
    }
    PrivateDBusDaemon(const PrivateDBusDaemon&) = delete;
    PrivateDBusDaemon& operator=(const PrivateDBusDaemon&) = delete;

    QString address() const { return m_address; }

private:
    PrivateBusFolder m_folder;
    QProcess m_daemon;
    QString m_address;
};
