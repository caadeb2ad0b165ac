#pragma once

#include "PanelUI/NotificationGroup.h"

#include <QVariantMap>

// Notifications and groups as the values QML delegates read: the texts, the reply and kind
// flags, and each action with its display title and symbol. Values only; no behaviour.
namespace ItemValues {
QVariantMap item(const NotificationItem& item);
QVariantMap group(const NotificationGroup& group);
}
