#pragma once

#include "NotificationModels/NotificationItem.h"
#include "Sounds/NotificationSound.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

// The smaller neighbours the launch sequence starts, each as much as the shell needs of it.

// The program's own alerts before calendar events, as the launch sequence drives them.
class EventAlerts : public QObject {
    Q_OBJECT
public:
    std::function<bool()> isEnabled;
    std::function<int()> leadMinutes;
    std::function<void(const NotificationItem&)> onAlert;

    virtual void start() = 0;
    // Rebuilds the alert timers from the current settings.
    virtual void refresh() = 0;

signals:
    // The calendar permission changed (the alerts follow it).
    void calendarAccessChanged();

protected:
    using QObject::QObject;
};

// The program's own banners, as the launch and quit sequences use them.
class BannerControl {
public:
    virtual ~BannerControl() = default;
    virtual void start() = 0;
    // Clears every banner (event alerts too unless kept).
    virtual void removeAll(bool keepingEventAlerts) = 0;
    virtual void showEventAlert(const NotificationItem& item, bool playsSound) = 0;
    // Gives the system its banners back (stops catching them).
    virtual void stopCatchingSystemBanners() = 0;
};

// What replaces the system Notification Center: the watcher that notices the user opening it
// and the menu-bar clock's click interceptor.
class NotificationCenterReplacement {
public:
    virtual ~NotificationCenterReplacement() = default;
    virtual void startWatcher(std::function<void()> onOpen) = 0;
    virtual void startClockInterceptor(std::function<void()> onClick) = 0;
    // The next opening of the system panel comes from a gesture and is to be replaced.
    virtual void expectPanel() = 0;
};
