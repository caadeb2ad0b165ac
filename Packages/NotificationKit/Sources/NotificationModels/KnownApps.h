#pragma once

#include <QLatin1String>

// Bundle ids of the apps that other parts treat specially, in lower case: compare them
// with a bundle id after lower-casing that id.
namespace KnownApps {
inline constexpr QLatin1String messages{"com.apple.mobilesms"};
inline constexpr QLatin1String whatsApp{"net.whatsapp.whatsapp"};
inline constexpr QLatin1String reminders{"com.apple.reminders"};
inline constexpr QLatin1String calendar{"com.apple.ical"};
inline constexpr QLatin1String slack{"com.tinyspeck.slackmacgap"};
inline constexpr QLatin1String signal{"org.whispersystems.signal-desktop"};
inline constexpr QLatin1String telegram{"com.tdesktop.telegram"};
}
