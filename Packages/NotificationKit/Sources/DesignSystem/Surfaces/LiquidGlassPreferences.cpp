/*
 * Reads the glass preferences with a default for absent values, limits the darkness to its range,
 * and runs a one-time migration.
 */
#include "DesignSystem/Surfaces/LiquidGlassPreferences.h"

#include "Defaults/UserDefaults.h"

#include <algorithm>
#include <cmath>

static_assert(LiquidGlassPreferences::defaultDarkness == 0.26949999999999996);

double LiquidGlassPreferences::clampedDarkness(double stored)
{
    // std::clamp would pass NaN through, as its comparisons are all false.
    if (std::isnan(stored))
        return minimumDarkness;
    return std::clamp(stored, minimumDarkness, maximumDarkness);
}

bool LiquidGlassPreferences::usesLiquidGlass(const UserDefaults& defaults)
{
    return defaults.boolValue(enabledDefaultsKey).value_or(defaultEnabled);
}

double LiquidGlassPreferences::darknessStorage(const UserDefaults& defaults)
{
    return defaults.doubleValue(darknessDefaultsKey).value_or(defaultDarkness);
}

bool LiquidGlassPreferences::runClassicDefaultMigration(UserDefaults& defaults)
{
    if (defaults.boolValue(classicDefaultMigrationKey).value_or(false))
        return false;
    defaults.setValue(classicDefaultMigrationKey, true);
    // Only a stored choice is switched off; an absent one keeps following the default. The marker
    // set above stops later runs from undoing a new choice.
    if (defaults.contains(enabledDefaultsKey))
        defaults.setValue(enabledDefaultsKey, false);
    return true;
}
