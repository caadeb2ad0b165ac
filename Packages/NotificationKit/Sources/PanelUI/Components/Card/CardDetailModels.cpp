/*
 * Keeps both makers in function-local statics, which are constructed on first use, so installation
 * does not depend on static initialisation order. A later install replaces the pair, and an empty
 * maker yields null.
 */
#include "PanelUI/Components/Card/CardDetailModels.h"

namespace CardDetailModels {

namespace {
CalendarMaker& calendarMaker()
{
    static CalendarMaker maker;
    return maker;
}
ReminderMaker& reminderMaker()
{
    static ReminderMaker maker;
    return maker;
}
}

void install(CalendarMaker calendar, ReminderMaker reminder)
{
    calendarMaker() = std::move(calendar);
    reminderMaker() = std::move(reminder);
}

CalendarCardModel* makeCalendar(QObject* parent)
{
    return calendarMaker() ? calendarMaker()(parent) : nullptr;
}

ReminderCardModel* makeReminder(QObject* parent)
{
    return reminderMaker() ? reminderMaker()(parent) : nullptr;
}

}
