#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <memory>
#include <optional>

// A Bluetooth central as a permission prompt uses it: the program's Bluetooth permission,
// and a central whose first decided state report settles a request. Creating a central is
// what makes a system ask the user while the permission is undecided. Reports arrive on
// the central's thread, never from inside `makeCentral`.
class BluetoothCentral : public QObject {
    Q_OBJECT
public:
    enum class State { unknown, resetting, unsupported, unauthorized, poweredOff, poweredOn };

signals:
    void stateUpdated(BluetoothCentral::State state);

protected:
    using QObject::QObject;
};

class BluetoothCentrals {
public:
    enum class Authorization { notDetermined, restricted, denied, allowedAlways };

    virtual ~BluetoothCentrals() = default;
    virtual Authorization authorization() const = 0;
    virtual std::unique_ptr<BluetoothCentral> makeCentral() = 0;

    // This machine's unless replaced (tests, the sample run).
    static BluetoothCentrals& shared();
    // nullptr restores this machine's.
    static void setShared(BluetoothCentrals* centrals);
};

// Linux asks no per-app consent for Bluetooth: always allowed. A central reports powered on
// when BlueZ ("org.bluez") owns its name on the system bus, else unsupported (also without a
// system bus); the question is asked asynchronously.
class LinuxBluetoothCentrals final : public BluetoothCentrals {
public:
    Authorization authorization() const override { return Authorization::allowedAlways; }
    std::unique_ptr<BluetoothCentral> makeCentral() override;
};

// Centrals a test or the sample run drives. The authorisation is set by hand; a new
// central reports `answer` on the next turn of the event loop (and, when the permission was
// undecided, the authorisation becomes `authorizationAfterPrompt` first); with no answer it
// stays silent until `report`.
class ScriptedBluetoothCentrals final : public BluetoothCentrals {
public:
    Authorization current = Authorization::allowedAlways;
    std::optional<Authorization> authorizationAfterPrompt;
    std::optional<BluetoothCentral::State> answer = BluetoothCentral::State::poweredOn;
    int madeCentrals = 0;

    Authorization authorization() const override { return current; }
    std::unique_ptr<BluetoothCentral> makeCentral() override;
    // Reports `state` from every central still alive.
    void report(BluetoothCentral::State state);

private:
    QList<QPointer<BluetoothCentral>> m_centrals;
};
