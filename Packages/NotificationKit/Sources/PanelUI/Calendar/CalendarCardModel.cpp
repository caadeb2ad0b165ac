/*
 * Decides when a card offers its join button, and gives the scripted model its load step.
 */
#include "PanelUI/Calendar/CalendarCardModel.h"

#include <QFuture>

namespace CalendarJoinButton {

bool isVisible(const CalendarCardModel& model, const NotificationItem& item)
{
    const auto& details = model.details();
    const auto phase = model.phase().kind;
    return details && details->meeting && !model.usesSmartActions() && item.actions().isEmpty()
        && (phase == CalendarCardModel::PhaseKind::idle || phase == CalendarCardModel::PhaseKind::failed);
}

}

QFuture<void> ScriptedCalendarCardModel::load(const NotificationItem& item)
{
    loadedItemIDs.append(item.id());
    // Scripted details become visible only here, so setting them later has no effect until the
    // next load.
    m_details = scriptedDetails;
    emit changed();
    return QtFuture::makeReadyFuture();
}
