#pragma once

#include <QString>

// The batteries, Bluetooth and System widgets of a sample home: the computer's battery
// (BAT0 at 91 %, charging) and its charger under sys/class/power_supply, and the three
// widgets first in the layout.
namespace SampleDevices {

void write(const QString& root);

}
