#include "MachineFixture.h"

#include "WidgetsPanel/System/SystemDeltas.h"
#include "WidgetsPanel/System/SystemDetailSampler.h"
#include "WidgetsPanel/System/SystemDetailSampling.h"
#include "WidgetsPanel/System/SystemSummarySampler.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

QByteArray statLine(const char* name, quint64 user, quint64 system, quint64 idle, quint64 nice = 0)
{
    return QByteArray(name) + ' ' + QByteArray::number(user) + ' ' + QByteArray::number(nice) + ' '
        + QByteArray::number(system) + ' ' + QByteArray::number(idle) + " 0 0 0 0 0 0\n";
}

class SystemSummary : public ::testing::Test {
protected:
    void SetUp() override
    {
        root.write("proc/meminfo", "MemTotal: 1000 kB\nMemAvailable: 250 kB\n");
        ticks(100, 100, 800);
    }
    void ticks(quint64 user, quint64 system, quint64 idle) { root.write("proc/stat", statLine("cpu", user, system, idle)); }

    MachineRoot root;
    // The timer never fires on its own here: the test samples.
    SystemSummarySampler sampler{ MachineCounters(root.path()), 1h, 1h };
};

}

TEST_F(SystemSummary, StartSamplesAtOnceAndTheCpuNeedsTwoReadings)
{
    QSignalSpy changes(&sampler, &SystemSummarySampler::statsChanged);
    sampler.start();
    sampler.start();
    EXPECT_TRUE(sampler.isRunning());
    EXPECT_FALSE(sampler.stats().cpu);
    EXPECT_EQ(sampler.stats().memoryTotal, 1000 * 1024);
    EXPECT_EQ(sampler.stats().memoryUsed, 750 * 1024);
    EXPECT_GT(sampler.stats().diskTotal, 0);
    EXPECT_EQ(changes.count(), 1);

    ticks(130, 110, 860); // 40 busy of 100
    sampler.sample();
    EXPECT_DOUBLE_EQ(sampler.stats().cpu.value_or(-1), 0.4);
    sampler.sample(); // nothing changed: equal totals cannot be measured
    EXPECT_FALSE(sampler.stats().cpu);
    ticks(200, 200, 900);
    sampler.sample();
    ticks(100, 100, 800); // counters going back
    sampler.sample();
    EXPECT_FALSE(sampler.stats().cpu);
    // The same readings again: no change published. The disk is this machine's, whose free
    // space a parallel build may move between two samples: then one change is right.
    const SystemStats last = sampler.stats();
    const int before = changes.count();
    sampler.sample();
    EXPECT_EQ(changes.count(), before + (sampler.stats() == last ? 0 : 1));
}

TEST_F(SystemSummary, StopKeepsTheLastReadingUntilTheNextInterval)
{
    sampler.start();
    ticks(150, 150, 800);
    sampler.sample();
    ASSERT_DOUBLE_EQ(sampler.stats().cpu.value_or(-1), 1.0); // capped share: all busy
    sampler.stop();
    sampler.stop();
    EXPECT_FALSE(sampler.isRunning());
    EXPECT_TRUE(sampler.stats().cpu);

    ticks(200, 160, 840);
    sampler.start(); // the first reading after a start only records the ticks
    EXPECT_DOUBLE_EQ(sampler.stats().cpu.value_or(-1), 1.0);
    ticks(210, 170, 920);
    sampler.sample();
    EXPECT_DOUBLE_EQ(sampler.stats().cpu.value_or(-1), 0.2);
}

TEST_F(SystemSummary, UnreadableReadingsKeepTheirFields)
{
    sampler.start();
    ticks(150, 150, 800);
    sampler.sample();
    const SystemStats first = sampler.stats();
    ASSERT_TRUE(first.cpu);
    root.remove("proc");
    sampler.sample();
    EXPECT_EQ(sampler.stats().cpu, first.cpu);
    EXPECT_EQ(sampler.stats().memoryUsed, first.memoryUsed);
    EXPECT_EQ(sampler.stats().memoryTotal, first.memoryTotal);
    // The ticks were not forgotten: the next readable ones are measured against them.
    ticks(160, 160, 880);
    sampler.sample();
    EXPECT_DOUBLE_EQ(sampler.stats().cpu.value_or(-1), 0.2);
}

TEST_F(SystemSummary, TheTimerSamplesHalfASecondAfterStart)
{
    SystemSummarySampler timed{ MachineCounters(root.path()), 20ms, 1h };
    timed.start();
    ticks(110, 110, 880);
    EXPECT_TRUE(QTest::qWaitFor([&] { return timed.stats().cpu.has_value(); }, 10000));
    EXPECT_DOUBLE_EQ(timed.stats().cpu.value_or(-1), 0.2);
}

TEST(SystemDeltas, CoreLoadsAndShares)
{
    CoreSampler cores;
    using T = MachineCounters::Ticks;
    EXPECT_TRUE(cores.sample(QList<T>{ { 0, 0, 0, 0 }, { 0, 0, 0, 0 } }).loads.isEmpty());
    // core 0: 30 user + 10 nice + 20 system of 100; core 1: nothing passed
    const auto result = cores.sample(QList<T>{ { 30, 20, 40, 10 }, { 0, 0, 0, 0 } });
    ASSERT_EQ(result.loads.size(), 2);
    EXPECT_DOUBLE_EQ(result.loads[0], 0.6);
    EXPECT_DOUBLE_EQ(result.loads[1], 0.0);
    EXPECT_DOUBLE_EQ(result.user, 0.4);
    EXPECT_DOUBLE_EQ(result.system, 0.2);
    // A processor more: nothing this time, loads again the next.
    EXPECT_TRUE(cores.sample(QList<T>{ { 40, 20, 40, 10 }, { 0, 0, 0, 0 }, { 0, 0, 0, 0 } }).loads.isEmpty());
    EXPECT_EQ(cores.sample(QList<T>{ { 50, 20, 40, 10 }, { 1, 0, 1, 0 }, { 0, 0, 0, 0 } }).loads.size(), 3);
    // A failed read changes nothing.
    EXPECT_TRUE(cores.sample(std::nullopt).loads.isEmpty());
    EXPECT_EQ(cores.sample(QList<T>{ { 60, 20, 40, 10 }, { 1, 0, 1, 0 }, { 0, 0, 0, 0 } }).loads.size(), 3);
}

TEST(SystemDeltas, Rates)
{
    RateSampler rates;
    EXPECT_FALSE(rates.rates({ 1000, 500 }, 1'000'000'000));
    const auto first = rates.rates({ 3000, 400 }, 3'000'000'000); // second counter went down
    ASSERT_TRUE(first);
    EXPECT_DOUBLE_EQ(first->first, 1000);
    EXPECT_DOUBLE_EQ(first->second, 0);
    EXPECT_FALSE(rates.rates({ 4000, 500 }, 3'000'000'000)); // no time passed
    const auto next = rates.rates({ 6000, 1500 }, 4'000'000'000);
    ASSERT_TRUE(next);
    EXPECT_DOUBLE_EQ(next->first, 2000);
    EXPECT_DOUBLE_EQ(next->second, 1000);
}

namespace {

// Processes in memory; one tick is 1 ms, samples 1 s apart, so 10 ticks are 1 %.
class SystemProcesses : public ::testing::Test {
protected:
    ProcessSampler sampler{ ProcessSampler::Source{
        [this] { return listed ? std::optional(table) : std::nullopt; },
        [this](qint32 pid) { return responsible.contains(pid) ? std::optional(responsible.value(pid)) : std::nullopt; },
        1e6 } };
    QList<ProcessTable::Process> table;
    QHash<qint32, qint32> responsible;
    bool listed = true;
};

}

TEST_F(SystemProcesses, GroupsHelpersUnderTheirAppAfterTheThreshold)
{
    table = { { 10, 1000, 1 }, { 11, 1000, 2 }, { 12, 1000, 3 }, { 13, 1000, 4 }, { 20, 1000, 5 }, { 30, 1000, 6 } };
    responsible = { { 11, 10 }, { 12, 10 }, { 13, 10 }, { 20, 0 } };
    EXPECT_TRUE(sampler.sample(0).isEmpty());
    // the app 10 %, its helpers 3 % and 4 % and one at 0.05 %; 20 has no real responsible
    // process (0) and 30 none at all.
    table = { { 10, 1100, 1 }, { 11, 1030, 2 }, { 12, 1040, 3 }, { 13, 1000, 4 }, { 20, 1050, 5 }, { 30, 1200, 6 }, { 40, 5, 7 } };
    auto usage = sampler.sample(1'000'000'000);
    ASSERT_EQ(usage.size(), 3);
    EXPECT_EQ(usage[0].pid, 30);
    EXPECT_NEAR(usage[0].percent, 20, 1e-9);
    EXPECT_EQ(usage[1].pid, 10);
    EXPECT_NEAR(usage[1].percent, 17, 1e-9);
    EXPECT_EQ(usage[2].pid, 20); // not grouped under "0"
    EXPECT_NEAR(usage[2].percent, 5, 1e-9);

    // Two seconds later: 13 used 1 tick (0.05 %, below the threshold even inside its app's
    // group), the app itself 200 ticks (10 %).
    table = { { 10, 1300, 1 }, { 11, 1030, 2 }, { 12, 1040, 3 }, { 13, 1001, 4 }, { 20, 1050, 5 }, { 30, 1200, 6 } };
    usage = sampler.sample(3'000'000'000);
    ASSERT_EQ(usage.size(), 1);
    EXPECT_EQ(usage[0].pid, 10);
    EXPECT_NEAR(usage[0].percent, 10, 1e-9);
}

TEST_F(SystemProcesses, SeveralProcessorsNoTimeAReusedPidAndNoList)
{
    table = { { 5, 0, 100 } };
    sampler.sample(0);
    table = { { 5, 2000, 100 } }; // two processors busy for 1 s
    auto usage = sampler.sample(1'000'000'000);
    ASSERT_EQ(usage.size(), 1);
    EXPECT_NEAR(usage[0].percent, 200, 1e-9);

    table = { { 5, 9000, 100 } };
    EXPECT_TRUE(sampler.sample(1'000'000'000).isEmpty()); // same instant: nothing, times replaced
    table = { { 5, 9100, 100 } };
    EXPECT_NEAR(sampler.sample(2'000'000'000).value(0).percent, 10, 1e-9);

    table = { { 5, 9500, 777 } }; // pid 5 now belongs to a new process
    EXPECT_TRUE(sampler.sample(3'000'000'000).isEmpty());
    table = { { 5, 9600, 777 } };
    EXPECT_NEAR(sampler.sample(4'000'000'000).value(0).percent, 10, 1e-9);

    listed = false;
    EXPECT_TRUE(sampler.sample(5'000'000'000).isEmpty());
    listed = true;
    table = { { 5, 9700, 777 } }; // measured against the last listed sample
    EXPECT_NEAR(sampler.sample(6'000'000'000).value(0).percent, 5, 1e-9);
}

namespace {

class SystemDetailReadings : public ::testing::Test {
protected:
    void SetUp() override
    {
        root.write("proc/stat", statLine("cpu", 0, 0, 0) + statLine("cpu0", 0, 0, 0) + statLine("cpu1", 0, 0, 0));
        root.write("proc/meminfo", "MemTotal: 1000 kB\nMemAvailable: 250 kB\nAnonPages: 300 kB\nSwapTotal: 0 kB\n");
        root.write("proc/loadavg", "1.25 0.80 0.50 2/300 4000\n");
        root.write("proc/uptime", "90061.5 1000.0\n");
        root.mkdir("sys/block/sda");
        root.write("proc/diskstats", "8 0 sda 1 0 0 0 1 0 0 0 0 0 0\n");
        root.process(100, 0, 0, 10, "firefox", "/user.slice/app-firefox-1.scope");
        root.process(101, 0, 0, 11, "Web Content", "/user.slice/app-firefox-1.scope");
        root.write("sys/fs/cgroup/user.slice/app-firefox-1.scope/cgroup.procs", "100\n101\n");
        root.process(200, 0, 0, 12, "make");
    }
    SystemDetailSampling sampling(SystemDetailSampling::RunningApp apps = {})
    {
        return SystemDetailSampling({ MachineCounters(root.path(), {}, [](const QString&) { return std::optional<QString>(); }),
                                      ProcessTable(root.path()), [this] { return nanoseconds; }, std::move(apps), 1e6 });
    }
    void advance()
    {
        nanoseconds += 1'000'000'000;
        root.write("proc/stat", statLine("cpu", 60, 20, 120) + statLine("cpu0", 50, 10, 40) + statLine("cpu1", 10, 10, 80));
        root.write("proc/diskstats", "8 0 sda 1 0 4 0 1 0 8 0 0 0 0\n");
        root.process(100, 50, 50, 10, "firefox", "/user.slice/app-firefox-1.scope"); // 10 %
        root.process(101, 40, 30, 11, "Web Content", "/user.slice/app-firefox-1.scope"); // 7 %
        root.process(200, 200, 0, 12, "make"); // 20 %
    }

    MachineRoot root;
    qint64 nanoseconds = 5'000'000'000;
};

}

TEST_F(SystemDetailReadings, TheFirstSampleRecordsAndTheSecondMeasures)
{
    auto engine = sampling();
    SystemDetail detail = engine.sample({});
    EXPECT_TRUE(detail.coreLoads.isEmpty());
    EXPECT_EQ(detail.cpuUser, 0);
    EXPECT_FALSE(detail.diskRead);
    EXPECT_TRUE(detail.topApps.isEmpty());
    EXPECT_DOUBLE_EQ(detail.loadAverage.value_or(0), 1.25);
    EXPECT_DOUBLE_EQ(detail.uptime, 90061.5);
    EXPECT_EQ(detail.memoryApp, 300 * 1024);
    EXPECT_EQ(detail.swapTotal, 0);

    advance();
    detail = engine.sample(detail);
    ASSERT_EQ(detail.coreLoads.size(), 2);
    EXPECT_DOUBLE_EQ(detail.coreLoads[0], 0.6);
    EXPECT_DOUBLE_EQ(detail.coreLoads[1], 0.2);
    EXPECT_DOUBLE_EQ(detail.cpuUser, 0.3);
    EXPECT_DOUBLE_EQ(detail.cpuSystem, 0.1);
    EXPECT_DOUBLE_EQ(detail.diskRead.value_or(-1), 2048);
    EXPECT_DOUBLE_EQ(detail.diskWrite.value_or(-1), 4096);
    ASSERT_EQ(detail.topApps.size(), 2);
    EXPECT_EQ(detail.topApps[0].id, "pid:200");
    EXPECT_EQ(detail.topApps[0].name, "make");
    EXPECT_FALSE(detail.topApps[0].bundleID);
    EXPECT_NEAR(detail.topApps[0].percent, 20, 1e-9);
    EXPECT_EQ(detail.topApps[1].id, "pid:100");
    EXPECT_EQ(detail.topApps[1].name, "firefox");
    EXPECT_NEAR(detail.topApps[1].percent, 17, 1e-9);

    // A reset forgets the previous readings; the loads and rates stay until measured again.
    engine.reset();
    advance();
    const SystemDetail after = engine.sample(detail);
    EXPECT_EQ(after.coreLoads, detail.coreLoads);
    EXPECT_EQ(after.diskRead, detail.diskRead);
    EXPECT_TRUE(after.topApps.isEmpty());
}

TEST_F(SystemDetailReadings, AppNamesFollowTheProcessNotItsPid)
{
    QHash<qint32, SystemDetailSampling::AppIdentity> apps{ { 100, { "Firefox", QString("org.mozilla.firefox") } } };
    auto engine = sampling([&](qint32 pid) {
        return apps.contains(pid) ? std::optional(apps.value(pid)) : std::nullopt;
    });
    engine.sample({});
    advance();
    SystemDetail detail = engine.sample({});
    EXPECT_EQ(detail.topApps[1].id, "org.mozilla.firefox");
    EXPECT_EQ(detail.topApps[1].name, "Firefox");
    EXPECT_EQ(detail.topApps[1].bundleID, "org.mozilla.firefox");

    // Firefox quits and a new process gets its pid: it is named anew, not "Firefox".
    apps.clear();
    root.remove("proc/101");
    root.process(100, 0, 0, 999, "ssh", "/user.slice/session-2.scope");
    nanoseconds += 1'000'000'000;
    engine.sample({});
    root.process(100, 100, 0, 999, "ssh", "/user.slice/session-2.scope");
    nanoseconds += 1'000'000'000;
    detail = engine.sample({});
    ASSERT_FALSE(detail.topApps.isEmpty());
    EXPECT_EQ(detail.topApps[0].id, "pid:100");
    EXPECT_EQ(detail.topApps[0].name, "ssh");
    EXPECT_FALSE(detail.topApps[0].bundleID);

    // Without a name anywhere: "?".
    EXPECT_EQ(engine.appIdentity(4242).name, "?");
}

TEST_F(SystemDetailReadings, TheSamplerPublishesFromItsWorkerAndStopsCleanly)
{
    SystemDetailSampler sampler(
        { MachineCounters(root.path(), {}, [](const QString&) { return std::optional<QString>(); }), ProcessTable(root.path()),
          [this] { return nanoseconds; }, {}, 1e6 },
        1h, 1h);
    QSignalSpy machine(&sampler, &SystemDetailSampler::machineChanged);
    sampler.start();
    sampler.start();
    EXPECT_TRUE(sampler.isRunning());
    ASSERT_TRUE(QTest::qWaitFor([&] { return sampler.samplesTaken() == 1 && sampler.hasMachine(); }, 10000));
    EXPECT_EQ(machine.count(), 1);
    EXPECT_EQ(sampler.subtitle(), QString("Mac \u00b7 Mac"));
    EXPECT_EQ(sampler.loadText(), "Load 1.25");
    EXPECT_TRUE(sampler.coreLoads().isEmpty());

    sampler.stop();
    EXPECT_FALSE(sampler.isRunning());
    advance();
    sampler.start(); // measures nothing yet: the stop forgot the previous readings
    ASSERT_TRUE(QTest::qWaitFor([&] { return sampler.samplesTaken() == 2; }, 10000));
    EXPECT_TRUE(sampler.detail().topApps.isEmpty());
    EXPECT_EQ(machine.count(), 1); // read once per sampler
}
