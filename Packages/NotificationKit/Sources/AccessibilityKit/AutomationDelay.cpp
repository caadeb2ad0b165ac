/*
 * Suspends a coroutine for some seconds, through an installed waiter when there is one and a Qt
 * timer otherwise.
 */
#include "AccessibilityKit/AutomationDelay.h"

#include <QCoro/QCoroTimer>
#include <QMutex>

#include <chrono>

namespace {

QMutex waiterMutex;
AutomationDelay::Waiter installedWaiter;

QCoro::Task<> timerWait(double seconds)
{
    // Cut to whole milliseconds: 0.5 gives 500, 0.0004 gives 0.
    co_await QCoro::sleepFor(std::chrono::milliseconds(qint64(seconds * 1000)));
}

}

QCoro::Task<> AutomationDelay::wait(double seconds)
{
    Waiter waiter;
    {
        QMutexLocker lock(&waiterMutex);
        // Copied so that the lock is not held across the co_await.
        waiter = installedWaiter;
    }
    if (waiter)
        co_await waiter(seconds);
    else
        co_await timerWait(seconds);
}

void AutomationDelay::setWaiter(Waiter waiter)
{
    QMutexLocker lock(&waiterMutex);
    installedWaiter = std::move(waiter);
}
