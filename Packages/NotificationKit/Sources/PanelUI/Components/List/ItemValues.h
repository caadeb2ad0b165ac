#pragma once

#include "PanelUI/NotificationGroup.h"

#include <QVariantMap>

// Notifications and groups as the values QML delegates read: the texts, the reply and kind
// flags, and each action with its display title and symbol. Values only; no behaviour.
namespace ItemValues {
QVariantMap item(const NotificationItem& item);
// A group's summary (its first notification, count and faces); its cards read each
// notification's own value from the group's rows.
QVariantMap group(const NotificationGroup& group);
}
