/*
 * Drives timelines through stepped or fixed clocks and checks at which instants they tick. A
 * timeline is given a schedule, a time source and perhaps an anchor, shows the latest tick not
 * after now, and keeps one wake-up pending while it runs and its time source is active. Advancing
 * a stepped time delivers the wake-ups that fall due on the way, so those tests need no waiting;
 * the one with a fixed clock waits for a real timer. The last two tests go through the widget
 * store and through a QML binding.
 */
#include "TimeFixtures.h"
#include "WidgetsPanel/Time/PeriodicTimeline.h"
#include "WidgetsPanel/Time/WidgetTime.h"
#include "WidgetsPanel/Store/WidgetStore.h"
#include "WidgetsPanel/Chrome/WidgetsPanelQml.h"

#include "TestSupport/TemporaryHome.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const char* const utc = "UTC";

// Must outlive the timelines made from it, which are given a pointer to its time, so the tests
// declare it first.
struct SteppedTime {
    explicit SteppedTime(Date start) : time(start, QTimeZone("Europe/Berlin"), QLocale("de_DE")) {}

    // A running timeline as a view declares it.
    std::unique_ptr<PeriodicTimeline> timeline(PeriodicTimeline::Schedule schedule)
    {
        auto made = std::make_unique<PeriodicTimeline>();
        // The setters run between classBegin and componentComplete, in the order the QML engine
        // uses, so schedule and time are both set by the time the object is declared complete.
        made->classBegin();
        made->setSchedule(schedule);
        made->setTime(&time);
        made->componentComplete();
        return made;
    }

    SteppedWidgetTime time;
};

}

TEST(DateCardTexts, TheDayAndMonthAreWrittenAsEachLocaleWritesThem)
{
    const Date day = at("Europe/Berlin", 2026, 12, 19, 10, 0);
    const struct {
        const char* locale;
        const char* text;
    } cases[] = { { "en_US", "December 19" }, { "de_DE", "19. Dezember" }, { "fr_FR", "19 décembre" },
                  { "ja_JP", "12月19日" }, { "pl_PL", "19 grudnia" } };
    WidgetViews views;
    for (const auto& c : cases) {
        SteppedWidgetTime time(day, QTimeZone("Europe/Berlin"), QLocale(QString::fromLatin1(c.locale)));
        EXPECT_EQ(views.dayAndMonth(&time, day.secondsSinceReferenceDate), QString::fromUtf8(c.text)) << c.locale;
    }
}

TEST(PeriodicTimelineTick, IsTheLatestTickAtOrBeforeNow)
{
    // The anchor lies off the whole minute, so ticks counted from the clock's own minutes would
    // show up as wrong: 10:01:09.999 still belongs to the tick at 10:00:10.
    const Date anchor = at(utc, 2024, 5, 1, 10, 0, 10);
    struct Case {
        double period;
        Date now;
        Date expected;
    } cases[] = {
        { 60, at(utc, 2024, 5, 1, 10, 0, 10), anchor },
        { 60, at(utc, 2024, 5, 1, 10, 1, 9.999), anchor },
        { 60, at(utc, 2024, 5, 1, 10, 1, 10), at(utc, 2024, 5, 1, 10, 1, 10) },
        { 30, at(utc, 2024, 5, 1, 10, 0, 55), at(utc, 2024, 5, 1, 10, 0, 40) },
        // Before the anchor the schedule runs backwards.
        { 30, at(utc, 2024, 5, 1, 10, 0, 0), at(utc, 2024, 5, 1, 9, 59, 40) },
        { 1, at(utc, 2024, 5, 1, 10, 0, 12.75), at(utc, 2024, 5, 1, 10, 0, 12) },
    };
    // Whole periods since the anchor are rounded down, not toward zero. 10:00:55 is 45 s past it,
    // one period of 30, giving 10:00:40; 10:00:00 is 10 s before it, so minus one period, giving
    // 09:59:40, where rounding toward zero would give a tick later than now.
    for (const Case& c : cases)
        EXPECT_EQ(PeriodicTimeline::tick(anchor, c.period, c.now), c.expected) << c.period << " " << c.now.shortestText().toStdString();
}

TEST(PeriodicTimeline, EveryMinuteTicksOnTheClocksWholeMinutes)
{
    SteppedTime t(at(utc, 2024, 5, 1, 10, 0, 42.5));
    auto minute = t.timeline(PeriodicTimeline::EveryMinute);
    EXPECT_EQ(minute->tickDate(), at(utc, 2024, 5, 1, 10, 0));

    int ticks = 0;
    QObject::connect(minute.get(), &PeriodicTimeline::dateChanged, [&] { ++ticks; });
    // 42.5 + 17.4 is 59.9 s, just short of the minute; the next 0.1 s reaches it.
    t.time.advance(17.4);
    EXPECT_EQ(ticks, 0);
    t.time.advance(0.1);
    EXPECT_EQ(minute->tickDate(), at(utc, 2024, 5, 1, 10, 1));
    // Three minutes in one step: one tick per minute, each at its own instant.
    QList<Date> seen;
    // Reading tickDate inside the handler shows that the date has already moved when the signal is
    // sent.
    QObject::connect(minute.get(), &PeriodicTimeline::dateChanged, [&] { seen.append(minute->tickDate()); });
    t.time.advance(180);
    EXPECT_EQ(seen, (QList<Date>{ at(utc, 2024, 5, 1, 10, 2), at(utc, 2024, 5, 1, 10, 3), at(utc, 2024, 5, 1, 10, 4) }));
}

TEST(PeriodicTimeline, ShorterSchedulesStartWhenTheTimelineStartsOrAtTheirAnchor)
{
    SteppedTime t(at(utc, 2024, 5, 1, 10, 0, 10.3));
    auto halfMinute = t.timeline(PeriodicTimeline::Every30Seconds);
    auto second = t.timeline(PeriodicTimeline::EverySecond);
    EXPECT_EQ(halfMinute->tickDate(), at(utc, 2024, 5, 1, 10, 0, 10.3));
    // No anchor is set, so the start at 10.3 s serves as one and the ticks keep its fraction.
    t.time.advance(30);
    EXPECT_EQ(halfMinute->tickDate(), at(utc, 2024, 5, 1, 10, 0, 40.3));

    // A countdown ending at .5 ticks on the half seconds.
    second->setAnchor(at(utc, 2024, 5, 1, 10, 5, 0.5).toQDateTime());
    // Now is 10:00:41.6; counting back whole seconds from the anchor at 10:05:00.5 gives 41.5. An
    // anchor still to come works like one in the past.
    t.time.advance(1.3);
    EXPECT_EQ(second->tickDate(), at(utc, 2024, 5, 1, 10, 0, 41.5));
}

TEST(PeriodicTimeline, TicksOnlyWhileRunningAndActiveAndCatchesUpWhenStartedAgain)
{
    SteppedTime t(at(utc, 2024, 5, 1, 10, 0, 5));
    auto minute = t.timeline(PeriodicTimeline::EveryMinute);
    EXPECT_EQ(t.time.pendingWakes(), 1);

    t.time.setActive(false);
    EXPECT_EQ(t.time.pendingWakes(), 0);
    // Ten minutes pass without a wake-up, so the date stays at 10:00 until activation, which goes
    // straight to 10:10 for a now of 10:10:05.
    t.time.advance(600);
    EXPECT_EQ(minute->tickDate(), at(utc, 2024, 5, 1, 10, 0));
    t.time.setActive(true);
    EXPECT_EQ(minute->tickDate(), at(utc, 2024, 5, 1, 10, 10));
    EXPECT_EQ(t.time.pendingWakes(), 1);

    minute->setRunning(false);
    EXPECT_EQ(t.time.pendingWakes(), 0);
    minute->setRunning(true);
    EXPECT_EQ(t.time.pendingWakes(), 1);
    // Destroying a timeline has to withdraw its wake-up, or the time source would be left with one
    // for an object that is gone.
    minute.reset();
    EXPECT_EQ(t.time.pendingWakes(), 0);
}

TEST(PeriodicTimeline, NotRunningStillShowsTheTimeItWasMadeAt)
{
    SteppedTime t(at(utc, 2024, 5, 1, 10, 0, 5));
    t.time.setActive(false);
    auto minute = t.timeline(PeriodicTimeline::EveryMinute);
    EXPECT_EQ(minute->tickDate(), at(utc, 2024, 5, 1, 10, 0));
    EXPECT_EQ(t.time.pendingWakes(), 0);
}

TEST(PeriodicTimeline, OnTheWallClockTimerItTicksAtTheMinuteAndFollowsAClockSetBack)
{
    // 50 ms before the minute, so the real timer is due almost at once.
    FixedClock clock(at(utc, 2024, 5, 1, 10, 0, 59.95));
    const FixedSystemCalendar calendar(QTimeZone::utc(), QLocale("en_US"));
    WidgetTime time(clock, calendar);
    // Made in C++ without classBegin, so setTime alone is enough to start it; the schedule is left
    // at its default.
    PeriodicTimeline minute;
    minute.setTime(&time);
    EXPECT_EQ(minute.tickDate(), at(utc, 2024, 5, 1, 10, 0));

    // Woken when the clock says so (the fixed clock stands still, so move it as the timer runs).
    clock.set(at(utc, 2024, 5, 1, 10, 1, 0));
    EXPECT_TRUE(QTest::qWaitFor([&] { return minute.tickDate() == at(utc, 2024, 5, 1, 10, 1); }, 10000));

    // The next wake-up is a minute away; the clock is set back by hours meanwhile: the
    // schedule starts again from the new time instead of waiting for the old minute.
    clock.set(at(utc, 2024, 5, 1, 7, 30, 59.98));
    // Called by name, so renaming the method would still compile. The clock reads 07:30:59.98
    // here, which puts the next minute only 20 ms away.
    QMetaObject::invokeMethod(&minute, "wakeUp"); // what the timer does when it fires
    EXPECT_EQ(minute.tickDate(), at(utc, 2024, 5, 1, 7, 30));
    clock.set(at(utc, 2024, 5, 1, 7, 31, 0));
    EXPECT_TRUE(QTest::qWaitFor([&] { return minute.tickDate() == at(utc, 2024, 5, 1, 7, 31); }, 10000));
}

TEST(WidgetStoreTime, NoTimelineFiresWhileThePanelIsClosed)
{
    TemporaryHome home;
    auto time = std::make_shared<SteppedWidgetTime>(at(utc, 2024, 5, 1, 10, 0), QTimeZone::utc(), QLocale("en_US"));
    WidgetStore store(home.defaults(), WidgetProviders::pending(time));
    PeriodicTimeline minute;
    // Attached through the store but counted on the stepped time above, so the test also relies on
    // the store handing out that same time source.
    minute.setTime(store.time());
    EXPECT_EQ(time->pendingWakes(), 0);
    store.panelWillAppear();
    EXPECT_EQ(time->pendingWakes(), 1);
    store.panelDidHide();
    EXPECT_EQ(time->pendingWakes(), 0);
}

TEST(TimelineView, QmlTimelineRedrawsABindingAtEachTick)
{
    WidgetsPanelQml::registerTypes();
    QQmlEngine engine;
    SteppedWidgetTime time(at(utc, 2024, 5, 1, 10, 0, 30), QTimeZone::utc(), QLocale("en_US"));
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import Kestovan.WidgetsPanel
        Item {
            id: root
            property QtObject time
            property alias ticks: timeline.instant
            Timeline { id: timeline; time: root.time; schedule: Timeline.EveryMinute }
        })",
                      QUrl());
    // Passing time at creation sets it before the component completes, so the first tick is there
    // to be read at once.
    std::unique_ptr<QObject> view(component.createWithInitialProperties({ { "time", QVariant::fromValue<QObject*>(&time) } }));
    ASSERT_TRUE(view) << component.errorString().toStdString();
    EXPECT_EQ(view->property("ticks").toDouble(), at(utc, 2024, 5, 1, 10, 0).secondsSinceReferenceDate);
    time.advance(30);
    EXPECT_EQ(view->property("ticks").toDouble(), at(utc, 2024, 5, 1, 10, 1).secondsSinceReferenceDate);
}
