#pragma once

#include "Bluetooth/BluetoothBackend.h"
#include "WidgetsPanel/Bluetooth/BluetoothSources.h"
#include "WidgetsPanel/Store/WidgetProviders.h"

#include <QFutureWatcher>
#include <QSet>
#include <QTimer>
#include <QVariantList>

#include <chrono>
#include <functional>

class ToolRunner;
class UserDefaults;

// The Bluetooth widget's data: the paired devices, the connected low-energy peripherals,
// the HID battery entries, the system profiler's devices and the six sample devices merged
// into one list (connected first, then by name), with the permission and power state, the
// devices kept while disconnected, connecting and disconnecting, and forgetting.
class BluetoothDevices final : public BluetoothProvider {
    Q_OBJECT
    Q_PROPERTY(QString access READ accessName NOTIFY accessChanged)
    Q_PROPERTY(bool isPoweredOn READ isPoweredOn NOTIFY poweredChanged)
    Q_PROPERTY(bool showsSampleDevices READ showsSampleDevices NOTIFY showsSampleDevicesChanged)
    Q_PROPERTY(int deviceCount READ deviceCount NOTIFY devicesChanged)
    // The card's rows: [{id, name, symbol, isConnected, isBusy, canToggle, status, badges:
    // [{label, symbol, text, low}], isSample}], at most eight.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    // Why the Bluetooth settings did not open at the last try; empty once they did.
    Q_PROPERTY(QString settingsProblem READ settingsProblem NOTIFY settingsProblemChanged)

public:
    enum class Access { unknown, granted, denied };

    struct Environment {
        BluetoothBackend& backend;
        std::function<QList<QVariantMap>()> hidServices; // the HID battery entries' properties
        ToolRunner& tools;
        UserDefaults& defaults;
        bool sampleEnvironment = false; // KESTOVAN_SAMPLE_BLUETOOTH=1
        std::chrono::milliseconds refreshInterval = std::chrono::seconds(60);
        std::chrono::milliseconds reReadAfterConnect = std::chrono::seconds(4);
        std::chrono::milliseconds sampleDisconnect = std::chrono::milliseconds(300);
        std::chrono::milliseconds sampleConnect = std::chrono::milliseconds(1200);
    };

    static constexpr auto profilerLimit = std::chrono::seconds(3);

    explicit BluetoothDevices(Environment environment, QObject* parent = nullptr);
    ~BluetoothDevices() override;

    // BluetoothProvider
    void start() override;
    void publish() override;
    void scanBLEBatteries() override;
    void readProfile(bool force) override;

    Access access() const { return m_access; }
    QString accessName() const;
    bool isPoweredOn() const { return m_isPoweredOn; }
    bool showsSampleDevices() const { return m_showsSampleDevices; }
    const QList<BluetoothDevice>& devices() const { return m_devices; }
    int deviceCount() const { return int(m_devices.size()); }
    const QSet<QString>& busyDeviceIDs() const { return m_busy; }
    const QSet<QString>& knownIDs() const { return m_knownIDs; }
    bool isReadingProfile() const { return m_isReadingProfile; }
    QVariantList rows() const;
    QString settingsProblem() const { return m_settingsProblem; }

    bool canToggle(const BluetoothDevice& device) const;
    void toggleConnection(const BluetoothDevice& device);
    void forget(const BluetoothDevice& device);
    void setShowsSampleDevices(bool shows);

    Q_INVOKABLE void toggle(const QString& id);
    Q_INVOKABLE void forget(const QString& id);
    Q_INVOKABLE void openBluetoothSettings();

    static const QList<BluetoothDevice>& samples();

signals:
    void accessChanged();
    void poweredChanged();
    void showsSampleDevicesChanged();
    void devicesChanged();
    void rowsChanged();
    void settingsProblemChanged();
    // The list changed; the battery provider follows it.
    void batteriesChanged();

private:
    void updateState();
    void updateAccess();
    void handleConnect(const QString& address);
    void toggleSample(const BluetoothDevice& device);
    void setBusy(const QString& id, bool busy);
    void rememberKnown();
    std::optional<BluetoothDevice> device(const QString& id) const;

    Environment m_environment;
    Access m_access = Access::unknown;
    bool m_isPoweredOn = true;
    QList<BluetoothDevice> m_devices;
    QSet<QString> m_busy;
    bool m_showsSampleDevices = false;
    QSet<QString> m_connectedSampleIDs;
    QSet<QString> m_knownIDs;
    bool m_started = false;
    QTimer m_timer;
    BluetoothSources::LevelsByName m_leBatteryByName;
    std::map<QString, BluetoothDevice::Kind> m_leKindByName;
    BluetoothSources::ProfileDevices m_profileDevices;
    std::optional<qint64> m_lastProfileRead; // msecs since epoch
    bool m_isReadingProfile = false;
    QFutureWatcher<BluetoothSources::ProfileDevices> m_profileWatcher;
    QString m_settingsProblem;
};
