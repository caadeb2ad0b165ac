#pragma once

#include <QCoreApplication>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

// Waiting in tests: always for a condition, with a limit generous enough for a loaded
// 2-core machine, never for a fixed time. A wait that hits its limit is a failure.
namespace Waiting {

// The limit of every wait: far beyond what any condition needs on an idle machine.
constexpr int generousMilliseconds = 10000;

// Processes events until `condition` holds; false if it never does within `milliseconds`.
inline bool until(const std::function<bool()>& condition, int milliseconds = generousMilliseconds)
{
    return QTest::qWaitFor(condition, milliseconds);
}

// Runs the work queued on this thread (queued calls, continuations of finished futures,
// what those queue in turn, deferred deletes) in a fixed number of passes of the event
// loop, without letting time decide: the same on a loaded machine as on an idle one. Work
// running on other threads or behind timers needs `until` instead.
inline void queuedWorkRun(int passes = 20)
{
    for (int pass = 0; pass < passes; ++pass) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// For showing that something timed does NOT happen: waits until a single-shot timer
// started now for `milliseconds` has fired. This thread's timers fire in the order they
// fall due, so every timer due before it (a pending show, a retry, a debounce) has had
// its turn by then, however slow the machine; false if the timer never fires. Give a
// margin past the awaited interval: coarse timers (QTimer's default) may fire 5% late.
inline bool pastTimersDueWithin(int milliseconds)
{
    const auto fired = std::make_shared<bool>(false);
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, qApp, [fired] { *fired = true; });
    return QTest::qWaitFor([&] { return *fired; }, milliseconds + generousMilliseconds);
}

}
