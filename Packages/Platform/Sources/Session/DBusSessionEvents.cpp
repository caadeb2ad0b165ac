/*
 * Turns D-Bus signals about sleep, locking, session switching and the screen saver into
 * suspended() and resumed() events, each with its reason. The constructor picks the two buses,
 * subscribes to what has a known address and asks logind for the session object without blocking.
 * When that reply arrives, followSession() subscribes to the session's own signals and announces
 * it. Connections are kept by name and looked up again when needed, and the destructor closes
 * those opened for this object.
 */
#include "Session/DBusSessionEvents.h"

#include "Logging/Log.h"

#include <QAtomicInt>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace {

const QString sessionEventsLogind = QStringLiteral("org.freedesktop.login1");
const QString sessionEventsLogindPath = QStringLiteral("/org/freedesktop/login1");
const QString sessionEventsManager = QStringLiteral("org.freedesktop.login1.Manager");
const QString sessionEventsSession = QStringLiteral("org.freedesktop.login1.Session");
const QString sessionEventsScreenSaver = QStringLiteral("org.freedesktop.ScreenSaver");
// In milliseconds. A service that does not answer by then makes the pending call finish with an
// error, which the reply handlers treat like a refusal.
constexpr int sessionEventsBusTimeout = 5000;

const QLoggingCategory& sessionEventsLog()
{
    return Log::category(QStringLiteral("Session"));
}

// A connection of its own to `address`, or the standard bus (named `standardName`).
QString sessionEventsConnect(const QString& address, const QString& standardName, const char* bus)
{
    if (address.isEmpty())
        return standardName;
    // Qt hands back the existing connection when a name is reused, so the number keeps objects
    // apart. Both buses draw from one counter: the first object given two addresses gets system-0
    // and session-1. A failed connection shows later, in the constructor's isConnected() checks.
    static QAtomicInt counter;
    const QString name = QStringLiteral("kestovan-session-events-%1-%2").arg(QLatin1String(bus)).arg(counter.fetchAndAddRelaxed(1));
    QDBusConnection::connectToBus(address, name);
    return name;
}

QDBusConnection sessionEventsBus(const QString& name)
{
    // The standard buses go through Qt's accessors, which open them on first use; the constructor
    // by name only finds a connection that already exists.
    if (name == QLatin1String("qt_default_system_bus"))
        return QDBusConnection::systemBus();
    if (name == QLatin1String("qt_default_session_bus"))
        return QDBusConnection::sessionBus();
    return QDBusConnection(name);
}

}

DBusSessionEvents::DBusSessionEvents(Buses buses, QObject* parent) : SessionEvents(parent)
{
    m_systemName = sessionEventsConnect(buses.system, QStringLiteral("qt_default_system_bus"), "system");
    m_sessionName = sessionEventsConnect(buses.session, QStringLiteral("qt_default_session_bus"), "session");
    QDBusConnection system = sessionEventsBus(m_systemName);
    QDBusConnection session = sessionEventsBus(m_sessionName);

    if (!system.isConnected()) {
        qCInfo(sessionEventsLog) << "No system bus: sleep, lock and session changes are not followed";
    } else {
        // This signal comes from logind's manager object, so it can be subscribed before the
        // session's path is known.
        system.connect(sessionEventsLogind, sessionEventsLogindPath, sessionEventsManager, QStringLiteral("PrepareForSleep"),
                       this, SLOT(prepareForSleep(bool)));
        // "auto": the caller's own login session, else the user's display session.
        QDBusMessage find = QDBusMessage::createMethodCall(sessionEventsLogind, sessionEventsLogindPath, sessionEventsManager,
                                                           QStringLiteral("GetSession"));
        find << QStringLiteral("auto");
        // The watcher is a child of this object and the handler has it as context, so a reply that
        // comes after destruction calls nothing.
        auto* watcher = new QDBusPendingCallWatcher(system.asyncCall(find, sessionEventsBusTimeout), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
            // Deleted later because this runs inside the watcher's own signal, and the reply is
            // still read from it below.
            watcher->deleteLater();
            QDBusPendingReply<QDBusObjectPath> reply = *watcher;
            if (reply.isError())
                qCInfo(sessionEventsLog) << "No logind session:" << reply.error().message()
                                         << "- sleep, lock and session changes are not followed";
            else
                followSession(reply.value().path());
        });
    }

    // Checked apart from the system bus: either one can be missing while the other is followed.
    if (!session.isConnected()) {
        qCInfo(sessionEventsLog) << "No session bus: the screen saver is not followed";
        return;
    }
    // Screen savers serve the interface at either path.
    session.connect(sessionEventsScreenSaver, QString(), sessionEventsScreenSaver, QStringLiteral("ActiveChanged"), this,
                    SLOT(screenSaverActiveChanged(bool)));
    checkScreenSaver();
}

DBusSessionEvents::~DBusSessionEvents()
{
    // The standard buses are shared with the rest of the process and stay open. The prefix must
    // match the one sessionEventsConnect() builds, or these connections would be left open.
    for (const QString& name : {m_systemName, m_sessionName})
        if (name.startsWith(QLatin1String("kestovan-session-events-")))
            QDBusConnection::disconnectFromBus(name);
}

void DBusSessionEvents::followSession(const QString& path)
{
    QDBusConnection system = sessionEventsBus(m_systemName);
    system.connect(sessionEventsLogind, path, sessionEventsSession, QStringLiteral("Lock"), this, SLOT(sessionLocked()));
    system.connect(sessionEventsLogind, path, sessionEventsSession, QStringLiteral("Unlock"), this, SLOT(sessionUnlocked()));
    // Active is a property without a signal of its own, so its changes come through the general
    // properties interface.
    system.connect(sessionEventsLogind, path, QStringLiteral("org.freedesktop.DBus.Properties"),
                   QStringLiteral("PropertiesChanged"), this,
                   SLOT(sessionPropertiesChanged(QString, QVariantMap, QStringList)));
    // Set before the signal, so that a slot on sessionFound() can already read sessionPath().
    m_sessionPath = path;
    emit sessionFound();
}

// Only writes to the log: the subscription stands whatever the answer. The question goes to the
// bus itself, which answers without starting the service.
void DBusSessionEvents::checkScreenSaver()
{
    // Asked without waiting: whether anyone serves the screen saver now.
    QDBusMessage ask = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                                                      QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameHasOwner"));
    ask << sessionEventsScreenSaver;
    auto* watcher = new QDBusPendingCallWatcher(sessionEventsBus(m_sessionName).asyncCall(ask, sessionEventsBusTimeout), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [watcher] {
        watcher->deleteLater();
        QDBusPendingReply<bool> reply = *watcher;
        // An error is tested first and counts as no owner.
        if (reply.isError() || !reply.value())
            qCInfo(sessionEventsLog) << "No screen saver service on the session bus: its activity is not followed until one starts";
    });
}

void DBusSessionEvents::prepareForSleep(bool start)
{
    if (start)
        emit suspended(Reason::sleep);
    else
        emit resumed(Reason::sleep);
}

// Lock and unlock use one reason, as do the other pairs, so a listener can match them when several
// overlap: a locked session whose screen saver also starts gives two suspended() with different
// reasons.
void DBusSessionEvents::sessionLocked()
{
    emit suspended(Reason::locked);
}

void DBusSessionEvents::sessionUnlocked()
{
    emit resumed(Reason::locked);
}

void DBusSessionEvents::sessionPropertiesChanged(const QString& interface, const QVariantMap& changed, const QStringList&)
{
    // The signal covers every interface of the session object; changes to the others do not matter
    // here.
    if (interface != sessionEventsSession)
        return;
    const auto active = changed.constFind(QStringLiteral("Active"));
    // A missing key means Active did not change. Reading it as false would report a suspension
    // whenever another property changed: {IdleHint: true} ends here, while {Active: false} goes on
    // to suspended().
    if (active == changed.constEnd())
        return;
    if (active->toBool())
        emit resumed(Reason::sessionInactive);
    else
        emit suspended(Reason::sessionInactive);
}

void DBusSessionEvents::screenSaverActiveChanged(bool active)
{
    if (active)
        emit suspended(Reason::displaySleep);
    else
        emit resumed(Reason::displaySleep);
}
