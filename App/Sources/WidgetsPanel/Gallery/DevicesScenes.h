#pragma once

// The gallery's scenes of the Batteries, Bluetooth and System cards and the System detail:
// the six sample devices, the computer alone, Bluetooth refused and switched off, and this
// machine's own processor, memory and disk.
namespace DevicesScenes {

void add();

}
