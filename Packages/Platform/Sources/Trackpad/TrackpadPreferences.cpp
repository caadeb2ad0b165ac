#include "Trackpad/TrackpadPreferences.h"

namespace {
TrackpadPreferences* trackpadPreferencesReplacement = nullptr;
}

TrackpadPreferences& TrackpadPreferences::shared()
{
    static LinuxTrackpadPreferences thisDesktop;
    return trackpadPreferencesReplacement ? *trackpadPreferencesReplacement : thisDesktop;
}

void TrackpadPreferences::setShared(TrackpadPreferences* preferences)
{
    trackpadPreferencesReplacement = preferences;
}

std::optional<QVariant> ScriptedTrackpadPreferences::value(const QString& domain, const QString& key) const
{
    const auto found = domains.constFind(domain);
    if (found == domains.constEnd() || !found->contains(key))
        return std::nullopt;
    return found->value(key);
}
