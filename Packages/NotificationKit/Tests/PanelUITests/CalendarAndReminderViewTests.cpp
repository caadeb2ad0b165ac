// The calendar and reminder views over real card models: the texts they show, and clicks
// on the real QML (answers, Complete and Undo, the snooze list and the custom picker).

#include "ManualDelays.h"
#include "QmlSnippetView.h"

#include "CalendarKit/CalendarService.h"
#include "CalendarStore/IcsCalendarStore.h"
#include "CalendarStore/ScriptedCalendarStore.h"
#include "Clock/Clock.h"
#include "PanelUI/Calendar/CalendarServiceCardModel.h"
#include "PanelUI/Calendar/EventDetailsText.h"
#include "PanelUI/Components/Card/CardDetailModels.h"
#include "PanelUI/Components/List/ItemValues.h"
#include "PanelUI/Reminders/ReminderCardState.h"
#include "PanelUI/Reminders/ReminderDateText.h"
#include "PanelUI/Reminders/RemindersServiceCardModel.h"
#include "PanelUI/Reminders/SnoozeDatePicker.h"
#include "RemindersKit/RemindersService.h"
#include "TestSupport/LoggedLines.h"
#include "TestSupport/PlantedLinks.h"
#include "TestSupport/QuickItems.h"
#include "TestSupport/TemporaryHome.h"
#include "TestSupport/Waiting.h"
#include "Workspace/Workspace.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QScopeGuard>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <functional>
#include <iostream>
#include <vector>

namespace {

// A named zone keeps the text tests independent of the machine, and it has a clock change in the
// month they use.
const QTimeZone berlin("Europe/Berlin");
// Gives the 12-hour times and English day names that the expected texts are written in.
const QLocale usEnglish(QLocale::English, QLocale::UnitedStates);

// The year is fixed at 2026, so callers give just month, day and time.
Date inBerlin(int month, int day, int hour, int minute)
{
    return Date::fromQDateTime(QDateTime(QDate(2026, month, day), QTime(hour, minute), berlin));
}

// Monday 16 March 2026, 09:00 where the views run.
Date viewNow()
{
    // The QML views work in local time, so the wall clock must read 9:00 in the machine's own
    // zone. An offset of 240 seconds then reads 9:04 wherever the tests run.
    return Date::fromQDateTime(QDateTime(QDate(2026, 3, 16), QTime(9, 0), QTimeZone::systemTimeZone()));
}

// Dates are seconds after viewNow().
const char* viewFixture = R"({
    "calendars": [{"id": "work", "title": "Work", "color": "#3478F6"}, {"id": "todo", "title": "Reminders", "color": "#8E8E93"}],
    "events": [
        {"id": "review", "calendar": "work", "title": "Design review", "start": 109800, "end": 113400,
         "location": "Room 4", "organizer": {"name": "Anna Berg"},
         "attendees": [{"isCurrentUser": true, "status": 1}, {"isCurrentUser": false, "status": 2}]},
        {"id": "standup", "calendar": "work", "title": "Team standup", "start": 240, "end": 1140,
         "location": "https://acme.zoom.us/j/42", "organizer": {"name": "Me", "isCurrentUser": true},
         "attendees": [{"isCurrentUser": false, "status": 2}]},
        {"id": "lunch", "calendar": "work", "title": "Lunch at Café Central", "start": 10800, "end": 14400,
         "location": "Café Central", "organizer": {"name": "Anna Berg"},
         "attendees": [{"isCurrentUser": true, "status": 2}, {"isCurrentUser": false, "status": 2}]}
    ],
    "reminders": [{"id": "BILL", "list": "todo", "title": "Pay the electricity bill", "priority": 1,
                   "due": {"year": 2026, "month": 3, "day": 15}}]
})";

// Builds a notification received at viewNow(). Lookups start from its title, subtitle and app, so
// these have to agree with an event or reminder of the fixture.
NotificationItem notification(const QString& id, const QString& app, const QString& title, std::optional<QString> subtitle,
                              QList<NotificationAction> actions = {})
{
    NotificationItemFields fields;
    fields.id = id;
    fields.appBundleID = app;
    // Any bundle id without "iCal" in it is named Reminders, which is enough for the two apps used
    // here.
    fields.appName = app.contains(QStringLiteral("iCal")) ? QStringLiteral("Calendar") : QStringLiteral("Reminders");
    fields.title = title;
    fields.subtitle = std::move(subtitle);
    fields.timestamp = viewNow();
    fields.actions = std::move(actions);
    return NotificationItem(std::move(fields));
}

NotificationItem designReview()
{
    return notification(QStringLiteral("com.apple.iCal-1-1"), QStringLiteral("com.apple.iCal"), QStringLiteral("Design review"),
                        QStringLiteral("Tomorrow at 3:30 PM"),
                        { NotificationAction(QStringLiteral("a"), QStringLiteral("Accept"), QStringLiteral("accept"), false, {}),
                          NotificationAction(QStringLiteral("d"), QStringLiteral("Decline"), QStringLiteral("decline"), false, {}),
                          NotificationAction(QStringLiteral("m"), QStringLiteral("Maybe"), QStringLiteral("tentative"), false, {}) });
}

// The fixture has this reminder due on 15 March, the day before viewNow(), which makes it overdue.
// It carries no actions, so what the card offers comes from the reminder model.
NotificationItem overdueBill()
{
    return notification(QStringLiteral("com.apple.reminders-2-1"), QStringLiteral("com.apple.reminders"),
                        QStringLiteral("Pay the electricity bill"), std::nullopt);
}

// One notification card over real calendar and reminder models whose finishing delays the
// test moves by hand; counts the card's dismissals.
struct CardOverServices : testing::Test {
    FixedClock clock { viewNow() };
    // Borrowed from the services, which own the stores. Tests that put another calendar service in
    // place keep the first one alive, so this pointer still refers to a store, but not to the one
    // then in use.
    ScriptedCalendarStore* store = nullptr;
    ScriptedCalendarStore* remindersStore = nullptr;
    std::unique_ptr<CalendarService> calendar;
    std::unique_ptr<RemindersService> reminders;
    ManualDelays delays;
    // Declared last, so it is destroyed first: the cards in it hold models that refer to the
    // services, the clock and the delays above.
    QmlSnippetView snippet;

    // Everything here has to be ready before a card is loaded. The default locale shapes the texts
    // the views show, and a card asks the installed factories for its models while it is being
    // created.
    void SetUp() override
    {
        QLocale::setDefault(usEnglish);
        const QJsonObject fixture = QJsonDocument::fromJson(viewFixture).object();
        auto made = ScriptedCalendarStore::fromJson(fixture, viewNow());
        store = made.get();
        calendar = std::make_unique<CalendarService>(std::move(made), clock);
        auto madeReminders = ScriptedCalendarStore::fromJson(fixture, viewNow());
        remindersStore = madeReminders.get();
        reminders = std::make_unique<RemindersService>(std::move(madeReminders), clock);
        // The factories read the service pointers when they are called, not now. A test can
        // therefore assign another calendar service and the next card loaded will use it.
        CardDetailModels::install(
            [this](QObject* parent) -> CalendarCardModel* { return new CalendarServiceCardModel(*calendar, delays.schedule(), parent); },
            [this](QObject* parent) -> ReminderCardModel* { return new RemindersServiceCardModel(*reminders, delays.schedule(), parent); });
    }
    // The factories hold this fixture's address and would outlive it, and the default locale is
    // shared by the whole process, so both are put back for the tests that follow.
    void TearDown() override
    {
        CardDetailModels::install(nullptr, nullptr);
        QLocale::setDefault(QLocale::c());
    }

    // Loads one card inside a plain Item that counts its dismiss signals, because the card does
    // not remove itself here. Returns whether the QML loaded; the reasons for a failure are in
    // snippet.errors, which callers print.
    bool show(const NotificationItem& item)
    {
        return snippet.load(QStringLiteral(R"(
Item {
    property int dismissals: 0
    NotificationCard {
        width: 396
        itemData: cardItem
        now: cardNow
        onDismiss: parent.dismissals += 1
    }
})"), QSize(420, 320), { { QStringLiteral("cardItem"), ItemValues::item(item) }, { QStringLiteral("cardNow"), viewNow().toQDateTime() } });
    }
    int dismissals() const { return snippet.root()->property("dismissals").toInt(); }
    // Returns an empty string both for an item that does not exist and for one without text, so a
    // comparison with an empty string accepts either.
    QString textOf(const QString& name) const
    {
        QQuickItem* item = snippet.find(name);
        return item ? item->property("text").toString() : QString();
    }
};

}

// The event block's time span: a time alone today, the weekday form on other days, the end
// after " – " only when it is later than the start.
TEST(EventDetailsTextTest, TimeSpansFollowTheDaysOfStartAndEnd)
{
    // This is the "now" handed to timeSpan. Whether a start gets a weekday depends on its distance
    // from this day, not on the machine's date.
    const Date monday = inBerlin(3, 16, 9, 0);
    struct Case {
        const char* name;
        std::optional<Date> start;
        std::optional<Date> end;
        bool allDay;
        std::optional<QString> expected;
    };
    // A weekday is written where the day changes: 17 March gives "Tue" once although start and end
    // both lie on it, while a span from 22:00 to 1:00 names the day at its end. An all-day event
    // without a start has no span at all.
    const Case cases[] = {
        { "today", inBerlin(3, 16, 15, 0), inBerlin(3, 16, 16, 0), false, QStringLiteral("3:00\u202FPM \u2013 4:00\u202FPM") },
        { "tomorrow", inBerlin(3, 17, 9, 0), inBerlin(3, 17, 10, 0), false, QStringLiteral("Tue 9:00\u202FAM \u2013 10:00\u202FAM") },
        { "ends another day", inBerlin(3, 16, 22, 0), inBerlin(3, 17, 1, 0), false, QStringLiteral("10:00\u202FPM \u2013 Tue 1:00\u202FAM") },
        { "end equals start", inBerlin(3, 16, 15, 0), inBerlin(3, 16, 15, 0), false, QStringLiteral("3:00\u202FPM") },
        { "all day", inBerlin(3, 16, 0, 0), inBerlin(3, 17, 0, 0), true, QStringLiteral("All day") },
        { "all day without a start", std::nullopt, std::nullopt, true, std::nullopt },
        // The clocks go forward in Berlin on 29 March: the local times stay as the event has them.
        { "across the clock change", inBerlin(3, 28, 23, 0), inBerlin(3, 29, 3, 30), false,
          QStringLiteral("Sat 11:00\u202FPM \u2013 Sun 3:30\u202FAM") },
    };
    for (const Case& c : cases) {
        EventDetails details;
        details.startDate = c.start;
        details.endDate = c.end;
        details.isAllDay = c.allDay;
        std::optional<QString> span = EventDetailsText::timeSpan(details, monday, berlin, usEnglish);
        // ICU writes a narrow space before AM/PM; older data a plain one.
        if (span)
            span->replace(u' ', u'\u202F').replace(QStringLiteral("\u202F\u2013\u202F"), QStringLiteral(" \u2013 ")).replace(QStringLiteral("All\u202Fday"), QStringLiteral("All day"));
        // Both strings go through the same three replacements. All spaces become narrow ones, then
        // those around the dash and inside "All day" become plain again. "Tue 9:00 AM" thus ends
        // up with narrow spaces on both sides, so the comparison no longer depends on which kind
        // the locale data holds.
        std::optional<QString> expected = c.expected;
        if (expected)
            expected->replace(u' ', u'\u202F').replace(QStringLiteral("\u202F\u2013\u202F"), QStringLiteral(" \u2013 ")).replace(QStringLiteral("All\u202Fday"), QStringLiteral("All day"));
        EXPECT_EQ(span, expected) << c.name;
    }
}

// The organizer shows on invitations only, the answer only on invitations, and a location
// the notification already names is not repeated.
TEST(EventDetailsTextTest, OrganizerAnswerAndLocationAreShownOnlyWhenTheyAddSomething)
{
    // The details start out as no invitation. Organizer and answer are filled in all the same, so
    // the empty results below come from that flag and not from missing data.
    EventDetails details;
    details.organizerName = QStringLiteral("Anna Berg");
    details.responseStatus = CalendarRSVPStatus::accepted;
    details.location = QStringLiteral("Room 4");
    EXPECT_EQ(EventDetailsText::organizer(details), std::nullopt) << "the user's own event names no organizer";
    EXPECT_FALSE(EventDetailsText::responseLabel(details).has_value());

    // Just this flag changes, and the same organizer and answer now appear.
    details.isInvitation = true;
    EXPECT_EQ(EventDetailsText::organizer(details), QStringLiteral("From Anna Berg"));
    ASSERT_TRUE(EventDetailsText::responseLabel(details).has_value());
    EXPECT_EQ(EventDetailsText::responseLabel(details)->title, QStringLiteral("Accepted"));
    EXPECT_EQ(EventDetailsText::responseLabel(details)->symbol, QStringLiteral("checkmark.circle.fill"));
    details.organizerName = QString();
    EXPECT_EQ(EventDetailsText::organizer(details), std::nullopt) << "an empty name shows nothing";

    // The second argument lists the texts already on the card, with missing ones skipped. "Room 4"
    // is not in "Tomorrow", so it is kept; "Meet in ROOM 4 please" contains it when case is
    // ignored, so it is dropped.
    EXPECT_EQ(EventDetailsText::distinctLocation(details, { QStringLiteral("Tomorrow"), std::nullopt }), QStringLiteral("Room 4"));
    EXPECT_EQ(EventDetailsText::distinctLocation(details, { std::nullopt, QStringLiteral("Meet in ROOM 4 please") }), std::nullopt);
}

// The reminder views' short dates: the time alone or "Today" on the day, then "Tomorrow",
// "Yesterday" or a short date, with ", " and the time when it matters.
TEST(ReminderDateTextTest, ShortTextsByDayAndTime)
{
    QLocale::setDefault(usEnglish);
    // The guard restores the locale however the test ends, including a return from a failed
    // assertion.
    const auto reset = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });
    const Date now = inBerlin(3, 16, 9, 0);
    // Turns the narrow space before AM or PM into a plain one, so the expected texts can be
    // written with ordinary spaces.
    auto text = [&](Date date, bool hasTime) {
        return ReminderDateText::shortText(date, now, hasTime, berlin, usEnglish).replace(u'\u202F', u' ');
    };
    EXPECT_EQ(text(inBerlin(3, 16, 17, 0), true), QStringLiteral("5:00 PM"));
    // Without a time the midnight in the date means nothing and must not be shown, so the day is
    // named instead. With a time on the same day, the time stands alone.
    EXPECT_EQ(text(inBerlin(3, 16, 0, 0), false), QStringLiteral("Today"));
    EXPECT_EQ(text(inBerlin(3, 17, 9, 0), true), QStringLiteral("Tomorrow, 9:00 AM"));
    EXPECT_EQ(text(inBerlin(3, 15, 0, 0), false), QStringLiteral("Yesterday"));
    // Three days ahead is past "Tomorrow", so weekday, month and day are spelled out; the time
    // follows after a comma when there is one.
    EXPECT_EQ(text(inBerlin(3, 19, 0, 0), false), QStringLiteral("Thu, Mar 19"));
    EXPECT_EQ(text(inBerlin(3, 19, 18, 30), true), QStringLiteral("Thu, Mar 19, 6:30 PM"));
}

// Only web and mail links of a reminder open; any other scheme stays text.
TEST(ReminderLinkTest, OnlyWebAndMailLinksOpen)
{
    // The upper-case scheme has to open as well: QUrl turns a scheme into lower case when it
    // parses an address. An empty string has no scheme and is refused like the unlisted ones.
    const std::pair<const char*, bool> cases[] = {
        { "https://example.com/a", true }, { "HTTP://example.com", true }, { "mailto:me@example.com", true },
        { "file:///etc/passwd", false }, { "javascript:alert(1)", false }, { "x-apple-reminderkit://REMCDReminder/1", false },
        { "smb://server/share", false }, { "", false },
    };
    for (const auto& [url, opens] : cases)
        EXPECT_EQ(ReminderCardState::opensLink(QUrl(QString::fromLatin1(url))), opens) << url;
}

// The snooze list as it stands at a moment: no "This evening" within half an hour of 18:00
// or after it; targets on the next day read "Tomorrow, …".
TEST(ReminderSnoozeListTest, OptionsAndTheirDetailsFollowTheMoment)
{
    QLocale::setDefault(usEnglish);
    const auto reset = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });
    // One state serves all three moments, which also shows that the options are worked out anew at
    // each call and not kept from the first.
    ReminderCardState state;
    auto optionsAt = [&](int hour, int minute) {
        // Set by name through the property system, as QML would do it. The moment is in the
        // machine's zone because the state is given no zone of its own.
        state.setProperty("fixedMoment", QDateTime(QDate(2026, 3, 16), QTime(hour, minute), QTimeZone::systemTimeZone()));
        QStringList rows;
        for (const QVariant& option : state.snoozeOptions()) {
            const QVariantMap map = option.toMap();
            // Puts a row into one string, "in1Hour=6:45 PM", with the narrow space made plain, so
            // a whole list can be compared at once.
            rows.append(map.value(QStringLiteral("option")).toString() + u'=' + map.value(QStringLiteral("detail")).toString().replace(u'\u202F', u' '));
        }
        return rows;
    };
    // From 17:45, fifteen minutes lead to 18:00 and an hour to 18:45. The evening target is then
    // just 15 minutes away, inside the half hour, so it is left out. 22 March is the Sunday after
    // this Monday.
    EXPECT_EQ(optionsAt(17, 45), QStringList({ "in15Minutes=6:00 PM", "in1Hour=6:45 PM", "tomorrowMorning=Tomorrow, 9:00 AM",
                                               "nextWeek=Sun, Mar 22, 9:00 AM" }));
    EXPECT_EQ(optionsAt(9, 0).size(), 5) << "in the morning \"This evening\" is offered";
    // Ten minutes before midnight even the short delays cross into the next day: 23:50 plus 15
    // minutes is 0:05, and plus an hour is 0:50, so both need "Tomorrow" in front.
    EXPECT_EQ(optionsAt(23, 50), QStringList({ "in15Minutes=Tomorrow, 12:05 AM", "in1Hour=Tomorrow, 12:50 AM",
                                               "tomorrowMorning=Tomorrow, 9:00 AM", "nextWeek=Sun, Mar 22, 9:00 AM" }));
}

// The custom picker offers no day before today, keeps the time when the day changes and
// takes any time of day.
TEST(SnoozeDatePickerTest, NoDayBeforeTodayAndTheTimeIsKept)
{
    SnoozeDatePicker picker;
    const QTimeZone zone = QTimeZone::systemTimeZone();
    // The limit is 17:45 on the 16th, and the date starts an hour later on that same day, so the
    // choice is valid before anything is selected.
    picker.setMinimumDate(QDateTime(QDate(2026, 3, 16), QTime(17, 45), zone));
    picker.setDate(QDateTime(QDate(2026, 3, 16), QTime(18, 45), zone));
    // Days are chosen by a year-month-day key, the same key that the entries of days() carry.
    picker.select(QStringLiteral("2026-03-15"));
    EXPECT_EQ(picker.date(), QDateTime(QDate(2026, 3, 16), QTime(18, 45), zone)) << "yesterday is refused";
    picker.select(QStringLiteral("2026-03-20"));
    // 7:05 is earlier in the day than the limit's 17:45 and still accepted, because the chosen day
    // is already a later one.
    picker.setTime(7, 5);
    EXPECT_EQ(picker.date(), QDateTime(QDate(2026, 3, 20), QTime(7, 5), zone));
    // Hours run from 0 to 23, so 24 is out of range. The call must leave the earlier 7:05 in place
    // and not roll over to the next day.
    picker.setTime(24, 0);
    EXPECT_EQ(picker.date(), QDateTime(QDate(2026, 3, 20), QTime(7, 5), zone)) << "an impossible time is refused";
    // The limit lies in March and March is the month shown, so there is no earlier month to go to.
    EXPECT_FALSE(picker.canShowPreviousMonth());
    // Fetched after the last selection, so its flags describe the 20th as the chosen day.
    const QVariantList days = picker.days();
    // Finds a day's map by its key. An unknown key gives an empty map, whose flags all read as
    // false.
    const auto day = [&](const QString& key) {
        for (const QVariant& entry : days) {
            if (entry.toMap().value(QStringLiteral("key")) == key)
                return entry.toMap();
        }
        return QVariantMap();
    };
    EXPECT_FALSE(day(QStringLiteral("2026-03-15")).value(QStringLiteral("isEnabled")).toBool());
    EXPECT_TRUE(day(QStringLiteral("2026-03-16")).value(QStringLiteral("isToday")).toBool());
    EXPECT_TRUE(day(QStringLiteral("2026-03-20")).value(QStringLiteral("isSelected")).toBool());
}

// Accept on an invitation: the buttons give way to "Accepted", the store holds the answer,
// and the card leaves 1.4 s later, not before.
TEST_F(CardOverServices, AcceptShowsAcceptedAndTheCardLeavesAfterOnePointFourSeconds)
{
    ASSERT_TRUE(show(designReview())) << snippet.errors.toStdString();
    // The event is looked up after the card has loaded, so its block appears later; reading the
    // texts before that would find nothing.
    ASSERT_TRUE(Waiting::until([&] { return snippet.shows(QStringLiteral("calendarEventDetails")); }));
    EXPECT_EQ(textOf(QStringLiteral("calendarName")), QStringLiteral("Work"));
    EXPECT_EQ(textOf(QStringLiteral("calendarOrganizer")), QStringLiteral("From Anna Berg"));
    // The review falls on 17 March, a Tuesday. Just the prefix is checked here, because the exact
    // forms of the span are covered by the text tests.
    EXPECT_TRUE(textOf(QStringLiteral("calendarTimeSpan")).startsWith(QStringLiteral("Tue ")));
    EXPECT_EQ(textOf(QStringLiteral("calendarLocation")), QStringLiteral("Room 4"));
    for (const char* answer : { "answer-accepted", "answer-tentative", "answer-declined" })
        EXPECT_TRUE(snippet.shows(QLatin1String(answer))) << answer;
    // Looked up before the click, since the answer buttons leave the card once one of them is
    // used.
    const QQuickItem* accept = snippet.find(QStringLiteral("answer-accepted"));
    const QQuickItem* maybe = snippet.find(QStringLiteral("answer-tentative"));
    const QQuickItem* decline = snippet.find(QStringLiteral("answer-declined"));
    EXPECT_LT(accept->x(), maybe->x());
    EXPECT_LT(maybe->x(), decline->x()) << "Accept, Maybe, Decline";
    // The item must not exist at all, which is a stronger demand than not being shown.
    EXPECT_EQ(snippet.find(QStringLiteral("actionButton")), nullptr) << "the notification's own buttons give way";

    ASSERT_TRUE(snippet.click(QStringLiteral("answer-accepted")));
    // The confirmation comes after the store has taken the answer, so the writes can be counted
    // right after this wait.
    ASSERT_TRUE(Waiting::until([&] { return snippet.shows(QStringLiteral("calendarConfirmation")); }));
    EXPECT_EQ(textOf(QStringLiteral("calendarConfirmationTitle")), QStringLiteral("Accepted"));
    EXPECT_FALSE(snippet.shows(QStringLiteral("answer-accepted")));
    ASSERT_EQ(store->invitationWrites.size(), 1);
    // The card's answer arrives at the store as a participant status; this checks that translation
    // along with the number of writes.
    EXPECT_EQ(store->invitationWrites.first().first, ParticipantStatus::accepted);

    // The result is the number of jobs that ran. Nothing is due at 1.3, and at 1.4 the single
    // finish job runs and leads to the card's dismiss signal.
    EXPECT_EQ(delays.runUpTo(1.3), 0);
    EXPECT_EQ(dismissals(), 0);
    EXPECT_EQ(delays.runUpTo(1.4), 1);
    EXPECT_EQ(dismissals(), 1) << "the card leaves 1.4 s after the answer";
}

// A failed answer shows its text after the buttons, which stay for another try; where it does
// not fit beside them it goes under them, whole.
TEST_F(CardOverServices, AFailedAnswerLeavesTheButtonsAndSaysSo)
{
    // Set after the service was built but before the click, which is soon enough because the store
    // consults it when an answer is written.
    store->rsvpResult = ScriptedCalendarStore::RSVPResult::error;
    ASSERT_TRUE(show(designReview())) << snippet.errors.toStdString();
    ASSERT_TRUE(Waiting::until([&] { return snippet.shows(QStringLiteral("answer-declined")); }));
    ASSERT_TRUE(snippet.click(QStringLiteral("answer-declined")));
    ASSERT_TRUE(Waiting::until([&] { return snippet.shows(QStringLiteral("calendarFailure")); }));
    EXPECT_TRUE(snippet.find(QStringLiteral("answer-accepted"))->isEnabled());

    const QQuickItem* failure = snippet.find(QStringLiteral("calendarFailure"));
    EXPECT_EQ(failure->property("text").toString(), QStringLiteral("Couldn't update the invitation."));
    EXPECT_FALSE(failure->property("truncated").toBool()) << "shown whole, not cut";
    // Text that fits has a content size no larger than its item. The half pixel allows for
    // rounding in the text layout.
    EXPECT_LE(failure->property("contentWidth").toReal(), failure->width() + 0.5);
    EXPECT_LE(failure->property("contentHeight").toReal(), failure->height() + 0.5);
    // The failure text, the button and the card sit in different parents, so their positions can
    // be compared only after mapping them to the scene.
    const auto sceneRect = [](const QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); };
    // The loaded root is the counting Item from show(), and its first child is the card itself.
    const QQuickItem* card = snippet.root()->childItems().first();
    EXPECT_TRUE(sceneRect(card).contains(sceneRect(failure))) << "inside the card";
    EXPECT_FALSE(sceneRect(failure).intersects(sceneRect(snippet.find(QStringLiteral("answer-declined"))))) << "clear of the buttons";
    // A failed answer must not queue a finish, otherwise the card would leave before the user
    // could try again.
    EXPECT_TRUE(delays.jobs.isEmpty());
    EXPECT_EQ(dismissals(), 0);
}

// An answer the calendar file cannot take says why, as the store knows it, and the file stays
// as it was: a full disk (and a quota), a read-only disk, a folder that may not be written, and
// an error without words of its own.
TEST_F(CardOverServices, AFailedAnswerSaysWhy)
{
    // The errors come from the write function given to the store. A full disk and an exhausted
    // quota share one text, while the input/output error has no wording of its own and shows the
    // system's description.
    const struct {
        const char* name;
        int error; // what the write fails with
        const char* text;
    } cases[] = {
        { "full disk", ENOSPC, "Couldn't update the invitation: the disk is full." },
        { "quota", EDQUOT, "Couldn't update the invitation: the disk is full." },
        { "read-only disk", EROFS, "Couldn't update the invitation: the disk is read-only." },
        { "folder not writable", EACCES, "Couldn't update the invitation: permission denied." },
        { "input/output error", EIO, "Couldn't update the invitation: Input/output error." },
    };
    // The same offset as the review in the fixture, so designReview() also finds the event when it
    // is read from a calendar file.
    const Date start = viewNow().addingSeconds(109800);
    // Formats a moment in the UTC form calendar files use, with T and Z quoted as literals. In a
    // machine zone equal to UTC the start becomes 20260317T153000Z.
    const auto utc = [](Date date) { return date.toQDateTime().toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")); };
    // One invitation of one hour with a single attendee who has not answered yet, so an answer has
    // exactly one line to change.
    const QByteArray event = QStringLiteral("BEGIN:VEVENT\r\nUID:review\r\nDTSTAMP:20260316T070000Z\r\nDTSTART:%1\r\nDTEND:%2\r\n"
                                            "SUMMARY:Design review\r\nORGANIZER;CN=Anna Berg:mailto:anna@example.com\r\n"
                                            "ATTENDEE;PARTSTAT=NEEDS-ACTION:mailto:me@example.com\r\nEND:VEVENT\r\n")
                                 .arg(utc(start), utc(start.addingSeconds(3600)))
                                 .toUtf8();
    // The calendar's name is the same address as the attendee line. Nothing else in the file tells
    // which attendee is the user.
    const QByteArray head = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Kestovan//Tests//EN\r\nX-WR-CALNAME:me@example.com\r\n";
    // The cards shown keep their service until the view lets them go.
    std::vector<std::unique_ptr<CalendarService>> shown;
    // Declared after the list of services, so it runs before that list is destroyed. Loading an
    // empty Item drops the last card while the service behind it still exists, also when an
    // assertion ends the test early.
    const auto letGo = qScopeGuard([&] { snippet.load(QStringLiteral("import QtQuick\nItem {}")); });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TemporaryHome home;
        // Written before the store is built, so that the store has full access to events from the
        // start and nothing has to be asked.
        home.defaults().setValue(IcsCalendarStore::accessKey(CalendarEntity::events), QStringLiteral("fullAccess"));
        const QString folder = home.root() + QStringLiteral("/Calendars");
        const QString path = home.writeFile(folder + QStringLiteral("/Work.ics"), head + event + "END:VCALENDAR\r\n");
        // Atomic, because the write function may be called on another thread than the one that
        // reads the count here.
        std::atomic<int> writes = 0;
        const int error = c.error;
        // The card from the previous round is still on screen and refers to this service, so it is
        // put aside instead of being destroyed by the assignment below.
        shown.push_back(std::move(calendar));
        // The store reads the real folder but gets a write function that counts the call and
        // returns the chosen error. The disk conditions are thus played through without needing
        // such a disk.
        calendar = std::make_unique<CalendarService>(std::make_unique<IcsCalendarStore>(folder, [&writes, error](const QString&, const QByteArray&, const FileReplacement::Version&) {
            ++writes;
            return FileReplacement::Failure{ error };
        }), clock);
        // Loaded after the assignment above, so the factory hands this card the service over the
        // calendar file.
        ASSERT_TRUE(show(designReview())) << snippet.errors.toStdString();
        ASSERT_TRUE(Waiting::until([&] { return snippet.shows(QStringLiteral("answer-declined")); }));
        // Reads the file anew at each call, so the same function gives the content before and
        // after the click. A file that cannot be opened reads as empty.
        const auto contents = [&] {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        const QByteArray before = contents();
        ASSERT_TRUE(snippet.click(QStringLiteral("answer-declined")));
        ASSERT_TRUE(Waiting::until([&] { return snippet.shows(QStringLiteral("calendarFailure")); }));
        // The card shows the reason taken from the error, not just the general sentence of the
        // scripted failure.
        EXPECT_EQ(textOf(QStringLiteral("calendarFailure")), QLatin1String(c.text));
        // The longer text goes under the buttons, whole, inside the card.
        const QQuickItem* failure = snippet.find(QStringLiteral("calendarFailure"));
        EXPECT_FALSE(failure->property("truncated").toBool());
        EXPECT_LE(failure->property("contentHeight").toReal(), failure->height() + 0.5);
        const auto sceneRect = [](const QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); };
        EXPECT_TRUE(sceneRect(snippet.root()->childItems().first()).contains(sceneRect(failure)));
        EXPECT_FALSE(sceneRect(failure).intersects(sceneRect(snippet.find(QStringLiteral("answer-declined")))));
        EXPECT_TRUE(snippet.find(QStringLiteral("answer-declined"))->isEnabled()) << "the buttons stay for another try";
        // One click makes one attempt; the store does not try again by itself after an error.
        EXPECT_EQ(writes, 1);
        EXPECT_EQ(contents(), before);
    }
}

// An invitation shown from a calendar file that has since gone, lost the event, become a
// folder or another user's, or no longer has the user among the event's attendees: Accept
// keeps the card's answers, says why it could not answer (on the card and in the log), and
// writes nothing; what stands in the file's place is left as it was.
TEST_F(CardOverServices, AnAnswerAfterItsCalendarFileChangedKeepsTheAnswersAndSaysWhy)
{
    const Date start = viewNow().addingSeconds(109800);
    const auto utc = [](Date date) { return date.toQDateTime().toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")); };
    // The whole file is kept in one string, because the changes below cut exact pieces out of it.
    // Title, start and length agree with designReview().
    const QByteArray calendarText = QStringLiteral("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Kestovan//Tests//EN\r\n"
                                                   "X-WR-CALNAME:me@example.com\r\nBEGIN:VEVENT\r\nUID:review\r\n"
                                                   "DTSTAMP:20260316T070000Z\r\nDTSTART:%1\r\nDTEND:%2\r\nSUMMARY:Design review\r\n"
                                                   "ORGANIZER;CN=Anna Berg:mailto:anna@example.com\r\n"
                                                   "ATTENDEE;PARTSTAT=NEEDS-ACTION:mailto:me@example.com\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n")
                                        .arg(utc(start), utc(start.addingSeconds(3600)))
                                        .toUtf8();
    // One way in which the file can change under a card already shown, with the reason the card
    // must then give.
    struct Change {
        const char* name;
        std::function<void(const QString& path)> make;
        const char* text;
    };
    std::vector<Change> changes {
        { "the file removed", [](const QString& path) { ASSERT_TRUE(QFile::remove(path)); },
          "Couldn't update the invitation: the event has left its calendar." },
        { "the event removed from the file",
          [&](const QString& path) {
              // Rewrites the file without its event. The cut runs from BEGIN:VEVENT up to and
              // including the line break after END:VEVENT, so a well-formed but empty calendar
              // remains. It works on a copy because remove() edits in place and later rows need
              // the full text.
              QFile file(path);
              ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
              const qsizetype begin = calendarText.indexOf("BEGIN:VEVENT");
              const qsizetype end = calendarText.indexOf("END:VEVENT\r\n") + qsizetype(strlen("END:VEVENT\r\n"));
              file.write(QByteArray(calendarText).remove(begin, end - begin));
          },
          "Couldn't update the invitation: the event has left its calendar." },
        { "a folder in the file's place",
          [](const QString& path) {
              // The file has to go first, since a folder cannot be made under a name that is
              // taken.
              ASSERT_TRUE(QFile::remove(path));
              ASSERT_TRUE(QDir().mkdir(path));
          },
          "Couldn't update the invitation: a folder stands where the calendar file was." },
        { "the user's own attendee line taken out",
          [&](const QString& path) {
              QFile file(path);
              ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
              // The event itself stays and can still be found; just the line that an answer would
              // change is missing, which calls for a different reason than a lost event.
              file.write(QByteArray(calendarText).replace("ATTENDEE;PARTSTAT=NEEDS-ACTION:mailto:me@example.com\r\n", ""));
          },
          "Couldn't update the invitation: you aren't among the event's attendees." },
    };
    // Giving a file to another user needs root, so this row is added when the test can do it.
    // Otherwise a printed line tells that the row did not run.
    if (PlantedLinks::canGiveFilesAway())
        changes.push_back({ "the file now another user's",
                            [&](const QString& path) {
                                ASSERT_TRUE(QFile::remove(path));
                                // The content is the same as before. The owner is the sole
                                // difference, so the refusal cannot come from what the file says.
                                ASSERT_TRUE(PlantedLinks::makeFile(path, calendarText, PlantedLinks::otherUser));
                            },
                            "Couldn't update the invitation: the calendar file isn't yours to change." });
    else
        std::cout << "[ SKIPPED  ] the row of another user's calendar file: not running as root\n";
    std::vector<std::unique_ptr<CalendarService>> shown;
    const auto letGo = qScopeGuard([&] { snippet.load(QStringLiteral("import QtQuick\nItem {}")); });
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        TemporaryHome home;
        home.defaults().setValue(IcsCalendarStore::accessKey(CalendarEntity::events), QStringLiteral("fullAccess"));
        const QString folder = home.root() + QStringLiteral("/Calendars");
        const QString path = home.writeFile(folder + QStringLiteral("/Work.ics"), calendarText);
        std::atomic<int> writes = 0;
        shown.push_back(std::move(calendar));
        // Counts the call and then carries out the real replacement. A count of 0 therefore means
        // that the answer was given up before any write was tried, not that a write failed.
        calendar = std::make_unique<CalendarService>(std::make_unique<IcsCalendarStore>(folder, [&writes](const QString& to, const QByteArray& bytes, const FileReplacement::Version& read) {
            ++writes;
            return FileReplacement::replaceIfUnchanged(to, bytes, read);
        }), clock);
        ASSERT_TRUE(show(designReview())) << snippet.errors.toStdString();
        // The answers show with the notification; the event's details once its lookup ends.
        ASSERT_TRUE(Waiting::until([&] { return snippet.shows(QStringLiteral("answer-accepted")); }));
        // The event must have been read from the intact file before the change is made, otherwise
        // this would test a failed first lookup instead of an answer that comes too late.
        ASSERT_TRUE(Waiting::until([&] { return snippet.shows(QStringLiteral("calendarEventDetails")); }));

        change.make(path);
        // Taken after the change and before the click, so it records what stands in the file's
        // place and not the original file.
        const PlantedLinks::Snapshot after({ path });
        // Starts collecting before the click, because the line is logged while the answer is being
        // handled.
        const LoggedLines log("Calendar");
        ASSERT_TRUE(snippet.click(QStringLiteral("answer-accepted")));
        ASSERT_TRUE(Waiting::until([&] { return snippet.shows(QStringLiteral("calendarFailure")); }));
        EXPECT_EQ(textOf(QStringLiteral("calendarFailure")), QLatin1String(change.text));
        EXPECT_GE(log.count(QStringLiteral("RSVP failed")), 1) << "and the log says why";
        for (const char* answer : { "answer-accepted", "answer-tentative", "answer-declined" }) {
            // Asserted and not just expected, since the next line uses the found item without a
            // check.
            ASSERT_TRUE(snippet.shows(QLatin1String(answer))) << answer << ": the answers stay for another try";
            EXPECT_TRUE(snippet.find(QLatin1String(answer))->isEnabled()) << answer;
        }
        EXPECT_EQ(writes, 0);
        EXPECT_TRUE(after.unchanged());
        EXPECT_TRUE(delays.jobs.isEmpty());
        EXPECT_EQ(dismissals(), 0);
    }
}

// The user's own meeting without actions: no answer buttons, Join instead.
TEST_F(CardOverServices, OwnMeetingWithoutActionsOffersJoin)
{
    // The fixture's standup begins 240 seconds after 9:00, which is the 9:04 of the subtitle. The
    // notification brings no actions, so the card has none to fall back on.
    const NotificationItem standup = notification(QStringLiteral("com.apple.iCal-3-1"), QStringLiteral("com.apple.iCal"),
                                                  QStringLiteral("Team standup"), QStringLiteral("Today at 9:04 AM"));
    // Loaded without show(), because this card needs its centred Join turned on. There is no
    // counting Item around it, so dismissals() does not apply here.
    ASSERT_TRUE(snippet.load(QStringLiteral(R"(
NotificationCard { width: 396; itemData: cardItem; now: cardNow; showsCenteredCalendarJoin: true })"),
                             QSize(420, 320), { { QStringLiteral("cardItem"), ItemValues::item(standup) }, { QStringLiteral("cardNow"), viewNow().toQDateTime() } }))
        << snippet.errors.toStdString();
    ASSERT_TRUE(Waiting::until([&] { return snippet.shows(QStringLiteral("joinButton")); }));
    // The event has no separate link field: its location is a Zoom address, and the button's label
    // names that service.
    EXPECT_EQ(snippet.find(QStringLiteral("joinButton"))->property("text").toString(), QStringLiteral("Join Zoom"));
    EXPECT_EQ(snippet.find(QStringLiteral("answer-accepted")), nullptr);
    EXPECT_EQ(textOf(QStringLiteral("calendarOrganizer")), QString()) << "the user's own event names no organizer";
}

// Join opens the meeting link; when nothing takes it, the card says so under its buttons,
// and a Join that opens it takes the text away again.
TEST_F(CardOverServices, AJoinThatOpensNothingSaysSoOnTheCard)
{
    // The scripted answer refers to this variable, so a step changes the outcome by assigning it,
    // without installing a new answer.
    bool opens = false;
    Workspace::shared().setScriptedOpenAnswer([&](const QUrl&) { return opens; });
    Workspace::shared().clearOpenedURLs();
    // The workspace is shared by the whole process. A leftover answer would point to a local
    // variable that is gone, and leftover addresses would upset the counts of other tests.
    const auto restore = qScopeGuard([] { Workspace::shared().setScriptedOpenAnswer({}); Workspace::shared().clearOpenedURLs(); });
    const NotificationItem standup = notification(QStringLiteral("com.apple.iCal-3-1"), QStringLiteral("com.apple.iCal"),
                                                  QStringLiteral("Team standup"), QStringLiteral("Today at 9:04 AM"));
    ASSERT_TRUE(snippet.load(QStringLiteral(R"(
NotificationCard { width: 396; itemData: cardItem; now: cardNow; showsCenteredCalendarJoin: true })"),
                             QSize(420, 320), { { QStringLiteral("cardItem"), ItemValues::item(standup) }, { QStringLiteral("cardNow"), viewNow().toQDateTime() } }))
        << snippet.errors.toStdString();
    ASSERT_TRUE(Waiting::until([&] { return snippet.shows(QStringLiteral("joinButton")); }));
    EXPECT_FALSE(snippet.shows(QStringLiteral("joinProblem"))) << "nothing to say before a Join";

    struct Step {
        const char* name;
        bool opens;
        QString problem;
    };
    // The third step repeats the first to show that a success clears the message without stopping
    // it from coming back.
    const Step steps[] = {
        { "nothing takes the link", false, QStringLiteral("No app could open the meeting link. Set up a web browser and try again.") },
        { "a browser takes it", true, QString() },
        { "nothing again", false, QStringLiteral("No app could open the meeting link. Set up a web browser and try again.") },
    };
    int clicks = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        opens = step.opens;
        ASSERT_TRUE(snippet.click(QStringLiteral("joinButton")));
        ++clicks;
        // An address is recorded for each click, also when nothing takes it, so the list must grow
        // to the number of clicks. This tells that the click was handled before the message is
        // checked.
        ASSERT_TRUE(Waiting::until([&] { return Workspace::shared().openedURLs().size() == clicks; }));
        EXPECT_EQ(Workspace::shared().openedURLs().last(), QUrl(QStringLiteral("https://acme.zoom.us/j/42")));
        // Waits for the message to appear or to go, depending on the step; it is already on the
        // card when the second step starts.
        ASSERT_TRUE(Waiting::until([&] { return snippet.shows(QStringLiteral("joinProblem")) == !step.problem.isEmpty(); }));
        EXPECT_EQ(textOf(QStringLiteral("joinProblem")), step.problem);
        if (!step.problem.isEmpty()) {
            const QQuickItem* problem = snippet.find(QStringLiteral("joinProblem"));
            const QQuickItem* join = snippet.find(QStringLiteral("joinButton"));
            // Compares the top of the message with the bottom of the button in scene coordinates,
            // because the two have different positions in their own parents.
            EXPECT_GE(problem->mapToScene(QPointF()).y(), join->mapToScene(QPointF(0, join->height())).y()) << "under the buttons";
        }
    }
}

// A location the notification's title already names is not repeated; the answer still shows.
TEST_F(CardOverServices, ALocationNamedInTheTitleIsNotRepeated)
{
    // Lunch starts 10800 seconds after 9:00, so at 12:00. Its location is a part of its title,
    // which is the repetition the card has to avoid.
    const NotificationItem lunch = notification(QStringLiteral("com.apple.iCal-4-1"), QStringLiteral("com.apple.iCal"),
                                                QStringLiteral("Lunch at Café Central"), QStringLiteral("Today at 12:00 PM"));
    ASSERT_TRUE(show(lunch)) << snippet.errors.toStdString();
    ASSERT_TRUE(Waiting::until([&] { return snippet.shows(QStringLiteral("calendarEventDetails")); }));
    // Checked first to show that the event was found, so the empty location below is a choice of
    // the view and not a missing event.
    EXPECT_EQ(textOf(QStringLiteral("calendarOrganizer")), QStringLiteral("From Anna Berg"));
    EXPECT_EQ(textOf(QStringLiteral("calendarLocation")), QString());
    EXPECT_FALSE(snippet.shows(QStringLiteral("calendarLocation")));
    // The answer comes from the event in the fixture; no button was pressed in this test.
    EXPECT_EQ(textOf(QStringLiteral("calendarResponse")), QStringLiteral("Accepted"));
}

// Complete on the overdue reminder: "Completed" with Undo; Undo at 4.9 s reopens it and the
// card stays; completing again lets the card leave at 5.0 s.
TEST_F(CardOverServices, CompleteShowsUndoAndUndoKeepsTheCard)
{
    ASSERT_TRUE(show(overdueBill())) << snippet.errors.toStdString();
    ASSERT_TRUE(Waiting::until([&] { return snippet.shows(QStringLiteral("reminderDetails")); }));
    EXPECT_EQ(textOf(QStringLiteral("listName")), QStringLiteral("Reminders"));
    // The due date is 15 March without a time, one day before the card's now, so the day name
    // stands alone.
    EXPECT_EQ(textOf(QStringLiteral("dueTitle")), QStringLiteral("Yesterday"));
    EXPECT_EQ(snippet.find(QStringLiteral("dueTitle"))->property("color").value<QColor>(), QColor("#FF3B30")) << "overdue is red";
    // The fixture gives the reminder priority 1, which the card shows as three marks.
    EXPECT_EQ(textOf(QStringLiteral("priorityMarks")), QStringLiteral("!!!"));

    ASSERT_TRUE(snippet.click(QStringLiteral("completeButton")));
    ASSERT_TRUE(Waiting::until([&] { return snippet.shows(QStringLiteral("undoButton")); }));
    EXPECT_TRUE(snippet.shows(QStringLiteral("reminderCompleted")));
    EXPECT_FALSE(snippet.shows(QStringLiteral("completeButton")));
    // No job is due yet at 4.9, so the card is still there to take the Undo that follows.
    EXPECT_EQ(delays.runUpTo(4.9), 0);

    ASSERT_TRUE(snippet.click(QStringLiteral("undoButton")));
    ASSERT_TRUE(Waiting::until([&] { return snippet.shows(QStringLiteral("completeButton")); }));
    // The finish of the first completion would fall due here. No dismissal may follow, although
    // the card did schedule one before the Undo.
    delays.runUpTo(5.0);
    EXPECT_EQ(dismissals(), 0) << "Undo keeps the card";

    ASSERT_TRUE(snippet.click(QStringLiteral("completeButton")));
    ASSERT_TRUE(Waiting::until([&] { return snippet.shows(QStringLiteral("undoButton")); }));
    // This time nothing interrupts. The count goes to 1 and not 2, so the undone completion has
    // left no late dismissal behind.
    delays.runUpTo(5.0);
    EXPECT_EQ(dismissals(), 1);
}

// The snooze popover: the list built when it opens, a row snoozes to the time it shows and
// the row then names it; "Custom…" opens the picker, Back returns to the list.
TEST_F(CardOverServices, SnoozeListAndCustomPicker)
{
    // A quarter to six, so the list lacks its evening option and an hour's snooze ends at 18:45.
    const QDateTime moment(QDate(2026, 3, 16), QTime(17, 45), QTimeZone::systemTimeZone());
    // Loads the state and the action row without a card around them. The state makes its own model
    // through the installed factory, and the fixed moment keeps the targets from moving with the
    // real clock.
    ASSERT_TRUE(snippet.load(QStringLiteral(R"(
Item {
    id: root
    property int finishes: 0
    ReminderCardState { id: state; loadsOwnModel: true; item: cardItem.item; fixedMoment: cardMoment; now: cardMoment; onFinished: root.finishes += 1 }
    ReminderActionsRow { x: 10; y: 10; reminder: state; itemData: cardItem }
})"), QSize(420, 460), { { QStringLiteral("cardItem"), ItemValues::item(overdueBill()) }, { QStringLiteral("cardMoment"), moment } }))
        << snippet.errors.toStdString();
    ASSERT_TRUE(Waiting::until([&] { return snippet.shows(QStringLiteral("snoozeButton")); }));
    // The popover is created on demand, so none may exist before the button is pressed; the count
    // goes to 1 while it is open and back to 0 later.
    EXPECT_EQ(QuickItems::menusOwned(snippet.root()), 0) << "the popover is made as it opens";
    ASSERT_TRUE(snippet.click(QStringLiteral("snoozeButton")));
    ASSERT_TRUE(Waiting::until([&] { return snippet.shows(QStringLiteral("snooze-in1Hour")); }));
    EXPECT_EQ(QuickItems::menusOwned(snippet.root()), 1);
    EXPECT_EQ(snippet.find(QStringLiteral("snooze-thisEvening")), nullptr) << "at 17:45 there is no \"This evening\"";
    EXPECT_TRUE(snippet.shows(QStringLiteral("snooze-custom")));
    for (const char* name : {"snooze-in1Hour", "snooze-tomorrowMorning", "snooze-nextWeek"}) {
        const QQuickItem* option = snippet.find(QLatin1String(name));
        ASSERT_NE(option, nullptr) << name;
        // An option narrower than its implicit width would have to squeeze its title and its time
        // into each other.
        EXPECT_GE(option->width(), option->implicitWidth()) << name << ": its title and time side by side, not over each other";
    }

    ASSERT_TRUE(snippet.click(QStringLiteral("snooze-custom")));
    ASSERT_TRUE(Waiting::until([&] { return snippet.shows(QStringLiteral("customSnoozePicker")); }));
    // List and picker take turns in the same popover, so the options must be gone while the picker
    // is shown.
    EXPECT_FALSE(snippet.shows(QStringLiteral("snooze-in1Hour")));
    ASSERT_TRUE(snippet.click(QStringLiteral("pickerBack")));
    ASSERT_TRUE(Waiting::until([&] { return snippet.shows(QStringLiteral("snooze-in1Hour")); }));

    ASSERT_TRUE(snippet.click(QStringLiteral("snooze-in1Hour")));
    ASSERT_TRUE(Waiting::until([&] { return snippet.shows(QStringLiteral("reminderSnoozed")); }));
    // Waited for, because the popover is let go some time after it closes and not within the
    // click.
    EXPECT_TRUE(Waiting::until([&] { return QuickItems::menusOwned(snippet.root()) == 0; })) << "the closed popover is let go";
    EXPECT_EQ(textOf(QStringLiteral("reminderSnoozedTitle")).replace(u'\u202F', u' '), QStringLiteral("Snoozed until 6:45 PM"));
    ASSERT_EQ(remindersStore->savedReminders.size(), 1);
    // The components are optional, and the next lines read hour and minute from them.
    ASSERT_TRUE(remindersStore->savedReminders.first().dueDateComponents.has_value());
    // The stored due time is the one the row promised: 17:45 plus an hour, held as hour 18 and
    // minute 45.
    EXPECT_EQ(remindersStore->savedReminders.first().dueDateComponents->hour, 18);
    EXPECT_EQ(remindersStore->savedReminders.first().dueDateComponents->minute, 45);
    // A snooze uses the 1.4 second delay. The state reports the finish itself, which the root
    // counts, as there is no card to dismiss.
    EXPECT_EQ(delays.runUpTo(1.4), 1);
    EXPECT_EQ(snippet.root()->property("finishes").toInt(), 1);
}

// The custom picker's keys: Escape goes back to the list (a second Escape closes the
// popover), Return snoozes to the chosen moment, also while the time field is being typed in.
TEST_F(CardOverServices, CustomPickerAnswersEscapeAndReturn)
{
    const QDateTime moment(QDate(2026, 3, 16), QTime(17, 45), QTimeZone::systemTimeZone());
    ASSERT_TRUE(snippet.load(QStringLiteral(R"(
Item {
    id: root
    property int finishes: 0
    ReminderCardState { id: state; loadsOwnModel: true; item: cardItem.item; fixedMoment: cardMoment; now: cardMoment; onFinished: root.finishes += 1 }
    ReminderActionsRow { x: 10; y: 10; reminder: state; itemData: cardItem }
})"), QSize(420, 460), { { QStringLiteral("cardItem"), ItemValues::item(overdueBill()) }, { QStringLiteral("cardMoment"), moment } }))
        << snippet.errors.toStdString();
    // Key presses reach the focused item only in an active window, so the test has to wait for
    // activation before it sends any.
    snippet.view.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&snippet.view));
    // Goes from the closed popover to the open picker. Each step waits for its button before
    // clicking, and the chain stops with false at the first step that fails. It is used twice, so
    // the second run also shows that a closed popover can be opened again.
    const auto openPicker = [&] {
        return Waiting::until([&] { return snippet.shows(QStringLiteral("snoozeButton")); }) && snippet.click(QStringLiteral("snoozeButton"))
            && Waiting::until([&] { return snippet.shows(QStringLiteral("snooze-custom")); }) && snippet.click(QStringLiteral("snooze-custom"))
            && Waiting::until([&] { return snippet.shows(QStringLiteral("customSnoozePicker")); });
    };

    ASSERT_TRUE(openPicker());
    QTest::keyClick(&snippet.view, Qt::Key_Escape);
    // Waiting for an option of the list proves that the first Escape was used up by the picker and
    // did not close the whole popover.
    ASSERT_TRUE(Waiting::until([&] { return snippet.shows(QStringLiteral("snooze-in1Hour")); })) << "Escape goes back to the list";
    EXPECT_FALSE(snippet.shows(QStringLiteral("customSnoozePicker")));
    QTest::keyClick(&snippet.view, Qt::Key_Escape);
    ASSERT_TRUE(Waiting::until([&] { return !snippet.shows(QStringLiteral("snooze-in1Hour")); })) << "Escape on the list closes the popover";
    EXPECT_TRUE(snippet.shows(QStringLiteral("snoozeButton")));
    // Leaving by Escape must not save anything, neither from the picker nor from the list.
    EXPECT_TRUE(remindersStore->savedReminders.isEmpty());

    // Return in the picker snoozes to an hour after the moment the list was built.
    ASSERT_TRUE(openPicker());
    // Nothing was changed in the picker, so Return takes its starting value, 17:45 plus an hour.
    QTest::keyClick(&snippet.view, Qt::Key_Return);
    ASSERT_TRUE(Waiting::until([&] { return snippet.shows(QStringLiteral("reminderSnoozed")); })) << "Return snoozes";
    EXPECT_FALSE(snippet.shows(QStringLiteral("customSnoozePicker"))) << "the popover closed";
    // A single save, which also shows that the picker opened and left earlier had no late effect.
    ASSERT_EQ(remindersStore->savedReminders.size(), 1);
    ASSERT_TRUE(remindersStore->savedReminders.last().dueDateComponents.has_value());
    EXPECT_EQ(remindersStore->savedReminders.last().dueDateComponents->hour, 18);
    EXPECT_EQ(remindersStore->savedReminders.last().dueDateComponents->minute, 45);
}

// Typing an hour and pressing Return in the time field snoozes to the typed time at once.
TEST_F(CardOverServices, ReturnInTheTimeFieldSnoozesToTheTypedTime)
{
    const QDateTime moment(QDate(2026, 3, 16), QTime(17, 45), QTimeZone::systemTimeZone());
    // The same setup without a finish counter, since this test looks just at the saved reminder.
    ASSERT_TRUE(snippet.load(QStringLiteral(R"(
Item {
    ReminderCardState { id: state; loadsOwnModel: true; item: cardItem.item; fixedMoment: cardMoment; now: cardMoment }
    ReminderActionsRow { x: 10; y: 10; reminder: state; itemData: cardItem }
})"), QSize(420, 460), { { QStringLiteral("cardItem"), ItemValues::item(overdueBill()) }, { QStringLiteral("cardMoment"), moment } }))
        << snippet.errors.toStdString();
    // Typing needs an active window with the hour field focused; the click on that field further
    // down gives it the focus.
    snippet.view.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&snippet.view));
    ASSERT_TRUE(Waiting::until([&] { return snippet.shows(QStringLiteral("snoozeButton")); }));
    ASSERT_TRUE(snippet.click(QStringLiteral("snoozeButton")));
    ASSERT_TRUE(Waiting::until([&] { return snippet.shows(QStringLiteral("snooze-custom")); }));
    ASSERT_TRUE(snippet.click(QStringLiteral("snooze-custom")));
    ASSERT_TRUE(Waiting::until([&] { return snippet.shows(QStringLiteral("pickerTime-hour")); }));
    ASSERT_TRUE(snippet.click(QStringLiteral("pickerTime-hour")));
    // Selects the hour already there, so that the first digit replaces it instead of being added
    // to it.
    QTest::keySequence(&snippet.view, QKeySequence::SelectAll);
    QTest::keyClick(&snippet.view, '2');
    QTest::keyClick(&snippet.view, '0');
    // Pressed while the field still has the focus, so the typed hour must be taken over before the
    // snooze is made. Otherwise the old hour, 18, would be saved.
    QTest::keyClick(&snippet.view, Qt::Key_Return);
    ASSERT_TRUE(Waiting::until([&] { return snippet.shows(QStringLiteral("reminderSnoozed")); }));
    ASSERT_EQ(remindersStore->savedReminders.size(), 1);
    ASSERT_TRUE(remindersStore->savedReminders.last().dueDateComponents.has_value());
    EXPECT_EQ(remindersStore->savedReminders.last().dueDateComponents->hour, 20);
    // The hour alone was typed, so the minutes keep the 45 of the starting value and the result is
    // 20:45.
    EXPECT_EQ(remindersStore->savedReminders.last().dueDateComponents->minute, 45);
}

// Without reminders access and with actions of its own, the card shows the notification's
// actions instead of Snooze and Complete.
TEST_F(CardOverServices, WithoutAccessTheNotificationsOwnActionsShow)
{
    // Access is withdrawn and announced before the card is loaded, so the card's first lookup
    // already finds it denied.
    remindersStore->remindersAuthorization = CalendarAuthorization::denied;
    remindersStore->notifyChanged();
    // The reminder exists in the store under this very title. What keeps it off the card is the
    // missing access, and the one action gives the card something to offer instead.
    NotificationItem item = notification(QStringLiteral("com.apple.reminders-4-1"), QStringLiteral("com.apple.reminders"),
                                         QStringLiteral("Pay the electricity bill"), std::nullopt,
                                         { NotificationAction(QStringLiteral("done"), QStringLiteral("Mark as Completed"), QStringLiteral("done"), false, {}) });
    ASSERT_TRUE(show(item)) << snippet.errors.toStdString();
    ASSERT_TRUE(Waiting::until([&] { return snippet.shows(QStringLiteral("actionButton")); }));
    // The smart buttons are not created at all, while the details block is just required not to be
    // shown.
    EXPECT_EQ(snippet.find(QStringLiteral("completeButton")), nullptr);
    EXPECT_FALSE(snippet.shows(QStringLiteral("reminderDetails")));
}
