/*
 * Delays work through Qt's timers in the running program, or holds it in a list until runAll() is
 * called.
 */
#include "System/MainQueue.h"

#include <QTimer>

#include <cmath>

namespace {

class EventLoopQueue final : public MainQueue {
public:
    void after(double seconds, QObject* context, std::function<void()> work) override
    {
        QTimer::singleShot(std::chrono::milliseconds(std::llround(seconds * 1000)), context, std::move(work));
    }
};

}

MainQueue& MainQueue::system()
{
    static EventLoopQueue queue;
    return queue;
}

void ManualQueue::after(double seconds, QObject* context, std::function<void()> work)
{
    m_jobs.append({ seconds, context, std::move(work) });
}

void ManualQueue::runAll()
{
    // Emptied first, so a job that calls after() appends to a fresh list, not the one being
    // walked.
    const QList<Job> jobs = std::exchange(m_jobs, {});
    for (const Job& job : jobs)
        if (job.context)
            job.work();
}
