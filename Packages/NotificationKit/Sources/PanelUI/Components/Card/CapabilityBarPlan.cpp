#include "PanelUI/Components/Card/CapabilityBarPlan.h"

#include "PanelUI/Calendar/CalendarCardModel.h"
#include "PanelUI/Components/ActionTitle.h"

#include <algorithm>

bool CapabilityBarPlan::showsOpenButton(const NotificationItem& item)
{
    const auto& actions = item.actions();
    return std::none_of(actions.cbegin(), actions.cend(), [](const NotificationAction& a) { return a.isLegacyActionButton(); });
}

bool CapabilityBarPlan::replacesOpenWithCalendarExpand(const Inputs& inputs)
{
    if (!inputs.showsCenteredCalendarJoin || !inputs.item.isCalendar())
        return false;
    const bool hasDistinctNotes = inputs.calendar && inputs.calendar->details()
        && inputs.calendar->details()->distinctNotes(inputs.item.body()).has_value();
    // An expanded block keeps its button even if the notes go away, so it can be closed.
    return hasDistinctNotes || (inputs.expandsCalendarNotesInPlace && inputs.isCalendarNotesExpanded);
}

CapabilityBarPlan CapabilityBarPlan::make(const Inputs& inputs)
{
    const NotificationItem& item = inputs.item;
    const bool ownRow = item.isReminder() || item.isCalendar();
    const bool centers = !ownRow && NotificationActionsRowRules::centersButtons(item);
    const bool onlyShow = !ownRow && NotificationActionsRowRules::isOnlyShowButton(item);

    CapabilityBarPlan plan;
    plan.centersActionsRow = centers;
    if (inputs.showsCenteredCalendarJoin && item.isCalendar() && inputs.calendar
        && CalendarJoinButton::isVisible(*inputs.calendar, item) && inputs.calendar->details())
        plan.join = inputs.calendar->details()->meeting;

    if (item.isReminder())
        plan.leading = Leading::reminderRow;
    else if (item.isCalendar())
        plan.leading = Leading::calendarRow;
    else if (!centers && !onlyShow && !item.actions().isEmpty())
        plan.leading = Leading::actionsRow;

    plan.showsReply = item.replyCapability().canReply();

    if (onlyShow)
        plan.trailing = Trailing::showActionsRow;
    else if (replacesOpenWithCalendarExpand(inputs))
        plan.trailing = Trailing::calendarExpand;
    else if (showsOpenButton(item))
        plan.trailing = Trailing::open;

    if (inputs.actionOutcome && *inputs.actionOutcome != ActionOutcome::succeeded)
        plan.outcomeMessage = inputs.actionOutcome;
    return plan;
}

CalendarExpandLabel CalendarExpandLabel::make(bool expandsCalendarNotesInPlace, bool isCalendarNotesExpanded)
{
    if (!expandsCalendarNotesInPlace)
        return {"chevron.left", "Expand", "Show event details"};
    if (isCalendarNotesExpanded)
        return {"chevron.up", "Collapse", "Hide event notes"};
    return {"chevron.down", "Expand", "Show event notes"};
}
