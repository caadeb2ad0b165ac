#include "PanelUI/Calendar/CalendarFailureText.h"

#include <QCoreApplication>

namespace CalendarFailureText {

QString reason(CalendarStoreResult::Cause cause, const QString& systemMessage)
{
    using Cause = CalendarStoreResult::Cause;
    switch (cause) {
    case Cause::none:
        return {};
    case Cause::diskFull:
        return QCoreApplication::translate("CalendarFailureText", "the disk is full");
    case Cause::readOnlyDisk:
        return QCoreApplication::translate("CalendarFailureText", "the disk is read-only");
    case Cause::readOnlyFile:
        return QCoreApplication::translate("CalendarFailureText", "the calendar file is read-only");
    case Cause::permissionDenied:
        return QCoreApplication::translate("CalendarFailureText", "permission denied");
    case Cause::notOwnFile:
        return QCoreApplication::translate("CalendarFailureText", "the calendar file isn't yours to change");
    case Cause::itemGone:
        return QCoreApplication::translate("CalendarFailureText", "the event has left its calendar");
    case Cause::notChangeable:
        return QCoreApplication::translate("CalendarFailureText", "the event has lines that can't be changed safely");
    case Cause::notAttendee:
        return QCoreApplication::translate("CalendarFailureText", "the calendar doesn't tell which attendee is you");
    case Cause::notInvited:
        return QCoreApplication::translate("CalendarFailureText", "you aren't among the event's attendees");
    case Cause::folderInPlace:
        return QCoreApplication::translate("CalendarFailureText", "a folder stands where the calendar file was");
    case Cause::changedMeanwhile:
        return QCoreApplication::translate("CalendarFailureText", "another program kept changing the calendar file");
    case Cause::unreadable:
        return QCoreApplication::translate("CalendarFailureText", "the calendar file can't be read");
    case Cause::notKept:
        return QCoreApplication::translate("CalendarFailureText", "the calendar didn't keep the answer");
    case Cause::other:
        break;
    }
    return systemMessage.trimmed();
}

QString notice(const QString& reason)
{
    if (reason.isEmpty())
        return QCoreApplication::translate("CalendarFailureText", "Couldn't update the invitation.");
    return QCoreApplication::translate("CalendarFailureText", "Couldn't update the invitation: %1.").arg(reason);
}

}
