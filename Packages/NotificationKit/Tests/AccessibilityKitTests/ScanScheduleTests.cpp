#include "AccessibilityKit/ScanSchedule.h"

#include <QTimer>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// The schedule's own timer: what really wakes the program.
const QTimer& timerOf(const ScanSchedule& schedule)
{
    return *schedule.findChild<QTimer*>();
}

}

TEST(ScanSchedule, LooksRarelyAtRestAndDenselyFromANoticeUntilSettledOrForItsLooks)
{
    int looks = 0;
    ScanSchedule schedule(120ms, 5000ms, 3, [&] { ++looks; });
    schedule.start();
    EXPECT_TRUE(timerOf(schedule).isActive());
    EXPECT_EQ(timerOf(schedule).interval(), 5000);

    schedule.notice();
    EXPECT_EQ(timerOf(schedule).interval(), 120);
    schedule.tick();
    schedule.tick();
    EXPECT_TRUE(schedule.isDense());
    schedule.tick();
    EXPECT_FALSE(schedule.isDense()) << "three dense looks at most without a settle";
    EXPECT_EQ(timerOf(schedule).interval(), 5000);
    EXPECT_EQ(looks, 3);

    schedule.notice();
    schedule.tick();
    schedule.notice(); // a new notification starts the count again
    schedule.tick();
    schedule.tick();
    EXPECT_TRUE(schedule.isDense());
    schedule.settle();
    EXPECT_EQ(timerOf(schedule).interval(), 5000);

    schedule.stop();
    EXPECT_FALSE(timerOf(schedule).isActive());
}

TEST(ScanSchedule, PollingOnlyLooksDenselyWhateverIsSettled)
{
    ScanSchedule schedule(400ms, 5000ms, 5, [] {});
    schedule.start();
    schedule.setPollingOnly(true);
    EXPECT_EQ(timerOf(schedule).interval(), 400);
    schedule.notice();
    schedule.settle();
    for (int i = 0; i < 10; ++i)
        schedule.tick();
    EXPECT_EQ(timerOf(schedule).interval(), 400);
    schedule.setPollingOnly(false);
    EXPECT_EQ(timerOf(schedule).interval(), 5000);
}
