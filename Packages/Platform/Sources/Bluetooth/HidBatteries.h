#pragma once

#include <QList>
#include <QObject>
#include <QVariantMap>

#include <memory>

// Batteries of mice, keyboards, headsets and other accessories, each described by the keys
// the battery widget reads: "Product", "BatteryPercent", "BatteryStatusFlags" (2: charging)
// and, when the accessory has one, "DeviceAddress". Answered from what is already known;
// `changed` says when to read again.
class HidBatteries : public QObject {
    Q_OBJECT
public:
    virtual QList<QVariantMap> services() const = 0;

signals:
    void changed();

protected:
    using QObject::QObject;
};

// UPower's accessory batteries (Model as the product, Percentage, the charging state, an
// address in Serial), read once over D-Bus and followed through its signals.
namespace UPower {

// `busAddress` empty: the system bus.
std::unique_ptr<HidBatteries> makeHidBatteries(const QString& busAddress = {}, QObject* parent = nullptr);

}
