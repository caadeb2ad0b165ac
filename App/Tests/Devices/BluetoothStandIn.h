#pragma once

#include "TestSupport/PrivateBusFolder.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QMap>
#include <QProcess>
#include <QSet>
#include <QVariantMap>

#include <gtest/gtest.h>

using StandInInterfaces = QMap<QString, QVariantMap>;
using StandInObjects = QMap<QDBusObjectPath, StandInInterfaces>;
Q_DECLARE_METATYPE(StandInInterfaces)
Q_DECLARE_METATYPE(StandInObjects)

// A private message bus (its own dbus-daemon) for the life of a test.
class PrivateBus {
public:
    PrivateBus()
    {
        m_daemon.start(QStringLiteral("dbus-daemon"),
                       { QStringLiteral("--config-file=/usr/share/dbus-1/session.conf"), m_folder.addressArgument(),
                         QStringLiteral("--nofork"), QStringLiteral("--print-address=1") });
        if (m_daemon.waitForStarted(10000) && m_daemon.waitForReadyRead(10000))
            m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    }
    ~PrivateBus()
    {
        m_daemon.kill();
        m_daemon.waitForFinished(5000);
    }
    QString address() const { return m_address; }

private:
    PrivateBusFolder m_folder;
    QProcess m_daemon;
    QString m_address;
};

// BlueZ and UPower as their clients see them, on a bus of the test's: an adapter, devices
// with Device1 and Battery1, connections that finish when the test says, and accessory
// batteries. Same names, paths and interfaces as the real services.
class StandInServices final : public QDBusVirtualObject {
public:
    explicit StandInServices(const QString& address)
        : m_bus(QDBusConnection::connectToBus(address, QStringLiteral("stand-in-services")))
    {
        qDBusRegisterMetaType<StandInInterfaces>();
        qDBusRegisterMetaType<StandInObjects>();
        m_bus.registerVirtualObject(QStringLiteral("/"), this, QDBusConnection::SubPath);
        m_bus.registerService(QStringLiteral("org.bluez"));
        m_bus.registerService(QStringLiteral("org.freedesktop.UPower"));
        m_objects[QStringLiteral("/org/bluez/hci0")][QStringLiteral("org.bluez.Adapter1")] = { { "Powered", true } };
    }
    ~StandInServices() override
    {
        m_bus.unregisterObject(QStringLiteral("/"), QDBusConnection::UnregisterTree);
        QDBusConnection::disconnectFromBus(QStringLiteral("stand-in-services"));
    }

    static QString devicePath(const QString& address)
    {
        return QStringLiteral("/org/bluez/hci0/dev_") + QString(address).replace(QLatin1Char(':'), QLatin1Char('_'));
    }
    void addDevice(const QString& address, const QString& name, quint32 deviceClass, bool paired, bool connected,
                   std::optional<int> battery = std::nullopt, bool announce = false)
    {
        StandInInterfaces interfaces;
        interfaces[QStringLiteral("org.bluez.Device1")] = { { "Address", address }, { "Alias", name }, { "Name", name },
                                                            { "Class", QVariant::fromValue<quint32>(deviceClass) },
                                                            { "Paired", paired }, { "Connected", connected } };
        if (battery)
            interfaces[QStringLiteral("org.bluez.Battery1")] = { { "Percentage", QVariant::fromValue<uchar>(uchar(*battery)) } };
        m_objects[devicePath(address)] = interfaces;
        if (announce) {
            QDBusMessage added = QDBusMessage::createSignal(QStringLiteral("/"), QStringLiteral("org.freedesktop.DBus.ObjectManager"),
                                                            QStringLiteral("InterfacesAdded"));
            added << QVariant::fromValue(QDBusObjectPath(devicePath(address))) << QVariant::fromValue(interfaces);
            m_bus.send(added);
        }
    }
    void setProperty(const QString& address, const QString& interface, const QString& name, const QVariant& value)
    {
        m_objects[devicePath(address)][interface][name] = value;
        QDBusMessage changed = QDBusMessage::createSignal(devicePath(address), QStringLiteral("org.freedesktop.DBus.Properties"),
                                                          QStringLiteral("PropertiesChanged"));
        changed << interface << QVariantMap{ { name, value } } << QStringList();
        m_bus.send(changed);
    }
    void setPowered(bool powered)
    {
        m_objects[QStringLiteral("/org/bluez/hci0")][QStringLiteral("org.bluez.Adapter1")][QStringLiteral("Powered")] = powered;
        QDBusMessage changed = QDBusMessage::createSignal(QStringLiteral("/org/bluez/hci0"), QStringLiteral("org.freedesktop.DBus.Properties"),
                                                          QStringLiteral("PropertiesChanged"));
        changed << QStringLiteral("org.bluez.Adapter1") << QVariantMap{ { QStringLiteral("Powered"), powered } } << QStringList();
        m_bus.send(changed);
    }
    void setRefuses(const QString& address) { m_refusing.insert(address); }
    // Ends a pending Connect: the device connects, then the call returns.
    void finishConnect(const QString& address)
    {
        setProperty(address, QStringLiteral("org.bluez.Device1"), QStringLiteral("Connected"), true);
        if (m_pending.contains(address))
            m_bus.send(m_pending.take(address).createReply());
    }
    bool hasPendingConnect(const QString& address) const { return m_pending.contains(address); }
    void addAccessory(const QString& name, const QString& model, double percentage, const QString& serial)
    {
        m_accessories[QStringLiteral("/org/freedesktop/UPower/devices/") + name] = {
            { "Type", QVariant::fromValue<quint32>(5) }, { "Model", model }, { "Percentage", percentage },
            { "State", QVariant::fromValue<quint32>(2) }, { "Serial", serial }, { "PowerSupply", false }, { "IsPresent", true } };
    }

    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        const QString member = message.member();
        const QString path = message.path();
        if (message.interface() == QLatin1String("org.freedesktop.DBus.ObjectManager") && member == QLatin1String("GetManagedObjects")) {
            StandInObjects objects;
            for (auto it = m_objects.cbegin(); it != m_objects.cend(); ++it)
                objects.insert(QDBusObjectPath(it.key()), it.value());
            return connection.send(message.createReply(QVariant::fromValue(objects)));
        }
        if (message.interface() == QLatin1String("org.bluez.Device1")) {
            const QString address = m_objects.value(path).value(QStringLiteral("org.bluez.Device1")).value(QStringLiteral("Address")).toString();
            if (member == QLatin1String("Connect")) {
                if (m_refusing.contains(address))
                    return connection.send(message.createErrorReply(QStringLiteral("org.bluez.Error.Failed"), QStringLiteral("Refused")));
                message.setDelayedReply(true);
                m_pending.insert(address, message);
                return true;
            }
            if (member == QLatin1String("Disconnect")) {
                setProperty(address, QStringLiteral("org.bluez.Device1"), QStringLiteral("Connected"), false);
                return connection.send(message.createReply());
            }
        }
        if (message.interface() == QLatin1String("org.freedesktop.UPower") && member == QLatin1String("EnumerateDevices")) {
            QList<QDBusObjectPath> paths;
            for (const QString& accessory : m_accessories.keys())
                paths.append(QDBusObjectPath(accessory));
            return connection.send(message.createReply(QVariant::fromValue(paths)));
        }
        if (message.interface() == QLatin1String("org.freedesktop.DBus.Properties") && member == QLatin1String("GetAll")
            && m_accessories.contains(path))
            return connection.send(message.createReply(QVariant(m_accessories.value(path))));
        return false;
    }

private:
    QDBusConnection m_bus;
    QMap<QString, StandInInterfaces> m_objects;
    QMap<QString, QVariantMap> m_accessories;
    QSet<QString> m_refusing;
    QMap<QString, QDBusMessage> m_pending;
};
