#include "PanelUI/Components/List/ExpandedGroups.h"

void ExpandedGroups::toggle(const NotificationGroup& group, const QList<NotificationGroup>& shown,
                            const std::optional<QString>& selectedItemID)
{
    if (m_ids.contains(group.id())) {
        m_ids.remove(group.id());
        clearSelectionIfNeeded({group}, selectedItemID);
        return;
    }
    if (!collapseOtherGroupsOnExpand) {
        m_ids.insert(group.id());
        return;
    }
    QList<NotificationGroup> collapsed;
    for (const NotificationGroup& other : shown) {
        if (other.id() != group.id() && m_ids.contains(other.id()))
            collapsed.append(other);
    }
    m_ids = {group.id()};
    clearSelectionIfNeeded(collapsed, selectedItemID);
}

void ExpandedGroups::clearSelectionIfNeeded(const QList<NotificationGroup>& groups, const std::optional<QString>& selectedItemID)
{
    if (!selectedItemID || groups.isEmpty())
        return;
    for (const NotificationGroup& group : groups) {
        for (const NotificationItem& item : group.items) {
            if (item.id() == *selectedItemID) {
                if (onClearSelection)
                    onClearSelection();
                return;
            }
        }
    }
}
