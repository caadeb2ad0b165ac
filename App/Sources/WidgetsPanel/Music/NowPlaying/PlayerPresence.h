#pragma once

#include <QObject>
#include <QSet>
#include <QString>

// Which players run: a known player runs while one of its MPRIS bus names has an owner, and
// has ended when the last owner went. The now-playing provider keeps a paused track of a
// native player that still runs and clears the track of one that ended.
class PlayerPresence : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Whether a player with that (canonical) identifier runs now.
    virtual bool isRunning(const QString& bundleIdentifier) const = 0;
signals:
    void ended(const QString& bundleIdentifier);
};

// Follows the session bus's "org.mpris.MediaPlayer2.*" names from its owner-change signals;
// nothing is asked again while nothing changes.
class MprisPlayerPresence final : public PlayerPresence {
    Q_OBJECT
public:
    explicit MprisPlayerPresence(QObject* parent = nullptr);
    bool isRunning(const QString& bundleIdentifier) const override;

    // The identifier a bus name stands for ("org.mpris.MediaPlayer2.vlc.instance42" -> the
    // known player's identifier, else "vlc"); empty for other names.
    static QString identifierOfBusName(const QString& busName);

private slots:
    void nameOwnerChanged(const QString& name, const QString& oldOwner, const QString& newOwner);

private:
    QSet<QString> m_running; // identifiers of the owned names, one entry per name
    QHash<QString, QString> m_identifierByName;
};

// The presence tests and scenes script.
class ScriptedPlayerPresence final : public PlayerPresence {
    Q_OBJECT
public:
    using PlayerPresence::PlayerPresence;
    bool isRunning(const QString& bundleIdentifier) const override { return m_running.contains(bundleIdentifier); }
    void setRunning(const QString& bundleIdentifier, bool running)
    {
        if (running) {
            m_running.insert(bundleIdentifier);
        } else if (m_running.remove(bundleIdentifier)) {
            emit ended(bundleIdentifier);
        }
    }

private:
    QSet<QString> m_running;
};
