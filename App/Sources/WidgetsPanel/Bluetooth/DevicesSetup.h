#pragma once

#include <memory>

class BatteryLevels;
class BluetoothDevices;
class UserDefaults;

// The program's Bluetooth and battery providers: BlueZ and UPower on the system bus, the
// power supplies under the sample home when one is in use (else this machine's), and the
// six sample devices when KESTOVAN_SAMPLE_BLUETOOTH is "1".
namespace DevicesSetup {

struct Providers {
    std::unique_ptr<BluetoothDevices> bluetooth;
    std::unique_ptr<BatteryLevels> batteries;
};

Providers make(UserDefaults& defaults);

}
