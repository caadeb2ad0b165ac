#pragma once

#include <QString>

// The batteries and Bluetooth widgets of a sample home: the computer's battery (BAT0 at
// 91 %, charging) and its charger under sys/class/power_supply, and the Bluetooth widget in
// the layout.
namespace SampleDevices {

void write(const QString& root);
// Puts the Bluetooth widget after the batteries (or last) unless the layout has it; run
// after the other writers of the layout.
void addToLayout(const QString& root);

}
