#pragma once

#include "WidgetsPanel/System/SystemDetailSampling.h"
#include "WidgetsPanel/Store/WidgetProviders.h"

#include <QFutureWatcher>
#include <QThreadPool>
#include <QTimer>
#include <QVariantList>

#include <chrono>
#include <memory>

// The system detail panel's sampler: while started, one detail reading now, 1 s later and
// then every 2 s, published as `detail` when it changed; the machine's description once.
// Readings are taken on a worker thread of its own (one at a time, in order); a tick that
// comes while one is still running is skipped.
class SystemDetailSampler final : public SystemDetailProvider {
    Q_OBJECT
    Q_PROPERTY(int revision READ revision NOTIFY detailChanged)
    Q_PROPERTY(bool hasMachine READ hasMachine NOTIFY machineChanged)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY machineChanged)
    // [{load, alarm}] per core, in the kernel's order.
    Q_PROPERTY(QVariantList coreLoads READ coreLoads NOTIFY detailChanged)
    // "Load 1.25", or "" without a load average.
    Q_PROPERTY(QString loadText READ loadText NOTIFY detailChanged)
    // [{id, name, bundleID, percentText, fraction}], highest first.
    Q_PROPERTY(QVariantList topApps READ topApps NOTIFY detailChanged)

public:
    explicit SystemDetailSampler(SystemDetailSampling::Environment environment,
                                 std::chrono::milliseconds firstFire = std::chrono::milliseconds(1000),
                                 std::chrono::milliseconds interval = std::chrono::milliseconds(2000),
                                 QObject* parent = nullptr);
    ~SystemDetailSampler() override;

    // Also the detail panel's calls when it shows and goes.
    Q_INVOKABLE void start() override;
    Q_INVOKABLE void stop() override;
    bool isRunning() const { return m_timer.isActive(); }

    const SystemDetail& detail() const { return m_detail; }
    const std::optional<MachineInfo>& machine() const { return m_machine; }
    int revision() const { return m_revision; }
    bool hasMachine() const { return m_machine.has_value(); }
    QString subtitle() const;
    QVariantList coreLoads() const;
    QString loadText() const;
    QVariantList topApps() const;
    // One reading now, as the timer takes them (skipped while one is running).
    void sampleNow() { requestSample(); }
    // Readings finished so far (published or not), for tests to wait on.
    int samplesTaken() const { return m_samplesTaken; }

signals:
    void detailChanged();
    void machineChanged();

private:
    void requestSample();
    void apply(const SystemDetail& detail);

    std::shared_ptr<SystemDetailSampling> m_sampling;
    SystemDetail m_detail;
    std::optional<MachineInfo> m_machine;
    int m_revision = 0;
    int m_samplesTaken = 0;
    int m_generation = 0;
    int m_requestGeneration = 0;
    bool m_samplePending = false;
    std::chrono::milliseconds m_firstFire;
    std::chrono::milliseconds m_interval;
    QTimer m_timer;
    QFutureWatcher<SystemDetail> m_sampleWatcher;
    QFutureWatcher<MachineInfo> m_machineWatcher;
    QThreadPool m_worker;
};
