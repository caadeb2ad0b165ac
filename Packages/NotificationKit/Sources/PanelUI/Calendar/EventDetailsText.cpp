#include "PanelUI/Calendar/EventDetailsText.h"

#include "Clock/CalendarMath.h"
#include "Clock/DateText.h"

#include <QCoreApplication>

namespace EventDetailsText {

namespace {

QString eventWeekdayAndTime(Date date, const QTimeZone& zone, const QLocale& locale)
{
    const QString text = DateText::skeleton(date, QStringLiteral("EEEjmm"), locale, zone);
    if (!text.isEmpty())
        return text;
    const QDateTime local = date.toQDateTime().toTimeZone(zone);
    return locale.dayName(local.date().dayOfWeek(), QLocale::ShortFormat) + u' ' + DateText::shortTime(local.time(), locale);
}

QString eventTimeAlone(Date date, const QTimeZone& zone, const QLocale& locale)
{
    return DateText::shortTime(date.toQDateTime().toTimeZone(zone).time(), locale);
}

}

std::optional<QString> timeSpan(const EventDetails& details, Date now, const QTimeZone& zone, const QLocale& locale)
{
    if (!details.startDate)
        return std::nullopt;
    if (details.isAllDay)
        return QCoreApplication::translate("CalendarEventDetailsView", "All day");
    const Date start = *details.startDate;
    const QDate startDay = CalendarMath::dayOf(start, zone);
    const QString startText = startDay == CalendarMath::dayOf(now, zone) ? eventTimeAlone(start, zone, locale) : eventWeekdayAndTime(start, zone, locale);
    if (!details.endDate || *details.endDate <= start)
        return startText;
    const Date end = *details.endDate;
    const QString endText = CalendarMath::dayOf(end, zone) == startDay ? eventTimeAlone(end, zone, locale) : eventWeekdayAndTime(end, zone, locale);
    return startText + QStringLiteral(" \u2013 ") + endText;
}

std::optional<QString> distinctLocation(const EventDetails& details, const QList<std::optional<QString>>& notificationText)
{
    if (!details.location)
        return std::nullopt;
    const QString location = details.location->toLower();
    for (const std::optional<QString>& text : notificationText) {
        if (text && text->toLower().contains(location))
            return std::nullopt;
    }
    return details.location;
}

std::optional<QString> organizer(const EventDetails& details)
{
    if (!details.isInvitation || !details.organizerName || details.organizerName->isEmpty())
        return std::nullopt;
    return QCoreApplication::translate("CalendarEventDetailsView", "From %1").arg(*details.organizerName);
}

ResponseLabel answerLabel(CalendarRSVPStatus status)
{
    switch (status) {
    case CalendarRSVPStatus::accepted:
        return { QCoreApplication::translate("CalendarEventDetailsView", "Accepted"), QStringLiteral("checkmark.circle.fill"), QStringLiteral("positive") };
    case CalendarRSVPStatus::declined:
        return { QCoreApplication::translate("CalendarEventDetailsView", "Declined"), QStringLiteral("xmark.circle.fill"), QStringLiteral("secondary") };
    case CalendarRSVPStatus::tentative:
        return { QCoreApplication::translate("CalendarEventDetailsView", "Maybe"), QStringLiteral("questionmark.circle.fill"), QStringLiteral("warning") };
    }
    return {};
}

std::optional<ResponseLabel> responseLabel(const EventDetails& details)
{
    if (!details.isInvitation || !details.responseStatus)
        return std::nullopt;
    return answerLabel(*details.responseStatus);
}

}
