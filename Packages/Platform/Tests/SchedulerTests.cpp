/*
 * Checks the rules for calls set for later, on the system scheduler, which needs a running Qt
 * event loop, and on a scripted one that the test fires by hand. Scheduling returns a handle, and
 * on the system scheduler the call lives only as long as that handle. Those tests wait with
 * qWaitFor(), which turns the event loop, while fireDue() and fireNext() run the calls before they
 * return.
 */
#include "Clock/Clock.h"
#include "Scheduler/Scheduler.h"

#include <QCoreApplication>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// Records on which thread a scheduled call ran.
struct Ran {
    bool ran = false;
    QThread* thread = nullptr;
    std::function<void()> action()
    {
        // The closure holds a pointer to this object, so a Ran must stay in place until its call
        // has run or been dropped. The tests declare it before the handles, which are therefore
        // destroyed first.
        return [this] {
            ran = true;
            thread = QThread::currentThread();
        };
    }
};

}

TEST(SystemScheduler, AfterAndAtRunOnTheSchedulingThread)
{
    Ran interval, date, past;
    // The handles are kept though nothing reads them: an unnamed result would be destroyed at the
    // end of the statement and its call dropped.
    const auto a = Scheduler::system().after(0.05, interval.action());
    const auto b = Scheduler::system().at(Clock::system().now().addingSeconds(0.05), date.action());
    // A date already passed runs at once.
    const auto c = Scheduler::system().at(Clock::system().now().addingSeconds(-60), past.action());
    EXPECT_FALSE(interval.ran || date.ran || past.ran) << "nothing runs before the event loop does";
    ASSERT_TRUE(QTest::qWaitFor([&] { return interval.ran && date.ran && past.ran; }, 10000));
    EXPECT_EQ(interval.thread, QCoreApplication::instance()->thread());
    EXPECT_EQ(date.thread, QCoreApplication::instance()->thread());
    EXPECT_EQ(past.thread, QCoreApplication::instance()->thread());
}

TEST(SystemScheduler, ACancelledOrDroppedCallNeverRuns)
{
    Ran cancelled, dropped, droppedDate, sentinel;
    const auto a = Scheduler::system().after(0.02, cancelled.action());
    a->cancel();
    Scheduler::system().after(0.02, dropped.action()).reset();
    Scheduler::system().at(Clock::system().now().addingSeconds(0.02), droppedDate.action()).reset();
    // Due at 0.2 s against 0.02 s for the others: once it has run, their time is long past, so
    // their silence means they were withdrawn.
    const auto last = Scheduler::system().after(0.2, sentinel.action());
    ASSERT_TRUE(QTest::qWaitFor([&] { return sentinel.ran; }, 10000));
    EXPECT_FALSE(cancelled.ran);
    EXPECT_FALSE(dropped.ran);
    EXPECT_FALSE(droppedDate.ran);
}

TEST(SystemScheduler, ACallMayDropItsOwnHandle)
{
    std::unique_ptr<ScheduledCall> handle;
    int runs = 0;
    handle = Scheduler::system().after(0.01, [&] {
        ++runs;
        // This destroys the call object while its own function is still running, which the
        // scheduler has to survive.
        handle.reset();
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return runs == 1; }, 10000));
    EXPECT_EQ(handle, nullptr);
}

TEST(ScriptedScheduler, RunsDueDatesAndCancelledCallsNever)
{
    ScriptedScheduler scheduler;
    QStringList ran;
    const auto early = scheduler.at(Date{ 100 }, [&] { ran << "early"; });
    const auto late = scheduler.at(Date{ 200 }, [&] { ran << "late"; });
    auto cancelled = scheduler.at(Date{ 50 }, [&] { ran << "cancelled"; });
    const auto interval = scheduler.after(3, [&] { ran << "interval"; });
    cancelled->cancel();
    // The cancelled call leaves the list at once. The rest keep the order of scheduling, early,
    // late, interval, which puts the interval at index 2.
    ASSERT_EQ(scheduler.pending().size(), 3);
    EXPECT_EQ(scheduler.pending()[2].kind, ScriptedScheduler::Pending::Kind::after);
    EXPECT_EQ(scheduler.pending()[2].seconds, 3);

    // At 150 only the date 100 is due; 200 is still ahead, and the interval, which has no date, is
    // left alone.
    EXPECT_EQ(scheduler.fireDue(Date{ 150 }), 1);
    EXPECT_EQ(ran, QStringList({ "early" }));
    // fireNext() takes the first call left without regard to its date, and gives false once the
    // list is empty.
    EXPECT_TRUE(scheduler.fireNext());
    EXPECT_EQ(ran, QStringList({ "early", "late" }));
    EXPECT_TRUE(scheduler.fireNext());
    EXPECT_FALSE(scheduler.fireNext());
    EXPECT_EQ(ran, QStringList({ "early", "late", "interval" }));
}
