/*
 * Carries one edit through a calendar and looks for damage. run() parses the text, picks an event
 * or to-do from the choice bits, and records how the items with other UIDs read before anything is
 * written. It then hands the parsed calendar to answerInvitation() or editReminder(), which change
 * it in place, parse the resulting text again and compare the edited item with what was asked.
 * After that, run() compares the bytes and readings of everything else with the state before the
 * edit. The snapshot has to come first, because the edit alters the same object it is read from.
 */
#include "IcsRoundTrip.h"

#include "CalendarStore/IcsCalendarFile.h"
#include "CalendarStore/IcsSplice.h"
#include "Clock/CalendarMath.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QTimeZone>

#include <algorithm>
#include <optional>
#include <utility>
#include <variant>

namespace {

// A calendar's top-level items: kind ("VEVENT", "VTODO") and UID, in file order, once each.
QList<std::pair<QByteArray, QString>> roundTripItems(const IcsText& text)
{
    QList<std::pair<QByteArray, QString>> items;
    const int calendar = text.calendar();
    if (calendar < 0)
        return items;
    for (int child : text.components()[calendar].children) {
        const QByteArray& kind = text.components()[child].kind;
        const int uidLine = text.firstProperty(child, "UID");
        // An item without a UID is skipped, since the edits and lookups here address items by UID.
        if ((kind != "VEVENT" && kind != "VTODO") || uidLine < 0)
            continue;
        const std::pair<QByteArray, QString> item { kind, QString::fromUtf8(IcsLine::value(text.lines()[uidLine].text)) };
        // Several components may share a kind and UID; they count as one item, so the choice index
        // runs over distinct items.
        if (!items.contains(item))
            items.append(item);
    }
    return items;
}

// The span runs from begin up to, but not including, end, so nested components and line endings
// are part of the comparison.
QByteArray componentBytes(const IcsText& text, int component)
{
    return text.bytes().mid(text.begin(component), text.end(component) - text.begin(component));
}

// The bytes of every closed component outside the edited item (its components and theirs,
// and the ones that hold it), in file order.
QList<QByteArray> untouchedComponents(const IcsText& text, const QByteArray& kind, const QString& uid)
{
    const QList<int> edited = text.componentsWithUid(kind, uid);
    // Climbs the parent links from component until it meets outer or passes the top level. A
    // component counts as within itself.
    auto within = [&](int component, int outer) {
        for (int at = component; at >= 0; at = text.components()[at].parent) {
            if (at == outer)
                return true;
        }
        return false;
    };
    QList<QByteArray> kept;
    for (int component = 0; component < text.components().size(); ++component) {
        // Both directions are needed: an alarm inside the edited event may change with it, and the
        // enclosing calendar's bytes contain the edit.
        const bool touched = std::any_of(edited.begin(), edited.end(), [&](int item) {
            return within(component, item) || within(item, component);
        });
        if (text.isClosed(component) && !touched)
            kept.append(componentBytes(text, component));
    }
    return kept;
}

// Whether `part` appears in `whole` in the same order (others may stand between).
bool isInOrder(const QList<QByteArray>& part, const IcsText& whole)
{
    // The position only moves forward and steps past each match, so repeated components need as
    // many copies in the result. Looking for A, A in A, B fails: the first A uses index 0 and the
    // second search runs off the end.
    int at = 0;
    for (const QByteArray& bytes : part) {
        while (at < whole.components().size() && componentBytes(whole, at) != bytes)
            ++at;
        if (at == whole.components().size())
            return false;
        ++at;
    }
    return true;
}

// Takes the first attendee marked as the user; with none marked the result is empty, which
// answerInvitation() reports as an answer that does not show.
std::optional<CalendarParticipant> currentUser(const CalendarEvent& event)
{
    for (const CalendarParticipant& attendee : event.attendees) {
        if (attendee.isCurrentUser)
            return attendee;
    }
    return std::nullopt;
}

// The occurrences of one event starting within a year of its first start.
QList<CalendarEvent> occurrencesOf(const IcsCalendarFile& file, const QString& uid, const QSet<QString>& addresses)
{
    QList<CalendarEvent> found;
    const auto item = file.item(uid, addresses);
    if (!item || !std::holds_alternative<CalendarEvent>(*item))
        return found;
    const auto first = std::get<CalendarEvent>(*item).startDate;
    if (!first)
        return found;
    QList<CalendarEvent> all;
    // The window opens a day before the first start and closes 366 days after it. It collects
    // events of every UID, hence the filter below.
    file.appendEvents(first->addingSeconds(-86400), first->addingSeconds(366 * 86400.0), addresses, all);
    for (const CalendarEvent& event : std::as_const(all)) {
        if (event.id == uid)
            found.append(event);
    }
    return found;
}

// Unpacks one byte: bits 0 to 2 are the index, bit 3 the address, bits 4 and 5 the variant, bit 6
// one occurrence, bit 7 the dropped alarm. 0xD2 gives index 2, no configured address, variant 1,
// and both top flags set. The index also picks the occurrence and the alarm, so each use takes it
// modulo the list size.
struct EditChoice {
    uint8_t bits = 0;
    int itemIndex() const { return bits & 0x07; }
    bool configuredAddress() const { return bits & 0x08; }
    int variant() const { return (bits >> 4) & 0x03; }
    bool oneOccurrence() const { return bits & 0x40; }
    bool dropAlarm() const { return bits & 0x80; }
};

// What an edit did: not made (the writer refused), or made, with the promise it broke.
struct EditResult {
    // When false, broken stays empty and run() checks instead that the text did not change.
    bool saved = false;
    QString broken;
};

EditResult answerInvitation(IcsCalendarFile& file, const QString& uid, const EditChoice& choice, const QSet<QString>& addresses)
{
    // Four entries match the two-bit variant, so the index stays in range.
    static const ParticipantStatus answers[] = { ParticipantStatus::accepted, ParticipantStatus::declined,
                                                 ParticipantStatus::tentative, ParticipantStatus::pending };
    const ParticipantStatus status = answers[choice.variant()];
    std::optional<Date> occurrence;
    if (choice.oneOccurrence()) {
        const QList<CalendarEvent> all = occurrencesOf(file, uid, addresses);
        // With no occurrences found, the date stays empty and the whole series is answered.
        // Otherwise index 5 among 3 occurrences picks number 2, counting from zero.
        if (!all.isEmpty())
            occurrence = all[choice.itemIndex() % all.size()].startDate;
    }
    QString error;
    if (!file.setInvitationStatus(uid, occurrence, status, addresses, error))
        return {};
    // Parses the written text afresh, so the checks below see what was stored and not the state of
    // the edited object.
    const auto written = IcsCalendarFile::parse(file.text(), QStringLiteral("Calendar"));
    if (!written)
        return { true, QStringLiteral("an answered calendar does not read back") };
    std::optional<CalendarEvent> answered;
    if (occurrence) {
        QList<CalendarEvent> around;
        written->appendEvents(occurrence->addingSeconds(-1), occurrence->addingSeconds(1), addresses, around);
        // The first at that start: a file may repeat an event under its UID, and an answer
        // goes to the first one, as the event's own reading does.
        for (const CalendarEvent& event : std::as_const(around)) {
            if (!answered && event.id == uid && event.startDate == occurrence)
                answered = event;
        }
    } else if (const auto item = written->item(uid, addresses); item && std::holds_alternative<CalendarEvent>(*item)) {
        answered = std::get<CalendarEvent>(*item);
    }
    if (!answered)
        return { true, QStringLiteral("the answered event is gone: ") + uid };
    const auto user = currentUser(*answered);
    if (!user || user->status != status)
        return { true, QStringLiteral("the answer does not show in the event: ") + uid };
    return { true, {} };
}

// Reduces the due fields to a point in time, so two reminders compare equal even if their zones
// are written differently. A missing due date gives an empty result.
std::optional<Date> dueOf(const CalendarReminder& reminder)
{
    return reminder.dueDateComponents ? reminder.dueDateComponents->date() : std::nullopt;
}

EditResult editReminder(IcsCalendarFile& file, const QString& uid, const EditChoice& choice, const QSet<QString>& addresses, Date now)
{
    const auto item = file.item(uid, addresses);
    if (!item || !std::holds_alternative<CalendarReminder>(*item))
        return {};
    CalendarReminder reminder = std::get<CalendarReminder>(*item);
    // Runs before a snooze appends its own alarm, so the one dropped is always an alarm the
    // reminder already had.
    if (choice.dropAlarm() && !reminder.alarms.isEmpty())
        reminder.alarms.removeAt(choice.itemIndex() % reminder.alarms.size());
    if (choice.variant() == 0) {
        reminder.isCompleted = !reminder.isCompleted;
    } else {
        // Snoozed: due an hour from now (in the user's zone, in UTC or in a named zone), with
        // an alarm then.
        const QDateTime later = now.addingSeconds(3600).toQDateTime().toTimeZone(CalendarMath::userZone());
        DueDateComponents due { later.date().year(), later.date().month(), later.date().day(), later.time().hour(),
                                later.time().minute(), std::nullopt };
        if (choice.variant() == 2)
            due.timeZone = QStringLiteral("UTC");
        // The clock fields are converted along with the zone name, so they still mean the same
        // minute: 12:00 UTC in winter becomes 13:00 in Berlin.
        if (choice.variant() == 3) {
            const QDateTime there = later.toTimeZone(QTimeZone("Europe/Berlin"));
            due = { there.date().year(), there.date().month(), there.date().day(), there.time().hour(), there.time().minute(),
                    QStringLiteral("Europe/Berlin") };
        }
        reminder.dueDateComponents = due;
        // Built from the due fields, which hold no seconds, so the alarm falls on the same whole
        // minute as the due date.
        reminder.alarms.append({ due.date(), false, -1 });
    }
    QString error;
    if (!file.saveReminder(reminder, now, error))
        return {};
    const auto written = IcsCalendarFile::parse(file.text(), QStringLiteral("Calendar"));
    if (!written)
        return { true, QStringLiteral("a saved reminder's calendar does not read back") };
    const auto saved = written->item(uid, addresses);
    if (!saved || !std::holds_alternative<CalendarReminder>(*saved))
        return { true, QStringLiteral("the saved reminder is gone: ") + uid };
    const CalendarReminder& after = std::get<CalendarReminder>(*saved);
    if (after.isCompleted != reminder.isCompleted)
        return { true, QStringLiteral("the reminder's completion was not saved: ") + uid };
    if (dueOf(after) != dueOf(reminder))
        return { true, QStringLiteral("the reminder's due date was not saved: ") + uid };
    // Only the number is compared. Two alarms with one dropped and a snooze added must read back
    // as two.
    if (after.alarms.size() != reminder.alarms.size())
        return { true, QStringLiteral("the reminder's alarms were not saved: ") + uid };
    return { true, {} };
}

}

namespace IcsRoundTrip {

Outcome run(uint8_t bits, const QByteArray& text, Date now)
{
    const EditChoice choice { bits };
    const auto file = IcsCalendarFile::parse(text, QStringLiteral("Calendar"));
    // Text that does not parse is no failure: it comes back unedited with no broken promise.
    if (!file)
        return { {}, text };
    const QSet<QString> addresses = choice.configuredAddress() ? QSet<QString> { QStringLiteral("me@example.com") } : QSet<QString> {};
    // Neither list is examined; these calls run the event and reminder readers over the text
    // before the edit.
    QList<CalendarEvent> events;
    file->appendEvents(now.addingSeconds(-7 * 86400), now.addingSeconds(30 * 86400), addresses, events);
    QList<CalendarReminder> reminders;
    file->appendIncompleteReminders(reminders);

    const IcsText before(text);
    const QList<std::pair<QByteArray, QString>> items = roundTripItems(before);
    // Also keeps the modulo below from dividing by zero.
    if (items.isEmpty())
        return { {}, text };
    const auto& [kind, uid] = items[choice.itemIndex() % items.size()];
    QHash<QString, std::optional<CalendarItem>> othersBefore;
    for (const auto& item : items) {
        // Lookup goes by UID alone, so anything sharing the edited UID is left out, even if it is
        // of the other kind.
        if (item.second != uid)
            othersBefore.insert(item.second, file->item(item.second, addresses));
    }

    // roundTripItems() lets through only VEVENT and VTODO, so the second branch always gets a
    // to-do.
    const EditResult result = kind == "VEVENT" ? answerInvitation(*file, uid, choice, addresses)
                                               : editReminder(*file, uid, choice, addresses, now);
    Outcome outcome { result.broken, file->text() };
    if (!result.saved) {
        if (file->text() != text)
            outcome.broken = QStringLiteral("an edit that failed changed the calendar anyway; edited: ") + uid;
        return outcome;
    }
    // If the text is unchanged, the other components cannot have changed either.
    if (!outcome.broken.isEmpty() || file->text() == text)
        return outcome;
    if (!isInOrder(untouchedComponents(before, kind, uid), IcsText(file->text())))
        outcome.broken = QStringLiteral("an edit changed, moved or dropped another component; edited: ") + uid;
    // Used without a check because a saved edit with no broken promise has already parsed this
    // same text.
    const auto written = IcsCalendarFile::parse(file->text(), QStringLiteral("Calendar"));
    // Stops at the first difference, and does not start if the byte comparison above already
    // failed.
    for (auto other = othersBefore.cbegin(); other != othersBefore.cend() && outcome.broken.isEmpty(); ++other) {
        if (written->item(other.key(), addresses) != other.value())
            outcome.broken = QStringLiteral("an edit changed how another item reads: ") + other.key();
    }
    return outcome;
}

}
