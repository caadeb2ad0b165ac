#pragma once

#include "NotificationModels/NotificationItem.h"

#include <QMetaType>

// Notification items travel through QML as opaque values: delegates hand them back to C++.
Q_DECLARE_METATYPE(NotificationItem)
