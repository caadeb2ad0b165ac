#pragma once

#include "NotificationActions/NotificationActionService.h"

// The action service of a machine without the system Notification Center's automation:
// nothing can be pressed, opened, closed or cleared there, and every answer says so, so
// the panel shows what did not happen instead of pretending it did.
class UnavailableNotificationActionService final : public NotificationActionService {
    Q_OBJECT
public:
    using NotificationActionService::NotificationActionService;

    QFuture<ActionOutcome> perform(const NotificationAction& action, const NotificationItem& item) override;
    QFuture<ActionOutcome> open(const NotificationItem& item) override;
    QFuture<int> dismiss(const QList<NotificationItem>& items) override;
    QFuture<bool> clearAll() override;
};
