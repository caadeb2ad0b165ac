#pragma once

#include <QString>

class UserDefaults;

// The user-defaults keys and defaults of the glass look, shared by the surfaces and the
// panel preferences.
namespace LiquidGlassPreferences {

inline const QString enabledDefaultsKey = QStringLiteral("panel.usesLiquidGlass");
inline const QString darknessDefaultsKey = QStringLiteral("panel.liquidGlassDarkness");
inline const QString classicDefaultMigrationKey = QStringLiteral("migration.liquidGlassOffByDefault");

inline constexpr bool defaultEnabled = false;
// Exactly the double 0.35 * 0.77 (one unit in the last place below 0.2695); stored,
// compared and reset as this very value.
inline constexpr double defaultDarkness = 0.35 * 0.77;
inline constexpr double minimumDarkness = 0.0;
inline constexpr double maximumDarkness = 0.35;

// Into 0...0.35; not-a-number gives 0.
double clampedDarkness(double stored);

// The stored switch, or its default when absent or of another type.
bool usesLiquidGlass(const UserDefaults& defaults);
// The raw stored darkness, or the default when absent or not a number.
double darknessStorage(const UserDefaults& defaults);

// The one-time reset of the glass switch: the first time (flag absent or false) it sets
// the flag and overwrites a stored switch with false; an absent switch stays absent.
// Returns whether it ran.
bool runClassicDefaultMigration(UserDefaults& defaults);

}
