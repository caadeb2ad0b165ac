/*
 * Pins the panel's layout rules through direct calls to PanelLayout, with numbers, flags and app
 * lists as input and no view loaded.
 */
#include "PanelUI/Panel/PanelLayout.h"

#include <gtest/gtest.h>

namespace {

TEST(PanelLayout, FloatingListScrollsOnlyWhenTallerThanTheWindowLeaves)
{
    struct Case {
        const char* name;
        double window, listTop, content;
        PanelLayout::FloatingListFit expected;
    };
    // Of the 800 - 100 = 700 below the list's top, 688 is usable and 12 stays as padding. Content
    // of exactly 688 does not scroll; with no room the height stops at 0 instead of going
    // negative.
    const Case cases[] = {
        { "fits", 800, 100, 400, { 400, false } },
        { "exactly fits", 800, 100, 688, { 688, false } },
        { "taller: clipped above the bottom padding", 800, 100, 2000, { 688, true } },
        { "no room at all", 100, 100, 50, { 0, true } },
        { "nothing to show", 800, 100, 0, { 0, false } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PanelLayout::fitFloatingList(c.window, c.listTop, c.content), c.expected);
    }
}

TEST(PanelLayout, ColumnContentAndFilterBarFollowAccessAndItems)
{
    using PanelLayout::ColumnContent;
    // Missing access wins over existing items.
    EXPECT_EQ(PanelLayout::columnContent(false, true), ColumnContent::fullDiskAccessPrompt);
    EXPECT_EQ(PanelLayout::columnContent(true, false), ColumnContent::emptyState);
    EXPECT_EQ(PanelLayout::columnContent(true, true), ColumnContent::list);

    AppSummary app;
    app.bundleID = "com.a";
    EXPECT_TRUE(PanelLayout::filterApps(false, { app }).isEmpty());
    EXPECT_EQ(PanelLayout::filterApps(true, { app }).size(), 1);
    EXPECT_FALSE(PanelLayout::showsDockedFilterBar(false, { app }));
    EXPECT_FALSE(PanelLayout::showsDockedFilterBar(true, {}));
    EXPECT_TRUE(PanelLayout::showsDockedFilterBar(true, { app }));
}

TEST(PanelLayout, HeaderClearsTheFilteredAppOrEverything)
{
    EXPECT_EQ(PanelLayout::clearButtonTitle(true), "Clear");
    EXPECT_EQ(PanelLayout::clearButtonTitle(false), "Clear All");
    EXPECT_FALSE(PanelLayout::showsCountAndClear(0));
    EXPECT_TRUE(PanelLayout::showsCountAndClear(1));
}

TEST(PanelLayout, DockedSurfacePinchesOnlyInTheCardShapedMode)
{
    const QList<BackdropIsland> cards { { QRectF(0, 100, 420, 80), true }, { QRectF(0, 188, 420, 80), true } };
    const QRectF list(0, 90, 420, 400);
    const QRectF column(0, 20, 420, 700);
    // The cards span 100 to 180 and 188 to 268, so the gap is 180 to 188. Seams count from the
    // column's top at 20, which gives 160 to 168.
    const auto seams = PanelLayout::dockedSeams(true, cards, list, column);
    // Stops the test here if the list is empty, before seams[0] is read.
    ASSERT_EQ(seams.size(), 1u);
    EXPECT_EQ(seams[0], (PinchedRoundedRect::Seam { 160, 168 }));
    EXPECT_TRUE(PanelLayout::dockedSeams(false, cards, list, column).empty());
}

}
