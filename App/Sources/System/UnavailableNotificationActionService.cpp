#include "System/UnavailableNotificationActionService.h"

#include <QFuture>

QFuture<ActionOutcome> UnavailableNotificationActionService::perform(const NotificationAction&, const NotificationItem&)
{
    return QtFuture::makeReadyFuture(ActionOutcome::needsAccessibilityPermission);
}

QFuture<ActionOutcome> UnavailableNotificationActionService::open(const NotificationItem&)
{
    return QtFuture::makeReadyFuture(ActionOutcome::failed);
}

QFuture<int> UnavailableNotificationActionService::dismiss(const QList<NotificationItem>&)
{
    return QtFuture::makeReadyFuture(0);
}

QFuture<bool> UnavailableNotificationActionService::clearAll()
{
    return QtFuture::makeReadyFuture(false);
}
