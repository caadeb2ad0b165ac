#pragma once

#include "CalendarKit/EventDetails.h"
#include "NotificationActions/ActionOutcome.h"
#include "NotificationModels/NotificationItem.h"

#include <optional>

class CalendarCardModel;

// What the strip under a card's divider holds for one notification: which row leads, whether
// a link-only row is centred behind it, the Join, Reply and trailing controls, and the
// outcome line. The view only lays the plan out.
struct CapabilityBarPlan {
    enum class Leading { none, reminderRow, calendarRow, actionsRow };
    enum class Trailing { none, showActionsRow, calendarExpand, open };

    struct Inputs {
        Inputs() = default;
        explicit Inputs(NotificationItem item) : item(std::move(item)) {}

        NotificationItem item;
        bool showsCenteredCalendarJoin = false;
        bool expandsCalendarNotesInPlace = false;
        bool isCalendarNotesExpanded = false;
        std::optional<ActionOutcome> actionOutcome;
        const CalendarCardModel* calendar = nullptr; // the card's model for calendar items
    };

    bool centersActionsRow = false;    // the link-only row, centred across the whole bar
    std::optional<MeetingLink> join;   // centred, at most 145 pt wide
    Leading leading = Leading::none;
    bool showsReply = false;
    Trailing trailing = Trailing::none;
    std::optional<ActionOutcome> outcomeMessage; // never `succeeded`

    static CapabilityBarPlan make(const Inputs& inputs);

    // Whether the card offers Open: not when the app's untitled default action stands in for it.
    static bool showsOpenButton(const NotificationItem& item);
    static bool replacesOpenWithCalendarExpand(const Inputs& inputs);

    friend bool operator==(const CapabilityBarPlan&, const CapabilityBarPlan&) = default;
};

// The label of the calendar notes button.
struct CalendarExpandLabel {
    const char* symbol;
    const char* text; // untranslated key
    const char* help;
    static CalendarExpandLabel make(bool expandsCalendarNotesInPlace, bool isCalendarNotesExpanded);
};
