#pragma once

#include "WidgetsPanel/System/SystemRecords.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

// Every text, colour and fill the System card and the system detail panel show, from the
// readings. Numbers follow the user's locale.
namespace SystemTexts {

// The system's named colours the views use.
namespace Tint {
inline const QColor blue{0x00, 0x7a, 0xff};
inline const QColor purple{0xaf, 0x52, 0xde};
inline const QColor orange{0xff, 0x95, 0x00};
inline const QColor red{0xff, 0x3b, 0x30};
inline const QColor green{0x34, 0xc7, 0x59};
inline const QColor teal{0x30, 0xb0, 0xc7};
inline const QColor pink{0xff, 0x2d, 0x55};
inline const QColor yellow{0xff, 0xcc, 0x00};
inline const QColor indigo{0x58, 0x56, 0xd6};
}

// An en dash: what an absent reading shows.
QString dash();
// 0.374 -> "37%" (absent: a dash).
QString percent(std::optional<double> share);
// Byte counts in one unit system: the memory style counts in 1024s ("16 GB" of 16 GiB), the
// file style in 1000s ("17.18 GB"); zero is spelled out ("Zero KB").
QString memoryBytes(qint64 bytes);
QString fileBytes(qint64 bytes);
// Bytes per second, truncated to whole bytes: "1.2 MB/s" (absent: a dash).
QString rate(std::optional<double> bytesPerSecond);
// "Load 1.25".
QString loadText(double loadAverage);
// Whether a usage fill is drawn red (0.9 or more).
bool isAlarm(std::optional<double> value);

struct Ring {
    QString title;
    QString symbol;
    QColor tint;
    std::optional<double> value;
    QString detail;
    friend bool operator==(const Ring&, const Ring&) = default;
};
// CPU, Memory and Disk.
QList<Ring> rings(const SystemStats& stats);
QVariantMap toMap(const Ring& ring);

struct Tile {
    QString symbol;
    QString title;
    QColor tint;
    QString value;
    QString detail;
    std::optional<QString> footnote;
    std::optional<double> progress;
    // The bar's colour: red at 0.9 or more, else the tint. The battery's bar always takes
    // its tint (red only when low and not charging), since a full battery is no alarm.
    QColor barColor;
    friend bool operator==(const Tile&, const Tile&) = default;
};
// The "Overview" grid: seven tiles, eight with a battery.
QList<Tile> tiles(const SystemStats& stats, const SystemDetail& detail);
QVariantMap toMap(const Tile& tile);

QString pressureText(std::optional<SystemDetail::MemoryPressure> pressure);
std::optional<QString> networkFootnote(const SystemDetail& detail);
std::optional<QString> batteryFootnote(const SystemDetail::BatteryHealth& battery);
QString batterySymbol(const SystemDetail::BatteryHealth& battery);
QColor batteryTint(const SystemDetail::BatteryHealth& battery);

struct InfoCell {
    QString symbol;
    QString title;
    QString value;
    std::optional<QColor> tint;
    friend bool operator==(const InfoCell&, const InfoCell&) = default;
};
// Chip, Cores, Memory, Uptime, Temperature and the system's version.
QList<InfoCell> machineStrip(const std::optional<MachineInfo>& machine, const SystemDetail& detail,
                             qint64 physicalMemory);
QVariantMap toMap(const InfoCell& cell);
QString coresText(const std::optional<MachineInfo>& machine);
QString thermalText(SystemDetail::ThermalState state);
// The running system and its kernel: "Debian GNU/Linux 12 (bookworm) · Linux 6.1.0-18-amd64".
QString osText(const std::optional<MachineInfo>& machine);
// "3d 4h" from a day on, else "5h 12m"; empty for a negative or non-finite time.
QString uptimeText(double seconds);
// modelName · chip, or a single space before the machine is known.
QString headerSubtitle(const std::optional<MachineInfo>& machine);

// "12.5%": one fraction digit, a point, not localized.
QString appPercent(double percent);
// The top apps' bar scale: the first entry's percent, at least 1.
double appBarScale(const QList<SystemDetail::AppCPU>& apps);

}
