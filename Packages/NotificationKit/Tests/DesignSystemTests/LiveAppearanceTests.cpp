/*
 * Creates QML items through a real engine, then changes shared appearance state or stored
 * preferences and reads the items' properties again. Each fixture test gets its own temporary home
 * and engine, but `Appearance::shared()` belongs to the whole process, so what a test sets there
 * has to be put back. The last test needs no QML and checks the signal of that shared object
 * directly.
 */
#include "DesignSystem/Appearance/Appearance.h"
#include "DesignSystem/DesignSystemModule.h"
#include "DesignSystem/Palette/KestovanColor.h"
#include "DesignSystem/Surfaces/LiquidGlassPreferences.h"
#include "TestSupport/TemporaryHome.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Views follow the scheme and the glass keys as they change, without being recreated.
class LiveAppearance : public testing::Test {
protected:
    void SetUp() override { DesignSystemModule::install(engine); }
    // Without this, the dark scheme or the system version 15 set in a test body would leak into
    // whichever test runs next in the process.
    void TearDown() override
    {
        Appearance::shared().followSystem();
        Appearance::shared().setOsMajorVersion(Appearance::glassEffectMinimumOsVersion);
    }

    // Builds one object from QML text. On a QML error the result is null and the component's
    // message is reported, so callers assert the pointer before using it. The caller owns the
    // object, and as a local of the test body it is gone before the fixture's engine is.
    std::unique_ptr<QObject> make(const char* qml)
    {
        QQmlComponent component(&engine);
        component.setData(qml, QUrl());
        std::unique_ptr<QObject> object(component.create());
        EXPECT_TRUE(object) << component.errorString().toStdString();
        return object;
    }

    TemporaryHome home; // before the engine: its singletons read these defaults
    QQmlEngine engine;
};

TEST_F(LiveAppearance, SurfaceFollowsSchemeAndGlassKeys)
{
    Appearance::shared().setColorScheme(ColorScheme::Light);
    auto surface = make("import Kestovan.DesignSystem\nPanelSurface { width: 100; height: 60; cornerRadius: 16 }");
    ASSERT_TRUE(surface);
    home.defaults().setValue(LiquidGlassPreferences::enabledDefaultsKey, true);
    EXPECT_EQ(surface->property("layerCount").toInt(), 2); // light: flat surface, glass ignored

    Appearance::shared().setColorScheme(ColorScheme::Dark);
    // The count is 2 in both schemes, so it cannot show the switch by itself; the fall to 1 below,
    // once glass is off, is what only the dark scheme gives.
    EXPECT_EQ(surface->property("layerCount").toInt(), 2); // glass and its tint
    home.defaults().setValue(LiquidGlassPreferences::darknessDefaultsKey, 0.5);
    EXPECT_EQ(surface->property("darknessStorage").toDouble(), 0.5);

    home.defaults().setValue(LiquidGlassPreferences::enabledDefaultsKey, false);
    EXPECT_EQ(surface->property("layerCount").toInt(), 1); // the heads-up material at once

    // Below the glass system version the switch changes nothing.
    Appearance::shared().setOsMajorVersion(15);
    // The stored switch is on again, yet the count stays 1: glass needs both the preference and a
    // system version that offers it.
    home.defaults().setValue(LiquidGlassPreferences::enabledDefaultsKey, true);
    EXPECT_EQ(surface->property("layerCount").toInt(), 1);

    surface->setProperty("surfaceEnabled", false);
    EXPECT_EQ(surface->property("layerCount").toInt(), 0);
}

TEST_F(LiveAppearance, SecondaryTextFollowsTheSchemeUnlessForced)
{
    Appearance::shared().setColorScheme(ColorScheme::Light);
    // The root item exposes both colours as properties, so the test can read them without looking
    // up the inner items.
    auto texts = make(R"(
import QtQuick
import Kestovan.DesignSystem
Item {
    property color followed: meta.color
    property color forced: forcedMeta.color
    MetaText { id: meta }
    MetaText { id: forcedMeta; colorScheme: ColorScheme.Dark }
})");
    ASSERT_TRUE(texts);
    EXPECT_EQ(texts->property("followed").value<QColor>().rgba(), KestovanColor::metaLabel(ColorScheme::Light).rgba());
    EXPECT_EQ(texts->property("forced").value<QColor>().rgba(), KestovanColor::metaLabel(ColorScheme::Dark).rgba());
    Appearance::shared().setColorScheme(ColorScheme::Dark);
    EXPECT_EQ(texts->property("followed").value<QColor>().rgba(), KestovanColor::metaLabel(ColorScheme::Dark).rgba());
}

TEST(Appearance, OverrideWinsUntilFollowingTheSystemAgain)
{
    Appearance& appearance = Appearance::shared();
    appearance.followSystem();
    const ColorScheme system = appearance.colorScheme();
    // Picking the opposite of the system's scheme makes both the override and the return real
    // changes, whichever scheme the machine uses.
    const ColorScheme other = system == ColorScheme::Light ? ColorScheme::Dark : ColorScheme::Light;
    QSignalSpy changed(&appearance, &Appearance::colorSchemeChanged);
    appearance.setColorScheme(other);
    appearance.setColorScheme(other); // no change, no signal
    EXPECT_EQ(appearance.colorScheme(), other);
    appearance.followSystem();
    EXPECT_EQ(appearance.colorScheme(), system);
    // One signal for the first override and one for the return; the repeated override adds none.
    EXPECT_EQ(changed.count(), 2);
}

}
