#include "Settings/WidgetsPanelPermissionAccess.h"

#include "Workspace/Workspace.h"

#include <QUrl>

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

bool DesktopWidgetsPanelPermissions::canOpenSettings(const QString& which) const
{
    const QString link = which == QLatin1String("calendar") ? WidgetsPanelPermissions::calendarSettingsLink
        : which == QLatin1String("bluetooth")               ? WidgetsPanelPermissions::bluetoothSettingsLink
                                                            : WidgetsPanelPermissions::locationSettingsLink;
    return Workspace::shared().canOpenSettings(QUrl(link));
}

void DesktopWidgetsPanelPermissions::requestCalendar(std::function<void(Status)> done)
{
    requestWidgetsCalendarAccess(std::move(done));
}
