#pragma once

#include "PanelUI/NotificationGroup.h"

#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

// Which app groups of the notification list are expanded, and when toggling one must drop
// the selection because the selected notification disappears into a collapsed group.
// Ids of groups that have gone may stay in the set; they do no harm.
class ExpandedGroups {
public:
    bool collapseOtherGroupsOnExpand = true;
    std::function<void()> onClearSelection;

    const QSet<QString>& ids() const { return m_ids; }
    bool isExpanded(const QString& groupID) const { return m_ids.contains(groupID); }

    // Flips `group`; `shown` is every group of the list as currently shown, in order.
    void toggle(const NotificationGroup& group, const QList<NotificationGroup>& shown,
                const std::optional<QString>& selectedItemID);

private:
    void clearSelectionIfNeeded(const QList<NotificationGroup>& groups, const std::optional<QString>& selectedItemID);

    QSet<QString> m_ids;
};
