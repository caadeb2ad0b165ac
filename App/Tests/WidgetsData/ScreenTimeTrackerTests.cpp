#include "Clock/Clock.h"
#include "TestSupport/HostileFiles.h"
#include "TestSupport/PlantedInPlace.h"
#include "TestSupport/TemporaryHome.h"
#include "WidgetsPanel/ScreenTime/Data/ScreenTimeDayFile.h"
#include "WidgetsPanel/ScreenTime/Data/ScreenTimeTrackable.h"
#include "WidgetsPanel/ScreenTime/Data/ScreenTimeTracker.h"
#include "Workspace/ApplicationActivity.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using Policy = ActiveApplication::Policy;

const QTimeZone zone("Europe/Berlin");

Date at(const QString& localTime) // "2026-03-09 10:00:00" in Berlin
{
    return Date::fromQDateTime(QDateTime(QDate::fromString(localTime.left(10), Qt::ISODate),
                                         QTime::fromString(localTime.mid(11), "HH:mm:ss"), zone));
}

class ScreenTimeTrackerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        activity.add({"com.apple.Safari", "Safari", 101, Policy::regular});
        activity.add({"com.apple.dt.Xcode", "Xcode", 102, Policy::regular});
        activity.add({"com.apple.loginwindow", "loginwindow", 103, Policy::regular});
        activity.add({"com.kestovan.app", "Kestovan", 104, Policy::regular});
        activity.add({"org.example.noname", "", 105, Policy::regular});
        activity.add({"", "Anonymous", 106, Policy::regular});
        activity.add({"org.example.panel", "Panel", 107, Policy::prohibited});
        clock.set(at("2026-03-09 10:00:00"));
        activity.setFrontmost(101);
    }
    std::unique_ptr<ScreenTimeTracker> make()
    {
        auto tracker = std::make_unique<ScreenTimeTracker>(ScreenTimeTracker::Environment{
            activity, session, clock, directory(), zone, "com.kestovan.app", 0, std::chrono::hours(1), {}});
        latest = tracker.get();
        return tracker;
    }
    QString directory() const { return QDir(home.root()).filePath("usage"); }
    // The day's file once the latest tracker's writer wrote what it was handed.
    std::optional<DailyUsage> file(const QString& day) const
    {
        if (latest)
            latest->flushWrites();
        return ScreenTimeDayFile::read(directory(), day);
    }
    void advanceTo(const QString& time) { clock.set(at(time)); }
    static int64_t secondsOf(const DailyUsage& day, const QString& bundleID)
    {
        for (const AppUsage& app : day.apps) {
            if (app.bundleID == bundleID)
                return app.seconds;
        }
        return -1;
    }

    TemporaryHome home;
    ScriptedApplicationActivity activity;
    ScriptedSessionEvents session;
    FixedClock clock;
    QPointer<ScreenTimeTracker> latest;
};

}

TEST_F(ScreenTimeTrackerTest, SwitchesCreditSessionsAndCountOnlyWhenLeavingATrackedApp)
{
    auto tracker = make();
    tracker->start();
    EXPECT_EQ(tracker->sessionBundleID(), "com.apple.Safari");

    advanceTo("2026-03-09 10:01:40");
    activity.activate(102);
    EXPECT_EQ(secondsOf(tracker->today(), "com.apple.Safari"), 100);
    EXPECT_EQ(tracker->today().switchCount, 1);
    EXPECT_EQ(tracker->sessionStart(), at("2026-03-09 10:01:40").toQDateTime());

    activity.activate(102); // the open session's app again: nothing at all
    EXPECT_EQ(tracker->today().switchCount, 1);

    advanceTo("2026-03-09 10:02:00");
    activity.activate(103); // the login window: leaves Xcode (counted), opens nothing
    EXPECT_EQ(tracker->today().switchCount, 2);
    EXPECT_FALSE(tracker->sessionBundleID());
    advanceTo("2026-03-09 10:05:00");
    activity.activate(101); // arriving from an untracked app counts nothing
    EXPECT_EQ(tracker->today().switchCount, 2);
    EXPECT_EQ(secondsOf(tracker->today(), "com.apple.dt.Xcode"), 20);

    advanceTo("2026-03-09 10:06:00");
    activity.activate(104); // the program itself: closes and counts, opens nothing
    EXPECT_EQ(tracker->today().switchCount, 3);
    EXPECT_FALSE(tracker->sessionBundleID());
    activity.activate(106); // no identifier: ignored
    activity.activate(999); // unknown process: ignored
    activity.activate(107); // background-only
    EXPECT_FALSE(tracker->sessionBundleID());
    activity.activate(105);
    EXPECT_EQ(tracker->sessionAppName(), "org.example.noname") << "no name: the identifier";
    advanceTo("2026-03-09 10:07:00");
    tracker->stop();
    EXPECT_EQ(file("2026-03-09")->apps.last(), (AppUsage{"org.example.noname", "org.example.noname", 60}));
}

TEST_F(ScreenTimeTrackerTest, CheckpointsCreditMinuteSlicesAndWriteTheRunningTotal)
{
    auto tracker = make();
    tracker->start();
    for (int minute = 1; minute <= 10; ++minute) {
        clock.advance(60);
        tracker->checkpoint();
        ASSERT_EQ(secondsOf(*file("2026-03-09"), "com.apple.Safari"), 60 * minute);
    }
    EXPECT_EQ(tracker->sessionStart(), at("2026-03-09 10:10:00").toQDateTime());
}

// What a save before the program ends asks: the time so far is in the file when the call
// returns (read directly, not through file(), which waits for the writer itself), and the
// tracking goes on.
TEST_F(ScreenTimeTrackerTest, SavingNowWritesTheTimeSoFarAndTrackingGoesOn)
{
    auto tracker = make();
    tracker->start();
    advanceTo("2026-03-09 10:00:42");
    tracker->saveNow();
    const auto saved = ScreenTimeDayFile::read(directory(), "2026-03-09");
    ASSERT_TRUE(saved);
    EXPECT_EQ(secondsOf(*saved, "com.apple.Safari"), 42);
    EXPECT_TRUE(tracker->isRunning());
    EXPECT_EQ(tracker->sessionBundleID(), "com.apple.Safari");
}

TEST_F(ScreenTimeTrackerTest, MidnightCreditsTheOldDayAndReopensAtMidnight)
{
    advanceTo("2026-03-09 23:59:10");
    auto tracker = make();
    tracker->start();
    ScreenTimeDayFile::write(directory(), {"2026-03-10", {{"com.apple.Music", "Music", 5}}, 2});

    advanceTo("2026-03-10 00:00:10");
    tracker->checkpoint();
    EXPECT_EQ(secondsOf(*file("2026-03-09"), "com.apple.Safari"), 50);
    EXPECT_EQ(tracker->today().day, "2026-03-10");
    EXPECT_EQ(secondsOf(tracker->today(), "com.apple.Safari"), 10);
    EXPECT_EQ(secondsOf(tracker->today(), "com.apple.Music"), 5) << "the new day's file was loaded";
    EXPECT_EQ(tracker->today().switchCount, 2);
    EXPECT_EQ(secondsOf(*file("2026-03-10"), "com.apple.Safari"), 10);
}

TEST_F(ScreenTimeTrackerTest, SuspensionAndStopAfterMidnightCloseTheOldDayFirst)
{
    for (const bool viaStop : {false, true}) {
        QDir(directory()).removeRecursively();
        advanceTo("2026-03-09 23:59:00");
        auto tracker = make();
        tracker->start();
        advanceTo("2026-03-10 00:00:30");
        if (viaStop)
            tracker->stop();
        else
            session.suspend(SessionEvents::Reason::locked);
        EXPECT_EQ(secondsOf(*file("2026-03-09"), "com.apple.Safari"), 60) << viaStop;
        EXPECT_EQ(secondsOf(*file("2026-03-10"), "com.apple.Safari"), 30) << viaStop;
    }
}

TEST_F(ScreenTimeTrackerTest, LockedTimeIsNeverCounted)
{
    auto tracker = make();
    tracker->start();
    advanceTo("2026-03-09 10:00:30");
    session.suspend(SessionEvents::Reason::locked);
    EXPECT_TRUE(tracker->isSuspended());
    EXPECT_EQ(secondsOf(*file("2026-03-09"), "com.apple.Safari"), 30);
    session.suspend(SessionEvents::Reason::displaySleep); // acts once
    activity.activate(102);                              // ignored while locked
    EXPECT_EQ(tracker->today().switchCount, 0);
    EXPECT_FALSE(tracker->sessionBundleID());
    advanceTo("2026-03-09 10:20:00");
    tracker->checkpoint();
    EXPECT_EQ(secondsOf(tracker->today(), "com.apple.Safari"), 30);

    session.resume(SessionEvents::Reason::locked);
    EXPECT_FALSE(tracker->isSuspended());
    EXPECT_EQ(tracker->sessionBundleID(), "com.apple.dt.Xcode") << "the frontmost app at the unlock";
    EXPECT_EQ(tracker->sessionStart(), at("2026-03-09 10:20:00").toQDateTime());
    session.resume(SessionEvents::Reason::displaySleep); // later resumes do nothing
    EXPECT_EQ(tracker->sessionStart(), at("2026-03-09 10:20:00").toQDateTime());
}

TEST_F(ScreenTimeTrackerTest, SnapshotCountsTheOpenSessionWithoutChangingState)
{
    QDir().mkpath(directory());
    ScreenTimeDayFile::write(directory(), {"2026-03-09", {{"a", "A", 120}, {"b", "B", 120}, {"z", "Z", 0}}, 4});
    auto tracker = make();
    tracker->start();
    const QDateTime start = at("2026-03-09 10:00:00").toQDateTime();
    EXPECT_EQ(tracker->snapshot(start.addMSecs(400)).apps.size(), 2) << "0.4 s lists nothing new";
    const auto shot = tracker->snapshot(start.addSecs(1));
    ASSERT_EQ(shot.apps.size(), 3);
    EXPECT_EQ(shot.apps[0].bundleID, "a") << "equal seconds keep their order";
    EXPECT_EQ(shot.apps[1].bundleID, "b");
    EXPECT_EQ(shot.apps[2], (AppUsage{"com.apple.Safari", "Safari", 1}));
    EXPECT_EQ(shot.totalSeconds, 241);
    EXPECT_EQ(shot.switchCount, 4);
    EXPECT_EQ(tracker->snapshot(start.addSecs(500)).apps.first().seconds, 500);
    EXPECT_EQ(tracker->today().apps.size(), 3);
}

TEST_F(ScreenTimeTrackerTest, UnreadableDayFilesStartEmptyAndAreReplaced)
{
    struct Case {
        const char* name;
        QByteArray contents;
    };
    const QList<Case> cases = {
        {"another day", R"({"day":"2026-03-08","apps":[],"switchCount":3})"},
        {"no switchCount", R"({"day":"2026-03-09","apps":[]})"},
        {"not JSON", "garbage"},
        {"seconds as text", R"({"day":"2026-03-09","apps":[{"bundleID":"a","appName":"A","seconds":"5"}],"switchCount":1})"},
        {"over 1 MiB", R"({"day":"2026-03-09","apps":[],"switchCount":7,"pad":")" + QByteArray(1024 * 1024, 'x') + "\"}"},
    };
    for (const Case& c : cases) {
        home.writeFile(directory() + "/2026-03-09.json", c.contents);
        auto tracker = make();
        tracker->start();
        EXPECT_TRUE(tracker->today().apps.isEmpty()) << c.name;
        EXPECT_EQ(tracker->today().switchCount, 0) << c.name;
        clock.advance(5);
        tracker->stop();
        EXPECT_EQ(file("2026-03-09")->day, "2026-03-09") << c.name;
        clock.set(at("2026-03-09 10:00:00"));
    }
}

// A day's file that is no regular file (a pipe, a folder, a device, a loop of links, a huge
// sparse file) is not read: the day starts empty without blocking the start on it.
TEST_F(ScreenTimeTrackerTest, ADayFileThatIsNoRegularFileStartsTheDayEmptyWithoutBlocking)
{
    const HostileFiles hostile(home.root(), "2026-03-09.json");
    ASSERT_TRUE(hostile.made());
    for (const HostileFiles::Entry& entry : hostile.entries()) {
        SCOPED_TRACE(entry.kind);
        std::optional<DailyUsage> stored = DailyUsage {};
        EXPECT_TRUE(hostile.endsWithoutBlocking([&] { stored = ScreenTimeDayFile::read(QFileInfo(entry.path).absolutePath(), "2026-03-09"); }));
        EXPECT_FALSE(stored.has_value());
    }
    ASSERT_TRUE(QDir().mkpath(directory()));
    ASSERT_EQ(::mkfifo(QFile::encodeName(directory() + "/2026-03-09.json").constData(), 0600), 0);
    std::unique_ptr<ScreenTimeTracker> tracker;
    EXPECT_TRUE(hostile.endsWithoutBlocking([&] {
        tracker = make();
        tracker->start();
    }));
    EXPECT_TRUE(tracker->today().apps.isEmpty());
    tracker->stop();
}

TEST_F(ScreenTimeTrackerTest, PruningKeepsThirtyDays)
{
    advanceTo("2026-03-31 12:00:00");
    for (const char* name : {"2026-02-28.json", "2026-03-01.json", "2026-03-30.json", "2026-02-01.txt", "0000.json", "notes"})
        home.writeFile(directory() + "/" + name, "{}");
    auto tracker = make();
    tracker->start();
    QStringList left = QDir(directory()).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(left, QStringList({"2026-02-01.txt", "2026-03-01.json", "2026-03-30.json", "notes"}));
}

TEST_F(ScreenTimeTrackerTest, AFailedWriteKeepsTheChangesUnsavedAndStartTwiceRegistersOnce)
{
    auto tracker = make();
    tracker->start();
    tracker->start();
    advanceTo("2026-03-09 10:00:20");
    activity.activate(102);
    EXPECT_EQ(tracker->today().switchCount, 1) << "one observer";

    // The folder turns into a file: writing fails, the changes stay unsaved.
    QDir(directory()).removeRecursively();
    home.writeFile(directory(), "in the way");
    advanceTo("2026-03-09 10:01:20");
    tracker->checkpoint();
    tracker->flushWrites();
    EXPECT_TRUE(tracker->hasUnsavedChanges());
    QFile::remove(directory());
    QDir().mkpath(directory());
    tracker->checkpoint();
    tracker->flushWrites();
    EXPECT_FALSE(tracker->hasUnsavedChanges());
    EXPECT_EQ(secondsOf(*file("2026-03-09"), "com.apple.dt.Xcode"), 60);

    tracker->stop();
    advanceTo("2026-03-09 11:00:00");
    tracker->start();
    EXPECT_EQ(secondsOf(tracker->today(), "com.apple.Safari"), 20) << "the saved day comes back";
    EXPECT_EQ(tracker->sessionStart(), at("2026-03-09 11:00:00").toQDateTime());
}

TEST(ScreenTimeTrackable, Rules)
{
    const QList<QPair<QString, bool>> counted = {
        {"com.apple.Safari", true},          {"com.apple.dock", false},
        {"com.apple.Safari.xpc.Helper", false}, {"com.apple.foo.XPCService", false},
        {"com.apple.something.agent", false}, {"com.APPLE.WebKit.helper", false},
        {"org.mozilla.firefox.helper", true}, {"com.apple.Dock", true},
    };
    for (const auto& [id, expected] : counted)
        EXPECT_EQ(ScreenTimeTrackable::shouldCount(id), expected) << id.toStdString();
    EXPECT_EQ(ScreenTimeTrackable::denied().size(), 19);
    EXPECT_FALSE(ScreenTimeTrackable::shouldTrack({"org.example.app", "App", 42, Policy::regular}, "com.kestovan.app", 42));
    EXPECT_TRUE(ScreenTimeTrackable::shouldTrack({"org.example.app", "App", 42, Policy::accessory}, "com.kestovan.app", 7));
}

// What the user did all day is theirs alone: each day's file is 0600 whatever the umask, in
// a folder made 0700.
TEST_F(ScreenTimeTrackerTest, DayFilesAreTheUsersAlone)
{
    const mode_t previousUmask = ::umask(022);
    auto tracker = make();
    tracker->start();
    advanceTo("2026-03-09 10:01:00");
    tracker->checkpoint();
    tracker->flushWrites();
    ::umask(previousUmask);
    const auto modeOf = [](const QString& path) {
        struct stat info {};
        return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? (info.st_mode & 07777) : 0;
    };
    EXPECT_EQ(modeOf(directory() + "/2026-03-09.json"), 0600u);
    EXPECT_EQ(modeOf(directory()), 0700u);
}

// Today's file turned into a link (to a file elsewhere, to /dev/zero, to another user's file),
// a pipe, or another user's file: the next save writes nothing it points at. The link or the
// pipe is set aside and the day is a fresh file of the user's; another user's file is left
// alone and the day stays unsaved.
TEST_F(ScreenTimeTrackerTest, TodaysFileIsNeverWrittenThroughALinkNorOverAnotherUsersFile)
{
    for (const PlantedInPlace::Kind kind : PlantedInPlace::kinds()) {
        SCOPED_TRACE(PlantedInPlace::nameOf(kind));
        QDir(directory()).removeRecursively();
        clock.set(at("2026-03-09 10:00:00"));
        auto tracker = make();
        tracker->start();
        const PlantedInPlace planted(kind, directory() + "/2026-03-09.json", home.root() + "/elsewhere-" + QString::number(int(kind)));
        ASSERT_TRUE(planted.made());
        advanceTo("2026-03-09 10:01:00");
        tracker->checkpoint();
        tracker->flushWrites();
        EXPECT_TRUE(planted.targetUnchanged());
        EXPECT_TRUE(planted.leftSoundly(false, !tracker->hasUnsavedChanges(), "com.apple.Safari"));
        tracker->stop();
    }
}
