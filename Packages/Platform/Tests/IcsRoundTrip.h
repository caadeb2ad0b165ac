#pragma once

#include "Clock/Date.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

// One calendar file read, edited once as the program edits calendars (answering an
// invitation, for the series or one occurrence; completing or snoozing a reminder) and read
// back, checking the writers' promises: an edit that succeeds reads back and shows, every
// other component keeps its bytes in order and reads back as before; an edit that fails
// changes nothing. The fuzzer runs it on arbitrary files; the tests replay what it found.
namespace IcsRoundTrip {

struct Outcome {
    QString broken;     // the promise that broke; empty when every one held
    QByteArray written; // the calendar's text after the edit
};

// `choice` picks the item (its low 3 bits), the user's address (configured or the file's
// own), the answer or the reminder change, one occurrence or the series, and whether a
// reminder loses one of its alarms.
Outcome run(uint8_t choice, const QByteArray& text, Date now);

}
