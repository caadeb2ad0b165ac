/*
 * Reads and flips the stored interface style; an absent key or any text but "Dark" counts as
 * light, so flipping it stores "Dark".
 */
#include "DesktopToggles/DesktopTogglesStyle.h"

#include "Defaults/UserDefaults.h"
#include "DesktopToggles/DesktopToggles.h"

namespace DesktopTogglesStyle {

bool isDark(const UserDefaults& defaults)
{
    return defaults.stringValue(DesktopToggles::interfaceStyleKey) == QStringLiteral("Dark");
}

void flip(UserDefaults& defaults)
{
    defaults.setValue(DesktopToggles::interfaceStyleKey,
                      isDark(defaults) ? QStringLiteral("Light") : QStringLiteral("Dark"));
}

}
