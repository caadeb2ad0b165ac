// The settings kit's gallery scenes drawn offscreen: each holds its light look on the left
// half and its dark look on the right, and the colours the kit promises are where its rows put them.
#include "DrawnPixels.h"
#include "PanelSceneRendering.h"
#include "PanelUI/Settings/PermissionProbes.h"
#include "TestSupport/ColourPixels.h"
#include "TestSupport/TemporaryHome.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

const QColor success(52, 199, 89);
const QColor warning(255, 159, 10);

}

// The switch of a row that is on shows the system blue in both schemes (the style's own
// switch drew it dark on the dark card), and the rows and capsules draw in both halves.
TEST(SettingsRender, TheKitShowsAnOnSwitchInBlueInBothSchemes)
{
    TemporaryHome home;
    const QImage image = renderPanelScene(QStringLiteral("settings-kit"));
    ASSERT_FALSE(image.isNull());
    ASSERT_EQ(image.size(), QSize(1040, 860));
    // "Play sounds" is on; its switch ends the row at the card's right padding.
    EXPECT_GT(pixelsNearColour(image, QRect(420, 145, 76, 40), QColor(0, 122, 255)), 150) << "light";
    EXPECT_GT(pixelsNearColour(image, QRect(940, 145, 76, 40), QColor(10, 132, 255)), 150) << "dark";
    EXPECT_GT(drawnPixels(image, QRect(40, 340, 440, 280)), 1000) << "capsules and segment pickers, light";
    EXPECT_GT(drawnPixels(image, QRect(560, 340, 440, 280)), 1000) << "dark";
}

// Granted permissions show a green status dot, missing ones an orange one, the automation
// row (asked when needed) neither; the same in both halves.
TEST(SettingsRender, PermissionRowsShowTheirStatusColours)
{
    TemporaryHome home;
    const QImage image = renderPanelScene(QStringLiteral("permission-status"));
    PermissionProbes::setShared(nullptr);
    ASSERT_FALSE(image.isNull());
    ASSERT_EQ(image.size(), QSize(1040, 340));
    const struct {
        const char* row;
        int centreY;
        bool granted;
        bool missing;
    } rows[] = {
        {"Full Disk Access", 80, true, false},   {"Accessibility", 127, false, true},
        {"Trackpad Gesture", 175, true, false},  {"Automation", 222, false, false},
        {"Microphone", 270, true, false},        {"Speech Recognition", 317, false, true},
    };
    for (const int left : {0, 520}) {
        for (const auto& row : rows) {
            const QRect status(left + 340, row.centreY - 8, 160, 16);
            EXPECT_EQ(pixelsNearColour(image, status, success) > 4, row.granted) << row.row << " at " << left;
            EXPECT_EQ(pixelsNearColour(image, status, warning) > 4, row.missing) << row.row << " at " << left;
        }
    }
}

TEST(SettingsRender, ScaffoldAndQuickReactionsDrawInBothSchemes)
{
    TemporaryHome home;
    const QImage scaffold = renderPanelScene(QStringLiteral("settings-scaffold"));
    ASSERT_EQ(scaffold.size(), QSize(1520, 520));
    // The light sidebar is lighter than the dark one, and both hold their page list.
    EXPECT_GT(scaffold.pixelColor(100, 300).lightness(), 180);
    EXPECT_LT(scaffold.pixelColor(760 + 100, 300).lightness(), 80);
    EXPECT_GT(drawnPixels(scaffold, QRect(20, 100, 200, 120)), 300);
    EXPECT_GT(drawnPixels(scaffold, QRect(780, 100, 200, 120)), 300);

    const QImage reactions = renderPanelScene(QStringLiteral("quick-reactions"));
    ASSERT_EQ(reactions.size(), QSize(920, 300));
    EXPECT_GT(drawnPixels(reactions, QRect(20, 140, 300, 40)), 300) << "the full list's chips, light";
    EXPECT_GT(drawnPixels(reactions, QRect(480, 140, 300, 40)), 300) << "dark";
}
