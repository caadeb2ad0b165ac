/*
 * Unpacks D-Bus property dictionaries into plain Qt values and opens the bus connection they are
 * read over.
 */
#include "Bluetooth/DBusProperties.h"

#include <QDBusVariant>
#include <QUuid>

namespace DBusProperties {

QVariantMap read(const QDBusArgument& argument)
{
    QVariantMap map;
    argument.beginMap();
    while (!argument.atEnd()) {
        QString key;
        QDBusVariant value;
        argument.beginMapEntry();
        argument >> key >> value;
        argument.endMapEntry();
        map.insert(key, value.variant());
    }
    argument.endMap();
    return map;
}

}

namespace DBusProperties {

QDBusConnection bus(const QString& address)
{
    if (address.isEmpty())
        return QDBusConnection::systemBus();
    // Qt looks connections up by name, so a fresh UUID keeps two callers from sharing one.
    return QDBusConnection::connectToBus(address, QStringLiteral("kestovan-") + QUuid::createUuid().toString(QUuid::WithoutBraces));
}

}
