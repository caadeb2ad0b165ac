#pragma once

#include "CalendarStore/CalendarStoreTypes.h"

#include <QString>

// What a calendar card says when an invitation answer could not be written.
namespace CalendarFailureText {

// Why, in the user's words ("the disk is full"); the system's own words for a cause without
// words of its own; empty when the store could not tell.
QString reason(CalendarStoreResult::Cause cause, const QString& systemMessage);
// "Couldn't update the invitation.", or with a reason "Couldn't update the invitation: the
// disk is full."
QString notice(const QString& reason);

}
