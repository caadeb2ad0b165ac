#pragma once

#include "NotificationModels/NotificationAction.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

// The system components that post notifications of their own (software update, login
// items, privacy), and the buttons we offer on them: each opens its System Settings pane.
class SystemNotificationSource {
public:
    static const SystemNotificationSource& softwareUpdate();
    static const SystemNotificationSource& loginItems();
    static const SystemNotificationSource& privacyAndSecurity();

    // The source posting under `bundleID` (any letter case), or nothing.
    static std::optional<SystemNotificationSource> source(const QString& bundleID);

    const QString& bundleID() const { return m_bundleID; } // lower case
    const QHash<QString, QList<NotificationAction>>& actionsByCategory() const { return m_actionsByCategory; }
    const QList<NotificationAction>& defaultActions() const { return m_defaultActions; }

    // The actions for a category (exact match), else the default actions.
    QList<NotificationAction> actions(const std::optional<QString>& category) const;

private:
    SystemNotificationSource(QString bundleID, QHash<QString, QList<NotificationAction>> actionsByCategory,
                             QList<NotificationAction> defaultActions);

    static const QList<SystemNotificationSource>& all();
    static NotificationAction privacyLink(const QString& anchor);

    QString m_bundleID;
    QHash<QString, QList<NotificationAction>> m_actionsByCategory;
    QList<NotificationAction> m_defaultActions;
};
