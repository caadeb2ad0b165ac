#pragma once

#include "NotificationActions/ActionOutcome.h"
#include "NotificationModels/NotificationAction.h"
#include "NotificationModels/NotificationItem.h"

#include <QFuture>
#include <QList>
#include <QObject>

// The one entry through which every action on a notification is performed. Lives on the
// GUI thread; every result arrives as a finished future there, never as an exception.
// The shell creates one and hands it down unchanged to the list, the cards and the banners.
class NotificationActionService : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Presses the action on the notification's banner, or opens its URL.
    virtual QFuture<ActionOutcome> perform(const NotificationAction& action, const NotificationItem& item) = 0;
    // Opens the notification: never `needsAccessibilityPermission`.
    virtual QFuture<ActionOutcome> open(const NotificationItem& item) = 0;
    // Closes the notifications in the system Notification Center; the number closed.
    virtual QFuture<int> dismiss(const QList<NotificationItem>& items) = 0;
    // Clears the system Notification Center; whether that worked.
    virtual QFuture<bool> clearAll() = 0;
};
