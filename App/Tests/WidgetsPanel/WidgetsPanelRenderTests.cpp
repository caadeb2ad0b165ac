#include "DesignSystem/Gallery/GalleryScenes.h"
#include "DesignSystem/Gallery/SceneRenderer.h"
#include "TestSupport/TemporaryHome.h"
#include "WidgetsPanel/Gallery/WidgetsPanelScenes.h"
#include "WidgetsPanel/Store/WidgetLayout.h"

#include <gtest/gtest.h>

namespace {

QImage render(const QString& name)
{
    WidgetsPanelScenes::add();
    const auto scene = GalleryScenes::find(name);
    if (!scene)
        return {};
    const SceneRenderer::Result result = SceneRenderer::render(scene->source, scene->prepare());
    EXPECT_TRUE(result.error.isEmpty()) << result.error.toStdString();
    return result.image;
}

int distance(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

int lightness(QColor c)
{
    return c.red() + c.green() + c.blue();
}

const QColor lightDesktop(0x9f, 0xb4, 0xcf);
const QColor darkDesktop(0x1b, 0x23, 0x30);

}

TEST(WidgetsPanelRender, RootViewInBothLooksAndSchemes)
{
    TemporaryHome home;
    home.defaults().setValue(WidgetLayout::key, QStringList({ "weather", "batteries" }));
    const QImage image = render("widgets-panel");
    ASSERT_EQ(image.size(), QSize(1600, 900));
    // Columns: floating light, floating dark, panel light, panel dark; cards from x 20 to 372.
    const QList<QColor> desktops = { lightDesktop, darkDesktop, lightDesktop, darkDesktop };
    for (int column = 0; column < 4; ++column) {
        const int left = column * 400;
        const QColor desktop = desktops[column];
        EXPECT_LT(distance(image.pixelColor(left + 4, 600), desktop), 4) << "outside the backdrop, column " << column;
        EXPECT_GT(distance(image.pixelColor(left + 300, 30), desktop), 8) << "the date card, column " << column;
    }
    // The date card is light in the light scheme and dark in the dark one.
    EXPECT_GT(lightness(image.pixelColor(300, 30)), lightness(image.pixelColor(700, 30)) + 150);
    // The gap under the date card: the floating look leaves the desktop showing, the panel
    // look's glow sheet covers it.
    int gap = -1;
    for (int y = 60; y < 160 && gap < 0; ++y)
        if (distance(image.pixelColor(200, y), lightDesktop) < 14)
            gap = y + 2;
    ASSERT_GT(gap, 0);
    EXPECT_GT(distance(image.pixelColor(800 + 200, gap), lightDesktop), 30) << "at y " << gap;
    EXPECT_GT(distance(image.pixelColor(1200 + 200, gap), darkDesktop), 10) << "at y " << gap;
}

TEST(WidgetsPanelRender, EditModeShowsBadgesAndTheGallery)
{
    TemporaryHome home;
    home.defaults().setValue(WidgetLayout::key, QStringList({ "weather" }));
    const QImage image = render("widgets-edit");
    ASSERT_EQ(image.size(), QSize(800, 2000));
    int red = 0;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 400; ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 220 && c.green() < 90 && c.blue() < 90)
                ++red;
        }
    EXPECT_GT(red, 150) << "the remove badge";
    // The gallery lists the eleven other kinds: the column reaches far down.
    EXPECT_GT(distance(image.pixelColor(200, 700), lightDesktop), 10);
}

TEST(WidgetsPanelRender, DetailBubbleHalfRevealedGrowsFromItsCaret)
{
    TemporaryHome home;
    const QImage image = render("widgets-detail");
    ASSERT_EQ(image.size(), QSize(948, 560));
    for (int column = 0; column < 2; ++column) {
        const int left = column * 474;
        const QColor desktop = column == 0 ? lightDesktop : darkDesktop;
        // Half the width about the tip at the left edge, about a third of the height about the caret.
        EXPECT_GT(distance(image.pixelColor(left + 100, 180), desktop), 10) << column;
        EXPECT_LT(distance(image.pixelColor(left + 400, 180), desktop), 4) << column;
        EXPECT_LT(distance(image.pixelColor(left + 100, 500), desktop), 4) << column;
    }
}
