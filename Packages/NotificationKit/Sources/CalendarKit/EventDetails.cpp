#include "CalendarKit/EventDetails.h"

std::optional<QString> EventDetails::distinctNotes(const std::optional<QString>& body) const
{
    if (!notes || !body)
        return notes;
    if (*notes == body->trimmed())
        return std::nullopt;
    return notes;
}
