#pragma once

#include <functional>
#include <memory>

class CalendarCardModel;
class ReminderCardModel;
class QObject;

// Where each card gets its own calendar and reminder models: the calendar and reminders
// subsystems install their makers at start; tests and the gallery install scripted ones.
// Without a maker a card has no model and shows no event or reminder details.
namespace CardDetailModels {

using CalendarMaker = std::function<CalendarCardModel*(QObject* parent)>;
using ReminderMaker = std::function<ReminderCardModel*(QObject* parent)>;

void install(CalendarMaker calendar, ReminderMaker reminder);
// A new model per card, owned by `parent`; null when nothing is installed.
CalendarCardModel* makeCalendar(QObject* parent);
ReminderCardModel* makeReminder(QObject* parent);

}
