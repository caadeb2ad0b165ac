// An end through exit() while the save is armed, as Qt's X11 plugin ends a program whose
// display went away; each case ends a child process (a death test) and reads what it printed.

#include "Session/SaveAtExit.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

// A static made before the save is armed, as UserDefaults::standard() is in the program: it
// must still be there when the save runs.
struct EarlierStatic {
    bool alive = true;
    ~EarlierStatic() { alive = false; }
};

EarlierStatic& earlierStatic()
{
    static EarlierStatic value;
    return value;
}

class SaveAtExitTest : public ::testing::Test {
protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

}

TEST_F(SaveAtExitTest, AnExitWhileArmedSavesOnceBeforeTheEarlierStaticsGo)
{
    EXPECT_EXIT(
        {
            EarlierStatic& earlier = earlierStatic();
            int runs = 0;
            SaveAtExit save([&] { std::fprintf(stderr, "save %d with the static %s\n", ++runs, earlier.alive ? "there" : "gone"); });
            std::exit(3);
        },
        testing::ExitedWithCode(3), testing::AllOf(testing::HasSubstr("save 1 with the static there"), testing::Not(testing::HasSubstr("save 2"))));
}

TEST_F(SaveAtExitTest, OnlyTheNewestArmedObjectSavesAndNothingOnceItIsGone)
{
    EXPECT_EXIT(
        {
            {
                SaveAtExit gone([] { std::fputs("saved by the one that is gone\n", stderr); });
            }
            SaveAtExit older([] { std::fputs("saved by the older\n", stderr); });
            SaveAtExit newest([] { std::fputs("saved by the newest\n", stderr); });
            std::exit(3);
        },
        testing::ExitedWithCode(3),
        testing::AllOf(testing::HasSubstr("saved by the newest"), testing::Not(testing::HasSubstr("the older")),
                       testing::Not(testing::HasSubstr("gone"))));

    EXPECT_EXIT(
        {
            {
                SaveAtExit gone([] { std::fputs("saved by the one that is gone\n", stderr); });
            }
            std::fputs("disarmed\n", stderr);
            std::exit(3);
        },
        testing::ExitedWithCode(3), testing::AllOf(testing::HasSubstr("disarmed"), testing::Not(testing::HasSubstr("saved"))));
}

// Another thread's exit() runs while the thread that owns what the save touches goes on.
TEST_F(SaveAtExitTest, AnExitOnAnotherThreadSavesNothing)
{
    EXPECT_EXIT(
        {
            SaveAtExit save([] { std::fputs("saved\n", stderr); });
            std::fputs("armed\n", stderr);
            std::thread([] { std::exit(3); }).join();
        },
        testing::ExitedWithCode(3), testing::AllOf(testing::HasSubstr("armed"), testing::Not(testing::HasSubstr("saved"))));
}
