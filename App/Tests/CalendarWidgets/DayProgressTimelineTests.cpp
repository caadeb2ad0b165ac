#include "TimeFixtures.h"
#include "TestSupport/TemporaryHome.h"
#include "WidgetsPanel/Time/SystemCalendar.h"
#include "WidgetsPanel/DayProgress/DayProgressPanelModel.h"
#include "WidgetsPanel/DayProgress/DayProgressTimeline.h"

#include <gtest/gtest.h>

namespace {

const char* const timelineZone = "Europe/Berlin";

Date wallTime(int hour, int minute)
{
    return at(timelineZone, 2024, 5, 15, hour, minute);
}

UpcomingEvent timedEvent(Date start, Date end)
{
    UpcomingEvent event;
    event.id = QStringLiteral("e");
    event.start = start;
    event.end = end;
    return event;
}

}

TEST(DayProgressTimeline, FreeTimeBetweenEventsAndItsMessage)
{
    struct Case {
        int nowHour, nowMinute;
        int nextHour, nextMinute; // the next event starts then and lasts an hour
        std::optional<double> gap;
        const char* message;
        const char* symbol;
    } cases[] = {
        { 10, 30, 11, 0, std::nullopt, "", "" },                       // back to back
        { 10, 30, 11, 20, 1200.0, "Quick 20m breather.", "sparkles" }, // from the end of this one
        { 11, 10, 11, 20, std::nullopt, "", "" },                      // from now: 600 s are too few
        { 10, 30, 12, 30, 5400.0, "You've got 1h 30m 'til kickoff.", "sparkles" },
        { 10, 30, 13, 0, 7200.0, "Long stretch\u20142h 00m of potential!", "zzz" },
        { 10, 30, 10, 45, std::nullopt, "", "" },                      // overlaps this one
        { 11, 30, 11, 20, std::nullopt, "", "" },                      // already begun
    };
    const UpcomingEvent event = timedEvent(wallTime(10, 0), wallTime(11, 0));
    for (const Case& c : cases) {
        const Date nextStart = wallTime(c.nextHour, c.nextMinute);
        const std::optional<UpcomingEvent> next = timedEvent(nextStart, nextStart.addingSeconds(3600));
        const std::optional<double> gap = DayProgressTimeline::gap(event, next, wallTime(c.nowHour, c.nowMinute));
        SCOPED_TRACE(testing::Message() << c.nowHour << ":" << c.nowMinute << " next " << c.nextHour << ":" << c.nextMinute);
        EXPECT_EQ(gap, c.gap);
        EXPECT_EQ(gap ? DayProgressTimeline::gapMessage(*gap) : QString(), QString::fromUtf8(c.message));
        EXPECT_EQ(gap ? DayProgressTimeline::gapSymbol(*gap) : QString(), QString::fromUtf8(c.symbol));
    }
    EXPECT_EQ(DayProgressTimeline::gap(event, std::nullopt, wallTime(10, 30)), std::nullopt) << "the last event";
    EXPECT_EQ(DayProgressTimeline::gapMessage(899.9), "");
}

TEST(DayProgressTimeline, LabelsHeightsAndProgressByLength)
{
    const FixedSystemCalendar calendar(QTimeZone(timelineZone), QLocale("en_US"));
    struct Case {
        int minutes;
        const char* label;
        double pill;
        double spacer;
    } cases[] = {
        { 0, "10:00 AM – 10:00 AM", 50, 22 },
        { 30, "10:00 AM – 10:30 AM (30m)", 50, 22 },
        { 45, "10:00 AM – 10:45 AM (45m)", 54, 26 },
        { 60, "10:00 AM – 11:00 AM (1h)", 72, 44 },
        { 90, "10:00 AM – 11:30 AM (1h 30m)", 108, 80 },
        { 120, "10:00 AM – 12:00 PM (2h)", 110, 82 },
    };
    for (const Case& c : cases) {
        const UpcomingEvent event = timedEvent(wallTime(10, 0), wallTime(10, 0).addingSeconds(c.minutes * 60.0));
        SCOPED_TRACE(c.minutes);
        EXPECT_EQ(DayProgressTimeline::rangeLabel(event, calendar), QString::fromUtf8(c.label));
        EXPECT_NEAR(DayProgressTimeline::pillHeight(event), c.pill, 1e-9);
        EXPECT_NEAR(DayProgressTimeline::timeSpacerHeight(event), c.spacer, 1e-9);
    }

    const Date start = wallTime(10, 0);
    const Date end = wallTime(11, 0);
    EXPECT_EQ(DayProgressTimeline::progress(start, end, start.addingSeconds(-1)), 0);
    EXPECT_EQ(DayProgressTimeline::progress(start, end, start), 0);
    EXPECT_DOUBLE_EQ(DayProgressTimeline::progress(start, end, wallTime(10, 15)), 0.25);
    EXPECT_EQ(DayProgressTimeline::progress(start, end, end), 1);
    // Without length: empty before its start, full from it on.
    EXPECT_EQ(DayProgressTimeline::progress(start, start, start.addingSeconds(-1)), 0);
    EXPECT_EQ(DayProgressTimeline::progress(start, start, start), 1);
}

TEST(DayProgressWorkingHours, PickedTimesKeepTheDayAtLeastAQuarterOfAnHour)
{
    TemporaryHome home;
    DayProgressPanelModel model;
    UserDefaults& defaults = home.defaults();
    using Hours = std::pair<qint64, qint64>;
    const auto stored = [&] {
        return Hours{ defaults.integerValue("widgetsPanel.dayProgress.startMinutes").value_or(-1),
                          defaults.integerValue("widgetsPanel.dayProgress.endMinutes").value_or(-1) };
    };

    defaults.setValue("widgetsPanel.dayProgress.endMinutes", 1080);
    model.pickStart(1070); // 17:50 with the end at 18:00 moves the end to 18:05
    EXPECT_EQ(stored(), Hours(1070, 1085));
    model.pickStart(1430); // later than 23:44 is stored as 23:44
    EXPECT_EQ(stored(), Hours(1424, 1439));
    model.pickStart(480);
    EXPECT_EQ(stored(), Hours(480, 1439)) << "an earlier start leaves the end";
    model.pickEnd(490);
    EXPECT_EQ(stored(), Hours(480, 495));
    model.pickEnd(1020);
    EXPECT_EQ(stored(), Hours(480, 1020));

    struct Typed {
        const char* text;
        int minutes;
    } typed[] = { { "17:50", 1070 }, { " 9:05 ", 545 }, { "5:50 PM", 1070 }, { "12:00 AM", 0 },
                  { "24:00", -1 },    { "9:75", -1 },   { "soon", -1 },      { "", -1 } };
    for (const Typed& t : typed)
        EXPECT_EQ(model.minutesOf(QString::fromUtf8(t.text)), t.minutes) << t.text;
}
