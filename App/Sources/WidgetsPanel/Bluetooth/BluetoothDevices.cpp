#include "WidgetsPanel/Bluetooth/BluetoothDevices.h"

#include "Defaults/UserDefaults.h"
#include "NotificationModels/ViewText.h"
#include "Services/LinkOpening.h"
#include "Tools/ToolRunner.h"
#include "WidgetsPanel/Bluetooth/BluetoothTexts.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace {

const QString knownIDsKey = QStringLiteral("widgetsPanel.bluetoothKnownDeviceIDs");
const QString sampleDevicesKey = QStringLiteral("widgetsPanel.bluetoothSampleDevices");

QString trimmedBlanks(const QString& text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    const auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    while (start < end && blank(text.at(start)))
        ++start;
    while (end > start && blank(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}

}

const QList<BluetoothDevice>& BluetoothDevices::samples()
{
    using Kind = BluetoothDevice::Kind;
    static const QList<BluetoothDevice> list{
        { QStringLiteral("sample:airpods"), QStringLiteral("AirPods Pro"), Kind::airPods, true, { std::nullopt, 82, 76, 54, false } },
        { QStringLiteral("sample:mouse"), QStringLiteral("Magic Mouse"), Kind::mouse, true, { 15, std::nullopt, std::nullopt, std::nullopt, false } },
        { QStringLiteral("sample:keyboard"), QStringLiteral("MX Keys S"), Kind::keyboard, true, { 64, std::nullopt, std::nullopt, std::nullopt, true } },
        { QStringLiteral("sample:headphones"), QStringLiteral("soundcore Space One"), Kind::headphones, true,
          { 90, std::nullopt, std::nullopt, std::nullopt, false } },
        { QStringLiteral("sample:trackpad"), QStringLiteral("Magic Trackpad"), Kind::trackpad, false,
          { 100, std::nullopt, std::nullopt, std::nullopt, false } },
        { QStringLiteral("sample:speaker"), QStringLiteral("JBL Flip 6"), Kind::speaker, false, { 40, std::nullopt, std::nullopt, std::nullopt, false } },
    };
    return list;
}

BluetoothDevices::BluetoothDevices(Environment environment, QObject* parent)
    : BluetoothProvider(parent)
    , m_environment(std::move(environment))
{
    m_showsSampleDevices = m_environment.sampleEnvironment
        || m_environment.defaults.boolValue(sampleDevicesKey).value_or(false);
    for (const BluetoothDevice& sample : samples()) {
        if (sample.isConnected)
            m_connectedSampleIDs.insert(sample.id);
    }
    const QStringList known = m_environment.defaults.stringListValue(knownIDsKey).value_or(QStringList());
    m_knownIDs = QSet<QString>(known.cbegin(), known.cend());

    m_timer.setTimerType(Qt::VeryCoarseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        publish();
        scanBLEBatteries();
        readProfile(false);
    });
    connect(&m_profileWatcher, &QFutureWatcher<BluetoothSources::ProfileDevices>::finished, this, [this] {
        m_profileDevices = m_profileWatcher.future().resultCount() > 0 ? m_profileWatcher.result()
                                                                         : BluetoothSources::ProfileDevices();
        m_lastProfileRead = QDateTime::currentMSecsSinceEpoch();
        m_isReadingProfile = false;
        publish();
    });
}

BluetoothDevices::~BluetoothDevices()
{
    m_profileWatcher.waitForFinished();
}

void BluetoothDevices::start()
{
    if (m_started)
        return;
    m_started = true;
    BluetoothBackend& backend = m_environment.backend;
    connect(&backend, &BluetoothBackend::stateChanged, this, &BluetoothDevices::updateState);
    connect(&backend, &BluetoothBackend::peripheralsChanged, this, [this] {
        scanBLEBatteries();
        publish();
    });
    connect(&backend, &BluetoothBackend::deviceConnected, this, &BluetoothDevices::handleConnect);
    connect(&backend, &BluetoothBackend::deviceDisconnected, this, [this](const QString&) { publish(); });
    connect(&backend, &BluetoothBackend::connectionCompleted, this, [this](const QString& address) {
        if (!address.isEmpty())
            setBusy(BluetoothDevice::normalisedAddress(address), false);
        publish();
    });
    updateState();
    scanBLEBatteries();
    publish();
    readProfile(false);
    m_timer.start(m_environment.refreshInterval);
}

QString BluetoothDevices::accessName() const
{
    switch (m_access) {
    case Access::granted:
        return QStringLiteral("granted");
    case Access::denied:
        return QStringLiteral("denied");
    case Access::unknown:
        break;
    }
    return QStringLiteral("unknown");
}

void BluetoothDevices::updateAccess()
{
    Access access = Access::unknown;
    switch (m_environment.backend.authorization()) {
    case BluetoothBackend::Authorization::allowed:
        access = Access::granted;
        break;
    case BluetoothBackend::Authorization::restricted:
    case BluetoothBackend::Authorization::denied:
        access = Access::denied;
        break;
    case BluetoothBackend::Authorization::notDetermined:
        break;
    }
    if (access != m_access) {
        m_access = access;
        emit accessChanged();
    }
}

void BluetoothDevices::updateState()
{
    updateAccess();
    const bool on = m_environment.backend.power() != BluetoothBackend::Power::off;
    if (on != m_isPoweredOn) {
        m_isPoweredOn = on;
        emit poweredChanged();
    }
    if (on) {
        scanBLEBatteries();
    } else {
        m_leBatteryByName.clear();
        m_leKindByName.clear();
    }
    publish();
}

void BluetoothDevices::scanBLEBatteries()
{
    if (m_environment.backend.power() == BluetoothBackend::Power::off)
        return;
    // The stack keeps each connected peripheral's level and appearance current: take them as
    // they are now. A peripheral that went takes its level with it; kinds stay until power-off.
    BluetoothSources::LevelsByName levels;
    for (const auto& peripheral : m_environment.backend.peripherals()) {
        if (!peripheral.isConnected || !peripheral.name)
            continue;
        const QString key = peripheral.name->toLower();
        if (peripheral.batteryLevel) {
            if (const auto level = BluetoothSources::leLevel(*peripheral.batteryLevel))
                levels[key] = *level;
        }
        if (peripheral.appearance) {
            if (const auto kind = BluetoothKinds::forAppearance(*peripheral.appearance))
                m_leKindByName[key] = *kind;
        }
    }
    m_leBatteryByName = std::move(levels);
}

void BluetoothDevices::readProfile(bool force)
{
    if (m_isReadingProfile)
        return;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (!force && m_lastProfileRead && now - *m_lastProfileRead <= 30'000)
        return;
    m_isReadingProfile = true;
    ToolRunner* tools = &m_environment.tools;
    m_profileWatcher.setFuture(QtConcurrent::run([tools] {
        // Killed after 3 s like every tool run, so a hung report cannot stop later ones.
        const ToolRunner::Result result = tools->run(
            QStringLiteral("/usr/sbin/system_profiler"),
            { QStringLiteral("SPBluetoothDataType"), QStringLiteral("-json"), QStringLiteral("-detailLevel"), QStringLiteral("basic") },
            profilerLimit);
        return result.started && !result.timedOut ? BluetoothSources::parseProfile(result.standardOutput)
                                                  : BluetoothSources::ProfileDevices();
    }));
}

void BluetoothDevices::publish()
{
    const BluetoothSources::HIDEntries hid = BluetoothSources::hidEntries(
        m_environment.hidServices ? m_environment.hidServices() : QList<QVariantMap>());
    QList<BluetoothDevice> result;
    QSet<QString> seen;
    const auto battery = [&](const QString& id, const QString& name) {
        return BluetoothSources::battery(id, name, hid, m_profileDevices, m_leBatteryByName);
    };
    const auto kindByName = [&](const QString& name) -> std::optional<BluetoothDevice::Kind> {
        const auto it = m_leKindByName.find(name.toLower());
        return it != m_leKindByName.end() ? std::optional(it->second) : std::nullopt;
    };
    if (m_access == Access::granted) {
        bool knownChanged = false;
        for (const auto& paired : m_environment.backend.pairedDevices()) {
            if (paired.address.isEmpty())
                continue;
            const QString id = BluetoothDevice::normalisedAddress(paired.address);
            if (paired.isConnected) {
                if (!m_knownIDs.contains(id)) {
                    m_knownIDs.insert(id);
                    knownChanged = true;
                }
            } else if (!m_knownIDs.contains(id)) {
                continue;
            }
            const QString name = paired.name.value_or(QCoreApplication::translate("Bluetooth", "Bluetooth Device"));
            auto kind = BluetoothKinds::forClassOfDevice(paired.classOfDevice, name);
            if (!kind)
                kind = kindByName(name);
            if (!kind)
                kind = BluetoothKinds::forName(name);
            result.append({ id, name, kind.value_or(BluetoothDevice::Kind::other), paired.isConnected,
                            paired.isConnected ? battery(id, name) : BluetoothDevice::Battery() });
            seen.insert(id);
        }
        if (knownChanged)
            rememberKnown();

        QSet<QString> listedNames;
        for (const auto& device : result)
            listedNames.insert(device.name.toLower());
        // Low-energy peripherals are followed only while Bluetooth is on.
        const auto peripherals = m_isPoweredOn ? m_environment.backend.peripherals() : QList<BluetoothBackend::Peripheral>();
        for (const auto& peripheral : peripherals) {
            if (!peripheral.isConnected || !peripheral.name)
                continue;
            const QString name = trimmedBlanks(*peripheral.name);
            if (name.isEmpty() || listedNames.contains(name.toLower()))
                continue;
            const QString id = QStringLiteral("ble:") + peripheral.identifier.toString(QUuid::WithoutBraces).toUpper();
            auto kind = kindByName(name);
            if (!kind)
                kind = BluetoothKinds::forName(name);
            result.append({ id, name, kind.value_or(BluetoothDevice::Kind::other), true, battery(id, name) });
            seen.insert(id);
        }
    }
    const auto nameListed = [&](const QString& name) {
        return std::any_of(result.cbegin(), result.cend(), [&](const BluetoothDevice& device) { return device.name == name; });
    };
    for (const auto& [id, entry] : hid) {
        if (seen.contains(id) || nameListed(entry.name))
            continue;
        result.append({ id, entry.name, BluetoothKinds::forName(entry.name).value_or(BluetoothDevice::Kind::other), true, entry.battery });
        seen.insert(id);
    }
    for (const auto& [id, profile] : m_profileDevices) {
        if (seen.contains(id) || nameListed(profile.name))
            continue;
        result.append({ id, profile.name, profile.kind, true, profile.battery });
    }
    if (m_showsSampleDevices) {
        for (BluetoothDevice sample : samples()) {
            sample.isConnected = m_connectedSampleIDs.contains(sample.id);
            if (!sample.isConnected)
                sample.battery = {};
            result.append(sample);
        }
    }
    const QLocale locale;
    std::stable_sort(result.begin(), result.end(), [&](const BluetoothDevice& a, const BluetoothDevice& b) {
        if (a.isConnected != b.isConnected)
            return a.isConnected;
        return locale.toLower(a.name) < locale.toLower(b.name);
    });
    if (result != m_devices) {
        m_devices = result;
        emit devicesChanged();
        emit batteriesChanged();
        emit rowsChanged();
    }
}

bool BluetoothDevices::canToggle(const BluetoothDevice& device) const
{
    if (device.id.startsWith(QLatin1String("sample:")))
        return true;
    return m_access == Access::granted && BluetoothDevice::isAddressID(device.id);
}

std::optional<BluetoothDevice> BluetoothDevices::device(const QString& id) const
{
    for (const auto& device : m_devices) {
        if (device.id == id)
            return device;
    }
    return std::nullopt;
}

void BluetoothDevices::toggle(const QString& id)
{
    if (const auto found = device(id))
        toggleConnection(*found);
}

void BluetoothDevices::forget(const QString& id)
{
    if (const auto found = device(id))
        forget(*found);
}

void BluetoothDevices::toggleConnection(const BluetoothDevice& device)
{
    if (device.id.startsWith(QLatin1String("sample:"))) {
        toggleSample(device);
        return;
    }
    if (m_access != Access::granted || m_busy.contains(device.id))
        return;
    std::optional<BluetoothBackend::PairedDevice> paired;
    for (const auto& candidate : m_environment.backend.pairedDevices()) {
        if (!candidate.address.isEmpty() && BluetoothDevice::normalisedAddress(candidate.address) == device.id)
            paired = candidate;
    }
    if (!paired)
        return;
    if (paired->isConnected) {
        m_environment.backend.disconnectDevice(paired->address);
        publish();
        return;
    }
    setBusy(device.id, true);
    if (!m_environment.backend.connectDevice(paired->address))
        setBusy(device.id, false);
}

void BluetoothDevices::toggleSample(const BluetoothDevice& device)
{
    if (m_busy.contains(device.id))
        return;
    setBusy(device.id, true);
    const auto wait = device.isConnected ? m_environment.sampleDisconnect : m_environment.sampleConnect;
    QTimer::singleShot(wait, this, [this, id = device.id] {
        setBusy(id, false);
        if (m_connectedSampleIDs.contains(id))
            m_connectedSampleIDs.remove(id);
        else
            m_connectedSampleIDs.insert(id);
        publish();
    });
}

void BluetoothDevices::handleConnect(const QString& address)
{
    if (address.isEmpty())
        return;
    m_knownIDs.insert(BluetoothDevice::normalisedAddress(address));
    rememberKnown();
    publish();
    QTimer::singleShot(m_environment.reReadAfterConnect, this, [this] {
        scanBLEBatteries();
        readProfile(true);
        publish();
    });
}

void BluetoothDevices::forget(const BluetoothDevice& device)
{
    if (device.id.startsWith(QLatin1String("sample:"))) {
        setShowsSampleDevices(false);
        return;
    }
    m_knownIDs.remove(device.id);
    rememberKnown();
    publish();
}

void BluetoothDevices::setShowsSampleDevices(bool shows)
{
    m_environment.defaults.setValue(sampleDevicesKey, shows);
    const bool changed = shows != m_showsSampleDevices;
    m_showsSampleDevices = shows;
    if (changed)
        emit showsSampleDevicesChanged();
    publish();
}

void BluetoothDevices::openBluetoothSettings()
{
    const QUrl link(m_access == Access::denied
                        ? QStringLiteral("x-apple.systempreferences:com.apple.preference.security?Privacy_Bluetooth")
                        : QStringLiteral("x-apple.systempreferences:com.apple.BluetoothSettings"));
    const QString problem = LinkOpening::open(link) ? BluetoothTexts::settingsNotOpened() : QString();
    if (problem == m_settingsProblem)
        return;
    m_settingsProblem = problem;
    emit settingsProblemChanged();
}

void BluetoothDevices::setBusy(const QString& id, bool busy)
{
    const bool changed = busy ? !m_busy.contains(id) : m_busy.contains(id);
    if (!changed)
        return;
    if (busy)
        m_busy.insert(id);
    else
        m_busy.remove(id);
    emit rowsChanged();
}

void BluetoothDevices::rememberKnown()
{
    QStringList ids(m_knownIDs.cbegin(), m_knownIDs.cend());
    ids.sort();
    m_environment.defaults.setValue(knownIDsKey, ids);
}

QVariantList BluetoothDevices::rows() const
{
    QVariantList list;
    const qsizetype shown = m_devices.size() < 4 ? 3 : 8;
    for (const auto& device : m_devices.mid(0, shown)) {
        const bool busy = m_busy.contains(device.id);
        list.append(QVariantMap{ { QStringLiteral("id"), device.id },
                                 { QStringLiteral("name"), ViewText::line(device.name) },
                                 { QStringLiteral("symbol"), BluetoothDevice::symbol(device.kind) },
                                 { QStringLiteral("isConnected"), device.isConnected },
                                 { QStringLiteral("isBusy"), busy },
                                 { QStringLiteral("canToggle"), canToggle(device) },
                                 { QStringLiteral("isSample"), device.id.startsWith(QLatin1String("sample:")) },
                                 { QStringLiteral("status"), BluetoothTexts::status(device, busy) },
                                 { QStringLiteral("badges"), device.isConnected && !busy ? BluetoothTexts::badgeMaps(device.battery)
                                                                                         : QVariantList() } });
    }
    return list;
}
