#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>

// When the timed looks at the Notification Center run. While its notifications arrive, a look
// runs rarely (`fallback`, for a change whose notification was lost) and densely (`dense`) only
// from a notification on, until the owner reports that what came is handled, or for at most
// `denseLooks` looks in a row. Polling only (no notifications), every look is dense. Each
// look calls `look`. The rare looks of every schedule with the same fallback interval share
// one timer, so they wake the program together; a schedule's own timer runs only while it
// looks densely. GUI thread.
class ScanSchedule final : public QObject {
    Q_OBJECT
public:
    ScanSchedule(std::chrono::milliseconds dense, std::chrono::milliseconds fallback, int denseLooks, std::function<void()> look,
                 QObject* parent = nullptr);

    ~ScanSchedule() override;

    void start();
    void stop();
    bool isRunning() const { return m_running; }

    // Without notifications every look is dense.
    void setPollingOnly(bool pollingOnly);
    // Something may have come: dense looks from now on.
    void notice();
    // What came is handled: rare looks again.
    void settle();
    bool isDense() const { return m_pollingOnly || m_denseLooksLeft > 0; }
    std::chrono::milliseconds interval() const { return isDense() ? m_dense : m_fallback; }

    // What a tick of the timer does (tests run it without waiting).
    void tick();
    // The timer behind the rare looks of every schedule with this fallback interval; it runs
    // while any of them rests.
    static const QTimer& sharedFallbackTimer(std::chrono::milliseconds fallback);
    // What a tick of that timer does: a rare look of every resting schedule (tests run it).
    static void tickResting(std::chrono::milliseconds fallback);

private:
    void apply();

    const std::chrono::milliseconds m_dense;
    const std::chrono::milliseconds m_fallback;
    const int m_denseLooks;
    std::function<void()> m_look;
    QTimer m_timer { this };
    int m_denseLooksLeft = 0;
    bool m_pollingOnly = false;
    bool m_running = false;
};
