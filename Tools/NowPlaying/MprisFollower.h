#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDateTime>
#include <QMap>
#include <QObject>
#include <QString>
#include <QVariantMap>

// The session's MPRIS players and their state, kept from the bus's signals
// (PropertiesChanged, Seeked, NameOwnerChanged); nothing is polled. `chosen()` is the player
// the adapter follows: at first a playing one, else a paused one, else any, ties by bus name;
// then the same one (also while paused) until another one starts playing or it goes.
// A following instance answers `Followed` on the bus (service `followedService`), so that
// one-shot commands steer the player the stream shows.
class MprisFollower final : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.kestovan.NowPlaying")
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

    static inline const QString followedService = QStringLiteral("com.kestovan.NowPlaying");

public slots:
    // The bus name of the player followed now ("" when none).
    Q_SCRIPTABLE QString Followed() const;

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
    const Player* firstByState() const;
    void keepFollowing();
    void askTheStream();

    QDBusConnection m_bus;
    QMap<QString, Player> m_players; // by bus name
    QString m_followed;              // bus name
};
