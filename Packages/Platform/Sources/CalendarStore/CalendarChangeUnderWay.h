#pragma once

#include <QDeadlineTimer>

#include <chrono>

// A calendar change the user asked for (an invitation's answer, a reminder completed or
// snoozed from its card) whose write has not been handed to the calendar store yet, because it
// still looks up its item first. Counted from the click until handedOver() or the object's end,
// so the program's end can let every such change reach the store: handOverAll() runs the event
// loop, which carries the lookups on, until none is left. GUI thread.
class CalendarChangeUnderWay {
public:
    // How long the end waits for the lookups when the end's own bound allows it.
    static constexpr std::chrono::milliseconds handOverLimit { 1000 };

    CalendarChangeUnderWay();
    ~CalendarChangeUnderWay();
    CalendarChangeUnderWay(const CalendarChangeUnderWay&) = delete;
    CalendarChangeUnderWay& operator=(const CalendarChangeUnderWay&) = delete;

    // The store has the write (or the change ended without one).
    void handedOver();

    static int count();
    // Runs the event loop (user input left out) while a change is under way, at most until
    // `deadline`; returns at once when none is. Whether none is left.
    static bool handOverAll(const QDeadlineTimer& deadline);

private:
    bool m_counted = true;
};
