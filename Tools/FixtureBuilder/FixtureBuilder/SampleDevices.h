#pragma once

#include <QString>

// The batteries and Bluetooth widgets of a sample home: the computer's battery (BAT0 at
// 91 %, charging) and its charger under sys/class/power_supply.
namespace SampleDevices {

void write(const QString& root);
}
