#include "Machine/MachineCounters.h"

#include "Machine/MachineFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringList>
#include <QThread>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>
#include <sys/statvfs.h>

#include <algorithm>

using MachineFiles::firstLine;
using MachineFiles::readNumber;
using MachineFiles::readText;

namespace {

// The machine's own IPv4 address of an interface.
std::optional<QString> machineCountersAddress(const QString& interface)
{
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return std::nullopt;
    std::optional<QString> found;
    const QByteArray name = interface.toUtf8();
    for (ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        if (!entry->ifa_name || !entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET || name != entry->ifa_name)
            continue;
        char text[INET_ADDRSTRLEN] = {};
        const auto* address = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr);
        if (inet_ntop(AF_INET, &address->sin_addr, text, sizeof text)) {
            found = QString::fromLatin1(text);
            break;
        }
    }
    freeifaddrs(list);
    return found;
}

QStringList machineCountersEntries(const QString& folder)
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
    return names;
}

}

MachineCounters::MachineCounters(QString root, QString powerRoot, AddressLookup addresses)
    : m_root(std::move(root))
    , m_powerRoot(powerRoot.isEmpty() ? m_root : std::move(powerRoot))
    , m_addresses(addresses ? std::move(addresses) : AddressLookup(&machineCountersAddress))
{
}

QString MachineCounters::path(const QString& relative) const
{
    return QDir(m_root).filePath(relative);
}

QString MachineCounters::powerPath(const QString& relative) const
{
    return QDir(m_powerRoot).filePath(relative);
}

std::optional<QList<MachineCounters::Ticks>> MachineCounters::parseStat(const QByteArray& text)
{
    QList<Ticks> result;
    bool sawTotal = false;
    for (const QByteArray& line : text.split('\n')) {
        if (!line.startsWith("cpu"))
            continue;
        const QList<QByteArray> fields = line.simplified().split(' ');
        const bool total = fields.first() == "cpu";
        if (!total && !sawTotal)
            return std::nullopt;
        if (fields.size() < 5)
            return std::nullopt;
        // user nice system idle iowait irq softirq steal (guest time is inside user already)
        quint64 values[8] = {};
        for (int i = 0; i < 8 && i + 1 < fields.size(); ++i) {
            bool ok = false;
            values[i] = fields[i + 1].toULongLong(&ok);
            if (!ok)
                return std::nullopt;
        }
        Ticks ticks;
        ticks.user = values[0];
        ticks.nice = values[1];
        ticks.system = values[2] + values[5] + values[6] + values[7];
        ticks.idle = values[3] + values[4];
        if (total) {
            if (sawTotal)
                return std::nullopt;
            sawTotal = true;
        }
        result.append(ticks);
    }
    if (!sawTotal)
        return std::nullopt;
    return result;
}

std::optional<MachineCounters::Ticks> MachineCounters::totalTicks() const
{
    const auto text = readText(path(QStringLiteral("proc/stat")));
    if (!text)
        return std::nullopt;
    const auto all = parseStat(*text);
    if (!all)
        return std::nullopt;
    return all->first();
}

std::optional<QList<MachineCounters::Ticks>> MachineCounters::coreTicks() const
{
    const auto text = readText(path(QStringLiteral("proc/stat")));
    if (!text)
        return std::nullopt;
    auto all = parseStat(*text);
    if (!all || all->size() < 2)
        return std::nullopt;
    all->removeFirst();
    return all;
}

std::optional<MachineCounters::Memory> MachineCounters::parseMeminfo(const QByteArray& text)
{
    QHash<QByteArray, qint64> kib;
    for (const QByteArray& line : text.split('\n')) {
        const int colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        const QList<QByteArray> rest = line.mid(colon + 1).simplified().split(' ');
        bool ok = false;
        const qint64 value = rest.first().toLongLong(&ok);
        if (ok && value >= 0)
            kib.insert(line.left(colon), value);
    }
    if (!kib.contains("MemTotal") || !kib.contains("MemAvailable"))
        return std::nullopt;
    const auto bytes = [&](const char* key) { return kib.value(key) * 1024; };
    Memory memory;
    memory.total = bytes("MemTotal");
    memory.used = std::max<qint64>(0, memory.total - bytes("MemAvailable"));
    memory.app = bytes("AnonPages");
    memory.wired = bytes("Unevictable") + bytes("KernelStack") + bytes("PageTables") + bytes("SUnreclaim");
    memory.compressed = bytes("Zswap");
    memory.cached = bytes("Cached") + bytes("Buffers");
    memory.swapTotal = bytes("SwapTotal");
    memory.swapUsed = std::max<qint64>(0, memory.swapTotal - bytes("SwapFree"));
    return memory;
}

std::optional<MachineCounters::Memory> MachineCounters::memory() const
{
    const auto text = readText(path(QStringLiteral("proc/meminfo")));
    return text ? parseMeminfo(*text) : std::nullopt;
}

std::optional<MachineCounters::Volume> MachineCounters::volume() const
{
    struct statvfs info {};
    if (statvfs(QFile::encodeName(m_root).constData(), &info) != 0 || info.f_blocks == 0)
        return std::nullopt;
    const quint64 block = info.f_frsize ? info.f_frsize : info.f_bsize;
    return Volume{ qint64(quint64(info.f_blocks) * block), qint64(quint64(info.f_bavail) * block) };
}

std::optional<double> MachineCounters::loadAverage() const
{
    const auto line = firstLine(path(QStringLiteral("proc/loadavg")));
    if (!line)
        return std::nullopt;
    bool ok = false;
    const double value = line->split(' ').first().toDouble(&ok);
    return ok && value >= 0 ? std::optional<double>(value) : std::nullopt;
}

std::optional<double> MachineCounters::gpuUtilization() const
{
    std::optional<qint64> busiest;
    const QString drm = path(QStringLiteral("sys/class/drm"));
    for (const QString& card : machineCountersEntries(drm)) {
        if (!card.startsWith(QLatin1String("card")) || card.contains(QLatin1Char('-')))
            continue;
        if (const auto value = readNumber(drm + QLatin1Char('/') + card + QStringLiteral("/device/gpu_busy_percent")))
            busiest = std::max(busiest.value_or(0), *value);
    }
    if (!busiest)
        return std::nullopt;
    return double(std::clamp<qint64>(*busiest, 0, 100)) / 100.0;
}

std::optional<MachineCounters::Pressure> MachineCounters::memoryPressure() const
{
    const auto line = firstLine(path(QStringLiteral("proc/pressure/memory")));
    if (!line || !line->startsWith("some"))
        return std::nullopt;
    for (const QByteArray& field : line->split(' ')) {
        if (!field.startsWith("avg10="))
            continue;
        bool ok = false;
        const double value = field.mid(6).toDouble(&ok);
        if (!ok || value < 0)
            return std::nullopt;
        return value < 10 ? Pressure::normal : value < 40 ? Pressure::warning : Pressure::critical;
    }
    return std::nullopt;
}

std::optional<std::pair<quint64, quint64>> MachineCounters::diskCounters() const
{
    const auto text = readText(path(QStringLiteral("proc/diskstats")));
    if (!text)
        return std::nullopt;
    const QStringList disks = machineCountersEntries(path(QStringLiteral("sys/block")));
    quint64 read = 0;
    quint64 written = 0;
    bool found = false;
    for (const QByteArray& line : text->split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 10)
            continue;
        const QString name = QString::fromUtf8(fields[2]);
        if (!disks.contains(name) || name.startsWith(QLatin1String("loop")) || name.startsWith(QLatin1String("ram")))
            continue;
        bool readOk = false;
        bool writeOk = false;
        const quint64 sectorsRead = fields[5].toULongLong(&readOk);
        const quint64 sectorsWritten = fields[9].toULongLong(&writeOk);
        if (!readOk || !writeOk)
            continue;
        // diskstats counts 512-byte sectors whatever the device's own sector size.
        read += sectorsRead * 512;
        written += sectorsWritten * 512;
        found = true;
    }
    if (!found)
        return std::nullopt;
    return std::pair(read, written);
}

MachineCounters::Network MachineCounters::network() const
{
    Network result;
    const QString net = path(QStringLiteral("sys/class/net"));
    quint64 sent = 0;
    quint64 received = 0;
    bool found = false;
    for (const QString& name : machineCountersEntries(net)) {
        const QString folder = net + QLatin1Char('/') + name;
        if (!QFileInfo::exists(folder + QStringLiteral("/device")))
            continue; // virtual interfaces (loopback, bridges, tunnels) have no device
        const auto tx = readNumber(folder + QStringLiteral("/statistics/tx_bytes"));
        const auto rx = readNumber(folder + QStringLiteral("/statistics/rx_bytes"));
        if (tx && rx && *tx >= 0 && *rx >= 0) {
            sent += quint64(*tx);
            received += quint64(*rx);
            found = true;
        }
        if (!result.address) {
            if (auto address = m_addresses(name)) {
                result.address = std::move(address);
                result.interface = name;
            }
        }
    }
    if (found)
        result.counters = std::pair(sent, received);
    return result;
}

std::optional<MachineCounters::Battery> MachineCounters::battery() const
{
    const QString supplies = powerPath(QStringLiteral("sys/class/power_supply"));
    for (const QString& name : machineCountersEntries(supplies)) {
        const QString folder = supplies + QLatin1Char('/') + name + QLatin1Char('/');
        if (firstLine(folder + QStringLiteral("type")).value_or(QByteArray()) != "Battery")
            continue;
        if (firstLine(folder + QStringLiteral("scope")).value_or(QByteArray()) == "Device")
            continue; // a mouse or a headset, not the computer's own battery
        Battery battery;
        battery.isCharging = firstLine(folder + QStringLiteral("status")).value_or(QByteArray()) == "Charging";
        battery.level = MachineFiles::batteryLevel(folder);
        if (const auto cycles = readNumber(folder + QStringLiteral("cycle_count")); cycles && *cycles >= 0)
            battery.cycleCount = int(*cycles);
        auto full = readNumber(folder + QStringLiteral("energy_full"));
        auto design = readNumber(folder + QStringLiteral("energy_full_design"));
        if (!full || !design) {
            full = readNumber(folder + QStringLiteral("charge_full"));
            design = readNumber(folder + QStringLiteral("charge_full_design"));
        }
        if (full && design && *full > 0 && *design > 0)
            battery.healthPercent = int(std::min<qint64>(100, *full * 100 / *design));
        // Tenths of a degree Celsius.
        if (const auto temp = readNumber(folder + QStringLiteral("temp")); temp && *temp >= 1)
            battery.temperature = double(*temp) / 10.0;
        return battery;
    }
    return std::nullopt;
}

MachineCounters::Thermal MachineCounters::thermalState() const
{
    const QString thermal = path(QStringLiteral("sys/class/thermal"));
    qint64 hottest = 0;
    for (const QString& zone : machineCountersEntries(thermal)) {
        if (!zone.startsWith(QLatin1String("thermal_zone")))
            continue;
        if (const auto milli = readNumber(thermal + QLatin1Char('/') + zone + QStringLiteral("/temp")))
            hottest = std::max(hottest, *milli);
    }
    if (hottest >= 100000)
        return Thermal::critical;
    if (hottest >= 90000)
        return Thermal::serious;
    if (hottest >= 80000)
        return Thermal::fair;
    return Thermal::nominal;
}

std::optional<double> MachineCounters::uptime() const
{
    const auto line = firstLine(path(QStringLiteral("proc/uptime")));
    if (!line)
        return std::nullopt;
    bool ok = false;
    const double value = line->split(' ').first().toDouble(&ok);
    return ok && value >= 0 ? std::optional<double>(value) : std::nullopt;
}

int MachineCounters::countCpuList(const QByteArray& list)
{
    int count = 0;
    for (const QByteArray& range : list.trimmed().split(',')) {
        if (range.isEmpty())
            continue;
        const QList<QByteArray> ends = range.split('-');
        bool firstOk = false;
        bool lastOk = true;
        const int first = ends.first().toInt(&firstOk);
        const int last = ends.size() == 2 ? ends.last().toInt(&lastOk) : first;
        if (!firstOk || !lastOk || last < first || ends.size() > 2)
            return 0;
        count += last - first + 1;
    }
    return count;
}

MachineCounters::Machine MachineCounters::machine() const
{
    Machine machine;
    const auto dmi = [&](const char* key) {
        const auto line = firstLine(path(QStringLiteral("sys/class/dmi/id/") + QLatin1String(key)));
        return line ? QString::fromUtf8(*line).trimmed() : QString();
    };
    machine.modelIdentifier = dmi("product_family");
    if (machine.modelIdentifier.isEmpty())
        machine.modelIdentifier = QStringLiteral("Mac");
    machine.modelName = dmi("product_name");
    if (machine.modelName.isEmpty())
        machine.modelName = QStringLiteral("Mac");

    int processors = 0;
    if (const auto cpuinfo = readText(path(QStringLiteral("proc/cpuinfo")))) {
        for (const QByteArray& line : cpuinfo->split('\n')) {
            const int colon = line.indexOf(':');
            if (colon < 0)
                continue;
            const QByteArray key = line.left(colon).trimmed();
            if (key == "processor")
                ++processors;
            else if (key == "model name" && machine.chip.isEmpty())
                machine.chip = QString::fromUtf8(line.mid(colon + 1)).simplified();
        }
    }
    if (machine.chip.isEmpty())
        machine.chip = machine.modelIdentifier;
    machine.cores = processors > 0 ? processors : QThread::idealThreadCount();
    // Hybrid processors list their performance and efficiency cores apart.
    machine.performanceCores = countCpuList(firstLine(path(QStringLiteral("sys/devices/cpu_core/cpus"))).value_or(QByteArray()));
    machine.efficiencyCores = countCpuList(firstLine(path(QStringLiteral("sys/devices/cpu_atom/cpus"))).value_or(QByteArray()));

    if (const auto release = readText(path(QStringLiteral("etc/os-release")))) {
        const auto value = [&](const QByteArray& key) {
            for (const QByteArray& line : release->split('\n')) {
                if (!line.startsWith(key + '='))
                    continue;
                QByteArray text = line.mid(key.size() + 1).trimmed();
                if (text.size() >= 2 && (text.startsWith('"') || text.startsWith('\'')) && text.endsWith(text.front()))
                    text = text.mid(1, text.size() - 2);
                return QString::fromUtf8(text);
            }
            return QString();
        };
        machine.osVersion = value("VERSION_ID");
        machine.osName = value("PRETTY_NAME");
        if (machine.osName.isEmpty())
            machine.osName = QStringList({ value("NAME"), machine.osVersion }).join(u' ').trimmed();
    }
    machine.osBuild = QString::fromUtf8(firstLine(path(QStringLiteral("proc/sys/kernel/osrelease"))).value_or(QByteArray()));
    return machine;
}
