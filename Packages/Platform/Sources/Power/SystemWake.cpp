/*
 * Turns logind's sleep signal into didWake; listening starts at the first shared() call, so
 * earlier wakes go unseen.
 */
#include "Power/SystemWake.h"

#include <QDBusConnection>

SystemWake::SystemWake(QObject* parent)
    : QObject(parent)
{
    QDBusConnection bus = QDBusConnection::systemBus();
    if (bus.isConnected())
        bus.connect(QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
                    QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"), this,
                    SLOT(prepareForSleep(bool)));
}

SystemWake& SystemWake::shared()
{
    // Never deleted, so no destructor runs during static teardown at exit.
    static SystemWake* wake = new SystemWake;
    return *wake;
}

void SystemWake::prepareForSleep(bool sleeping)
{
    if (!sleeping)
        emit didWake();
}
