#include "WidgetsPanel/System/SystemTexts.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace SystemTexts {

namespace {

// 1 to 3 significant places the way byte counts read: whole kilobytes, one place for
// megabytes, two from gigabytes on, trailing zeros dropped. Both styles name their units
// KB, MB, GB… (the memory style counts them in 1024s), so memory, disk and rates read in one
// unit system side by side; zero is spelled out ("Zero KB"), as the platform's byte counts read.
QString byteCount(qint64 bytes, double base)
{
    const QLocale locale;
    static const char* const units[] = { "KB", "MB", "GB", "TB", "PB", "EB" };
    if (bytes == 0)
        return QCoreApplication::translate("System", "Zero KB");
    const double magnitude = std::abs(double(bytes));
    if (magnitude < base)
        return magnitude == 1 ? QCoreApplication::translate("System", "%1 byte").arg(locale.toString(bytes)) : QCoreApplication::translate("System", "%1 bytes").arg(locale.toString(bytes));
    double value = double(bytes) / base;
    int unit = 0;
    while (std::abs(value) >= base && unit < 5) {
        value /= base;
        ++unit;
    }
    const int places = unit == 0 ? 0 : unit == 1 ? 1 : 2;
    QString number = locale.toString(value, 'f', places);
    if (places > 0) {
        const QString point = locale.decimalPoint();
        while (number.endsWith(locale.zeroDigit()) && number.contains(point))
            number.chop(1);
        if (number.endsWith(point))
            number.chop(point.size());
    }
    return number + QLatin1Char(' ') + QLatin1String(units[unit]);
}

QString twoPlaces(double value)
{
    return QLocale().toString(value, 'f', 2);
}

}

QString dash()
{
    return QString(QChar(0x2013));
}

QString percent(std::optional<double> share)
{
    if (!share || !std::isfinite(*share))
        return dash();
    const QLocale locale;
    return locale.toString(qRound64(*share * 100)) + locale.percent();
}

QString memoryBytes(qint64 bytes)
{
    return byteCount(bytes, 1024);
}

QString fileBytes(qint64 bytes)
{
    return byteCount(bytes, 1000);
}

QString rate(std::optional<double> bytesPerSecond)
{
    if (!bytesPerSecond || !std::isfinite(*bytesPerSecond))
        return dash();
    // Rates are never negative; one beyond the 64-bit range shows as the largest count.
    const double whole = std::trunc(std::clamp(*bytesPerSecond, 0.0, 9.2e18));
    return fileBytes(qint64(whole)) + QStringLiteral("/s");
}

QString loadText(double loadAverage)
{
    return QCoreApplication::translate("System", "Load %1").arg(twoPlaces(loadAverage));
}

bool isAlarm(std::optional<double> value)
{
    return value && *value >= 0.9;
}

QList<Ring> rings(const SystemStats& stats)
{
    const std::optional<double> memory =
        stats.memoryTotal > 0 ? std::optional<double>(double(stats.memoryUsed) / double(stats.memoryTotal)) : std::nullopt;
    const std::optional<double> disk = stats.diskTotal > 0
        ? std::optional<double>(double(stats.diskTotal - stats.diskFree) / double(stats.diskTotal))
        : std::nullopt;
    return {
        { QCoreApplication::translate("System", "CPU"), QStringLiteral("cpu"), Tint::blue, stats.cpu, percent(stats.cpu) },
        { QCoreApplication::translate("System", "Memory"), QStringLiteral("memorychip"), Tint::purple, memory, memoryBytes(stats.memoryUsed) },
        { QCoreApplication::translate("System", "Disk"), QStringLiteral("internaldrive"), Tint::orange, disk, QCoreApplication::translate("System", "%1 free").arg(fileBytes(stats.diskFree)) },
    };
}

QVariantMap toMap(const Ring& ring)
{
    return { { QStringLiteral("title"), ring.title },
             { QStringLiteral("symbol"), ring.symbol },
             { QStringLiteral("tint"), isAlarm(ring.value) ? Tint::red : ring.tint },
             { QStringLiteral("value"), ring.value ? QVariant(*ring.value) : QVariant() },
             { QStringLiteral("fill"), ring.value.value_or(0) },
             { QStringLiteral("detail"), ring.detail } };
}

QString pressureText(std::optional<SystemDetail::MemoryPressure> pressure)
{
    if (!pressure)
        return QCoreApplication::translate("System", "Memory pressure");
    switch (*pressure) {
    case SystemDetail::MemoryPressure::normal:
        return QCoreApplication::translate("System", "Memory pressure normal");
    case SystemDetail::MemoryPressure::warning:
        return QCoreApplication::translate("System", "Memory pressure high");
    case SystemDetail::MemoryPressure::critical:
        return QCoreApplication::translate("System", "Memory pressure critical");
    }
    return QCoreApplication::translate("System", "Memory pressure");
}

std::optional<QString> networkFootnote(const SystemDetail& detail)
{
    if (!detail.networkAddress)
        return QCoreApplication::translate("System", "Not connected");
    if (!detail.networkInterface)
        return *detail.networkAddress;
    return *detail.networkAddress + QStringLiteral(" (") + *detail.networkInterface + QLatin1Char(')');
}

std::optional<QString> batteryFootnote(const SystemDetail::BatteryHealth& battery)
{
    QStringList parts;
    if (battery.healthPercent)
        parts.append(QCoreApplication::translate("System", "Health %1%").arg(*battery.healthPercent));
    if (battery.cycleCount)
        parts.append(QCoreApplication::translate("System", "%n cycles", nullptr, int(*battery.cycleCount)));
    if (parts.isEmpty())
        return std::nullopt;
    return parts.join(QStringLiteral(" \u00b7 "));
}

QString batterySymbol(const SystemDetail::BatteryHealth& battery)
{
    if (battery.isCharging)
        return QStringLiteral("battery.100.bolt");
    if (!battery.level)
        return QStringLiteral("battery.100");
    const int level = *battery.level;
    if (level < 13)
        return QStringLiteral("battery.0");
    if (level < 38)
        return QStringLiteral("battery.25");
    if (level < 63)
        return QStringLiteral("battery.50");
    if (level < 88)
        return QStringLiteral("battery.75");
    return QStringLiteral("battery.100");
}

QColor batteryTint(const SystemDetail::BatteryHealth& battery)
{
    return !battery.isCharging && battery.level && *battery.level < 21 ? Tint::red : Tint::green;
}

QList<Tile> tiles(const SystemStats& stats, const SystemDetail& detail)
{
    const auto share = [](qint64 part, qint64 whole) {
        return whole > 0 ? std::optional<double>(double(part) / double(whole)) : std::nullopt;
    };
    const auto bar = [](const QColor& tint, std::optional<double> progress) { return isAlarm(progress) ? Tint::red : tint; };
    QList<Tile> list;
    // Once the detail has sampled the cores, the total is its user and system shares: the
    // card's summary samples another interval and would disagree with the split beside it.
    const std::optional<double> cpu = detail.coreLoads.isEmpty() ? stats.cpu
                                                                 : std::optional(std::min(1.0, detail.cpuUser + detail.cpuSystem));
    list.append({ QStringLiteral("cpu"), QCoreApplication::translate("System", "CPU"), Tint::blue, percent(cpu),
                  QCoreApplication::translate("System", "%1 user \u00b7 %2 system").arg(percent(detail.cpuUser), percent(detail.cpuSystem)),
                  detail.loadAverage ? std::optional<QString>(loadText(*detail.loadAverage)) : std::nullopt, cpu,
                  bar(Tint::blue, cpu) });
    list.append({ QStringLiteral("square.stack.3d.up"), QCoreApplication::translate("System", "Graphics"), Tint::teal, percent(detail.gpu),
                  detail.gpu ? QCoreApplication::translate("System", "In use") : QCoreApplication::translate("System", "Not reported"), std::nullopt, detail.gpu, bar(Tint::teal, detail.gpu) });
    const auto memory = share(stats.memoryUsed, stats.memoryTotal);
    list.append({ QStringLiteral("memorychip"), QCoreApplication::translate("System", "Memory"), Tint::purple, memoryBytes(stats.memoryUsed),
                  QCoreApplication::translate("System", "of %1").arg(memoryBytes(stats.memoryTotal)),
                  QCoreApplication::translate("System", "Apps %1 \u00b7 wired %2").arg(memoryBytes(detail.memoryApp), memoryBytes(detail.memoryWired)), memory,
                  bar(Tint::purple, memory) });
    QColor swapTint = Tint::pink;
    if (detail.memoryPressure == SystemDetail::MemoryPressure::warning)
        swapTint = Tint::orange;
    else if (detail.memoryPressure == SystemDetail::MemoryPressure::critical)
        swapTint = Tint::red;
    const auto swap = share(detail.swapUsed, detail.swapTotal);
    list.append({ QStringLiteral("arrow.left.arrow.right.square"), QCoreApplication::translate("System", "Swap"), swapTint, memoryBytes(detail.swapUsed),
                  pressureText(detail.memoryPressure), QCoreApplication::translate("System", "%1 compressed").arg(memoryBytes(detail.memoryCompressed)), swap,
                  bar(swapTint, swap) });
    const auto disk = share(stats.diskTotal - stats.diskFree, stats.diskTotal);
    list.append({ QStringLiteral("internaldrive"), QCoreApplication::translate("System", "Storage"), Tint::orange, QCoreApplication::translate("System", "%1 free").arg(fileBytes(stats.diskFree)),
                  QCoreApplication::translate("System", "of %1").arg(fileBytes(stats.diskTotal)), std::nullopt, disk, bar(Tint::orange, disk) });
    list.append({ QStringLiteral("externaldrive.connected.to.line.below"), QCoreApplication::translate("System", "Disk Activity"), Tint::yellow,
                  rate(detail.diskRead), QCoreApplication::translate("System", "%1 write").arg(rate(detail.diskWrite)), QCoreApplication::translate("System", "Read / write"), std::nullopt,
                  Tint::yellow });
    list.append({ QStringLiteral("network"), QCoreApplication::translate("System", "Network"), Tint::green, QStringLiteral("\u2193 ") + rate(detail.networkDown),
                  QStringLiteral("\u2191 ") + rate(detail.networkUp), networkFootnote(detail), std::nullopt, Tint::green });
    if (detail.battery) {
        const auto& battery = *detail.battery;
        const QColor tint = batteryTint(battery);
        const auto level = battery.level ? std::optional<double>(*battery.level / 100.0) : std::nullopt;
        list.append({ batterySymbol(battery), QCoreApplication::translate("System", "Battery"), tint,
                      battery.level ? QString::number(*battery.level) + QLatin1Char('%') : dash(),
                      battery.isCharging ? QCoreApplication::translate("System", "Charging") : QCoreApplication::translate("System", "On battery"), batteryFootnote(battery), level, tint });
    }
    return list;
}

QVariantMap toMap(const Tile& tile)
{
    return { { QStringLiteral("symbol"), tile.symbol },
             { QStringLiteral("title"), tile.title },
             { QStringLiteral("tint"), tile.tint },
             { QStringLiteral("value"), tile.value },
             { QStringLiteral("detail"), tile.detail },
             { QStringLiteral("footnote"), tile.footnote.value_or(QString()) },
             { QStringLiteral("hasFootnote"), tile.footnote.has_value() },
             { QStringLiteral("hasProgress"), tile.progress.has_value() },
             { QStringLiteral("progress"), std::clamp(tile.progress.value_or(0), 0.0, 1.0) },
             { QStringLiteral("barColor"), tile.barColor } };
}

QString coresText(const std::optional<MachineInfo>& machine)
{
    if (!machine)
        return dash();
    if (machine->performanceCores < 1 || machine->efficiencyCores < 1)
        return QString::number(machine->cores);
    return QStringLiteral("%1 (%2P + %3E)").arg(machine->cores).arg(machine->performanceCores).arg(machine->efficiencyCores);
}

QString thermalText(SystemDetail::ThermalState state)
{
    switch (state) {
    case SystemDetail::ThermalState::fair:
        return QCoreApplication::translate("System", "Warm");
    case SystemDetail::ThermalState::serious:
        return QCoreApplication::translate("System", "Hot");
    case SystemDetail::ThermalState::critical:
        return QCoreApplication::translate("System", "Very hot");
    case SystemDetail::ThermalState::nominal:
        break;
    }
    return QCoreApplication::translate("System", "Normal");
}

QString osText(const std::optional<MachineInfo>& machine)
{
    if (!machine)
        return dash();
    if (machine->osBuild.isEmpty())
        return machine->osVersion;
    if (machine->osVersion.isEmpty())
        return machine->osBuild;
    return machine->osVersion + QStringLiteral(" \u00b7 ") + machine->osBuild;
}

QString uptimeText(double seconds)
{
    if (!std::isfinite(seconds) || seconds < 0)
        return {};
    const qint64 whole = qint64(seconds);
    const QLocale locale;
    QStringList parts;
    if (whole >= 86400) {
        const qint64 days = whole / 86400;
        const qint64 hours = whole % 86400 / 3600;
        parts.append(QCoreApplication::translate("System", "%1d").arg(locale.toString(days)));
        if (hours > 0)
            parts.append(QCoreApplication::translate("System", "%1h").arg(locale.toString(hours)));
    } else {
        const qint64 hours = whole / 3600;
        const qint64 minutes = whole % 3600 / 60;
        if (hours > 0)
            parts.append(QCoreApplication::translate("System", "%1h").arg(locale.toString(hours)));
        if (minutes > 0 || hours == 0)
            parts.append(QCoreApplication::translate("System", "%1m").arg(locale.toString(minutes)));
    }
    return parts.join(QLatin1Char(' '));
}

QString headerSubtitle(const std::optional<MachineInfo>& machine)
{
    if (!machine)
        return QStringLiteral(" ");
    return machine->modelName + QStringLiteral(" \u00b7 ") + machine->chip;
}

QList<InfoCell> machineStrip(const std::optional<MachineInfo>& machine, const SystemDetail& detail, qint64 physicalMemory)
{
    std::optional<QColor> thermalTint;
    switch (detail.thermalState) {
    case SystemDetail::ThermalState::fair:
        thermalTint = Tint::yellow;
        break;
    case SystemDetail::ThermalState::serious:
        thermalTint = Tint::orange;
        break;
    case SystemDetail::ThermalState::critical:
        thermalTint = Tint::red;
        break;
    case SystemDetail::ThermalState::nominal:
        break;
    }
    const QString uptime = uptimeText(detail.uptime);
    return {
        { QStringLiteral("cpu.fill"), QCoreApplication::translate("System", "Chip"), machine ? machine->chip : dash(), std::nullopt },
        { QStringLiteral("square.grid.2x2"), QCoreApplication::translate("System", "Cores"), coresText(machine), std::nullopt },
        { QStringLiteral("memorychip.fill"), QCoreApplication::translate("System", "Memory"), memoryBytes(physicalMemory), std::nullopt },
        { QStringLiteral("clock.arrow.circlepath"), QCoreApplication::translate("System", "Uptime"), uptime.isEmpty() ? dash() : uptime, std::nullopt },
        { QStringLiteral("thermometer.medium"), QCoreApplication::translate("System", "Temperature"), thermalText(detail.thermalState), thermalTint },
        { QStringLiteral("laptopcomputer"), QCoreApplication::translate("System", "System"), osText(machine), std::nullopt },
    };
}

QVariantMap toMap(const InfoCell& cell)
{
    return { { QStringLiteral("symbol"), cell.symbol },
             { QStringLiteral("title"), cell.title },
             { QStringLiteral("value"), cell.value },
             { QStringLiteral("hasTint"), cell.tint.has_value() },
             { QStringLiteral("tint"), cell.tint.value_or(QColor()) } };
}

QString appPercent(double percent)
{
    return QString::asprintf("%.1f%%", percent);
}

double appBarScale(const QList<SystemDetail::AppCPU>& apps)
{
    return apps.isEmpty() ? 1.0 : std::max(1.0, apps.first().percent);
}

}
