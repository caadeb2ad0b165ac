#include "PomodoroFixture.h"

#include <QDir>
#include <QSignalSpy>

#include <cmath>

using Kind = ScriptedScheduler::Pending::Kind;

TEST_F(PomodoroFixture, FreshDefaults)
{
    PomodoroEngine& t = timer();
    EXPECT_EQ(t.session(), PomodoroSession::work);
    EXPECT_FALSE(t.customCategoryId());
    EXPECT_EQ(t.duration(PomodoroSession::work), 1500);
    EXPECT_EQ(t.duration(PomodoroSession::shortBreak), 300);
    EXPECT_EQ(t.duration(PomodoroSession::longBreak), 900);
    EXPECT_EQ(t.duration(PomodoroSession::quick), 300);
    EXPECT_EQ(t.sessionsToday(), 0);
    EXPECT_EQ(t.remaining(clock.now()), 1500);
    EXPECT_EQ(PomodoroEngine::format(t.remaining(clock.now())), "25:00");
    EXPECT_EQ(t.statusText(), "Ready to focus");
    EXPECT_EQ(ids(t.listOrder()), QStringList({ "builtin:work", "builtin:shortBreak", "builtin:longBreak", "builtin:quick" }));
    EXPECT_TRUE(scheduler.pending().isEmpty()) << "idle, nothing is scheduled";
    EXPECT_TRUE(home.defaults().value(PomodoroEngine::listOrderKey).isNull()) << "nothing written until a change";
}

TEST_F(PomodoroFixture, StoredDurationsAndWrongTypes)
{
    struct Case {
        QVariant stored;
        double expected;
    };
    const QList<Case> cases = { { 30.0, 30 }, { 0.0, 1500 }, { -5.0, 1500 }, { QString("30"), 1500 }, { true, 1500 } };
    for (const Case& c : cases) {
        home.defaults().setValue(PomodoroEngine::durationKey(PomodoroSession::work), c.stored);
        EXPECT_EQ(relaunch().duration(PomodoroSession::work), c.expected) << c.stored.toString().toStdString();
    }
    // 30 s is used as stored until the user sets a duration, which is then at least 60 s.
    home.defaults().setValue(PomodoroEngine::durationKey(PomodoroSession::work), 30.0);
    relaunch().setDuration(30);
    EXPECT_EQ(timer().duration(PomodoroSession::work), 60);
    EXPECT_EQ(home.defaults().doubleValue(PomodoroEngine::durationKey(PomodoroSession::work)), 60);

    // A count that is no number and a day that is no date read as nothing; nothing crashes.
    home.defaults().setValue(PomodoroEngine::completedCountKey, QString("three"));
    home.defaults().setValue(PomodoroEngine::completedDayKey, QString("2026-03-10"));
    home.defaults().setValue(PomodoroEngine::listOrderKey, 12);
    home.defaults().setValue(PomodoroEngine::hiddenItemsKey, QString("builtin:work"));
    home.defaults().setValue(PomodoroEngine::customCategoriesKey, QVariantList{ 1, 2 });
    PomodoroEngine& t = relaunch();
    EXPECT_EQ(t.sessionsToday(), 0);
    EXPECT_EQ(t.listOrder().size(), 4);
    EXPECT_TRUE(t.hiddenItemIDs().isEmpty());
    EXPECT_TRUE(t.customCategories().isEmpty());
    t.skip();
    EXPECT_EQ(t.sessionsToday(), 1);
}

TEST_F(PomodoroFixture, SetDurationClampsAndRounds)
{
    struct Case {
        const char* timer;
        double seconds;
        double expected;
    };
    const QList<Case> cases = { { "work", 45, 60 },   { "work", 10000, 7200 }, { "work", 90, 120 },
                                { "work", 89, 60 },   { "quick", 90, 90 },     { "quick", 45, 60 },
                                { "custom", 150, 180 } };
    for (const Case& c : cases) {
        PomodoroEngine& t = relaunch();
        if (QLatin1String(c.timer) == QLatin1String("custom"))
            t.addCustom(customTimer("Reading", 45));
        else
            t.select(*PomodoroSessions::fromRawValue(c.timer));
        t.setDuration(c.seconds);
        EXPECT_EQ(t.fullDuration(), c.expected) << c.timer << " " << c.seconds;
        if (t.activeCustom()) {
            EXPECT_EQ(t.activeCustom()->durationMinutes, 3);
            EXPECT_EQ(relaunch().customCategories().value(0).durationMinutes, 3) << "stored";
        } else {
            EXPECT_EQ(home.defaults().doubleValue(PomodoroEngine::durationKey(t.session())), c.expected);
        }
    }
}

TEST_F(PomodoroFixture, PauseAndResumeKeepTheRemainder)
{
    PomodoroEngine& t = timer();
    t.start();
    ASSERT_TRUE(t.isRunning());
    EXPECT_EQ(t.endDate(), at(9, 25));
    EXPECT_EQ(t.statusText(), "Running");
    advance(600);
    t.pause();
    EXPECT_TRUE(t.isPaused());
    EXPECT_FALSE(t.hasCompletionScheduled());
    EXPECT_TRUE(scheduler.pending().isEmpty());
    EXPECT_EQ(t.statusText(), "Paused");
    advance(3600);
    EXPECT_EQ(t.remaining(clock.now()), 900);
    EXPECT_DOUBLE_EQ(t.progress(clock.now()), 0.4);
    t.start();
    EXPECT_EQ(t.endDate(), clock.now().addingSeconds(900));
    EXPECT_DOUBLE_EQ(t.progress(clock.now()), 0.4);
    advance(450);
    EXPECT_DOUBLE_EQ(t.progress(clock.now()), 0.7);

    // A new length while paused discards the remainder.
    t.pause();
    t.setDuration(1200);
    EXPECT_FALSE(t.isPaused());
    EXPECT_EQ(t.remaining(clock.now()), 1200);
    // While running the end date stays; progress already measures against the new length.
    t.start();
    const auto end = t.endDate();
    t.setDuration(2400);
    EXPECT_EQ(t.endDate(), end);
    EXPECT_DOUBLE_EQ(t.progress(clock.now()), 0.5);
}

TEST_F(PomodoroFixture, CompletionFollowsTheWallClockToTheEndDate)
{
    PomodoroEngine& t = timer();
    t.start();
    ASSERT_EQ(scheduler.pending().size(), 1);
    EXPECT_EQ(scheduler.pending()[0].kind, Kind::at);
    EXPECT_EQ(scheduler.pending()[0].date, at(9, 25));

    // The clock is set back an hour: the countdown shows more, and the session still ends
    // when the clock reads the end date, not 25 minutes after the start.
    clock.set(at(8, 10));
    EXPECT_EQ(t.remaining(clock.now()), 4500);
    advance(1500);
    EXPECT_EQ(fireDue(), 0);
    EXPECT_TRUE(t.isRunning());
    // Set forward past the end (or waking after it): the session ends at once with 00:00.
    clock.set(at(9, 40));
    EXPECT_EQ(PomodoroEngine::format(t.remaining(clock.now())), "00:00");
    EXPECT_EQ(fireDue(), 1);
    EXPECT_TRUE(t.isAwaitingNext());
    EXPECT_EQ(chimes, 1);
    EXPECT_EQ(t.sessionsToday(), 1);
    EXPECT_EQ(t.nextSession(), PomodoroSession::shortBreak);
    EXPECT_EQ(t.progress(clock.now()), 1);
}

TEST_F(PomodoroFixture, PreferredBreakPerHiddenSetAndTheFourthSession)
{
    struct Case {
        QStringList hidden;
        int finishedBefore;
        PomodoroSession expected;
    };
    const QList<Case> cases = {
        { {}, 0, PomodoroSession::shortBreak },
        { {}, 2, PomodoroSession::shortBreak },
        { {}, 3, PomodoroSession::longBreak },
        { {}, 7, PomodoroSession::longBreak },
        { { "builtin:longBreak" }, 3, PomodoroSession::shortBreak },
        { { "builtin:shortBreak" }, 0, PomodoroSession::longBreak },
        { { "builtin:shortBreak", "builtin:longBreak" }, 3, PomodoroSession::longBreak },
        { { "builtin:shortBreak", "builtin:longBreak" }, 1, PomodoroSession::shortBreak },
    };
    for (const Case& c : cases) {
        storeCount(c.finishedBefore, at(8, 0));
        home.defaults().setValue(PomodoroEngine::hiddenItemsKey, c.hidden);
        PomodoroEngine& t = relaunch();
        t.start();
        advance(1500);
        fireDue();
        EXPECT_EQ(t.sessionsToday(), c.finishedBefore + 1);
        EXPECT_EQ(t.nextSession(), c.expected) << c.hidden.join(',').toStdString() << " " << c.finishedBefore;
    }
}

TEST_F(PomodoroFixture, NextSessionAfterABreak)
{
    const PomodoroCustomCategory reading = customTimer("Reading", 45);
    struct Case {
        QString order;
        QStringList hidden;
        PomodoroSession expected;
    };
    const QString quickFirst = R"([{"kind":"builtin","session":"quick"},{"kind":"builtin","session":"shortBreak"},)"
                               R"({"kind":"builtin","session":"longBreak"},{"kind":"builtin","session":"work"}])";
    const QList<Case> cases = {
        { {}, {}, PomodoroSession::work },
        { quickFirst, { "builtin:work" }, PomodoroSession::quick },
        { {}, { "builtin:work" }, PomodoroSession::shortBreak },
        { {}, { "builtin:work", "builtin:shortBreak", "builtin:longBreak", "builtin:quick" }, PomodoroSession::work },
    };
    home.defaults().setValue(PomodoroEngine::customCategoriesKey,
                             QString::fromUtf8(PomodoroTimerList::encodeCategories({ reading })));
    for (const Case& c : cases) {
        home.defaults().setValue(PomodoroEngine::listOrderKey, c.order.isEmpty() ? QVariant() : QVariant(c.order));
        home.defaults().setValue(PomodoroEngine::hiddenItemsKey, c.hidden);
        PomodoroEngine& t = relaunch();
        t.select(PomodoroSession::shortBreak);
        t.skip();
        EXPECT_EQ(t.sessionsToday(), 0) << "breaks are never counted";
        EXPECT_EQ(t.nextSession(), c.expected) << c.hidden.join(',').toStdString();
    }
    EXPECT_EQ(chimes, cases.size());
}

TEST_F(PomodoroFixture, AFinishJustAfterMidnightStartsTheDayAtOne)
{
    storeCount(3, at(23, 0, 0, 9));
    clock.set(at(0, 0, 30));
    PomodoroEngine& t = timer();
    EXPECT_EQ(t.sessionsToday(), 0);
    t.skip();
    EXPECT_EQ(t.sessionsToday(), 1);
    EXPECT_EQ(home.defaults().integerValue(PomodoroEngine::completedCountKey), 1);
    EXPECT_EQ(home.defaults().doubleValue(PomodoroEngine::completedDayKey), at(0, 0, 30).secondsSinceReferenceDate);
    EXPECT_EQ(t.nextSession(), PomodoroSession::shortBreak);
    // The same day read the next morning still counts; the day after it no longer does.
    clock.set(at(8, 0));
    EXPECT_EQ(relaunch().sessionsToday(), 1);
    clock.set(at(8, 0, 0, 11));
    EXPECT_EQ(timer().sessionsToday(), 0);
}

TEST_F(PomodoroFixture, SkipDismissRepeatAndStartWhileAwaiting)
{
    PomodoroEngine& t = timer();
    t.skip();
    EXPECT_EQ(chimes, 1);
    EXPECT_EQ(t.sessionsToday(), 1);
    EXPECT_EQ(t.completionHeadline(), "Work complete!");
    EXPECT_EQ(t.completionSubheadline(), "Time for a short break");
    EXPECT_EQ(t.nextSessionButtonTitle(), "Start Short Break");
    EXPECT_EQ(t.session(), PomodoroSession::work) << "the card still describes the timer that ended";

    t.repeatSession();
    EXPECT_TRUE(t.isRunning());
    EXPECT_EQ(t.remaining(clock.now()), 1500);
    EXPECT_FALSE(t.nextSession());

    t.skip();
    t.start();
    EXPECT_TRUE(t.isRunning());
    EXPECT_FALSE(t.isAwaitingNext());
    EXPECT_FALSE(t.nextSession());
    EXPECT_EQ(t.session(), PomodoroSession::work);

    t.skip();
    t.dismissCompletion();
    EXPECT_EQ(t.session(), PomodoroSession::shortBreak);
    EXPECT_FALSE(t.isRunning());
    EXPECT_FALSE(t.isAwaitingNext());
    EXPECT_EQ(t.statusText(), "Ready for a break");

    // With no next session, dismissing only leaves the completion state.
    EXPECT_EQ(t.nextSessionButtonTitle(), "Start Short Break");
}

TEST_F(PomodoroFixture, CompletionTextsAfterTheFourthSession)
{
    storeCount(3, at(8, 0));
    PomodoroEngine& t = timer();
    t.skip();
    EXPECT_EQ(t.completionSubheadline(), "Time for a long break");
    EXPECT_EQ(t.nextSessionButtonTitle(), "Start Long Break");
    t.dismissCompletion();
    t.skip();
    EXPECT_EQ(t.completionHeadline(), "Long Break complete!");
    EXPECT_EQ(t.completionSubheadline(), "Ready to focus again?");
}

TEST_F(PomodoroFixture, SelectingStopsTheRunAndItsCompletionNeverFires)
{
    PomodoroEngine& t = timer();
    t.start();
    t.select(PomodoroSession::quick);
    EXPECT_FALSE(t.isRunning());
    EXPECT_TRUE(scheduler.pending().isEmpty());
    advance(3600);
    EXPECT_EQ(fireDue(), 0);
    EXPECT_FALSE(t.isAwaitingNext());
    EXPECT_EQ(chimes, 0);

    // An engine that goes while running leaves nothing scheduled.
    t.start();
    EXPECT_EQ(scheduler.pending().size(), 1);
    relaunch();
    EXPECT_TRUE(scheduler.pending().isEmpty());
    EXPECT_EQ(timer().session(), PomodoroSession::work) << "nothing of a run is kept";
}

TEST_F(PomodoroFixture, FocusTargetStatus)
{
    PomodoroEngine& t = timer();
    QSignalSpy spy(&t, &PomodoroEngine::focusTargetChanged);
    const PomodoroFocusTarget target{ "e1@1773133200.0", "Design review", "10:00 – 11:00", Qt::red };
    t.setFocusTarget(target);
    t.setFocusTarget(target);
    EXPECT_EQ(spy.count(), 1) << "an equal value notifies nobody";
    EXPECT_EQ(t.statusText(), "Ready to focus");
    t.start();
    EXPECT_EQ(t.statusText(), "Design review");
    t.pause();
    EXPECT_EQ(t.statusText(), "Design review");
    t.reset();
    EXPECT_EQ(t.statusText(), "Ready to focus");
    EXPECT_EQ(t.focusTarget(), target) << "reset keeps the target";
}

TEST_F(PomodoroFixture, FormatAndShortDuration)
{
    const QList<std::pair<double, QString>> formats = {
        { 1500, "25:00" }, { 65, "01:05" }, { 7200, "120:00" }, { -3, "00:00" }, { 59.5, "01:00" }, { 59.4, "00:59" },
        // Out of any integer's range (a damaged stored length): bounded, never wrapped.
        { 1e308, "16666666666666:40" }, { std::nan(""), "00:00" },
    };
    for (const auto& [seconds, text] : formats)
        EXPECT_EQ(PomodoroEngine::format(seconds), text) << seconds;
    const QList<std::pair<double, QString>> shorts = {
        { 1500, "25m" }, { 60, "1m" }, { 90, "1m 30s" }, { 29.6, "0m 30s" }, { 2700, "45m" }, { 0, "0m" },
        { 1e308, "16666666666666m 40s" },
    };
    for (const auto& [seconds, text] : shorts)
        EXPECT_EQ(PomodoroEngine::shortDuration(seconds), text) << seconds;
}

TEST_F(PomodoroFixture, CycleWalksTheVisibleBuiltInSessions)
{
    const PomodoroCustomCategory reading = customTimer("Reading", 45);
    struct Case {
        QStringList hidden;
        std::optional<PomodoroSession> from; // none: the custom timer
        int step;
        PomodoroSession expected;
    };
    const QList<Case> cases = {
        { {}, PomodoroSession::work, 1, PomodoroSession::shortBreak },
        { {}, PomodoroSession::work, -1, PomodoroSession::quick },
        { {}, PomodoroSession::quick, 1, PomodoroSession::work },
        { {}, std::nullopt, 1, PomodoroSession::work },
        { {}, std::nullopt, -1, PomodoroSession::quick },
        { { "builtin:work" }, PomodoroSession::work, 1, PomodoroSession::shortBreak },
        { { "builtin:work" }, PomodoroSession::work, -1, PomodoroSession::quick },
        { { "builtin:work", "builtin:shortBreak", "builtin:longBreak" }, PomodoroSession::quick, 1, PomodoroSession::quick },
    };
    for (const Case& c : cases) {
        home.defaults().setValue(PomodoroEngine::customCategoriesKey,
                                 QString::fromUtf8(PomodoroTimerList::encodeCategories({ reading })));
        home.defaults().setValue(PomodoroEngine::hiddenItemsKey, c.hidden);
        PomodoroEngine& t = relaunch();
        if (c.from)
            t.setSession(*c.from);
        else
            t.selectCustom(reading.id);
        t.start();
        t.cycle(c.step);
        EXPECT_EQ(t.session(), c.expected) << c.hidden.join(',').toStdString() << " step " << c.step;
        EXPECT_FALSE(t.customCategoryId());
        EXPECT_FALSE(t.isRunning()) << "switching stops the run";
    }
    // Every built-in hidden: the arrows do nothing.
    home.defaults().setValue(PomodoroEngine::hiddenItemsKey,
                             QStringList({ "builtin:work", "builtin:shortBreak", "builtin:longBreak", "builtin:quick" }));
    PomodoroEngine& t = relaunch();
    t.selectCustom(reading.id);
    t.start();
    t.cycle(1);
    EXPECT_EQ(t.customCategoryId(), reading.id);
    EXPECT_TRUE(t.isRunning());
}

TEST_F(PomodoroFixture, StoredLengthsBeyondTheEditorsLimitsAreKeptToThem)
{
    struct Case {
        const char* name;
        double storedSeconds;
        int storedCustomMinutes;
        QString ring;        // the work session's ring text
        int customMinutes;   // the custom timer's length as read
    };
    const QList<Case> cases = {
        { "in range", 1500, 45, "25:00", 45 },
        { "huge", 1e308, 2147483647, "120:00", 120 },
        { "just beyond", 7200.5, 121, "120:00", 120 },
        { "negative custom", 600, -40, "10:00", 1 },
        { "tiny", 1e-300, 0, "00:00", 1 },
    };
    for (const Case& c : cases) {
        home.defaults().setValue(PomodoroEngine::durationKey(PomodoroSession::work), c.storedSeconds);
        PomodoroCustomCategory custom = customTimer("Read", 30);
        const QString json = QString::fromUtf8(PomodoroTimerList::encodeCategories({ custom }))
                                 .replace("\"durationMinutes\":30", QString("\"durationMinutes\":%1").arg(c.storedCustomMinutes));
        home.defaults().setValue(PomodoroEngine::customCategoriesKey, json);
        PomodoroEngine& t = relaunch();
        t.select(PomodoroSession::work);
        EXPECT_EQ(PomodoroEngine::format(t.remaining(clock.now())), c.ring) << c.name;
        ASSERT_EQ(t.customCategories().size(), 1) << c.name;
        EXPECT_EQ(t.customCategories().first().durationMinutes, c.customMinutes) << c.name;
        t.selectCustom(custom.id);
        EXPECT_LE(t.fullDuration(), 7200) << c.name;
        EXPECT_EQ(home.defaults().doubleValue(PomodoroEngine::durationKey(PomodoroSession::work)), c.storedSeconds)
            << c.name << ": the stored value is left until the user sets a length";
    }
}
