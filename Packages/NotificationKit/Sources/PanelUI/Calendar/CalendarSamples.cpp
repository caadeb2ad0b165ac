#include "PanelUI/Calendar/CalendarSamples.h"

#include "CalendarKit/EventAlertID.h"
#include "NotificationModels/SampleText.h"

#include <QCoreApplication>

NotificationItem CalendarSamples::sampleEventAlert(int minutes, Date now)
{
    NotificationItemFields fields;
    fields.id = EventAlertID::make(QStringLiteral("sample-team-standup"), now.addingSeconds(double(minutes) * 60));
    fields.appBundleID = QStringLiteral("com.apple.iCal");
    fields.appName = SampleText::t(QStringLiteral("Calendar"));
    fields.title = SampleText::t(QStringLiteral("Team standup"));
    fields.subtitle = QCoreApplication::translate("CalendarSamples", "Starts in %1 min").arg(qint64(minutes));
    fields.timestamp = now;
    fields.source = NotificationSource::accessibility;
    fields.replyCapability = ReplyCapability::openApp();
    return NotificationItem(std::move(fields));
}
