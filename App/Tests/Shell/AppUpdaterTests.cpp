/*
 * Checks AppUpdater against an in-memory UpdateFramework. The updater takes ownership of the fake,
 * loads its settings and writes them back, while each test keeps a reference through which it
 * reads the recorded writes. News travels the other way: start() hands the fake a set of reports,
 * and a test calls them to play the framework's part.
 */
#include "System/AppUpdater.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// A framework that records every write and reports when told to.
struct RecordingFramework final : UpdateFramework {
    // Keeps the reports so that a test can fire them at a moment of its choosing; until start()
    // runs they are only default-constructed.
    void start(Reports given) override { reports = std::move(given); }
    bool automaticallyChecks() const override { return checks; }
    void setAutomaticallyChecks(bool value) override { checks = value; writes.append("checks"); }
    bool automaticallyDownloads() const override { return downloads; }
    void setAutomaticallyDownloads(bool value) override { downloads = value; writes.append("downloads"); }
    double checkInterval() const override { return interval; }
    void setCheckInterval(double seconds) override { interval = seconds; writes.append("interval"); }
    std::optional<Date> lastCheckDate() const override { return lastCheck; }
    void checkForUpdates() override { writes.append("check"); }
    bool canCheck() const override { return true; }

    Reports reports;
    bool checks = false;
    bool downloads = true;
    // Lies 7200 seconds from both two hours (7200) and six hours (21600), so loading it has to
    // settle a tie and write back a different number.
    double interval = 14400;
    std::optional<Date> lastCheck = Date{ 500 };
    QStringList writes;
};

}

TEST(AppUpdater, ClosestIntervalPrefersTheShorterOnATie)
{
    using I = AppUpdater::CheckInterval;
    struct Case { double seconds; I expected; };
    // 5400 is 1800 away from both 3600 and 7200, so the shorter wins; at 5401 two hours is nearer,
    // 1799 against 1801. Values beyond either end take the end itself: -50 gives hourly, 1000000
    // weekly.
    const Case cases[] = { { 5400, I::hourly },  { 5401, I::everyTwoHours }, { 0, I::hourly },       { -50, I::hourly },
                           { 14400, I::everyTwoHours }, { 1000000, I::weekly }, { 86400, I::daily } };
    for (const Case& c : cases)
        EXPECT_EQ(AppUpdater::closest(c.seconds), c.expected) << c.seconds;
    EXPECT_EQ(AppUpdater::checkInterval(21600), I::everySixHours);
    // Unlike closest(), this lookup wants an exact match, so half a second off yields no value.
    EXPECT_FALSE(AppUpdater::checkInterval(21600.5).has_value());
}

TEST(AppUpdater, LoadsTheFrameworksValuesAndWritesTheNearestIntervalBack)
{
    auto owned = std::make_unique<RecordingFramework>();
    // Taken before the move: the pointer changes hands but the object stays put, so the reference
    // holds for as long as the updater lives.
    RecordingFramework& framework = *owned;
    AppUpdater updater(std::move(owned));
    EXPECT_FALSE(updater.automaticallyChecksForUpdates());
    EXPECT_TRUE(updater.automaticallyDownloadsUpdates());
    EXPECT_EQ(updater.checkInterval(), AppUpdater::CheckInterval::everyTwoHours);
    EXPECT_EQ(framework.interval, 7200);
    EXPECT_EQ(framework.writes, QStringList({ "checks", "downloads", "interval" }));
    EXPECT_EQ(updater.lastCheckDate(), std::optional(Date{ 500 }));

    // An unchanged value is still written through, but nobody is told.
    QSignalSpy checksChanged(&updater, &AppUpdater::automaticallyChecksForUpdatesChanged);
    updater.setAutomaticallyChecksForUpdates(false);
    // Loading ended with "interval", so "checks" in last place can only come from this call.
    EXPECT_EQ(framework.writes.last(), "checks");
    EXPECT_EQ(checksChanged.count(), 0);
    updater.setAutomaticallyChecksForUpdates(true);
    EXPECT_TRUE(framework.checks);
    EXPECT_EQ(checksChanged.count(), 1);
}

TEST(AppUpdater, ReportsDriveTheVersionTheCheckingFlagAndTheLastCheckDate)
{
    auto owned = std::make_unique<RecordingFramework>();
    RecordingFramework& framework = *owned;
    AppUpdater updater(std::move(owned));
    updater.checkForUpdates();
    EXPECT_TRUE(updater.isChecking());
    EXPECT_EQ(framework.writes.last(), "check");
    framework.reports.foundUpdate("2.0");
    EXPECT_EQ(updater.availableVersion(), std::optional<QString>("2.0"));
    framework.reports.foundNoUpdate();
    EXPECT_FALSE(updater.availableVersion().has_value());
    // The date is replaced by the framework's, even when it has none.
    framework.lastCheck = std::nullopt;
    framework.reports.cycleFinished();
    EXPECT_FALSE(updater.isChecking());
    EXPECT_FALSE(updater.lastCheckDate().has_value());
}
