#pragma once

#include "Machine/MachineCounters.h"

#include <QList>
#include <QString>

#include <optional>

// What the System card shows: processor load, memory and the start-up volume.
struct SystemStats {
    std::optional<double> cpu; // 0 to 1; absent until two tick readings were compared
    qint64 memoryUsed = 0;
    qint64 memoryTotal = 0;
    qint64 diskFree = 0;
    qint64 diskTotal = 0;
    friend bool operator==(const SystemStats&, const SystemStats&) = default;
};

using MachineInfo = MachineCounters::Machine;

// One detail reading of the machine, as the system detail panel shows it.
struct SystemDetail {
    using MemoryPressure = MachineCounters::Pressure;
    using ThermalState = MachineCounters::Thermal;
    using BatteryHealth = MachineCounters::Battery;

    struct AppCPU {
        QString id; // the bundle identifier, else "pid:" and the process id
        QString name;
        std::optional<QString> bundleID;
        double percent = 0; // of one processor; may exceed 100
        friend bool operator==(const AppCPU&, const AppCPU&) = default;
    };

    double cpuUser = 0;
    double cpuSystem = 0;
    std::optional<double> loadAverage;
    QList<double> coreLoads;
    std::optional<double> gpu;
    qint64 memoryApp = 0;
    qint64 memoryWired = 0;
    qint64 memoryCompressed = 0;
    qint64 memoryCached = 0;
    qint64 swapUsed = 0;
    qint64 swapTotal = 0;
    std::optional<MemoryPressure> memoryPressure;
    std::optional<double> diskRead;
    std::optional<double> diskWrite;
    std::optional<double> networkUp;
    std::optional<double> networkDown;
    std::optional<QString> networkInterface;
    std::optional<QString> networkAddress;
    std::optional<BatteryHealth> battery;
    QList<AppCPU> topApps;
    double uptime = 0;
    ThermalState thermalState = ThermalState::nominal;
    friend bool operator==(const SystemDetail&, const SystemDetail&) = default;
};
