#pragma once

#include "AccessibilityKit/BannerCloser.h"
#include "NotificationModels/NotificationAction.h"
#include "NotificationModels/NotificationItem.h"

#include <QFuture>
#include <QList>
#include <QObject>
#include <QString>
#include <QThread>

#include <memory>

// Carries out replies, named actions, opening, dismissing and clearing on the system
// Notification Center, out of the user's sight: on the notification's banner while it is on
// screen, else in the system panel, opened (and moved off screen) for the purpose and closed
// again afterwards. Requests run whole, one after another, on the driver's own thread; requests
// that arrive while the panel is open for an earlier one run in that same opening, so two
// overlapping requests open and close the panel once and their steps never interleave.
// Answers false or 0 at once without the Accessibility permission or the Notification Center.
class NotificationCenterDriver : public QObject {
    Q_OBJECT
public:
    explicit NotificationCenterDriver(QObject* parent = nullptr);
    ~NotificationCenterDriver() override;

    QFuture<bool> reply(const NotificationItem& item, const QString& text);
    QFuture<bool> perform(const NotificationAction& action, const NotificationItem& item);
    QFuture<bool> open(const NotificationItem& item);
    QFuture<int> dismiss(const QList<NotificationItem>& items);
    // Whether the panel's clear control was pressed, and otherwise why not.
    QFuture<ClearAllFlow::Result> clearAll();

    static constexpr double panelAppearTimeout = 1.6;
    static constexpr double panelPollInterval = 0.01;
    static constexpr double panelSettleTime = 0.8;
    // How many times a notification is looked for and closed in the panel when the element
    // found for it keeps going before the close (the list drawn anew for arrivals).
    static constexpr int closeAttempts = 5;

private:
    class Worker;
    QThread m_thread;
    Worker* m_worker;
};
