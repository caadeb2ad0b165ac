/*
 * Pins the text format of the ids given to the program's own event alerts, and what can be read
 * back from them. An id is a fixed prefix, the start in whole seconds, a separator, and then
 * either the event's identifier or, for an event without one, a control character followed by a
 * name. The tests build ids and take them apart again, for the event, its calendar link and its
 * start, each of which may be absent independently. They also check that an occurrence gets the
 * same id on every reading.
 */
#include "CalendarKit/EventAlertID.h"
#include "CalendarStore/CalendarStoreTypes.h"
#include "NotificationModels/NotificationItem.h"
#include "Workspace/Workspace.h"

#include <gtest/gtest.h>

TEST(EventAlertID, ReadsTheEventAndBuildsItsCalendarLink)
{
    struct Case {
        QString id;
        std::optional<QString> event;
        std::optional<QString> url;
    };
    // Spelled out instead of taken from EventAlertID, so a change to the constant there fails
    // here.
    const QString prefix = "kestovan-event-alert|";
    // Only the first separator after the start splits the id, so 17|a|b names the event a|b, whose
    // own bar becomes %7C in the link. The start need not be a number for the event to be read.
    const Case cases[] = {
        { prefix + "17|a|b", "a|b", "ical://ekevent/a%7Cb?method=show&options=more" },
        { prefix + "soon|X", "X", "ical://ekevent/X?method=show&options=more" },
        // Spaces are encoded; what a path allows, the slash included, stays.
        { prefix + "5|my event/2:x@y", "my event/2:x@y", "ical://ekevent/my%20event/2:x@y?method=show&options=more" },
        { prefix + "42|", std::nullopt, std::nullopt },
        // An event without an identifier: its title after the separator names no event.
        { EventAlertID::makeWithoutEvent("Standup", Date::fromUnixSeconds(42)), std::nullopt, std::nullopt },
        { EventAlertID::makeWithoutEvent("", Date::fromUnixSeconds(42)), std::nullopt, std::nullopt },
        { prefix + "42", std::nullopt, std::nullopt },
        { "Kestovan-event-alert|17|X", std::nullopt, std::nullopt },
        { "com.apple.MobileSMS-12-786000000.0", std::nullopt, std::nullopt },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id.toStdString());
        EXPECT_EQ(EventAlertID::eventID(c.id), c.event);
        const std::optional<QUrl> url = EventAlertID::calendarURL(c.id);
        EXPECT_EQ(url.has_value(), c.url.has_value());
        // Both must be present before either is dereferenced; a mismatch has already failed on the
        // line above.
        if (url && c.url) {
            // The default form would show %20 as a space and hide whether the link was encoded.
            EXPECT_EQ(url->toString(QUrl::FullyEncoded), *c.url);
        }
    }
    EXPECT_TRUE(EventAlertID::isEventAlert(prefix + "1|X"));
    EXPECT_FALSE(EventAlertID::isEventAlert("Kestovan-event-alert|1|X"));
}

TEST(EventAlertID, WithoutAnEventOnlyCalendarOpens)
{
    Workspace& workspace = Workspace::shared();
    // An id that is no event alert, an alert with nothing after the separator, and one made
    // without an event must all open the Calendar application alone.
    for (const QString& id : { QStringLiteral("com.example.chat-1-700000000.0"), QStringLiteral("kestovan-event-alert|42|"),
                               EventAlertID::makeWithoutEvent("Standup", Date::fromUnixSeconds(42)) }) {
        // The workspace is shared, so links opened in an earlier round would otherwise be counted
        // again.
        workspace.clearOpenedURLs();
        NotificationItemFields fields;
        fields.id = id;
        EventAlertID::openInCalendar(NotificationItem(std::move(fields)), workspace);
        EXPECT_EQ(workspace.openedURLs(), QList<QUrl>({ EventAlertID::calendarApplication() })) << id.toStdString();
    }
    EXPECT_TRUE(EventAlertID::calendarApplication().path().endsWith("/System/Applications/Calendar.app"));
}

TEST(EventAlertID, MakesAndReadsTheOccurrenceStart)
{
    // Fractions are cut towards zero, not rounded down: 17.9 gives 17, and -1.9 gives -1 where
    // rounding down would give -2.
    EXPECT_EQ(EventAlertID::make("ABC", Date::fromUnixSeconds(17.9)), "kestovan-event-alert|17|ABC");
    EXPECT_EQ(EventAlertID::make("A", Date::fromUnixSeconds(-1.9)), "kestovan-event-alert|-1|A");
    EXPECT_EQ(EventAlertID::make("A", Date::fromUnixSeconds(59.99)), "kestovan-event-alert|59|A");
    // The hex escape ends at the S, which is no hex digit. A title starting with a letter from A
    // to F would be swallowed by it and need a split literal.
    EXPECT_EQ(EventAlertID::makeWithoutEvent("Standup", Date::fromUnixSeconds(17.9)), "kestovan-event-alert|17|\x1fStandup");
    EXPECT_EQ(EventAlertID::startDate(EventAlertID::makeWithoutEvent("a|b", Date::fromUnixSeconds(-5))), Date::fromUnixSeconds(-5));

    const QString prefix = "kestovan-event-alert|";
    // The start needs a number followed by a separator: 42| has a start though it names no event,
    // while a bare 42 has neither.
    const struct { QString id; std::optional<double> start; } cases[] = {
        {prefix + "17|a|b", 17}, {prefix + "42|", 42}, {prefix + "42", std::nullopt},
        {prefix + "soon|X", std::nullopt}, {prefix + "-5|X", -5},
        // Text-to-number reads these, and no date can hold them.
        {prefix + "nan|X", std::nullopt}, {prefix + "inf|X", std::nullopt}, {prefix + "1e300|X", std::nullopt},
        {"Kestovan-event-alert|17|X", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto start = EventAlertID::startDate(c.id);
        EXPECT_EQ(start ? std::optional(start->unixSeconds()) : std::nullopt, c.start) << c.id.toStdString();
    }
    NotificationItemFields fields;
    fields.id = prefix + "1|X";
    EXPECT_TRUE(EventAlertID::isEventAlert(NotificationItem(std::move(fields))));
}

// An occurrence's id: by its identifier; without one, by its calendar's identity (not the
// calendar's title, which two calendars may share; the title where the store gives no
// identity) and its title. The same occurrence read again gives the same id.
TEST(EventAlertID, AnOccurrenceWithoutIdentifierIsNamedByItsCalendarsIdentity)
{
    // The start has a half second on purpose: ids hold whole seconds, so the expected values below
    // use 600 for 600.5.
    const auto occurrence = [](QString id, QString calendarTitle, QString calendarID, QString title) {
        CalendarEvent event;
        event.id = std::move(id);
        event.title = std::move(title);
        CalendarSource calendar;
        calendar.title = std::move(calendarTitle);
        calendar.id = std::move(calendarID);
        event.calendar = calendar;
        event.startDate = Date::fromUnixSeconds(600.5);
        return event;
    };
    const CalendarEvent named = occurrence("UID-1", "Work", "work.ics", "Standup");
    EXPECT_EQ(EventAlertID::forOccurrence(named), EventAlertID::make("UID-1", Date::fromUnixSeconds(600)));

    const CalendarEvent one = occurrence({}, "Shared", "One.ics", "Standup");
    const CalendarEvent two = occurrence({}, "Shared", "Two.ics", "Standup");
    const CalendarEvent untold = occurrence({}, "Shared", {}, "Standup");
    // Falls back to an empty string so that a missing id fails the comparison below instead of
    // dereferencing nothing.
    const QString oneID = EventAlertID::forOccurrence(one).value_or(QString());
    EXPECT_EQ(oneID, EventAlertID::makeWithoutEvent("One.ics\x1fStandup", Date::fromUnixSeconds(600)));
    EXPECT_EQ(EventAlertID::forOccurrence(occurrence({}, "Shared", "One.ics", "Standup")), oneID) << "read again, the same";
    EXPECT_NE(EventAlertID::forOccurrence(two), oneID) << "same calendar title, another calendar";
    EXPECT_EQ(EventAlertID::forOccurrence(untold), EventAlertID::makeWithoutEvent("Shared\x1fStandup", Date::fromUnixSeconds(600)));
    EXPECT_NE(EventAlertID::forOccurrence(occurrence({}, "Shared", "One.ics", "Retro")), oneID);
    EXPECT_EQ(EventAlertID::eventID(oneID), std::nullopt) << "no event is named";

    CalendarEvent withoutStart = one;
    // The start is part of every id, so without one no id can be made, even though calendar and
    // title are known.
    withoutStart.startDate.reset();
    EXPECT_EQ(EventAlertID::forOccurrence(withoutStart), std::nullopt);
}
