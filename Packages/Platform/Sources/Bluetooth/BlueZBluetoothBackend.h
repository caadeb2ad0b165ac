#pragma once

#include "Bluetooth/BluetoothBackend.h"

#include <memory>

// The machine's Bluetooth stack, BlueZ over D-Bus: the program may use it unless the bus
// refuses access; power is the adapter's "Powered" ("unsupported", counted as on, without
// BlueZ); paired devices are Device1 objects with "Paired"; low-energy peripherals are the
// connected Device1 objects with a Battery1 interface (its "Percentage" and the device's
// "Appearance"), named by a UUID made from their address. Objects are read once and then
// followed through the object manager's and the properties' signals; connecting and
// disconnecting are asynchronous calls whose reply is the completion.
namespace BlueZ {

// `busAddress` empty: the system bus.
std::unique_ptr<BluetoothBackend> makeBackend(const QString& busAddress = {}, QObject* parent = nullptr);

}
