#pragma once

#include <QList>
#include <QObject>

#include <atomic>
#include <memory>

class QLabel;
class SimulatedNotificationCenter;

// The sample run's picture of the system's own banners: every banner window of the simulated
// Notification Center is drawn where the simulation has it, so one sees the system's banner
// when the program's banners are off and sees it go out of sight when they are on. Follows the
// simulation's window notifications. GUI thread.
class SampleSystemBanners final : public QObject {
    Q_OBJECT
public:
    explicit SampleSystemBanners(SimulatedNotificationCenter& simulation, QObject* parent = nullptr);
    ~SampleSystemBanners() override;

    // Redraws every banner window from the simulation.
    void refresh();
    // The windows drawn now, in the simulation's window order (tests).
    QList<QLabel*> visibleWindows() const;

private:
    void queueRefresh();

    SimulatedNotificationCenter& m_simulation;
    QList<QLabel*> m_windows;
    std::atomic<bool> m_refreshQueued = false;
};
