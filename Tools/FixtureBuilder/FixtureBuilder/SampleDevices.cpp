#include "FixtureBuilder/SampleDevices.h"

#include "FixtureBuilder/FixtureFiles.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>

namespace SampleDevices {

namespace {

void writeSupplyFile(const QString& folder, const QString& name, const QByteArray& value)
{
    FixtureFiles::write(folder + QLatin1Char('/') + name, value + '\n');
}

}

void write(const QString& root)
{
    const QString battery = root + QStringLiteral("/sys/class/power_supply/BAT0");
    const QList<std::pair<const char*, QByteArray>> batteryFiles{
        { "type", "Battery" },       { "status", "Charging" },         { "energy_now", "45900000" },
        { "energy_full", "50000000" }, { "energy_full_design", "52600000" }, { "cycle_count", "212" },
        { "temp", "301" },           { "capacity", "91" },
    };
    for (const auto& [name, value] : batteryFiles)
        writeSupplyFile(battery, QLatin1String(name), value);
    const QString charger = root + QStringLiteral("/sys/class/power_supply/AC");
    writeSupplyFile(charger, QStringLiteral("type"), "Mains");
    writeSupplyFile(charger, QStringLiteral("online"), "1");
}

}
