#include "WidgetsPanel/Music/NowPlaying/PlayerPresence.h"

#include "WidgetsPanel/Music/NowPlaying/NowPlayingApps.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace {

const QString mprisNamePrefix = QStringLiteral("org.mpris.MediaPlayer2.");

}

MprisPlayerPresence::MprisPlayerPresence(QObject* parent)
    : PlayerPresence(parent)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    bus.connect(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameOwnerChanged"), this,
                SLOT(nameOwnerChanged(QString, QString, QString)));
    // The names owned before we listened, asked once without waiting.
    const QDBusMessage listNames = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("ListNames"));
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(listNames), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
        const QDBusPendingReply<QStringList> reply = *call;
        call->deleteLater();
        if (reply.isError())
            return;
        for (const QString& name : reply.value()) {
            if (name.startsWith(mprisNamePrefix) && !m_identifierByName.contains(name)) {
                m_identifierByName.insert(name, identifierOfBusName(name));
                m_running.insert(m_identifierByName.value(name));
            }
        }
    });
}

QString MprisPlayerPresence::identifierOfBusName(const QString& busName)
{
    if (!busName.startsWith(mprisNamePrefix))
        return {};
    QString suffix = busName.mid(mprisNamePrefix.size());
    // Players running several copies add ".instance<pid>".
    const qsizetype instance = suffix.indexOf(QLatin1String(".instance"));
    if (instance > 0)
        suffix.truncate(instance);
    return NowPlayingApps::canonicalIdentifier(suffix);
}

bool MprisPlayerPresence::isRunning(const QString& bundleIdentifier) const
{
    return m_running.contains(bundleIdentifier);
}

void MprisPlayerPresence::nameOwnerChanged(const QString& name, const QString&, const QString& newOwner)
{
    if (!name.startsWith(mprisNamePrefix))
        return;
    const QString identifier = identifierOfBusName(name);
    if (!newOwner.isEmpty()) {
        m_identifierByName.insert(name, identifier);
        m_running.insert(identifier);
        return;
    }
    if (!m_identifierByName.remove(name))
        return;
    // Another copy of the same player may still own a name.
    for (const QString& other : std::as_const(m_identifierByName)) {
        if (other == identifier)
            return;
    }
    m_running.remove(identifier);
    emit ended(identifier);
}
