/*
 * Loading copies the scripted details, announces the change and returns an already finished
 * future.
 */
#include "PanelUI/Reminders/ReminderCardModel.h"

#include <QFuture>

QFuture<void> ScriptedReminderCardModel::load(const NotificationItem& item)
{
    loadedItemIDs.append(item.id());
    m_details = scriptedDetails;
    emit changed();
    return QtFuture::makeReadyFuture();
}
