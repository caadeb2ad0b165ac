#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <optional>

// The machine's counters as the kernel exposes them under /proc and /sys, read below a root
// folder ("/" on the machine, a fixture folder in tests). Every reader is stateless, never
// throws and never logs: what cannot be read is absent. Safe to call from any thread.
class MachineCounters {
public:
    // Cumulative ticks of one processor (or of all together). iowait counts as idle;
    // irq, softirq and steal count as system time.
    struct Ticks {
        quint64 user = 0;
        quint64 system = 0;
        quint64 idle = 0;
        quint64 nice = 0;
        friend bool operator==(const Ticks&, const Ticks&) = default;
    };

    // Byte counts from /proc/meminfo. `used` = MemTotal - MemAvailable.
    struct Memory {
        qint64 total = 0;
        qint64 used = 0;
        qint64 app = 0;        // AnonPages
        qint64 wired = 0;      // Unevictable + KernelStack + PageTables + SUnreclaim
        qint64 compressed = 0; // Zswap (0 without zswap)
        qint64 cached = 0;     // Cached + Buffers
        qint64 swapTotal = 0;
        qint64 swapUsed = 0;   // SwapTotal - SwapFree
        friend bool operator==(const Memory&, const Memory&) = default;
    };

    struct Volume {
        qint64 total = 0;
        qint64 available = 0; // blocks available to unprivileged users
    };

    enum class Pressure { normal, warning, critical };
    enum class Thermal { nominal, fair, serious, critical };

    struct Network {
        std::optional<std::pair<quint64, quint64>> counters; // sent, received
        std::optional<QString> interface;
        std::optional<QString> address;
    };

    struct Battery {
        std::optional<int> level;
        bool isCharging = false;
        std::optional<int> healthPercent;
        std::optional<int> cycleCount;
        std::optional<double> temperature;
        friend bool operator==(const Battery&, const Battery&) = default;
    };

    struct Machine {
        QString modelName;
        QString modelIdentifier;
        QString chip;
        int cores = 0;
        int performanceCores = 0;
        int efficiencyCores = 0;
        QString osVersion;
        QString osBuild;
        QString osName; // os-release's PRETTY_NAME, else its NAME and VERSION_ID
        friend bool operator==(const Machine&, const Machine&) = default;
    };

    // The IPv4 address of a network interface, or absent; the machine's by default.
    using AddressLookup = std::function<std::optional<QString>(const QString& interface)>;

    // `powerRoot` is where /sys/class/power_supply is read (the sample home in the sample
    // run); empty means `root`.
    explicit MachineCounters(QString root = QStringLiteral("/"), QString powerRoot = {},
                             AddressLookup addresses = {});

    const QString& root() const { return m_root; }

    // /proc/stat: all processors together ("cpu"), and each one ("cpuN", in order).
    std::optional<Ticks> totalTicks() const;
    std::optional<QList<Ticks>> coreTicks() const;
    std::optional<Memory> memory() const;
    // statvfs of the root folder.
    std::optional<Volume> volume() const;
    // /proc/loadavg, the one-minute average.
    std::optional<double> loadAverage() const;
    // The busiest /sys/class/drm/card*/device/gpu_busy_percent, 0 to 1.
    std::optional<double> gpuUtilization() const;
    // /proc/pressure/memory "some avg10": below 10 normal, below 40 warning, else critical.
    std::optional<Pressure> memoryPressure() const;
    // /proc/diskstats of whole disks (those in /sys/block, no loop or ram devices): bytes
    // read and written.
    std::optional<std::pair<quint64, quint64>> diskCounters() const;
    // Interfaces with a device link in /sys/class/net, in name order: their byte counters
    // summed, and the first one with an IPv4 address.
    Network network() const;
    // The first /sys/class/power_supply battery whose scope is not Device.
    std::optional<Battery> battery() const;
    // The hottest /sys/class/thermal zone: 80, 90 and 100 °C give fair, serious, critical.
    Thermal thermalState() const;
    // /proc/uptime, seconds.
    std::optional<double> uptime() const;
    // DMI names, /proc/cpuinfo, hybrid core types, /etc/os-release and the kernel release.
    Machine machine() const;

    // Parsers of the files' texts, for the readers and their tests.
    static std::optional<QList<Ticks>> parseStat(const QByteArray& text); // "cpu" first
    static std::optional<Memory> parseMeminfo(const QByteArray& text);
    // "0-3,8,10-11" -> 7.
    static int countCpuList(const QByteArray& list);

private:
    QString path(const QString& relative) const;
    QString powerPath(const QString& relative) const;

    QString m_root;
    QString m_powerRoot;
    AddressLookup m_addresses;
};
