#pragma once

#include "Machine/MachineCounters.h"
#include "WidgetsPanel/System/SystemRecords.h"
#include "WidgetsPanel/Store/WidgetProviders.h"

#include <QTimer>
#include <QVariantList>

#include <chrono>

// The System card's sampler: processor load, memory and the start-up volume, measured at
// start, 0.5 s later and then every 2 s until stopped. Three small reads of /proc and one
// statvfs per sample, on the main thread; `stats` changes only when a reading does.
class SystemSummarySampler final : public SystemStatsProvider {
    Q_OBJECT
    // The three rings: [{title, symbol, tint, value (absent: undefined), detail, alarm}].
    Q_PROPERTY(QVariantList rings READ rings NOTIFY statsChanged)

public:
    struct CPUTicks {
        quint64 busy = 0;
        quint64 total = 0;
        friend bool operator==(const CPUTicks&, const CPUTicks&) = default;
    };

    explicit SystemSummarySampler(MachineCounters counters = MachineCounters(),
                                  std::chrono::milliseconds firstFire = std::chrono::milliseconds(500),
                                  std::chrono::milliseconds interval = std::chrono::milliseconds(2000),
                                  QObject* parent = nullptr);

    // Also the detail panel's calls when it shows and goes.
    Q_INVOKABLE void start() override;
    Q_INVOKABLE void stop() override;
    bool isRunning() const { return m_timer.isActive(); }
    const SystemStats& stats() const { return m_stats; }
    QVariantList rings() const;

    // One measurement (the timer's tick).
    void sample();

signals:
    void statsChanged();

private:
    MachineCounters m_counters;
    SystemStats m_stats;
    std::optional<CPUTicks> m_lastTicks;
    std::chrono::milliseconds m_interval;
    std::chrono::milliseconds m_firstFire;
    QTimer m_timer;
};
