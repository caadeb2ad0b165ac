#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

// Runs work on the main thread later: the next turn of the event loop (delay 0) or after a
// delay. Work tied to a context object is dropped when that object is gone. Tests swap in a
// ManualQueue and run the work themselves, so no test waits on a clock.
class MainQueue {
public:
    virtual ~MainQueue() = default;
    virtual void after(double seconds, QObject* context, std::function<void()> work) = 0;

    // The event loop's queue (QTimer::singleShot).
    static MainQueue& system();
};

class ManualQueue final : public MainQueue {
public:
    struct Job {
        double delay;
        QPointer<QObject> context;
        std::function<void()> work;
    };

    void after(double seconds, QObject* context, std::function<void()> work) override;

    const QList<Job>& pending() const { return m_jobs; }
    // Runs (and removes) every job queued so far, in order; jobs they queue wait.
    void runAll();

private:
    QList<Job> m_jobs;
};
