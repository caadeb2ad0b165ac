/*
 * Plays a Bluetooth stack from memory. Each change is stored before its signal goes out, so a slot
 * that reads back sees the new state. Starting a connection changes no device; completeConnection
 * finishes it, while disconnecting takes effect at once.
 */
#include "Bluetooth/BluetoothBackend.h"

bool ScriptedBluetoothBackend::connectDevice(const QString& address)
{
    // Refused attempts are recorded too.
    m_calls.append(QStringLiteral("connect ") + address);
    return !m_refuses;
}

void ScriptedBluetoothBackend::disconnectDevice(const QString& address)
{
    m_calls.append(QStringLiteral("disconnect ") + address);
    setConnected(address, false);
    emit deviceDisconnected(address);
}

void ScriptedBluetoothBackend::setAuthorization(Authorization authorization)
{
    m_authorization = authorization;
    emit stateChanged();
}

void ScriptedBluetoothBackend::setPower(Power power)
{
    m_power = power;
    emit stateChanged();
}

void ScriptedBluetoothBackend::setPeripherals(const QList<Peripheral>& peripherals)
{
    m_peripherals = peripherals;
    emit peripheralsChanged();
}

void ScriptedBluetoothBackend::connectByItself(const QString& address)
{
    setConnected(address, true);
    emit deviceConnected(address);
}

void ScriptedBluetoothBackend::disconnectByItself(const QString& address)
{
    setConnected(address, false);
    emit deviceDisconnected(address);
}

void ScriptedBluetoothBackend::completeConnection(const QString& address, bool connected)
{
    // On success deviceConnected comes before connectionCompleted; a failed attempt emits only the
    // latter and leaves the device as it was.
    if (connected) {
        setConnected(address, true);
        emit deviceConnected(address);
    }
    emit connectionCompleted(address);
}

void ScriptedBluetoothBackend::setConnected(const QString& address, bool connected)
{
    for (PairedDevice& device : m_paired) {
        // An address that matches no paired device changes nothing.
        if (device.address.compare(address, Qt::CaseInsensitive) == 0)
            device.isConnected = connected;
    }
}
