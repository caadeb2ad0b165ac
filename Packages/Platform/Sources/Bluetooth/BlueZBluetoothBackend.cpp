#include "Bluetooth/BlueZBluetoothBackend.h"

#include "Bluetooth/DBusProperties.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QHash>
#include <QUuid>
#include <QVariantMap>

namespace {

const QString blueZService = QStringLiteral("org.bluez");
const QString blueZDevice = QStringLiteral("org.bluez.Device1");
const QString blueZAdapter = QStringLiteral("org.bluez.Adapter1");
const QString blueZBattery = QStringLiteral("org.bluez.Battery1");
const QString blueZProperties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString blueZObjectManager = QStringLiteral("org.freedesktop.DBus.ObjectManager");
// The namespace of the UUIDs made from peripheral addresses.
const QUuid blueZPeripheralNamespace(QStringLiteral("{6f3a2c1e-8b4d-4e57-9a10-2d6c5b7e8f90}"));

using BlueZInterfaces = QHash<QString, QVariantMap>; // interface -> properties

BlueZInterfaces blueZInterfaces(const QDBusArgument& argument)
{
    BlueZInterfaces interfaces;
    argument.beginMap();
    while (!argument.atEnd()) {
        QString name;
        argument.beginMapEntry();
        argument >> name;
        interfaces.insert(name, DBusProperties::read(argument));
        argument.endMapEntry();
    }
    argument.endMap();
    return interfaces;
}

class BlueZBackend final : public BluetoothBackend {
    Q_OBJECT
public:
    BlueZBackend(QDBusConnection bus, QObject* parent)
        : BluetoothBackend(parent)
        , m_bus(std::move(bus))
    {
        m_bus.connect(blueZService, QStringLiteral("/"), blueZObjectManager, QStringLiteral("InterfacesAdded"), this,
                      SLOT(interfacesAdded(QDBusMessage)));
        m_bus.connect(blueZService, QStringLiteral("/"), blueZObjectManager, QStringLiteral("InterfacesRemoved"), this,
                      SLOT(interfacesRemoved(QDBusMessage)));
        m_bus.connect(blueZService, QString(), blueZProperties, QStringLiteral("PropertiesChanged"), this,
                      SLOT(propertiesChanged(QDBusMessage)));
        m_bus.connect(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                      QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameOwnerChanged"), this,
                      SLOT(nameOwnerChanged(QString, QString, QString)));
        readObjects();
    }

    Authorization authorization() const override { return m_denied ? Authorization::denied : Authorization::allowed; }
    Power power() const override
    {
        if (!m_serviceAvailable)
            return Power::unsupported;
        for (auto it = m_objects.cbegin(); it != m_objects.cend(); ++it) {
            if (it->contains(blueZAdapter))
                return it->value(blueZAdapter).value(QStringLiteral("Powered")).toBool() ? Power::on : Power::off;
        }
        return Power::unsupported;
    }

    QList<PairedDevice> pairedDevices() const override
    {
        QList<PairedDevice> list;
        for (const QString& path : sortedPaths()) {
            const QVariantMap device = m_objects.value(path).value(blueZDevice);
            if (device.isEmpty() || !device.value(QStringLiteral("Paired")).toBool())
                continue;
            list.append({ device.value(QStringLiteral("Address")).toString(), name(device),
                          device.value(QStringLiteral("Class")).toUInt(), device.value(QStringLiteral("Connected")).toBool() });
        }
        return list;
    }

    QList<Peripheral> peripherals() const override
    {
        QList<Peripheral> list;
        for (const QString& path : sortedPaths()) {
            const BlueZInterfaces& interfaces = m_objects[path];
            if (!interfaces.contains(blueZDevice) || !interfaces.contains(blueZBattery))
                continue;
            const QVariantMap device = interfaces.value(blueZDevice);
            Peripheral peripheral;
            peripheral.identifier = QUuid::createUuidV5(blueZPeripheralNamespace, device.value(QStringLiteral("Address")).toString().toUpper());
            peripheral.name = name(device);
            peripheral.isConnected = device.value(QStringLiteral("Connected")).toBool();
            const QVariant percentage = interfaces.value(blueZBattery).value(QStringLiteral("Percentage"));
            if (percentage.isValid())
                peripheral.batteryLevel = int(percentage.toUInt());
            const QVariant appearance = device.value(QStringLiteral("Appearance"));
            if (appearance.isValid())
                peripheral.appearance = quint16(appearance.toUInt());
            list.append(peripheral);
        }
        return list;
    }

    bool connectDevice(const QString& address) override { return call(address, QStringLiteral("Connect"), true); }
    void disconnectDevice(const QString& address) override { call(address, QStringLiteral("Disconnect"), false); }

private slots:
    void interfacesAdded(const QDBusMessage& message)
    {
        const QList<QVariant> arguments = message.arguments();
        if (arguments.size() < 2)
            return;
        const QString path = arguments.at(0).value<QDBusObjectPath>().path();
        const BlueZInterfaces added = blueZInterfaces(arguments.at(1).value<QDBusArgument>());
        for (auto it = added.cbegin(); it != added.cend(); ++it)
            m_objects[path].insert(it.key(), it.value());
        announce(path, added);
    }

    void interfacesRemoved(const QDBusMessage& message)
    {
        const QList<QVariant> arguments = message.arguments();
        if (arguments.size() < 2)
            return;
        const QString path = arguments.at(0).value<QDBusObjectPath>().path();
        const bool wasConnected = m_objects.value(path).value(blueZDevice).value(QStringLiteral("Connected")).toBool();
        const QString address = m_objects.value(path).value(blueZDevice).value(QStringLiteral("Address")).toString();
        for (const QString& interface : arguments.at(1).toStringList())
            m_objects[path].remove(interface);
        if (m_objects.value(path).isEmpty())
            m_objects.remove(path);
        if (wasConnected && !m_objects.value(path).contains(blueZDevice))
            emit deviceDisconnected(address);
        emit stateChanged();
        emit peripheralsChanged();
    }

    void propertiesChanged(const QDBusMessage& message)
    {
        const QList<QVariant> arguments = message.arguments();
        if (arguments.size() < 2)
            return;
        const QString interface = arguments.at(0).toString();
        const QString path = message.path();
        if (!m_objects.value(path).contains(interface))
            return; // not an interface of BlueZ's objects we know
        const QVariantMap changed = DBusProperties::read(arguments.at(1).value<QDBusArgument>());
        QVariantMap& properties = m_objects[path][interface];
        const bool wasConnected = properties.value(QStringLiteral("Connected")).toBool();
        for (auto it = changed.cbegin(); it != changed.cend(); ++it)
            properties.insert(it.key(), it.value());
        for (const QString& invalidated : arguments.value(2).toStringList())
            properties.remove(invalidated);
        if (interface == blueZAdapter) {
            emit stateChanged();
        } else if (interface == blueZDevice && changed.contains(QStringLiteral("Connected"))) {
            const bool connected = properties.value(QStringLiteral("Connected")).toBool();
            const QString address = properties.value(QStringLiteral("Address")).toString();
            if (connected && !wasConnected)
                emit deviceConnected(address);
            else if (!connected && wasConnected)
                emit deviceDisconnected(address);
        }
        emit peripheralsChanged();
    }

    void nameOwnerChanged(const QString& name, const QString&, const QString& owner)
    {
        if (name != blueZService)
            return;
        m_objects.clear();
        m_serviceAvailable = false;
        if (!owner.isEmpty())
            readObjects();
        emit stateChanged();
        emit peripheralsChanged();
    }

private:
    void readObjects()
    {
        const QDBusMessage request = QDBusMessage::createMethodCall(blueZService, QStringLiteral("/"), blueZObjectManager,
                                                                    QStringLiteral("GetManagedObjects"));
        auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(request), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* finished) {
            finished->deleteLater();
            const QDBusMessage reply = finished->reply();
            if (reply.type() == QDBusMessage::ErrorMessage) {
                m_denied = reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.AccessDenied");
                m_serviceAvailable = m_denied;
            } else if (!reply.arguments().isEmpty()) {
                m_denied = false;
                m_serviceAvailable = true;
                const QDBusArgument objects = reply.arguments().constFirst().value<QDBusArgument>();
                objects.beginMap();
                while (!objects.atEnd()) {
                    QDBusObjectPath path;
                    objects.beginMapEntry();
                    objects >> path;
                    m_objects.insert(path.path(), blueZInterfaces(objects));
                    objects.endMapEntry();
                }
                objects.endMap();
            }
            emit stateChanged();
            emit peripheralsChanged();
        });
    }

    void announce(const QString& path, const BlueZInterfaces& added)
    {
        if (added.contains(blueZDevice) && added.value(blueZDevice).value(QStringLiteral("Connected")).toBool())
            emit deviceConnected(added.value(blueZDevice).value(QStringLiteral("Address")).toString());
        Q_UNUSED(path);
        emit stateChanged();
        emit peripheralsChanged();
    }

    bool call(const QString& address, const QString& method, bool reportsCompletion)
    {
        QString target;
        for (auto it = m_objects.cbegin(); it != m_objects.cend(); ++it) {
            if (it->value(blueZDevice).value(QStringLiteral("Address")).toString().compare(address, Qt::CaseInsensitive) == 0)
                target = it.key();
        }
        if (target.isEmpty())
            return false;
        const QDBusPendingCall pending =
            m_bus.asyncCall(QDBusMessage::createMethodCall(blueZService, target, blueZDevice, method), 60000);
        if (pending.isFinished() && pending.isError())
            return false;
        auto* watcher = new QDBusPendingCallWatcher(pending, this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, address, reportsCompletion](QDBusPendingCallWatcher* done) {
            done->deleteLater();
            if (reportsCompletion)
                emit connectionCompleted(address);
        });
        return true;
    }

    static std::optional<QString> name(const QVariantMap& device)
    {
        for (const char* key : { "Alias", "Name" }) {
            const QVariant value = device.value(QLatin1String(key));
            if (value.isValid() && !value.toString().isEmpty())
                return value.toString();
        }
        return std::nullopt;
    }

    QStringList sortedPaths() const
    {
        QStringList paths = m_objects.keys();
        paths.sort();
        return paths;
    }

    QDBusConnection m_bus;
    QHash<QString, BlueZInterfaces> m_objects;
    bool m_denied = false;
    bool m_serviceAvailable = false;
};

}

namespace BlueZ {

std::unique_ptr<BluetoothBackend> makeBackend(const QString& busAddress, QObject* parent)
{
    return std::make_unique<BlueZBackend>(DBusProperties::bus(busAddress), parent);
}

}

#include "BlueZBluetoothBackend.moc"
