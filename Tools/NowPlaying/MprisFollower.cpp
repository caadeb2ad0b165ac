#include "MprisFollower.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusReply>

namespace {

const QString mprisPrefix = QStringLiteral("org.mpris.MediaPlayer2.");
const QString mprisPath = QStringLiteral("/org/mpris/MediaPlayer2");
const QString playerInterface = QStringLiteral("org.mpris.MediaPlayer2.Player");
const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
constexpr int callTimeout = 2000;

// a{sv} arrives as a QDBusArgument inside the variant.
QVariantMap variantMap(const QVariant& value)
{
    if (value.canConvert<QDBusArgument>())
        return qdbus_cast<QVariantMap>(value.value<QDBusArgument>());
    return value.toMap();
}

QVariant plainVariant(const QVariant& value)
{
    if (value.userType() == qMetaTypeId<QDBusVariant>())
        return value.value<QDBusVariant>().variant();
    return value;
}

QVariantMap getAll(QDBusConnection& bus, const QString& service, const QString& interface)
{
    QDBusMessage call = QDBusMessage::createMethodCall(service, mprisPath, propertiesInterface, QStringLiteral("GetAll"));
    call << interface;
    const QDBusMessage reply = bus.call(call, QDBus::Block, callTimeout);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    return variantMap(reply.arguments().constFirst());
}

}

MprisFollower::MprisFollower(QDBusConnection bus, QObject* parent)
    : QObject(parent)
    , m_bus(std::move(bus))
{
}

bool MprisFollower::start(bool follow)
{
    if (!m_bus.isConnected())
        return false;
    if (follow) {
        m_bus.connect(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                      QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameOwnerChanged"), this,
                      SLOT(nameOwnerChanged(QString, QString, QString)));
        m_bus.connect(QString(), mprisPath, propertiesInterface, QStringLiteral("PropertiesChanged"), this,
                      SLOT(propertiesChanged(QString, QVariantMap, QStringList)));
        m_bus.connect(QString(), mprisPath, playerInterface, QStringLiteral("Seeked"), this, SLOT(seeked(qlonglong)));
    }
    const QDBusReply<QStringList> names = m_bus.interface()->registeredServiceNames();
    for (const QString& name : names.value()) {
        if (name.startsWith(mprisPrefix))
            addPlayer(name, m_bus.interface()->serviceOwner(name).value());
    }
    if (follow) {
        keepFollowing();
        // A second stream on this session leaves the answer to the first.
        m_bus.registerObject(QStringLiteral("/com/kestovan/NowPlaying"), this, QDBusConnection::ExportScriptableSlots);
        m_bus.registerService(followedService);
    } else {
        askTheStream();
    }
    return true;
}

QString MprisFollower::Followed() const
{
    const Player* player = chosen();
    return player ? player->busName : QString();
}

void MprisFollower::askTheStream()
{
    const QDBusMessage call = QDBusMessage::createMethodCall(followedService, QStringLiteral("/com/kestovan/NowPlaying"),
                                                             followedService, QStringLiteral("Followed"));
    const QDBusMessage reply = m_bus.call(call, QDBus::Block, callTimeout);
    if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
        m_followed = reply.arguments().constFirst().toString();
    keepFollowing();
}

void MprisFollower::keepFollowing()
{
    if (m_players.contains(m_followed))
        return;
    const Player* player = firstByState();
    m_followed = player ? player->busName : QString();
}

const MprisFollower::Player* MprisFollower::chosen() const
{
    const auto followed = m_players.constFind(m_followed);
    return followed != m_players.constEnd() ? &*followed : firstByState();
}

const MprisFollower::Player* MprisFollower::firstByState() const
{
    for (const char* status : {"Playing", "Paused"}) {
        for (const Player& player : m_players) {
            if (player.status == QLatin1String(status))
                return &player;
        }
    }
    return m_players.isEmpty() ? nullptr : &m_players.first();
}

void MprisFollower::addPlayer(const QString& busName, const QString& owner)
{
    Player player;
    player.busName = busName;
    player.owner = owner;
    const QVariantMap root = getAll(m_bus, busName, QStringLiteral("org.mpris.MediaPlayer2"));
    player.identifier = root.value(QStringLiteral("DesktopEntry")).toString();
    if (player.identifier.isEmpty())
        player.identifier = busName.mid(mprisPrefix.size());
    const QVariantMap state = getAll(m_bus, busName, playerInterface);
    player.status = state.value(QStringLiteral("PlaybackStatus")).toString();
    player.metadata = variantMap(state.value(QStringLiteral("Metadata")));
    if (state.contains(QStringLiteral("Rate")))
        player.rate = state.value(QStringLiteral("Rate")).toDouble();
    player.positionMicroseconds = state.value(QStringLiteral("Position")).toLongLong();
    player.positionAt = QDateTime::currentDateTimeUtc();
    m_players.insert(busName, player);
}

void MprisFollower::readPosition(Player& player)
{
    QDBusMessage call = QDBusMessage::createMethodCall(player.busName, mprisPath, propertiesInterface, QStringLiteral("Get"));
    call << playerInterface << QStringLiteral("Position");
    const QDBusMessage reply = m_bus.call(call, QDBus::Block, callTimeout);
    if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
        player.positionMicroseconds = plainVariant(reply.arguments().constFirst()).toLongLong();
        player.positionAt = QDateTime::currentDateTimeUtc();
    }
}

MprisFollower::Player* MprisFollower::playerOfSender()
{
    if (!calledFromDBus())
        return nullptr;
    const QString sender = message().service();
    for (Player& player : m_players) {
        if (player.owner == sender || player.busName == sender)
            return &player;
    }
    return nullptr;
}

void MprisFollower::nameOwnerChanged(const QString& name, const QString&, const QString& newOwner)
{
    if (!name.startsWith(mprisPrefix))
        return;
    m_players.remove(name);
    if (!newOwner.isEmpty()) {
        addPlayer(name, newOwner);
        // A player that comes already playing has started playing.
        if (m_players.value(name).status == QLatin1String("Playing"))
            m_followed = name;
    }
    keepFollowing();
    emit changed();
}

void MprisFollower::propertiesChanged(const QString& interface, const QVariantMap& changedProperties,
                                      const QStringList&)
{
    if (interface != playerInterface)
        return;
    Player* player = playerOfSender();
    if (!player)
        return;
    bool positionMoved = false;
    for (auto it = changedProperties.begin(); it != changedProperties.end(); ++it) {
        if (it.key() == QLatin1String("PlaybackStatus")) {
            const QString status = it.value().toString();
            if (status == QLatin1String("Playing") && player->status != status)
                m_followed = player->busName;
            player->status = status;
            positionMoved = true;
        } else if (it.key() == QLatin1String("Metadata")) {
            player->metadata = variantMap(it.value());
            positionMoved = true;
        } else if (it.key() == QLatin1String("Rate")) {
            player->rate = it.value().toDouble();
            positionMoved = true;
        }
    }
    if (!positionMoved)
        return;
    readPosition(*player);
    emit changed();
}

void MprisFollower::seeked(qlonglong position)
{
    Player* player = playerOfSender();
    if (!player)
        return;
    player->positionMicroseconds = position;
    player->positionAt = QDateTime::currentDateTimeUtc();
    emit changed();
}
