#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDateTime>
#include <QMap>
#include <QObject>
#include <QVariantMap>

// The session's MPRIS players and their state, kept from the bus's signals
// (PropertiesChanged, Seeked, NameOwnerChanged); nothing is polled. `chosen()` is the player
// the adapter follows: a playing one, else a paused one, else any, ties by bus name.
class MprisFollower final : public QObject, protected QDBusContext {
    Q_OBJECT
public:
    struct Player {
        QString busName;
        QString owner;       // the unique name that sends its signals
        QString identifier;  // DesktopEntry, else the bus-name suffix
        QString status;      // "Playing", "Paused", "Stopped"
        QVariantMap metadata;
        double rate = 1;
        qint64 positionMicroseconds = 0;
        QDateTime positionAt;
    };

    explicit MprisFollower(QDBusConnection bus, QObject* parent = nullptr);

    // Reads the players present now and starts following the bus; false without a bus.
    bool start(bool follow);
    const Player* chosen() const;
    QDBusConnection& bus() { return m_bus; }

signals:
    void changed();

private slots:
    void nameOwnerChanged(const QString& name, const QString& oldOwner, const QString& newOwner);
    void propertiesChanged(const QString& interface, const QVariantMap& changed, const QStringList& invalidated);
    void seeked(qlonglong position);

private:
    void addPlayer(const QString& busName, const QString& owner);
    void readPosition(Player& player);
    Player* playerOfSender();

    QDBusConnection m_bus;
    QMap<QString, Player> m_players; // by bus name
};
