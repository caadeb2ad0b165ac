#include "PanelUI/Components/List/ItemValues.h"

#include "PanelUI/Components/ActionTitle.h"
#include "PanelUI/Components/Group/GroupEnclosure.h"
#include "PanelUI/QmlSupport/ItemMetaType.h"
#include "NotificationModels/ViewText.h"

#include <QVariantList>

namespace ItemValues {

QVariantMap item(const NotificationItem& item)
{
    QVariantList actions;
    for (const NotificationAction& action : item.actions()) {
        actions.append(QVariantMap{
            {QStringLiteral("id"), action.id()},
            {QStringLiteral("title"), ActionTitle::display(action)},
            {QStringLiteral("symbol"), ActionTitle::symbol(action)},
            {QStringLiteral("destructiveStyle"), NotificationActionsRowRules::usesDestructiveStyle(action)},
            {QStringLiteral("layoutPriority"), NotificationActionsRowRules::layoutPriority(action)},
        });
    }
    return {
        {QStringLiteral("item"), QVariant::fromValue(item)},
        {QStringLiteral("id"), item.id()},
        {QStringLiteral("appBundleID"), item.appBundleID()},
        // The card shows these on a few elided lines; `item` keeps them whole.
        {QStringLiteral("appName"), ViewText::line(item.appName())},
        {QStringLiteral("title"), ViewText::line(item.title())},
        {QStringLiteral("subtitle"), ViewText::line(item.subtitle().value_or(QString()))},
        {QStringLiteral("body"), ViewText::line(item.body().value_or(QString()))},
        {QStringLiteral("timestamp"), item.timestamp().toQDateTime()},
        {QStringLiteral("canReply"), item.replyCapability().canReply()},
        {QStringLiteral("isCalendar"), item.isCalendar()},
        {QStringLiteral("isReminder"), item.isReminder()},
        {QStringLiteral("senderImageURL"), item.senderImageURL().value_or(QUrl())},
        {QStringLiteral("subjectAppBundleID"), item.subjectAppBundleID().value_or(QString())},
        {QStringLiteral("actions"), actions},
    };
}

QVariantMap group(const NotificationGroup& group)
{
    QVariantList faces;
    for (const QUrl& url : GroupEnclosure::uniqueSenderImageURLs(group.items))
        faces.append(url);
    return {
        {QStringLiteral("id"), group.id()},
        {QStringLiteral("appName"), ViewText::line(group.appName)},
        {QStringLiteral("count"), int(group.items.size())},
        {QStringLiteral("first"), item(group.items.first())},
        {QStringLiteral("senderFaces"), faces},
    };
}

}
