/*
 * Covers the glass switch and its darkness value, from the stored defaults to the object that
 * views follow. Stored values stay as they were written, and clamping happens when a value is read
 * for drawing. The migration test that reloads the file shows that the one-time reset does not
 * come back at the next start.
 */
#include "DesignSystem/Surfaces/GlassSettings.h"
#include "DesignSystem/Surfaces/LiquidGlassPreferences.h"
#include "Defaults/UserDefaults.h"
#include "TestSupport/TemporaryHome.h"

#include <QSignalSpy>

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace {

using namespace LiquidGlassPreferences;

// The range runs from 0 to 0.35. NaN has no nearest end, so it is expected to become 0, the clear
// end.
TEST(LiquidGlassPreferences, DarknessIsClampedIntoItsRange)
{
    const struct { double stored, drawn; } cases[] = {
        { 0.5, 0.35 }, { -0.2, 0.0 }, { 0.1, 0.1 }, { 0.35, 0.35 }, { 0.0, 0.0 },
        { std::numeric_limits<double>::quiet_NaN(), 0.0 },
        { std::numeric_limits<double>::infinity(), 0.35 },
        { -std::numeric_limits<double>::infinity(), 0.0 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(clampedDarkness(c.stored), c.drawn) << c.stored;
    EXPECT_EQ(defaultDarkness, 0.26949999999999996);
    EXPECT_LT(defaultDarkness, 0.2695);
}

TEST(LiquidGlassPreferences, ReadersFallBackToDefaults)
{
    UserDefaults defaults;
    EXPECT_FALSE(usesLiquidGlass(defaults));
    EXPECT_EQ(darknessStorage(defaults), 0.26949999999999996);

    // A value of the wrong type counts as absent: "yes" is not read as true.
    defaults.setValue(enabledDefaultsKey, QStringLiteral("yes")); // wrong type
    defaults.setValue(darknessDefaultsKey, QStringLiteral("dark"));
    EXPECT_FALSE(usesLiquidGlass(defaults));
    EXPECT_EQ(darknessStorage(defaults), defaultDarkness);

    defaults.setValue(enabledDefaultsKey, true);
    defaults.setValue(darknessDefaultsKey, 0.5); // kept raw; clamped only where drawn
    EXPECT_TRUE(usesLiquidGlass(defaults));
    EXPECT_EQ(darknessStorage(defaults), 0.5);
}

TEST(LiquidGlassPreferences, MigrationResetsAStoredSwitchOnce)
{
    TemporaryHome home;
    UserDefaults& defaults = home.defaults();
    defaults.setValue(enabledDefaultsKey, true);

    // The result says whether the migration ran in this call, which is why the later call on the
    // reloaded defaults expects false.
    EXPECT_TRUE(runClassicDefaultMigration(defaults));
    EXPECT_EQ(defaults.boolValue(enabledDefaultsKey), false);
    EXPECT_EQ(defaults.boolValue(classicDefaultMigrationKey), true);

    // The user turns glass on again: every later start keeps it, also after a reload.
    defaults.setValue(enabledDefaultsKey, true);
    // A second object on the same file, so both the switch and the migration mark must have
    // reached the disk by now.
    UserDefaults reloaded(defaults.filePath());
    EXPECT_FALSE(runClassicDefaultMigration(reloaded));
    EXPECT_EQ(reloaded.boolValue(enabledDefaultsKey), true);
}

TEST(LiquidGlassPreferences, MigrationLeavesAnAbsentSwitchAbsent)
{
    UserDefaults defaults;
    defaults.setValue(classicDefaultMigrationKey, false); // false counts as not run
    EXPECT_TRUE(runClassicDefaultMigration(defaults));
    // The migration records that it ran but does not write a switch that was never set.
    EXPECT_FALSE(defaults.contains(enabledDefaultsKey));
    EXPECT_EQ(defaults.boolValue(classicDefaultMigrationKey), true);
}

TEST(GlassSettings, FollowsTheDefaultsLive)
{
    UserDefaults defaults;
    GlassSettings settings(&defaults);
    QSignalSpy changed(&settings, &GlassSettings::changed);
    EXPECT_FALSE(settings.usesLiquidGlass());
    EXPECT_EQ(settings.darkness(), defaultDarkness);

    defaults.setValue(enabledDefaultsKey, true);
    // Read straight after the write, so the settings must follow without waiting for an event
    // loop.
    EXPECT_TRUE(settings.usesLiquidGlass());
    defaults.setValue(darknessDefaultsKey, 0.5);
    EXPECT_EQ(settings.darknessStorage(), 0.5);
    EXPECT_EQ(settings.darkness(), 0.35);
    defaults.setValue(QStringLiteral("panel.designMode"), QStringLiteral("floating")); // not ours
    defaults.remove(darknessDefaultsKey);
    EXPECT_EQ(settings.darkness(), defaultDarkness);
    // Switching on, setting the darkness and removing it give three signals. The panel key in
    // between must not add a fourth.
    EXPECT_EQ(changed.count(), 3);
}

}
