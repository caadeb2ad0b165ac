// An end through exit() while the save is armed, as Qt's X11 plugin ends a program whose
// display went away; each case ends a child process (a death test) and reads what it printed.

#include "Session/SaveAtExit.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QtGlobal>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

using namespace std::chrono_literals;

namespace {

// For a thread that ends the process while the owning thread can take its request: never
// reached on a loaded machine. And for one that cannot be taken: the end comes after it.
constexpr std::chrono::milliseconds generousLimit = 60s;
constexpr std::chrono::milliseconds shortLimit = 200ms;

// The words Qt's X11 plugin logs before Xlib's exit(): on whichever thread met the broken
// connection (its I/O error handler), or on the GUI thread (its event processing).
constexpr const char* lossOnAnyThread = "The X11 connection broke: I/O error (code 1)";
constexpr const char* lossOnTheGuiThread = "The X11 connection broke (error 1). Did the X11 server die?";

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

// The end comes on another thread (the render thread of Qt Quick's threaded loop over GLX
// talks to the X server too), announced or by a bare exit(), while the owning thread runs its
// event loop: the owning thread saves, once, before that thread's exit() takes anything away.
TEST_F(SaveAtExitTest, AnEndOnAnotherThreadSavesOnceOnTheOwningThreadBeforeTheExit)
{
    const struct {
        const char* announcement;
        int code;
    } cases[] = { { lossOnAnyThread, 1 }, { nullptr, 3 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.announcement ? c.announcement : "a bare exit");
        EXPECT_EXIT(
            {
                EarlierStatic& earlier = earlierStatic();
                const std::thread::id owner = std::this_thread::get_id();
                int runs = 0;
                SaveAtExit save(
                    [&] {
                        std::fprintf(stderr, "save %d on the %s thread with the static %s\n", ++runs,
                                     std::this_thread::get_id() == owner ? "owning" : "other", earlier.alive ? "there" : "gone");
                    },
                    generousLimit);
                std::thread([&c] {
                    if (c.announcement)
                        qWarning("%s", c.announcement);
                    std::exit(c.code);
                }).detach();
                QEventLoop().exec();
            },
            testing::ExitedWithCode(c.code),
            testing::AllOf(testing::HasSubstr("save 1 on the owning thread with the static there"), testing::Not(testing::HasSubstr("save 2"))));
    }
}

// An owning thread that cannot take the request (here it waits for the very thread that ends,
// as the GUI thread waits for the render thread while a frame syncs) saves nothing, and
// nothing saves on the other thread: the process ends once the limit passed, instead of never.
TEST_F(SaveAtExitTest, AnEndOnAnotherThreadWhileTheOwningThreadIsBlockedEndsUnsaved)
{
    for (const char* announcement : { lossOnAnyThread, static_cast<const char*>(nullptr) }) {
        SCOPED_TRACE(announcement ? announcement : "a bare exit");
        EXPECT_EXIT(
            {
                SaveAtExit save([] { std::fputs("saved\n", stderr); }, shortLimit);
                std::fputs("armed\n", stderr);
                std::thread([announcement] {
                    if (announcement)
                        qWarning("%s", announcement);
                    std::exit(3);
                }).join();
            },
            testing::ExitedWithCode(3), testing::AllOf(testing::HasSubstr("armed"), testing::Not(testing::HasSubstr("saved"))));
    }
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

namespace {

// Statics made before and after the save is armed, as the program's are: their destructors are
// the teardown.
struct TornDownAtExit {
    const char* name;
    ~TornDownAtExit() { std::fprintf(stderr, "%s static torn down\n", name); }
};

}

// The display goes away while other threads run (the end's watch, writers, a renderer): once
// the save is done the process ends, with exit()'s status, and no static is torn down beside
// them. Announced on the GUI thread, announced on another thread while the GUI thread runs its
// event loop, and by a bare exit() on the GUI thread (whose exit handlers, statics made after
// the arming among them, run before the save's).
TEST_F(SaveAtExitTest, AnEndThroughExitEndsAfterTheSaveWithoutTearingDownBesideOtherThreads)
{
    enum class Way { announcedHere, announcedOnAnotherThread, bareExitHere };
    for (const Way way : { Way::announcedHere, Way::announcedOnAnotherThread, Way::bareExitHere }) {
        SCOPED_TRACE(way == Way::announcedHere ? "announced on the GUI thread" : way == Way::bareExitHere ? "a bare exit() on the GUI thread" : "announced on another thread");
        EXPECT_EXIT(
            {
                static TornDownAtExit earlier { "earlier" };
                SaveAtExit save([] { std::fputs("saved\n", stderr); }, generousLimit);
                static TornDownAtExit later { "later" };
                std::atomic<bool> running { true };
                std::thread([&running] {
                    while (running)
                        std::this_thread::yield();
                }).detach();
                if (way == Way::announcedOnAnotherThread) {
                    std::thread([] {
                        qWarning("%s", lossOnAnyThread);
                        std::exit(1);
                    }).detach();
                    QEventLoop().exec();
                }
                if (way == Way::announcedHere)
                    qWarning("%s", lossOnTheGuiThread);
                std::exit(1);
            },
            testing::ExitedWithCode(1),
            testing::AllOf(testing::HasSubstr("saved"), testing::Not(testing::HasSubstr("earlier static torn down")),
                           way == Way::bareExitHere ? testing::Matcher<const std::string&>(testing::_)
                                                    : testing::Matcher<const std::string&>(testing::Not(testing::HasSubstr("later static torn down")))));
    }
}

// Only those last words save, and the process then ends there, with the plugins' status 1, before
// anything else of the plugin runs; the Wayland plugin ends with _exit(), which runs no exit
// handler.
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
            testing::ExitedWithCode(c.saves ? 1 : 3),
            c.saves ? testing::Matcher<const std::string&>(testing::AllOf(testing::HasSubstr("saved"), testing::Not(testing::HasSubstr("announced"))))
                    : testing::Matcher<const std::string&>(testing::AllOf(testing::HasSubstr("announced"), testing::Not(testing::HasSubstr("saved")))));
    }
}

namespace {

std::atomic<bool> lossAnnounced { false };
QtMessageHandler handlerUnderTheTest = nullptr;

// Laid over the save's own handler: tells the test that the announcement is on its way in.
void noteTheAnnouncement(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(u"The X11 connection broke"))
        lossAnnounced = true;
    handlerUnderTheTest(type, context, message);
}

bool waitForTheAnnouncement()
{
    const QDeadlineTimer limit(generousLimit);
    while (!lossAnnounced && !limit.hasExpired())
        std::this_thread::yield();
    return lossAnnounced;
}

}

// The quit's save and the end's are one: a display lost while the quit saves (the plugin's
// word on the owning thread, from inside the save) or after it starts no second save.
TEST_F(SaveAtExitTest, ADisplayLostDuringOrAfterTheQuitsSaveStartsNoSecondOne)
{
    for (const bool duringTheSave : { true, false }) {
        SCOPED_TRACE(duringTheSave ? "during" : "after");
        EXPECT_EXIT(
            {
                int runs = 0;
                SaveAtExit save([&] {
                    std::fprintf(stderr, "save %d started\n", ++runs);
                    if (duringTheSave) {
                        qWarning("%s", lossOnTheGuiThread);
                        std::exit(1);
                    }
                });
                save.saveNow();
                qWarning("%s", lossOnTheGuiThread);
                std::exit(1);
            },
            testing::ExitedWithCode(1), testing::AllOf(testing::HasSubstr("save 1 started"), testing::Not(testing::HasSubstr("save 2"))));
    }
}

// Announced on another thread while the quit's save runs: that thread waits for the save in
// progress instead of ending the process under it, starts no second one, and leaves the end
// to the owning thread, whose own end follows its save.
TEST_F(SaveAtExitTest, ADisplayLostOnAnotherThreadDuringTheQuitsSaveWaitsForIt)
{
    EXPECT_EXIT(
        {
            int runs = 0;
            SaveAtExit save(
                [&] {
                    std::fprintf(stderr, "save %d started\n", ++runs);
                    std::thread([] {
                        qWarning("%s", lossOnAnyThread);
                        std::exit(1);
                    }).detach();
                    if (waitForTheAnnouncement())
                        std::fprintf(stderr, "save %d finished after the announcement\n", runs);
                },
                generousLimit);
            handlerUnderTheTest = qInstallMessageHandler(&noteTheAnnouncement);
            save.saveNow();
            std::exit(0);
        },
        testing::ExitedWithCode(0),
        testing::AllOf(testing::HasSubstr("save 1 finished after the announcement"), testing::Not(testing::HasSubstr("save 2"))));
}
