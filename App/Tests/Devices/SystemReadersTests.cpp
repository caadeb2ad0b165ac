#include "MachineFixture.h"

#include "Machine/MachineCounters.h"
#include "Machine/ProcessTable.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

class SystemReaders : public ::testing::Test {
protected:
    MachineCounters counters(MachineCounters::AddressLookup addresses = {})
    {
        if (!addresses)
            addresses = [](const QString&) { return std::optional<QString>(); };
        return MachineCounters(root.path(), {}, std::move(addresses));
    }
    MachineRoot root;
};

}

TEST_F(SystemReaders, StatFoldsIowaitIntoIdleAndInterruptsIntoSystem)
{
    root.write("proc/stat", "cpu  100 5 40 800 20 3 2 1 0 0\n"
                            "cpu0 60 5 20 400 10 1 1 1 0 0\n"
                            "cpu1 40 0 20 400 10 2 1 0 0 0\n"
                            "intr 12345\nctxt 99\n");
    const auto total = counters().totalTicks();
    ASSERT_TRUE(total);
    EXPECT_EQ(*total, (MachineCounters::Ticks{ 100, 46, 820, 5 }));
    const auto cores = counters().coreTicks();
    ASSERT_TRUE(cores);
    ASSERT_EQ(cores->size(), 2);
    EXPECT_EQ(cores->at(0), (MachineCounters::Ticks{ 60, 23, 410, 5 }));
    EXPECT_EQ(cores->at(1), (MachineCounters::Ticks{ 40, 23, 410, 0 }));
}

TEST_F(SystemReaders, UnreadableOrMalformedFilesGiveNothing)
{
    EXPECT_FALSE(counters().totalTicks());
    EXPECT_FALSE(counters().memory());
    EXPECT_FALSE(counters().loadAverage());
    EXPECT_FALSE(counters().memoryPressure());
    EXPECT_FALSE(counters().diskCounters());
    EXPECT_FALSE(counters().battery());
    EXPECT_FALSE(counters().uptime());
    EXPECT_FALSE(counters().gpuUtilization());
    EXPECT_FALSE(counters().network().counters);
    EXPECT_EQ(counters().thermalState(), MachineCounters::Thermal::nominal);

    for (const QByteArray& text : { QByteArray("cpu0 1 2 3 4\n"), QByteArray("cpu x 2 3 4\n"), QByteArray("cpu 1 2\n") }) {
        root.write("proc/stat", text);
        EXPECT_FALSE(counters().totalTicks()) << text.constData();
    }
    root.write("proc/meminfo", "MemTotal: 100 kB\n"); // no MemAvailable
    EXPECT_FALSE(counters().memory());
}

TEST_F(SystemReaders, MeminfoMapping)
{
    root.write("proc/meminfo", "MemTotal:       16000 kB\nMemFree:  1000 kB\nMemAvailable:   6000 kB\n"
                               "Buffers: 200 kB\nCached: 3000 kB\nSwapCached: 0 kB\nAnonPages: 7000 kB\n"
                               "Unevictable: 10 kB\nKernelStack: 20 kB\nPageTables: 30 kB\nSUnreclaim: 40 kB\n"
                               "SwapTotal: 8000 kB\nSwapFree: 7500 kB\nZswap: 64 kB\n");
    const auto memory = counters().memory();
    ASSERT_TRUE(memory);
    EXPECT_EQ(memory->total, 16000 * 1024);
    EXPECT_EQ(memory->used, 10000 * 1024);
    EXPECT_EQ(memory->app, 7000 * 1024);
    EXPECT_EQ(memory->wired, 100 * 1024);
    EXPECT_EQ(memory->compressed, 64 * 1024);
    EXPECT_EQ(memory->cached, 3200 * 1024);
    EXPECT_EQ(memory->swapTotal, 8000 * 1024);
    EXPECT_EQ(memory->swapUsed, 500 * 1024);
}

TEST_F(SystemReaders, PressureThermalAndGraphicsThresholds)
{
    const struct {
        const char* avg10;
        std::optional<MachineCounters::Pressure> expected;
    } pressures[] = {
        { "0.00", MachineCounters::Pressure::normal },   { "9.99", MachineCounters::Pressure::normal },
        { "10.00", MachineCounters::Pressure::warning }, { "39.99", MachineCounters::Pressure::warning },
        { "40.00", MachineCounters::Pressure::critical }, { "abc", std::nullopt },
    };
    for (const auto& row : pressures) {
        root.write("proc/pressure/memory",
                   QByteArray("some avg10=") + row.avg10 + " avg60=0.00 avg300=0.00 total=1\nfull avg10=0.00 avg60=0 avg300=0 total=0\n");
        EXPECT_EQ(counters().memoryPressure(), row.expected) << row.avg10;
    }

    const struct {
        const char* milli;
        MachineCounters::Thermal expected;
    } zones[] = { { "79999", MachineCounters::Thermal::nominal }, { "80000", MachineCounters::Thermal::fair },
                  { "90000", MachineCounters::Thermal::serious }, { "100000", MachineCounters::Thermal::critical } };
    root.write("sys/class/thermal/thermal_zone0/temp", "45000\n");
    for (const auto& row : zones) {
        root.write("sys/class/thermal/thermal_zone1/temp", row.milli);
        EXPECT_EQ(counters().thermalState(), row.expected) << row.milli;
    }

    root.write("sys/class/drm/card0/device/gpu_busy_percent", "30\n");
    root.write("sys/class/drm/card1/device/gpu_busy_percent", "55\n");
    root.write("sys/class/drm/card1-DP-1/device/gpu_busy_percent", "99\n"); // a connector, not a card
    EXPECT_DOUBLE_EQ(counters().gpuUtilization().value_or(-1), 0.55);
    root.write("sys/class/drm/card1/device/gpu_busy_percent", "140\n");
    EXPECT_DOUBLE_EQ(counters().gpuUtilization().value_or(-1), 1.0);
}

TEST_F(SystemReaders, DiskCountersSumWholeDisksOnly)
{
    root.mkdir("sys/block/nvme0n1");
    root.mkdir("sys/block/sda");
    root.mkdir("sys/block/loop0");
    root.write("proc/diskstats",
               " 259 0 nvme0n1 100 0 2000 0 50 0 4000 0 0 0 0\n"
               " 259 1 nvme0n1p1 100 0 1000 0 50 0 3000 0 0 0 0\n"
               "   8 0 sda 1 0 10 0 1 0 20 0 0 0 0\n"
               "   7 0 loop0 1 0 5000 0 1 0 5000 0 0 0 0\n");
    const auto disk = counters().diskCounters();
    ASSERT_TRUE(disk);
    EXPECT_EQ(disk->first, quint64(2010) * 512);
    EXPECT_EQ(disk->second, quint64(4020) * 512);
}

TEST_F(SystemReaders, NetworkCountsDeviceInterfacesAndTakesTheFirstAddress)
{
    for (const char* name : { "eth0", "wlan0" }) {
        root.mkdir(QStringLiteral("sys/class/net/%1/device").arg(QLatin1String(name)));
    }
    root.write("sys/class/net/eth0/statistics/tx_bytes", "100\n");
    root.write("sys/class/net/eth0/statistics/rx_bytes", "1000\n");
    root.write("sys/class/net/wlan0/statistics/tx_bytes", "5\n");
    root.write("sys/class/net/wlan0/statistics/rx_bytes", "50\n");
    root.write("sys/class/net/lo/statistics/tx_bytes", "99999\n"); // no device: left out
    root.write("sys/class/net/lo/statistics/rx_bytes", "99999\n");
    const auto network = counters([](const QString& name) {
        return name == "wlan0" || name == "lo" ? std::optional<QString>("192.168.1.20") : std::nullopt;
    }).network();
    ASSERT_TRUE(network.counters);
    EXPECT_EQ(network.counters->first, 105u);
    EXPECT_EQ(network.counters->second, 1050u);
    EXPECT_EQ(network.interface, "wlan0");
    EXPECT_EQ(network.address, "192.168.1.20");
}

TEST_F(SystemReaders, BatteryOfTheComputerNotOfADevice)
{
    root.write("sys/class/power_supply/hidpp_battery_0/type", "Battery\n");
    root.write("sys/class/power_supply/hidpp_battery_0/scope", "Device\n");
    root.write("sys/class/power_supply/hidpp_battery_0/capacity", "15\n");
    EXPECT_FALSE(counters().battery());

    root.write("sys/class/power_supply/BAT0/type", "Battery\n");
    root.write("sys/class/power_supply/BAT0/status", "Charging\n");
    root.write("sys/class/power_supply/BAT0/energy_now", "4590\n");
    root.write("sys/class/power_supply/BAT0/energy_full", "5000\n");
    root.write("sys/class/power_supply/BAT0/energy_full_design", "4800\n");
    root.write("sys/class/power_supply/BAT0/cycle_count", "312\n");
    root.write("sys/class/power_supply/BAT0/temp", "295\n");
    root.write("sys/class/power_supply/BAT0/capacity", "93\n");
    auto battery = counters().battery();
    ASSERT_TRUE(battery);
    EXPECT_EQ(battery->level, 91); // truncated, not rounded, and not the kernel's own figure
    EXPECT_TRUE(battery->isCharging);
    EXPECT_EQ(battery->healthPercent, 100); // full above design is capped
    EXPECT_EQ(battery->cycleCount, 312);
    EXPECT_DOUBLE_EQ(battery->temperature.value_or(0), 29.5);

    // charge_* when there is no energy_*; a full capacity of 0 leaves the level to "capacity".
    root.remove("sys/class/power_supply/BAT0");
    root.write("sys/class/power_supply/BAT1/type", "Battery\n");
    root.write("sys/class/power_supply/BAT1/status", "Discharging\n");
    root.write("sys/class/power_supply/BAT1/charge_now", "1000\n");
    root.write("sys/class/power_supply/BAT1/charge_full", "3000\n");
    root.write("sys/class/power_supply/BAT1/charge_full_design", "4000\n");
    root.write("sys/class/power_supply/BAT1/temp", "0\n");
    battery = counters().battery();
    ASSERT_TRUE(battery);
    EXPECT_EQ(battery->level, 33);
    EXPECT_FALSE(battery->isCharging);
    EXPECT_EQ(battery->healthPercent, 75);
    EXPECT_FALSE(battery->cycleCount);
    EXPECT_FALSE(battery->temperature);
    root.write("sys/class/power_supply/BAT1/charge_full", "0\n");
    EXPECT_FALSE(counters().battery()->level);
}

TEST_F(SystemReaders, MachineDescription)
{
    root.write("sys/class/dmi/id/product_name", "ThinkPad X1 Carbon Gen 11\n");
    root.write("sys/class/dmi/id/product_family", "ThinkPad X1\n");
    root.write("proc/cpuinfo", "processor\t: 0\nmodel name\t: 13th Gen Intel(R) Core(TM) i7-1365U\n\n"
                               "processor\t: 1\nmodel name\t: 13th Gen Intel(R) Core(TM) i7-1365U\n\nprocessor\t: 2\n");
    root.write("sys/devices/cpu_core/cpus", "0-1\n");
    root.write("sys/devices/cpu_atom/cpus", "2\n");
    root.write("etc/os-release", "NAME=\"Debian GNU/Linux\"\nVERSION_ID=\"12\"\n");
    root.write("proc/sys/kernel/osrelease", "6.1.0-18-amd64\n");
    const auto machine = counters().machine();
    EXPECT_EQ(machine.modelName, "ThinkPad X1 Carbon Gen 11");
    EXPECT_EQ(machine.modelIdentifier, "ThinkPad X1");
    EXPECT_EQ(machine.chip, "13th Gen Intel(R) Core(TM) i7-1365U");
    EXPECT_EQ(machine.cores, 3);
    EXPECT_EQ(machine.performanceCores, 2);
    EXPECT_EQ(machine.efficiencyCores, 1);
    EXPECT_EQ(machine.osVersion, "12");
    EXPECT_EQ(machine.osName, "Debian GNU/Linux 12") << "without a PRETTY_NAME: the name and version";
    EXPECT_EQ(machine.osBuild, "6.1.0-18-amd64");
    root.write("etc/os-release", "NAME=Fedora\nPRETTY_NAME='Fedora Linux 40 (Workstation Edition)'\nVERSION_ID=40\n");
    EXPECT_EQ(counters().machine().osName, "Fedora Linux 40 (Workstation Edition)");
    EXPECT_EQ(counters().machine().osVersion, "40");

    MachineRoot empty;
    const auto bare = MachineCounters(empty.path()).machine();
    EXPECT_EQ(bare.modelName, "Mac");
    EXPECT_EQ(bare.chip, "Mac");
    EXPECT_EQ(bare.osName, "");
    EXPECT_GT(bare.cores, 0);
    EXPECT_EQ(bare.performanceCores, 0);
    EXPECT_EQ(bare.efficiencyCores, 0);

    EXPECT_EQ(MachineCounters::countCpuList("0-3,8,10-11"), 7);
    EXPECT_EQ(MachineCounters::countCpuList("3-1"), 0);
    EXPECT_EQ(MachineCounters::countCpuList(""), 0);
}

TEST_F(SystemReaders, ProcessStatAndResponsibleProcess)
{
    const auto parsed = ProcessTable::parseStat(
        7, "7 (odd ) (name) S 1 1 1 0 -1 4194304 100 0 0 0 120 30 0 0 20 0 1 0 5555 1000 10\n");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->cpuTicks, 150u);
    EXPECT_EQ(parsed->startTime, 5555u);
    EXPECT_FALSE(ProcessTable::parseStat(7, "7 (short) S 1 2"));

    root.process(100, 1, 1, 10, "firefox", "/user.slice/user-1000.slice/app-firefox-42.scope");
    root.process(101, 1, 1, 11, "Web Content", "/user.slice/user-1000.slice/app-firefox-42.scope");
    root.process(200, 1, 1, 12, "bash", "/user.slice/session-2.scope");
    root.write("sys/fs/cgroup/user.slice/user-1000.slice/app-firefox-42.scope/cgroup.procs", "100\n101\n");
    root.mkdir("proc/self-not-a-pid");
    const ProcessTable table(root.path());
    EXPECT_EQ(table.responsiblePid(101), 100);
    EXPECT_EQ(table.responsiblePid(100), 100);
    EXPECT_FALSE(table.responsiblePid(200));
    EXPECT_FALSE(table.responsiblePid(999));
    EXPECT_EQ(table.name(101), "Web Content");
    const auto all = table.processes();
    ASSERT_TRUE(all);
    EXPECT_EQ(all->size(), 3);
}

TEST_F(SystemReaders, ThisMachineGivesSaneValues)
{
    const MachineCounters machine;
    const auto ticks = machine.totalTicks();
    ASSERT_TRUE(ticks);
    EXPECT_GT(ticks->user + ticks->system + ticks->idle, 0u);
    const auto memory = machine.memory();
    ASSERT_TRUE(memory);
    EXPECT_GT(memory->total, 0);
    EXPECT_LE(memory->used, memory->total);
    const auto volume = machine.volume();
    ASSERT_TRUE(volume);
    EXPECT_LE(volume->available, volume->total);
    EXPECT_GT(machine.uptime().value_or(0), 0);
    EXPECT_GE(machine.coreTicks().value_or(QList<MachineCounters::Ticks>()).size(), 1);
    const auto processes = ProcessTable().processes();
    ASSERT_TRUE(processes);
    EXPECT_GT(processes->size(), 1);
    EXPECT_TRUE(ProcessTable().name(qint32(getpid())));
}
