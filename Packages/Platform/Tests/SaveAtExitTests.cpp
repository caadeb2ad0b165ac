// An end through exit() while the save is armed, as Qt's X11 plugin ends a program whose
// display went away; each case ends a child process (a death test) and reads what it printed.

#include "Session/SaveAtExit.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QtGlobal>
#include <unistd.h>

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

// A static first used after the save is armed, as a view's table made while the program runs.
struct LaterStatic {
    bool alive = true;
    ~LaterStatic() { alive = false; }
};

LaterStatic& laterStatic()
{
    static LaterStatic value;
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

// The platform plugin says the display went away just before it ends the program: the save
// runs then, while every static is there, statics first used after arming included.
TEST_F(SaveAtExitTest, TheDisplaysLossSavesAsItIsAnnouncedWhileLaterStaticsStillExist)
{
    EXPECT_EXIT(
        {
            int runs = 0;
            SaveAtExit save([&] { std::fprintf(stderr, "save %d with the later static %s\n", ++runs, laterStatic().alive ? "there" : "gone"); });
            (void)laterStatic();
            qWarning("The X11 connection broke (error 1). Did the X11 server die?");
            std::exit(1);
        },
        testing::ExitedWithCode(1),
        testing::AllOf(testing::HasSubstr("save 1 with the later static there"), testing::Not(testing::HasSubstr("save 2")),
                       testing::HasSubstr("The X11 connection broke")));
}

// Only those last words save; the Wayland plugin ends with _exit(), which runs no exit handler.
TEST_F(SaveAtExitTest, OnlyAnAnnouncedLossSavesBeforeAnEndWithoutExitHandlers)
{
    const struct {
        const char* message;
        bool saves;
    } cases[] = {
        { "The Wayland connection broke. Did the Wayland compositor die?", true },
        { "The X11 connection broke (error 2). Did the X11 server die?", true },
        { "QXcbConnection: XCB error: 3 (BadWindow), sequence: 1", false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EXIT(
            {
                SaveAtExit save([] { std::fputs("saved\n", stderr); });
                qWarning("%s", c.message);
                std::fputs("announced\n", stderr);
                _exit(3);
            },
            testing::ExitedWithCode(3),
            c.saves ? testing::Matcher<const std::string&>(testing::HasSubstr("saved"))
                    : testing::Matcher<const std::string&>(testing::AllOf(testing::HasSubstr("announced"), testing::Not(testing::HasSubstr("saved")))));
    }
}
