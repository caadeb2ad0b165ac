#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Small readers of the kernel's text files, shared by the machine and power readers.
namespace MachineFiles {

// The whole file (files under /proc report a size of 0, so this reads to the end).
std::optional<QByteArray> readText(const QString& path);
// The first line, without its line break.
std::optional<QByteArray> firstLine(const QString& path);
// The first line as a decimal integer.
std::optional<qint64> readNumber(const QString& path);
// A power_supply folder's charge in percent: energy_now / energy_full, else charge_now /
// charge_full, truncated and capped at 100; else its own "capacity".
std::optional<int> batteryLevel(const QString& folder);

}
