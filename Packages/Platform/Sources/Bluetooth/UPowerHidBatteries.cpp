/*
 * Keeps a local copy of UPower's device properties, keyed by object path, and builds the battery
 * list from it without touching the bus. Both the initial enumeration and DeviceAdded lead to
 * read, which fetches a device's whole property set asynchronously. Later property signals are
 * merged into that set, and changed goes out after the map has been updated.
 */
#include "Bluetooth/HidBatteries.h"

#include "Bluetooth/DBusProperties.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QHash>
#include <QRegularExpression>
#include <QUuid>

namespace {

// UPower's main interface has the same name as its service, so this string serves as both.
const QString upowerService = QStringLiteral("org.freedesktop.UPower");
const QString upowerPath = QStringLiteral("/org/freedesktop/UPower");
const QString upowerDevice = QStringLiteral("org.freedesktop.UPower.Device");

class UPowerBatteries final : public HidBatteries {
    Q_OBJECT
public:
    UPowerBatteries(QDBusConnection bus, QObject* parent)
        : HidBatteries(parent)
        , m_bus(std::move(bus))
    {
        // Subscribing comes before enumerating, otherwise a device added in between would be
        // missed. One that is seen both ways is merely read twice, the second result replacing the
        // first.
        m_bus.connect(upowerService, upowerPath, upowerService, QStringLiteral("DeviceAdded"), this,
                      SLOT(deviceAdded(QDBusObjectPath)));
        m_bus.connect(upowerService, upowerPath, upowerService, QStringLiteral("DeviceRemoved"), this,
                      SLOT(deviceRemoved(QDBusObjectPath)));
        // The empty path matches every object of the service, so one subscription covers all
        // devices and the slot sorts out which signals matter.
        m_bus.connect(upowerService, QString(), QStringLiteral("org.freedesktop.DBus.Properties"),
                      QStringLiteral("PropertiesChanged"), this, SLOT(propertiesChanged(QDBusMessage)));
        auto* watcher = new QDBusPendingCallWatcher(
            m_bus.asyncCall(QDBusMessage::createMethodCall(upowerService, upowerPath, upowerService, QStringLiteral("EnumerateDevices"))),
            this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* done) {
            done->deleteLater();
            const QDBusMessage reply = done->reply();
            if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
                return;
            const QDBusArgument paths = reply.arguments().constFirst().value<QDBusArgument>();
            paths.beginArray();
            while (!paths.atEnd()) {
                QDBusObjectPath path;
                paths >> path;
                read(path.path());
            }
            paths.endArray();
        });
    }

    QList<QVariantMap> services() const override
    {
        // Six pairs of hex digits with a colon or dash between them; any other serial number is
        // left out of the result.
        static const QRegularExpression address(QStringLiteral("^[0-9A-Fa-f]{2}([:-][0-9A-Fa-f]{2}){5}$"));
        QStringList paths = m_devices.keys();
        // Hash order is arbitrary, so sorting keeps the list in the same order from one call to
        // the next.
        paths.sort();
        QList<QVariantMap> list;
        for (const QString& path : paths) {
            const QVariantMap& device = m_devices[path];
            // Line power (1), the computer's batteries (2) and UPS (3) are not accessories.
            const uint type = device.value(QStringLiteral("Type")).toUInt();
            // A missing Type reads as 0 and is skipped, while a missing IsPresent counts as
            // present.
            if (type <= 3 || device.value(QStringLiteral("PowerSupply")).toBool()
                || !device.value(QStringLiteral("IsPresent"), true).toBool())
                continue;
            QVariantMap service{ { QStringLiteral("Product"), device.value(QStringLiteral("Model")).toString() } };
            const QVariant percentage = device.value(QStringLiteral("Percentage"));
            // Without a percentage the key is left out rather than reported as 0. The conversion
            // cuts off decimals, so 87.9 becomes 87.
            if (percentage.isValid())
                service.insert(QStringLiteral("BatteryPercent"), int(percentage.toDouble()));
            // UPower's State 1 means charging and becomes flag 2; every other state, including
            // fully charged, gives 0.
            service.insert(QStringLiteral("BatteryStatusFlags"), device.value(QStringLiteral("State")).toUInt() == 1 ? 2 : 0);
            const QString serial = device.value(QStringLiteral("Serial")).toString();
            if (address.match(serial).hasMatch())
                service.insert(QStringLiteral("DeviceAddress"), serial);
            list.append(service);
        }
        return list;
    }

private slots:
    void deviceAdded(const QDBusObjectPath& path) { read(path.path()); }
    void deviceRemoved(const QDBusObjectPath& path)
    {
        if (m_devices.remove(path.path()) > 0)
            emit changed();
    }
    void propertiesChanged(const QDBusMessage& message)
    {
        const QList<QVariant> arguments = message.arguments();
        // A device that has not been read yet is skipped, since its GetAll reply brings the full
        // set.
        if (arguments.size() < 2 || arguments.at(0).toString() != upowerDevice || !m_devices.contains(message.path()))
            return;
        const QVariantMap update = DBusProperties::read(arguments.at(1).value<QDBusArgument>());
        QVariantMap& device = m_devices[message.path()];
        // The signal carries only what changed, so the values are merged and the other properties
        // stay.
        for (auto it = update.cbegin(); it != update.cend(); ++it)
            device.insert(it.key(), it.value());
        emit changed();
    }

private:
    void read(const QString& path)
    {
        QDBusMessage request = QDBusMessage::createMethodCall(upowerService, path, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                              QStringLiteral("GetAll"));
        request << upowerDevice;
        auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(request), this);
        // The path is captured because the reply does not say which object it describes.
        connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, path](QDBusPendingCallWatcher* done) {
            done->deleteLater();
            const QDBusMessage reply = done->reply();
            if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
                return;
            m_devices.insert(path, DBusProperties::read(reply.arguments().constFirst().value<QDBusArgument>()));
            emit changed();
        });
    }

    QDBusConnection m_bus;
    // An entry appears only once a device's GetAll reply has arrived, so services never sees a
    // device without its first read.
    QHash<QString, QVariantMap> m_devices;
};

}

namespace UPower {

std::unique_ptr<HidBatteries> makeHidBatteries(const QString& busAddress, QObject* parent)
{
    return std::make_unique<UPowerBatteries>(DBusProperties::bus(busAddress), parent);
}

}

#include "UPowerHidBatteries.moc"
