/*
 * Pins down what a notification card shows: the plan for its capability bar, the calendar join
 * button and expand label, the card's fill and selection marks, and which event notes count as
 * distinct. shaped() builds the items and eventWith() the event details that the tests feed in.
 * The bar tests put these into CapabilityBarPlan::Inputs, call make() and compare the returned
 * plan field by field. Calendar state reaches the plan through a scripted model, which gets its
 * details first and is then loaded with the item before anything reads it.
 */
#include "DesignSystem/Symbols/Symbols.h"
#include "ItemCatalogue.h"
#include "PanelUI/Calendar/CalendarCardModel.h"
#include "PanelUI/Components/Card/CapabilityBarPlan.h"
#include "PanelUI/Components/Card/CardStyle.h"

#include <gtest/gtest.h>

using namespace ItemCatalogue;
using Leading = CapabilityBarPlan::Leading;
using Trailing = CapabilityBarPlan::Trailing;

namespace {

// The body is the same for every item, and the calendar table relies on it: its "notes repeat the
// body" row passes this exact text as notes. Change one and the other must follow.
NotificationItem shaped(const QString& id, ReplyCapability reply, QList<NotificationAction> actions,
                        const QString& bundleID = QStringLiteral("com.example.app"))
{
    return with(item(id, bundleID), [&](NotificationItemFields& f) {
        f.replyCapability = reply;
        f.actions = actions;
        f.body = QStringLiteral("Standup in 5 minutes");
    });
}

// Without a value in notes the event has no notes at all. The service name set for a meeting is
// the one the join test expects back from the plan.
EventDetails eventWith(std::optional<QString> notes, bool meeting)
{
    EventDetails details;
    details.id = QStringLiteral("event");
    details.notes = notes;
    if (meeting)
        details.meeting = MeetingLink{QUrl(QStringLiteral("https://zoom.us/j/1")), QStringLiteral("Zoom")};
    return details;
}

}

TEST(CapabilityBarPlan, EveryReplyCapabilityAndActionShape)
{
    const auto accept = pressAction("accept", "Accept", "accept");
    // The empty title matters here: an untitled action does not bring up the leading actions row
    // by itself.
    const auto untitled = pressAction("show", "", "ACTION");
    const auto link = linkAction("update", "Open Software Update", "open-software-update");
    struct Case {
        NotificationItem item;
        bool centers;
        Leading leading;
        bool reply;
        Trailing trailing;
    };
    // A lone link is centred and leaves the leading slot empty, but a press action beside it moves
    // the row to the leading side. Untitled actions change the trailing slot instead: alone they
    // give showActionsRow, next to a titled one they give none. Reminder and calendar items get
    // their own leading row whatever their actions are, and the two spellings of the reminders
    // bundle ID show that its case does not matter.
    const QList<Case> cases = {
        {shaped("ax, no actions", ReplyCapability::axReply(), {}), false, Leading::none, true, Trailing::open},
        {shaped("script, no actions", ReplyCapability::appleScript(), {}), false, Leading::none, true, Trailing::open},
        {shaped("url, titled", ReplyCapability::urlScheme("app://r?{text}"), {accept}), false, Leading::actionsRow, true, Trailing::open},
        {shaped("openApp, titled", ReplyCapability::openApp(), {accept}), false, Leading::actionsRow, false, Trailing::open},
        {shaped("none, untitled only", ReplyCapability::none(), {untitled, untitled}), false, Leading::none, false, Trailing::showActionsRow},
        {shaped("ax, untitled among titled", ReplyCapability::axReply(), {accept, untitled}), false, Leading::actionsRow, true, Trailing::none},
        {shaped("none, link only", ReplyCapability::none(), {link}), true, Leading::none, false, Trailing::open},
        {shaped("ax, link and press", ReplyCapability::axReply(), {link, accept}), false, Leading::actionsRow, true, Trailing::open},
        {shaped("reminder with links", ReplyCapability::none(), {link}, "com.apple.Reminders"), false, Leading::reminderRow, false, Trailing::open},
        {shaped("reminder, untitled only", ReplyCapability::none(), {untitled}, "com.apple.reminders"), false, Leading::reminderRow, false, Trailing::none},
        {shaped("calendar with links", ReplyCapability::none(), {link}, "com.apple.iCal"), false, Leading::calendarRow, false, Trailing::open},
    };
    for (const Case& c : cases) {
        const CapabilityBarPlan plan = CapabilityBarPlan::make(CapabilityBarPlan::Inputs(c.item));
        // The item's ID doubles as the row's description, so a failed check names the case it came
        // from.
        const std::string what = c.item.id().toStdString();
        EXPECT_EQ(plan.centersActionsRow, c.centers) << what;
        EXPECT_EQ(plan.leading, c.leading) << what;
        EXPECT_EQ(plan.showsReply, c.reply) << what;
        EXPECT_EQ(plan.trailing, c.trailing) << what;
        // These inputs carry no calendar model, so even the calendar row must come out without a
        // join button.
        EXPECT_FALSE(plan.join.has_value()) << what;
    }
}

TEST(CapabilityBarPlan, OutcomeLineForEveryOutcomeButSuccess)
{
    const auto base = shaped("i", ReplyCapability::none(), {});
    // With no outcome set there is no message, the same result as for a success.
    EXPECT_FALSE(CapabilityBarPlan::make(CapabilityBarPlan::Inputs(base)).outcomeMessage);
    for (ActionOutcome outcome : {ActionOutcome::succeeded, ActionOutcome::openedApp,
                                  ActionOutcome::needsAccessibilityPermission, ActionOutcome::failed}) {
        CapabilityBarPlan::Inputs inputs(base);
        inputs.actionOutcome = outcome;
        const auto expected = outcome == ActionOutcome::succeeded ? std::nullopt : std::optional(outcome);
        EXPECT_EQ(CapabilityBarPlan::make(inputs).outcomeMessage, expected);
    }
}

TEST(CapabilityBarPlan, CalendarJoinAndNotesButton)
{
    struct Case {
        const char* what;
        bool centeredJoin;
        bool inPlace;
        bool expanded;
        std::optional<EventDetails> details;
        bool smartActions;
        QList<NotificationAction> actions;
        bool join;
        Trailing trailing;
    };
    // The first row has all that a join button needs: centring on, a meeting, no answer buttons
    // and no notification actions. The next three rows each change one of these and lose the
    // button. The expand button appears for notes that differ from the body while the join is
    // centred, or when the notes are already expanded in place, even with no details, so that they
    // can be collapsed again.
    const QList<Case> cases = {
        {"meeting, centred join", true, false, false, eventWith(std::nullopt, true), false, {}, true, Trailing::open},
        {"meeting, join not centred", false, false, false, eventWith(std::nullopt, true), false, {}, false, Trailing::open},
        {"meeting, own answer buttons", true, false, false, eventWith(std::nullopt, true), true, {}, false, Trailing::open},
        {"meeting, notification has actions", true, false, false, eventWith(std::nullopt, true), false,
         {pressAction("a", "Accept", "accept")}, false, Trailing::open},
        {"distinct notes", true, false, false, eventWith(QStringLiteral("Agenda: roadmap"), false), false, {}, false, Trailing::calendarExpand},
        {"notes repeat the body", true, false, false, eventWith(QStringLiteral("Standup in 5 minutes"), false), false, {}, false, Trailing::open},
        {"notes without centred join", false, true, false, eventWith(QStringLiteral("Agenda"), false), false, {}, false, Trailing::open},
        {"expanded in place keeps its button", true, true, true, std::nullopt, false, {}, false, Trailing::calendarExpand},
        {"collapsed in place without notes", true, true, false, std::nullopt, false, {}, false, Trailing::open},
    };
    for (const Case& c : cases) {
        // A new model for each row keeps details and loaded state from leaking into the next one.
        ScriptedCalendarCardModel calendar;
        calendar.scriptedDetails = c.details;
        calendar.scriptedSmartActions = c.smartActions;
        const auto calendarItem = shaped("cal", ReplyCapability::none(), c.actions, "com.apple.ical");
        calendar.load(calendarItem);
        CapabilityBarPlan::Inputs inputs(calendarItem);
        inputs.showsCenteredCalendarJoin = c.centeredJoin;
        inputs.expandsCalendarNotesInPlace = c.inPlace;
        inputs.isCalendarNotesExpanded = c.expanded;
        // The inputs hold only a pointer, so the model has to live until make() has run.
        inputs.calendar = &calendar;
        const auto plan = CapabilityBarPlan::make(inputs);
        EXPECT_EQ(plan.join.has_value(), c.join) << c.what;
        if (plan.join) {
            EXPECT_EQ(plan.join->serviceName, QStringLiteral("Zoom")) << c.what;
        }
        EXPECT_EQ(plan.trailing, c.trailing) << c.what;
        // The calendar row leads in every case, even where the notification brings a titled Accept
        // action.
        EXPECT_EQ(plan.leading, Leading::calendarRow) << c.what;
    }
}

TEST(CalendarJoinButton, HiddenWhileAnAnswerRunsOrWasRecorded)
{
    ScriptedCalendarCardModel calendar;
    calendar.scriptedDetails = eventWith(std::nullopt, true);
    const auto calendarItem = shaped("cal", ReplyCapability::none(), {}, "com.apple.ical");
    // The meeting is already scripted, but the model does not offer it until load() has run for
    // the item.
    EXPECT_FALSE(CalendarJoinButton::isVisible(calendar, calendarItem)) << "nothing loaded yet";
    calendar.load(calendarItem);
    using Kind = CalendarCardModel::PhaseKind;
    // The list's type is deduced from the first element, which is why only that one spells out
    // std::pair. A failed answer brings the button back, while a running or recorded one hides it.
    for (auto [kind, visible] : {std::pair{Kind::idle, true}, {Kind::failed, true}, {Kind::working, false}, {Kind::responded, false}}) {
        calendar.scriptedPhase = {kind, std::nullopt};
        EXPECT_EQ(CalendarJoinButton::isVisible(calendar, calendarItem), visible) << int(kind);
    }
}

TEST(CalendarExpandLabel, SymbolTextAndHelpPerMode)
{
    // The second argument is true here as well as for the next label, yet the symbol differs, so
    // the first argument selects the mode.
    const auto docked = CalendarExpandLabel::make(false, true);
    EXPECT_STREQ(docked.symbol, "chevron.left");
    EXPECT_STREQ(docked.help, "Show event details");
    const auto open = CalendarExpandLabel::make(true, true);
    EXPECT_STREQ(open.symbol, "chevron.up");
    EXPECT_STREQ(open.text, "Collapse");
    const auto closed = CalendarExpandLabel::make(true, false);
    EXPECT_STREQ(closed.symbol, "chevron.down");
    EXPECT_STREQ(closed.help, "Show event notes");
    // The comparisons above would also pass for a misspelt name repeated in the test, so this
    // confirms that each symbol really exists.
    for (const auto& label : {docked, open, closed})
        EXPECT_TRUE(Symbols::exists(label.symbol)) << label.symbol;
}

TEST(CardStyle, FillSelectionMarksAndDismissOffset)
{
    const QColor primary(Qt::black);
    const QColor focus(QStringLiteral("#E8E8F2"));
    struct Case {
        bool floating, selected, hovered;
        QColor base;
        double opacity;
    };
    // Selection switches the base colour from primary to focus. At rest a floating card has no
    // fill at all, while one that is not floating keeps a faint 0.045.
    const QList<Case> cases = {
        {true, true, true, focus, 0.1}, {true, false, true, primary, 0.04}, {true, false, false, primary, 0},
        {false, true, false, focus, 0.12}, {false, false, true, primary, 0.075}, {false, false, false, primary, 0.045},
    };
    for (const Case& c : cases) {
        const QColor fill = CardStyle::fill(c.floating, c.selected, c.hovered, primary, focus);
        // The tolerance leaves room for alpha rounded to 8 bits: 0.1 becomes 26/255, about
        // 0.10196, which is off by just under 0.002.
        EXPECT_NEAR(fill.alphaF(), c.opacity, 0.002) << c.floating << c.selected << c.hovered;
        if (c.opacity > 0) {
            // rgb() leaves the alpha out, so this compares the colour alone. A fully transparent
            // fill is skipped because its colour cannot be seen.
            EXPECT_EQ(fill.rgb(), c.base.rgb());
        }
    }
    EXPECT_TRUE(CardStyle::showsReplyAffinityDot(true, false));
    EXPECT_FALSE(CardStyle::showsReplyAffinityDot(true, true));
    EXPECT_EQ(CardStyle::selectionBarOpacity(true, true), 0.35);
    EXPECT_EQ(CardStyle::selectionBarOpacity(false, true), 0);
    EXPECT_EQ(CardStyle::dismissButtonOffset(false), QPointF(-6, -6));
    EXPECT_EQ(CardStyle::dismissButtonOffset(true), QPointF(6, 6));
}

TEST(EventDetails, DistinctNotesIgnoreNotesThatRepeatTheBody)
{
    // Spaces and a line break around the body do not make the notes distinct, but a difference in
    // case does. Without a body any notes count, and without notes there is nothing to return.
    EXPECT_EQ(eventWith(QStringLiteral("Agenda"), false).distinctNotes(QStringLiteral("  Agenda\n")), std::nullopt);
    EXPECT_EQ(eventWith(QStringLiteral("Agenda"), false).distinctNotes(QStringLiteral("agenda")), QStringLiteral("Agenda"));
    EXPECT_EQ(eventWith(QStringLiteral("Agenda"), false).distinctNotes(std::nullopt), QStringLiteral("Agenda"));
    EXPECT_EQ(eventWith(std::nullopt, false).distinctNotes(QStringLiteral("x")), std::nullopt);
}
