#include "Settings/WidgetsPanelPermissionAccess.h"

#include "CalendarKit/CalendarService.h"
#include "Workspace/Workspace.h"

#include <QPointer>
#include <QUrl>

#include <qcoro/qcorotask.h>

namespace {

void openPrivacyPane(const char* pane)
{
    Workspace::shared().openURL(QUrl(QStringLiteral("x-apple.systempreferences:com.apple.preference.security?") + QLatin1String(pane)));
}

WidgetsPanelPermissionAccess::Status statusOfCalendar(CalendarService::Access access)
{
    switch (access) {
    case CalendarService::Access::granted:
        return WidgetsPanelPermissionAccess::Status::granted;
    case CalendarService::Access::denied:
        return WidgetsPanelPermissionAccess::Status::denied;
    case CalendarService::Access::notDetermined:
        break;
    }
    return WidgetsPanelPermissionAccess::Status::notDetermined;
}

QCoro::Task<> requestWidgetsCalendarAccess(QPointer<CalendarService> calendar, std::function<void(WidgetsPanelPermissionAccess::Status)> done)
{
    co_await calendar->requestAccess();
    if (calendar)
        done(statusOfCalendar(calendar->access()));
}

}

QString WidgetsPanelPermissionAccess::rawValue(Status status)
{
    switch (status) {
    case Status::granted:
        return QStringLiteral("granted");
    case Status::denied:
        return QStringLiteral("denied");
    case Status::notDetermined:
        break;
    }
    return QStringLiteral("notDetermined");
}

WidgetsPanelPermissionAccess::Status DesktopWidgetsPanelPermissions::calendar() const
{
    return statusOfCalendar(m_calendar.access());
}

void DesktopWidgetsPanelPermissions::requestCalendar(std::function<void(Status)> done)
{
    requestWidgetsCalendarAccess(&m_calendar, std::move(done));
}

void DesktopWidgetsPanelPermissions::openCalendarSettings()
{
    openPrivacyPane("Privacy_Calendars");
}

void DesktopWidgetsPanelPermissions::openBluetoothSettings()
{
    openPrivacyPane("Privacy_Bluetooth");
}

void DesktopWidgetsPanelPermissions::openLocationSettings()
{
    openPrivacyPane("Privacy_LocationServices");
}
