/*
 * Checks that `handOff` brings a future's value to a callback on the context object's thread,
 * exactly once, and passes on what the callback returns through a future of its own. A worker or
 * the test itself finishes the source, then this thread handles events, which is when the callback
 * runs. The other tests cover a source that is cancelled, a context destroyed too early and a
 * callback that itself returns a future.
 */
#include "Concurrency/HandOff.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPointer>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>

namespace {

using namespace std::chrono_literals;

// Handles events while it waits, because the callbacks are delivered on this thread and a plain
// sleep would hold them up. The condition is tested before the deadline, so one that already holds
// passes whatever the limit.
bool waitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit = 20s)
{
    QDeadlineTimer deadline(limit);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// Finishes a future the way `QFutureInterface<T>::reportFinished` does, with a pause between
// marking it finished and running its continuation: the window in which a continuation
// attached from another thread used to run twice.
class SlowlyFinishedFuture : public QFutureInterface<int>
{
public:
    SlowlyFinishedFuture() { reportStarted(); }
    void finishWith(int value, std::chrono::milliseconds pause)
    {
        reportResult(value);
        // The base class is named explicitly: the version in `QFutureInterface<int>` would run the
        // continuation straight away and leave no window.
        QFutureInterfaceBase::reportFinished();
        QThread::msleep(static_cast<unsigned long>(pause.count()));
        runContinuation();
    }
};

struct BeforeWatchDelay {
    explicit BeforeWatchDelay(std::chrono::milliseconds delay)
    {
        HandOff::setBeforeWatchHook([delay] { QThread::msleep(static_cast<unsigned long>(delay.count())); });
    }
    // The hook applies to every hand-off, so it is taken off again, or later tests would sleep
    // too.
    ~BeforeWatchDelay() { HandOff::setBeforeWatchHook({}); }
};

}

TEST(HandOff, EveryResultArrivesOnceOnTheContextThreadWhenTheFutureFinishesWhileAttaching)
{
    constexpr int handOffs = 300;
    QThreadPool workers;
    // Eight workers at 40 ms each finish about one producer every 5 ms, while the loop below
    // starts one about every 15 ms, so producers hardly queue.
    workers.setMaxThreadCount(8);
    // Aims each attachment at the window: a worker that starts at once marks its future finished
    // near 0 ms, `handOff` attaches near 15 ms, and the worker runs the continuation near 40 ms.
    BeforeWatchDelay attachLate(15ms);
    QObject context;
    std::vector<int> deliveries(handOffs, 0);
    // Atomic because it counts deliveries made on some other thread.
    std::atomic<int> offThread{0};
    int summed = 0;
    QList<QFuture<int>> doubled;

    for (int i = 0; i < handOffs; ++i) {
        auto producer = std::make_shared<SlowlyFinishedFuture>();
        const QFuture<int> future = producer->future();
        workers.start([producer, i] { producer->finishWith(i, 40ms); });
        doubled << handOff(future, &context, [&, i](int value) {
            if (QThread::currentThread() != context.thread())
                ++offThread;
            ++deliveries[static_cast<size_t>(value)];
            // Adds 1 for a match, so this counts right values and does not add them up.
            summed += value == i;
            return value * 2;
        });
    }

    ASSERT_TRUE(waitFor([&] { return std::all_of(doubled.cbegin(), doubled.cend(), [](const QFuture<int>& f) { return f.isFinished(); }); }));
    // A worker may still be inside `runContinuation` when the results are in; waiting for it
    // ensures that whatever it delivers is queued before the events are handled once more.
    workers.waitForDone();
    QCoreApplication::processEvents(); // a second delivery, if any, is queued by now
    EXPECT_EQ(offThread, 0);
    EXPECT_EQ(summed, handOffs) << "each callback got its own future's value";
    for (int i = 0; i < handOffs; ++i) {
        EXPECT_EQ(deliveries[static_cast<size_t>(i)], 1) << "hand-off " << i;
        ASSERT_EQ(doubled[i].resultCount(), 1);
        EXPECT_EQ(doubled[i].result(), 2 * i);
    }
}

TEST(HandOff, ACancelledFutureRunsTheCancelPathAndCancelsTheResult)
{
    QObject context;
    QFutureInterface<int> source;
    source.reportStarted();
    bool ran = false;
    bool canceled = false;
    QFuture<int> result = handOff(
        source.future(), &context, [&](int) { ran = true; return 1; }, [&] { canceled = true; });
    // Cancelling only marks the source; it is `reportFinished` that ends it.
    source.cancel();
    source.reportFinished();
    ASSERT_TRUE(waitFor([&] { return result.isFinished(); }));
    EXPECT_FALSE(ran);
    EXPECT_TRUE(canceled);
    EXPECT_TRUE(result.isCanceled());
}

TEST(HandOff, NothingRunsOnceTheContextIsGone)
{
    QFutureInterface<int> source;
    source.reportStarted();
    bool ran = false;
    bool canceled = false;
    QFuture<void> result;
    {
        // The context dies while the source is still running, so the value reported afterwards has
        // nowhere to go.
        QObject context;
        result = handOff(source.future(), &context, [&](int) { ran = true; }, [&] { canceled = true; });
    }
    source.reportResult(7);
    source.reportFinished();
    QCoreApplication::processEvents();
    EXPECT_FALSE(ran);
    EXPECT_FALSE(canceled);
    EXPECT_TRUE(result.isFinished());
    // The returned future must still end, as cancelled, or whoever waits for it would wait
    // forever.
    EXPECT_TRUE(result.isCanceled());
}

TEST(HandOff, AFutureReturnedByTheCallbackIsAwaitedInTurn)
{
    QObject context;
    QThreadPool workers;
    QFutureInterface<int> inner;
    inner.reportStarted();
    // The outer source is finished from the start. Its callback returns a `QFuture<QString>`,
    // which `handOff` unwraps: `result` is not a future of a future, and it finishes only once the
    // inner value 42 has been turned into text.
    QFuture<QString> result = handOff(QtFuture::makeReadyFuture(), &context, [&] {
        return handOff(inner.future(), &context, [](int value) { return QString::number(value); });
    });
    // Copies of a `QFutureInterface` share their state, so finishing the captured copy finishes
    // `inner` as well.
    workers.start([inner]() mutable {
        inner.reportResult(42);
        inner.reportFinished();
    });
    ASSERT_TRUE(waitFor([&] { return result.isFinished(); }));
    ASSERT_EQ(result.resultCount(), 1);
    EXPECT_EQ(result.result(), QStringLiteral("42"));
}
