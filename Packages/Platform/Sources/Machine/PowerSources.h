#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

// The computer's power sources, described the way the battery widget reads them: "Type"
// ("InternalBattery" for the computer's own battery), "Current Capacity" and "Max Capacity"
// (energy_now and energy_full, else charge_now and charge_full) and "Is Charging". Read from
// /sys/class/power_supply below a root folder; batteries of devices (scope Device) are not
// the computer's and are left out. Stateless; safe from any thread.
class PowerSources {
public:
    explicit PowerSources(QString root = QStringLiteral("/"));
    QList<QVariantMap> descriptions() const;

private:
    QString m_root;
};
