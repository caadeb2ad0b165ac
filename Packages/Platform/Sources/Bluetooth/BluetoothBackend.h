#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QUuid>

#include <optional>

// The Bluetooth stack as the Bluetooth widget needs it: whether the program may use it,
// whether it is on, the paired devices, the connected low-energy peripherals with their
// battery level and appearance, and connecting or disconnecting a paired device. Reads are
// answered from what the backend already knows (never waiting on the stack); changes arrive
// as signals on the object's thread.
class BluetoothBackend : public QObject {
    Q_OBJECT
public:
    enum class Authorization { notDetermined, restricted, denied, allowed };
    enum class Power { unknown, off, on, unsupported };

    struct PairedDevice {
        QString address; // as the stack writes it; may be empty
        std::optional<QString> name;
        quint32 classOfDevice = 0;
        bool isConnected = false;
        friend bool operator==(const PairedDevice&, const PairedDevice&) = default;
    };

    struct Peripheral {
        QUuid identifier;
        std::optional<QString> name;
        bool isConnected = false;
        std::optional<int> batteryLevel;   // the Battery Level byte, 0 to 255
        std::optional<quint16> appearance; // the Appearance value
        friend bool operator==(const Peripheral&, const Peripheral&) = default;
    };

    virtual Authorization authorization() const = 0;
    virtual Power power() const = 0;
    virtual QList<PairedDevice> pairedDevices() const = 0;
    virtual QList<Peripheral> peripherals() const = 0;
    // Starts connecting; false when the stack refused at once. `connectionCompleted` follows.
    virtual bool connectDevice(const QString& address) = 0;
    // Starts disconnecting; the device's disconnection is reported like any other.
    virtual void disconnectDevice(const QString& address) = 0;

signals:
    // Authorization or power changed.
    void stateChanged();
    // A paired device connected or disconnected (by the card or by itself).
    void deviceConnected(const QString& address);
    void deviceDisconnected(const QString& address);
    // The end of a connection started by connectDevice(), whatever its outcome.
    void connectionCompleted(const QString& address);
    // A peripheral appeared, went, or changed its battery level or appearance.
    void peripheralsChanged();

protected:
    using QObject::QObject;
};

// A Bluetooth stack that tests and the sample run script: every change is made by a call.
class ScriptedBluetoothBackend final : public BluetoothBackend {
    Q_OBJECT
public:
    using BluetoothBackend::BluetoothBackend;

    Authorization authorization() const override { return m_authorization; }
    Power power() const override { return m_power; }
    QList<PairedDevice> pairedDevices() const override { return m_paired; }
    QList<Peripheral> peripherals() const override { return m_peripherals; }
    bool connectDevice(const QString& address) override;
    void disconnectDevice(const QString& address) override;

    void setAuthorization(Authorization authorization);
    void setPower(Power power);
    void setPairedDevices(const QList<PairedDevice>& devices) { m_paired = devices; }
    void setPeripherals(const QList<Peripheral>& peripherals);
    // A device connecting or disconnecting by itself.
    void connectByItself(const QString& address);
    void disconnectByItself(const QString& address);
    // How connectDevice answers: refused at once, or started (completed by completeConnection).
    void setRefusesConnections(bool refuses) { m_refuses = refuses; }
    void completeConnection(const QString& address, bool connected);
    QStringList calls() const { return m_calls; }

private:
    void setConnected(const QString& address, bool connected);

    Authorization m_authorization = Authorization::allowed;
    Power m_power = Power::on;
    QList<PairedDevice> m_paired;
    QList<Peripheral> m_peripherals;
    bool m_refuses = false;
    QStringList m_calls;
};
