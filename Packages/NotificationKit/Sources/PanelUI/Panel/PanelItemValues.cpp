/*
 * Builds the map a card reads from a wrapped notification item: the shared list values plus a flag
 * for event alerts.
 */
#include "PanelUI/Panel/PanelItemValues.h"
#include "CalendarKit/EventAlertID.h"

#include "PanelUI/Components/Card/CardController.h"
#include "PanelUI/Components/List/ItemValues.h"
#include "PanelUI/QmlSupport/ItemMetaType.h"

QVariantMap PanelItemValues::card(const QVariant& item) const
{
    if (!item.canConvert<NotificationItem>())
        return {};
    const NotificationItem notification = item.value<NotificationItem>();
    QVariantMap values = ItemValues::item(notification);
    // Inserting replaces an equal key, so this value wins over one from the shared map.
    values.insert(QStringLiteral("isEventAlert"), EventAlertID::isEventAlert(notification));
    return values;
}
