#include "PomodoroFixture.h"
#include "ScriptedFocusCalendar.h"

#include "WidgetsPanel/Pomodoro/Data/FocusTargetList.h"

namespace {

class FocusTargetFixture : public PomodoroFixture {
protected:
    FocusCalendarEvent event(const QString& id, Date start, Date end, bool allDay = false)
    {
        return { id, "Event " + id, start, end, allDay, QColor("#FF9500") };
    }
    QStringList targetIds(Date now)
    {
        QStringList result;
        for (const PomodoroFocusTarget& target : FocusTargetList::targets(calendar, now, QLocale(QLocale::English, QLocale::UnitedStates)))
            result.append(target.id);
        return result;
    }
    ScriptedFocusCalendar calendar;
};

}

TEST_F(FocusTargetFixture, TargetsAreTodaysEventsThatHaveNotEnded)
{
    calendar.accessState = FocusCalendarAccess::granted;
    calendar.dayEvents = { event("allday", at(0, 0), at(0, 0, 0, 11), true), event("nine", at(9, 0), at(10, 0)),
                           event("ten", at(10, 0), at(10, 45)) };
    EXPECT_EQ(targetIds(at(9, 59)), QStringList({ "allday", "nine", "ten" }));
    EXPECT_EQ(targetIds(at(10, 0)), QStringList({ "allday", "ten" })) << "an event that ends now is dropped";
    EXPECT_EQ(targetIds(at(23, 59)), QStringList({ "allday" })) << "an all-day event stays all day";

    const auto targets = FocusTargetList::targets(calendar, at(9, 30), QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(targets[0].subtitle, "All day");
    EXPECT_EQ(targets[1].subtitle, "9:00 AM – 10:00 AM");
    EXPECT_EQ(targets[1].title, "Event nine");
    EXPECT_EQ(targets[1].color, QColor("#FF9500"));

    // Twenty still to come: the first sixteen in the calendar's order.
    calendar.dayEvents.clear();
    for (int i = 0; i < 20; ++i)
        calendar.dayEvents.append(event(QString::number(i), at(11, i), at(12, i), i < 2));
    const QStringList ids = targetIds(at(10, 0));
    ASSERT_EQ(ids.size(), 16);
    EXPECT_EQ(ids.first(), "0");
    EXPECT_EQ(ids.last(), "15");
}

TEST_F(FocusTargetFixture, EventTimesNeverShowSeconds)
{
    // Qt's C locale writes seconds in its short time format; a widget shows minutes only.
    calendar.accessState = FocusCalendarAccess::granted;
    calendar.dayEvents = { event("a", at(13, 5), at(14, 30)) };
    struct Case {
        QLocale locale;
        QString subtitle;
    };
    const QList<Case> cases = {
        { QLocale::c(), "13:05 – 14:30" },
        { QLocale(QLocale::German, QLocale::Germany), "13:05 – 14:30" },
        { QLocale(QLocale::English, QLocale::UnitedStates), "1:05 PM – 2:30 PM" },
    };
    for (const Case& c : cases) {
        const auto targets = FocusTargetList::targets(calendar, at(9, 0), c.locale);
        ASSERT_EQ(targets.size(), 1);
        EXPECT_EQ(targets[0].subtitle, c.subtitle) << c.locale.name().toStdString();
    }
}

TEST_F(FocusTargetFixture, ContentFollowsTheCalendarAccess)
{
    FocusTargetList list;
    list.setTimer(&timer());
    EXPECT_EQ(list.content(), "prompt") << "without a calendar that gives events";
    list.setCalendar(&calendar);
    struct Case {
        FocusCalendarAccess access;
        bool notDetermined;
        bool hasEvents;
        QString content;
    };
    const QList<Case> cases = {
        { FocusCalendarAccess::unknown, true, false, "prompt" },
        { FocusCalendarAccess::unknown, false, false, "waiting" },
        { FocusCalendarAccess::granted, false, false, "empty" },
        { FocusCalendarAccess::granted, false, true, "list" },
        { FocusCalendarAccess::denied, false, true, "denied" },
    };
    for (const Case& c : cases) {
        calendar.accessState = c.access;
        calendar.notDetermined = c.notDetermined;
        calendar.dayEvents = c.hasEvents ? QList<FocusCalendarEvent>{ event("a", at(9, 30), at(10, 30)) } : QList<FocusCalendarEvent>{};
        EXPECT_EQ(list.content(), c.content);
    }
    list.openPrivacySettings();
    EXPECT_EQ(calendar.privacyRequests, 1);
}

TEST_F(FocusTargetFixture, SelectingAndClearingTheTarget)
{
    calendar.accessState = FocusCalendarAccess::granted;
    calendar.dayEvents = { event("a", at(9, 30), at(10, 30)), event("b", at(11, 0), at(12, 0)) };
    FocusTargetList list;
    list.setTimer(&timer());
    list.setCalendar(&calendar);
    list.tap("a");
    ASSERT_TRUE(timer().focusTarget());
    EXPECT_EQ(timer().focusTarget()->id, "a");
    EXPECT_EQ(timer().focusTarget()->title, "Event a");
    list.tap("a");
    EXPECT_EQ(timer().focusTarget()->id, "a") << "a tap never clears";
    EXPECT_TRUE(list.rows()[0].toMap()["isSelected"].toBool());
    list.setSelected("b", true);
    EXPECT_EQ(timer().focusTarget()->id, "b");
    EXPECT_FALSE(list.rows()[0].toMap()["isSelected"].toBool());
    list.setSelected("b", false);
    EXPECT_FALSE(timer().focusTarget());

    // The chosen target stays when its event leaves the list.
    list.tap("a");
    clock.set(at(10, 30));
    EXPECT_EQ(list.rows().size(), 1);
    EXPECT_EQ(timer().focusTarget()->id, "a");
}
