#include "CalendarKit/EventAlertID.h"

#include "CalendarStore/CalendarStoreTypes.h"
#include "NotificationModels/NotificationItem.h"
#include "Paths/Paths.h"
#include "Workspace/Workspace.h"

#include <cmath>

namespace EventAlertID {

QString make(const QString& eventID, Date startDate)
{
    const double seconds = std::trunc(startDate.unixSeconds());
    const qint64 whole = std::isfinite(seconds) && std::abs(seconds) < 9.0e18 ? qint64(seconds) : 0;
    return prefix + QString::number(whole) + u'|' + eventID;
}

QString makeWithoutEvent(const QString& distinct, Date startDate)
{
    return make(QChar(u'\x1f') + distinct, startDate);
}

QString distinctWithoutEvent(const CalendarEvent& event)
{
    QString calendar;
    if (event.calendar)
        calendar = event.calendar->id.isEmpty() ? event.calendar->title : event.calendar->id;
    return calendar + u'\x1f' + event.title.value_or(QString());
}

std::optional<QString> forOccurrence(const CalendarEvent& event)
{
    if (!event.startDate)
        return std::nullopt;
    return event.id.isEmpty() ? makeWithoutEvent(distinctWithoutEvent(event), *event.startDate) : make(event.id, *event.startDate);
}

bool isEventAlert(const QString& id)
{
    return id.startsWith(prefix);
}

bool isEventAlert(const NotificationItem& item)
{
    return isEventAlert(item.id());
}

std::optional<Date> startDate(const QString& id)
{
    if (!isEventAlert(id))
        return std::nullopt;
    const qsizetype bar = id.indexOf(u'|', prefix.size());
    if (bar < 0)
        return std::nullopt;
    bool ok = false;
    const double seconds = id.mid(prefix.size(), bar - prefix.size()).toDouble(&ok);
    // "nan" and "inf" read as numbers, and no date holds them; nor anything past the
    // range of dates (about 292 million years either side).
    if (!ok || !std::isfinite(seconds) || std::abs(seconds) > 9.0e15)
        return std::nullopt;
    return Date::fromUnixSeconds(seconds);
}

std::optional<QString> eventID(const QString& id)
{
    if (!isEventAlert(id))
        return std::nullopt;
    const qsizetype bar = id.indexOf(u'|', prefix.size());
    // Nothing after the bar, or what an event without an identifier has there.
    if (bar < 0 || bar + 1 == id.size() || id.at(bar + 1) == u'\x1f')
        return std::nullopt;
    return id.mid(bar + 1);
}

std::optional<QUrl> calendarURL(const QString& id)
{
    const std::optional<QString> event = eventID(id);
    if (!event)
        return std::nullopt;
    // What a URL path allows stays as it is (the slash included); everything else is encoded.
    const QByteArray encoded = QUrl::toPercentEncoding(*event, "/!$&'()*+,;=:@");
    const QUrl url(QStringLiteral("ical://ekevent/") + QString::fromLatin1(encoded)
                       + QStringLiteral("?method=show&options=more"),
                   QUrl::StrictMode);
    return url.isValid() ? std::optional(url) : std::nullopt;
}

QUrl calendarApplication()
{
    return QUrl::fromLocalFile(Paths::system(QStringLiteral("/System/Applications/Calendar.app")));
}

void openInCalendar(const NotificationItem& item, Workspace& workspace)
{
    if (const std::optional<QUrl> url = calendarURL(item.id()); url && workspace.openURL(*url))
        return;
    workspace.openURL(calendarApplication());
}

}
