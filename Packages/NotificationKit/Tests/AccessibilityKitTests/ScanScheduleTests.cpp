/*
 * Pins when a ScanSchedule looks and which timer wakes it. A resting schedule relies on a timer
 * shared by schedules with the same rest interval; after a notice it uses a timer of its own until
 * it is settled, stopped or out of dense looks. The tests make the looks by hand through tick()
 * and tickResting() and run no event loop, so the timers never fire and only their active state
 * and interval are read.
 */
#include "AccessibilityKit/ScanSchedule.h"

#include <QTimer>

#include <tuple>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// The schedule's own timer, for its dense looks: what wakes the program while it looks densely.
const QTimer& timerOf(const ScanSchedule& schedule)
{
    // Finds the timer as a QObject child, so the schedule must already own a QTimer when this is
    // called, even before start().
    return *schedule.findChild<QTimer*>();
}

}

TEST(ScanSchedule, LooksRarelyAtRestAndDenselyFromANoticeUntilSettledOrForItsLooks)
{
    int looks = 0;
    ScanSchedule schedule(120ms, 5000ms, 3, [&] { ++looks; });
    const QTimer& rare = ScanSchedule::sharedFallbackTimer(5000ms);
    schedule.start();
    EXPECT_FALSE(timerOf(schedule).isActive());
    EXPECT_TRUE(rare.isActive());
    EXPECT_EQ(rare.interval(), 5000);

    schedule.notice();
    EXPECT_TRUE(timerOf(schedule).isActive());
    EXPECT_EQ(timerOf(schedule).interval(), 120);
    EXPECT_FALSE(rare.isActive()) << "no other schedule rests";
    schedule.tick();
    schedule.tick();
    EXPECT_TRUE(schedule.isDense());
    schedule.tick();
    EXPECT_FALSE(schedule.isDense()) << "three dense looks at most without a settle";
    EXPECT_FALSE(timerOf(schedule).isActive());
    EXPECT_TRUE(rare.isActive());
    EXPECT_EQ(looks, 3);

    schedule.notice();
    schedule.tick();
    schedule.notice(); // a new notification starts the count again
    schedule.tick();
    schedule.tick();
    // One tick, then the second notice sets the count back to zero, so the two ticks after it make
    // 2 of 3. Without that reset they would have been the second and third look, and the schedule
    // would rest.
    EXPECT_TRUE(schedule.isDense());
    schedule.settle();
    EXPECT_FALSE(timerOf(schedule).isActive());
    EXPECT_TRUE(rare.isActive());

    schedule.stop();
    EXPECT_FALSE(timerOf(schedule).isActive());
    EXPECT_FALSE(rare.isActive());
}

TEST(ScanSchedule, RestingSchedulesShareOneTimerAndLookTogether)
{
    int first = 0;
    int second = 0;
    int other = 0;
    ScanSchedule one(120ms, 5000ms, 3, [&] { ++first; });
    ScanSchedule two(400ms, 5000ms, 5, [&] { ++second; });
    ScanSchedule slower(400ms, 9000ms, 5, [&] { ++other; });
    one.start();
    two.start();
    slower.start();
    ScanSchedule::tickResting(5000ms);
    // The 9000 ms schedule rests too, but on another shared timer, so the 5000 ms tick passes it
    // by.
    EXPECT_EQ(std::make_tuple(first, second, other), std::make_tuple(1, 1, 0));

    two.notice();
    ScanSchedule::tickResting(5000ms);
    EXPECT_EQ(std::make_tuple(first, second), std::make_tuple(2, 1)) << "a schedule looking densely is not in the rare tick";
    EXPECT_TRUE(ScanSchedule::sharedFallbackTimer(5000ms).isActive()) << "the other still rests";

    one.stop();
    two.stop();
    ScanSchedule::tickResting(5000ms);
    EXPECT_EQ(std::make_tuple(first, second), std::make_tuple(2, 1));
    EXPECT_FALSE(ScanSchedule::sharedFallbackTimer(5000ms).isActive());
    EXPECT_TRUE(ScanSchedule::sharedFallbackTimer(9000ms).isActive());
}

TEST(ScanSchedule, PollingOnlyLooksDenselyWhateverIsSettled)
{
    ScanSchedule schedule(400ms, 5000ms, 5, [] {});
    schedule.start();
    schedule.setPollingOnly(true);
    EXPECT_TRUE(timerOf(schedule).isActive());
    EXPECT_EQ(timerOf(schedule).interval(), 400);
    schedule.notice();
    schedule.settle();
    // Ten ticks are twice the 5 dense looks that would end a normal dense spell.
    for (int i = 0; i < 10; ++i)
        schedule.tick();
    EXPECT_TRUE(timerOf(schedule).isActive());
    schedule.setPollingOnly(false);
    EXPECT_FALSE(timerOf(schedule).isActive());
    EXPECT_TRUE(ScanSchedule::sharedFallbackTimer(5000ms).isActive());
}
