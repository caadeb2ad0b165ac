#include "Settings/WidgetsPanelPermissionAccess.h"

#include <qcoro/qcorotask.h>

namespace {

QCoro::Task<> requestWidgetsCalendarAccess(std::function<void(WidgetsPanelPermissionAccess::Status)> done)
{
    done(co_await WidgetsPanelPermissions::requestCalendar());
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

void DesktopWidgetsPanelPermissions::requestCalendar(std::function<void(Status)> done)
{
    requestWidgetsCalendarAccess(std::move(done));
}
