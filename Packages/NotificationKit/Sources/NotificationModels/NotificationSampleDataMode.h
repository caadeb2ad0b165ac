#pragma once

#include <QLatin1String>

namespace NotificationSampleDataMode {
// User-defaults key (Boolean) of the feed's sample-data switch.
inline constexpr QLatin1String defaultsKey{"feed.useSampleData"};
}

// Posted on DefaultNotificationCenter, without sender or payload, whenever the sample-data
// switch is assigned.
inline constexpr QLatin1String notificationSampleDataToggled{"Kestovan.notificationSampleDataToggled"};
