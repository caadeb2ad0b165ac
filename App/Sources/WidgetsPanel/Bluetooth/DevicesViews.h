#pragma once

#include <QObject>
#include <QVariant>

// What the Batteries and Bluetooth cards compute beyond their providers' properties, as the
// QML singleton `BluetoothViews`; install() registers both cards.
class BluetoothViews final : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    static void install();

    // {text, button} shown instead of the rows, or null when the rows show.
    Q_INVOKABLE QVariant message(const QString& access, bool poweredOn, bool showsSamples, int deviceCount) const;
};
