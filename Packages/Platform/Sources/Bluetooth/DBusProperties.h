#pragma once

#include <QDBusArgument>
#include <QDBusConnection>
#include <QVariantMap>

// A D-Bus property dictionary (a{sv}) read from a message argument, values unwrapped. Used
// only inside Platform, the one module that links Qt D-Bus.
namespace DBusProperties {

QVariantMap read(const QDBusArgument& argument);
// The system bus, or a connection of its own to the bus at `address` (tests' private buses).
QDBusConnection bus(const QString& address);

}
