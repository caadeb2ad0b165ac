/*
 * Checks the permission guide in two parts: where its panel is placed beside the System Settings
 * window, and what its model says and reports. The placement functions are static and take plain
 * rectangles and window lists, so those tests need no real windows. The model reads its state from
 * the shared permission probes when refresh() is called, so the last test installs scripted probes
 * before building a model and removes them at the end.
 */
#include "PanelUI/Onboarding/PermissionGuideModel.h"
#include "PanelUI/Settings/PermissionProbes.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// Builds a window's bounds under the keys the lookup reads. Without a height the "Height" key is
// left out altogether, not set to zero.
QVariantMap bounds(double x, double y, double width, std::optional<double> height)
{
    QVariantMap map { { QStringLiteral("X"), x }, { QStringLiteral("Y"), y }, { QStringLiteral("Width"), width } };
    if (height)
        map.insert(QStringLiteral("Height"), *height);
    return map;
}

}

// Coordinates here grow upwards, so a window's top edge is y + height and the expected point is
// the panel's lower left corner.
TEST(PermissionGuidePlacement, BesideSystemSettingsWithTheFallbacks)
{
    const QSizeF panel(500, 420);
    const QRectF visible(0, 0, 1440, 875);
    struct Case {
        const char* name;
        std::optional<QRectF> settings;
        QPointF expected;
    };
    // With no window: x = 1440 - 500 - 20 = 920, y = 875 - 420 - 20 = 435. On the left: x = 600 -
    // 14 - 500 = 86, y = 100 + 600 - 420 = 280. On the right: x = 100 + 700 + 14 = 814. The tall
    // window's top, 950, is cut to 875, giving y = 455; the short one would give 200 - 420 = -220,
    // so y is held at 10.
    const QList<Case> cases {
        { "no System Settings window: top right, 20 in", std::nullopt, QPointF(920, 435) },
        { "room on its left: 14 apart, tops aligned", QRectF(600, 100, 700, 600), QPointF(86, 280) },
        { "near the left edge: on its right", QRectF(100, 100, 700, 600), QPointF(814, 280) },
        { "no room either side: 20 from the left", QRectF(300, 100, 900, 600), QPointF(20, 280) },
        { "taller than the screen: the visible top", QRectF(600, -50, 700, 1000), QPointF(86, 455) },
        { "short near the bottom: 10 above it", QRectF(600, 0, 700, 200), QPointF(86, 10) },
    };
    for (const Case& c : cases)
        EXPECT_EQ(PermissionGuidePlacement::origin(panel, visible, c.settings), c.expected) << c.name;
}

TEST(PermissionGuidePlacement, FindsTheFirstOrdinaryWindowOfSystemSettings)
{
    const qint64 settings = 42;
    const QList<ListedWindow> windows {
        { 7, 0, bounds(0, 0, 100, 100) },
        { settings, 25, bounds(0, 0, 50, 50) },   // a menu: layer 25
        { settings, 0, bounds(300, 100, 700, 600) },
        { settings, 0, bounds(10, 10, 10, 10) },
    };
    // The listed y counts down from the top, so it is flipped with the height 900: 900 - 100 - 600
    // = 200. The window of process 7 and the menu are passed over, and the first match wins over
    // the later 10 by 10 window.
    EXPECT_EQ(PermissionGuidePlacement::systemSettingsFrame(settings, windows, 900.0), QRectF(300, 200, 700, 600));
    // Any one of the three inputs missing gives no frame rather than a guess.
    EXPECT_EQ(PermissionGuidePlacement::systemSettingsFrame(std::nullopt, windows, 900.0), std::nullopt);
    EXPECT_EQ(PermissionGuidePlacement::systemSettingsFrame(settings, std::nullopt, 900.0), std::nullopt);
    EXPECT_EQ(PermissionGuidePlacement::systemSettingsFrame(settings, windows, std::nullopt), std::nullopt);
    // A window without its height ends the search: later windows are not tried.
    const QList<ListedWindow> broken { { settings, 0, bounds(300, 100, 700, std::nullopt) }, { settings, 0, bounds(1, 1, 1, 1) } };
    EXPECT_EQ(PermissionGuidePlacement::systemSettingsFrame(settings, broken, 900.0), std::nullopt);
}

TEST(PermissionGuideModel, TitlesAndStepsByKindAndSystemNames)
{
    using Kind = PermissionGuide::Kind;
    EXPECT_EQ(PermissionGuideModel::title(Kind::fullDiskAccess, false), QStringLiteral("Let Kestovan read your notifications"));
    EXPECT_EQ(PermissionGuideModel::title(Kind::controlOtherApps, true), QStringLiteral("Let Kestovan handle your notifications"));
    EXPECT_EQ(PermissionGuideModel::title(Kind::controlOtherApps, false), QStringLiteral("Turn on Accessibility for Kestovan"));
    // With the flag true the two kinds differ in their number of steps; with it false they share
    // the same two.
    EXPECT_EQ(PermissionGuideModel::steps(Kind::fullDiskAccess, true).size(), 5);
    EXPECT_EQ(PermissionGuideModel::steps(Kind::controlOtherApps, true).size(), 4);
    EXPECT_EQ(PermissionGuideModel::steps(Kind::fullDiskAccess, false),
              QStringList({ "Click + below the list, then drag Kestovan from below into the window that opens.", "Turn on the switch next to Kestovan." }));
    EXPECT_EQ(PermissionGuideModel::steps(Kind::controlOtherApps, false), PermissionGuideModel::steps(Kind::fullDiskAccess, false));
    EXPECT_TRUE(PermissionGuideModel(Kind::fullDiskAccess, true).showsWarning());
    EXPECT_FALSE(PermissionGuideModel(Kind::fullDiskAccess, false).showsWarning());

    // The ampersand is escaped while the paired markers become real tags, so the result is valid
    // rich text.
    EXPECT_EQ(PermissionGuideModel::styledStep(QStringLiteral("Click **OK** & go")), QStringLiteral("Click <b>OK</b> &amp; go"));
    // Markers that do not pair up: the raw text, asterisks included.
    EXPECT_EQ(PermissionGuideModel::styledStep(QStringLiteral("Click **OK")), QStringLiteral("Click **OK"));
}

TEST(PermissionGuideModel, ReadsTheGrantAndTheLimitedFormAndTellsOnlyChanges)
{
    ScriptedPermissionProbes probes;
    PermissionProbes::setShared(&probes);
    PermissionGuideModel model(PermissionGuide::Kind::controlOtherApps, false);
    QSignalSpy granted(&model, &PermissionGuideModel::isGrantedChanged);
    QSignalSpy limited(&model, &PermissionGuideModel::isLimitedChanged);
    probes.accessibilityState = AccessibilityPermission::State::limitedToChosenApps;
    // The second refresh reads the same state and must not signal again, hence one limited change.
    model.refresh();
    model.refresh();
    EXPECT_TRUE(model.isLimited());
    EXPECT_FALSE(model.isGranted());
    EXPECT_EQ(limited.count(), 1);
    probes.accessibilityState = AccessibilityPermission::State::granted;
    model.refresh();
    EXPECT_TRUE(model.isGranted());
    EXPECT_FALSE(model.isLimited());
    EXPECT_EQ(granted.count(), 1);
    // Moving from limited to granted changes both properties: limited has now gone on and off,
    // granted only on.
    EXPECT_EQ(limited.count(), 2);

    // The accessibility probe still says granted here, so this kind is given its own probe value
    // to read.
    PermissionGuideModel fullDisk(PermissionGuide::Kind::fullDiskAccess, false);
    probes.fullDisk = true;
    fullDisk.refresh();
    EXPECT_TRUE(fullDisk.isGranted());
    EXPECT_FALSE(fullDisk.isLimited());
    // The probes are a local object, so the shared pointer to them is cleared before they go out
    // of scope.
    PermissionProbes::setShared(nullptr);
}
