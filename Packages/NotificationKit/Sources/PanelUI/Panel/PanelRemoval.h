#pragma once

#include "NotificationActions/ActionOutcome.h"
#include "NotificationModels/NotificationItem.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

class NotificationActionService;
class NotificationFeed;
class PanelNavigation;

// Dismissal and clearing, shared by both panel layouts. The panel reacts at once (the feed
// hides the items inside the caller's animation), then asks the action service to remove
// them from the system Notification Center without waiting for it.
//
// Two rules keep the system Notification Center honest: sample cards never reach it (a
// clear in sample mode sends no clear-all), and when the service closes fewer
// notifications than asked, or its clear-all fails, `outcome` says so with the cause the
// service gave (no Accessibility permission, no Notification Center at all, or Notification
// Center did not show them or its clear control), so the user is not left thinking they are
// gone.
class PanelRemoval final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the panel host with its feed, navigation and action service")
    Q_PROPERTY(bool hasOutcome READ hasOutcome NOTIFY outcomeChanged)
    Q_PROPERTY(QString outcomeText READ outcomeText NOTIFY outcomeChanged)
    Q_PROPERTY(bool showsOpenSettingsLink READ showsOpenSettingsLink NOTIFY outcomeChanged)

public:
    PanelRemoval(NotificationFeed& feed, PanelNavigation& navigation, NotificationActionService& actionService,
                 QObject* parent = nullptr);

    // Hides the items; sends those still in the Notification Center, event alerts excepted.
    void dismiss(const QList<NotificationItem>& items);
    // Filtered: dismisses the visible items, then the app's rows the list does not hold
    // (beyond its row limit), so the app stays cleared after a restart. Otherwise hides every item, clears the
    // selection and clears the system Notification Center (never in sample mode).
    Q_INVOKABLE void clear();

    // For QML: one item, or a list of items (a group).
    Q_INVOKABLE void dismissItem(const QVariant& item);
    Q_INVOKABLE void dismissItems(const QVariantList& items);

    // The result of the last request that did not fully work; cleared by the next removal.
    const std::optional<ActionOutcome>& outcome() const { return m_outcome; }
    bool hasOutcome() const { return m_outcome.has_value(); }
    // What happened, by the outcome and by the request (a dismissal or a clear-all).
    QString outcomeText() const;
    // The way to the permission, only when the permission is what was missing.
    bool showsOpenSettingsLink() const { return m_outcome == ActionOutcome::needsAccessibilityPermission; }
    Q_INVOKABLE void dismissOutcome() { setOutcome(std::nullopt); }

    // Whether the item is sent to the system Notification Center when dismissed.
    static bool isSent(const NotificationFeed& feed, const NotificationItem& item);

signals:
    void outcomeChanged();

private:
    enum class Request { dismiss, clearAll };
    void setOutcome(std::optional<ActionOutcome> outcome, Request request = Request::dismiss);
    // Asks the action service to close `kept` in the Notification Center; a shortfall is told.
    void send(const QList<NotificationItem>& kept);

    NotificationFeed& m_feed;
    PanelNavigation& m_navigation;
    QPointer<NotificationActionService> m_actionService;
    std::optional<ActionOutcome> m_outcome;
    Request m_failedRequest = Request::dismiss;
};
