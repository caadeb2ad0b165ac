#pragma once

#include "Session/SessionEvents.h"

#include <QString>
#include <QVariantMap>

// Session events from the desktop's services over D-Bus: logind's PrepareForSleep (system
// bus), this login session's Lock, Unlock and Active (logind's session object) and the screen
// saver's ActiveChanged (session bus). A service that is missing is logged once and its
// events never come; nothing is polled.
class DBusSessionEvents final : public SessionEvents {
    Q_OBJECT
public:
    // Addresses of the buses to use; empty for the machine's system and session buses.
    struct Buses {
        QString system;
        QString session;
    };

    explicit DBusSessionEvents(Buses buses = {}, QObject* parent = nullptr);
    ~DBusSessionEvents() override;

    // logind's object of this login session once found; empty before or without one.
    QString sessionPath() const { return m_sessionPath; }

signals:
    // The session object was found and its events are followed.
    void sessionFound();

private slots:
    void prepareForSleep(bool start);
    void sessionLocked();
    void sessionUnlocked();
    void sessionPropertiesChanged(const QString& interface, const QVariantMap& changed, const QStringList& invalidated);
    void screenSaverActiveChanged(bool active);

private:
    void followSession(const QString& path);
    void checkScreenSaver();

    QString m_systemName;
    QString m_sessionName;
    QString m_sessionPath;
};
