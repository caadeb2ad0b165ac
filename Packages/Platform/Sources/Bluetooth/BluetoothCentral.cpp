/*
 * Supplies the centrals behind a permission request in two forms: one asks D-Bus about BlueZ, the
 * other reports what a test tells it to. Callers go through the shared factory, which hands out
 * the replacement while one is set. Both kinds send their state after makeCentral has returned, so
 * the caller has time to connect to stateUpdated.
 */
#include "Bluetooth/BluetoothCentral.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QTimer>

namespace {

BluetoothCentrals* bluetoothCentralsReplacement = nullptr;

// Asks the system bus once whether BlueZ is there and reports what that means.
class BlueZCentral final : public BluetoothCentral {
public:
    BlueZCentral()
    {
        QDBusConnection bus = QDBusConnection::systemBus();
        if (!bus.isConnected() || !bus.interface()) {
            // The result is already known, but a signal emitted inside the constructor would reach
            // nobody.
            QTimer::singleShot(0, this, [this] { emit stateUpdated(State::unsupported); });
            return;
        }
        auto* watcher = new QDBusPendingCallWatcher(bus.interface()->asyncCall(QStringLiteral("NameHasOwner"), QStringLiteral("org.bluez")), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
            const QDBusPendingReply<bool> reply = *call;
            call->deleteLater();
            // A failed call counts the same as a missing owner.
            emit stateUpdated(!reply.isError() && reply.value() ? State::poweredOn : State::unsupported);
        });
    }
};

class ScriptedCentral final : public BluetoothCentral {
public:
    using BluetoothCentral::BluetoothCentral;
    void send(State state) { emit stateUpdated(state); }
};

}

BluetoothCentrals& BluetoothCentrals::shared()
{
    static LinuxBluetoothCentrals thisMachine;
    return bluetoothCentralsReplacement ? *bluetoothCentralsReplacement : thisMachine;
}

void BluetoothCentrals::setShared(BluetoothCentrals* centrals)
{
    // Ownership stays with the caller, so the replacement must outlive its use or be reset first.
    bluetoothCentralsReplacement = centrals;
}

std::unique_ptr<BluetoothCentral> LinuxBluetoothCentrals::makeCentral()
{
    return std::make_unique<BlueZCentral>();
}

std::unique_ptr<BluetoothCentral> ScriptedBluetoothCentrals::makeCentral()
{
    ++madeCentrals;
    auto central = std::make_unique<ScriptedCentral>();
    m_centrals.append(central.get());
    if (current == Authorization::notDetermined && authorizationAfterPrompt)
        current = *authorizationAfterPrompt;
    if (answer) {
        // The answer is copied now, so changing it later does not alter a report already queued.
        const BluetoothCentral::State state = *answer;
        ScriptedCentral* made = central.get();
        QTimer::singleShot(0, made, [made, state] { made->send(state); });
    }
    return central;
}

void ScriptedBluetoothCentrals::report(BluetoothCentral::State state)
{
    // Iterating over a copy lets a slot create or destroy centrals during the loop.
    const QList<QPointer<BluetoothCentral>> centrals = m_centrals;
    m_centrals.removeAll(nullptr);
    for (const QPointer<BluetoothCentral>& central : centrals) {
        if (central)
            static_cast<ScriptedCentral*>(central.data())->send(state);
    }
}
