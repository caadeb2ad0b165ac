#include "PanelUI/Reminders/ReminderCardModel.h"

#include <QPromise>

QFuture<void> ScriptedReminderCardModel::load(const NotificationItem& item)
{
    loadedItemIDs.append(item.id());
    m_details = scriptedDetails;
    emit changed();
    QPromise<void> promise;
    promise.start();
    promise.finish();
    return promise.future();
}
