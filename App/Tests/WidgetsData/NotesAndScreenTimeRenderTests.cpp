#include "DesignSystem/Gallery/GalleryScenes.h"
#include "DesignSystem/Gallery/SceneRenderer.h"
#include "DesignSystem/Palette/SystemColor.h"
#include "TestSupport/TemporaryHome.h"
#include "WidgetsPanel/Gallery/WidgetsPanelScenes.h"
#include "WidgetsPanel/ScreenTime/ScreenTimeViews.h"

#include <gtest/gtest.h>

namespace {

// The scene of both cards: rows of 178 pt (a note, no note, a day of use, none), the light
// column left of the dark one, each 392 pt wide with the card 20 pt in and 10 pt down.
QImage renderNotesAndScreenTimeCards()
{
    WidgetsPanelScenes::add();
    const auto scene = GalleryScenes::find("notes-screen-time-cards");
    if (!scene)
        return {};
    const SceneRenderer::Result result = SceneRenderer::render(scene->source, scene->prepare());
    EXPECT_TRUE(result.error.isEmpty()) << result.error.toStdString();
    return result.image;
}

// Pixels within `tolerance` of `color` in the rectangle of a cell (cell coordinates).
int notesScreenTimePixelsNear(const QImage& image, int row, int column, QRect area, QColor color, int tolerance = 60)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = image.pixelColor(column * 392 + x, row * 178 + y);
            if (std::abs(pixel.red() - color.red()) + std::abs(pixel.green() - color.green())
                    + std::abs(pixel.blue() - color.blue()) < tolerance)
                ++count;
        }
    }
    return count;
}

}

TEST(NotesRender, TheCardShowsTheNotesLinesAndWithoutANoteOnlyItsOffer)
{
    TemporaryHome home;
    const QImage image = renderNotesAndScreenTimeCards();
    ASSERT_EQ(image.size(), QSize(784, 712));
    for (int column = 0; column < 2; ++column) {
        const QColor ink = SystemColor::primary(column == 0 ? ColorScheme::Light : ColorScheme::Dark);
        // The end of the note's fourth line ("Bread for Saturday"), right of where the empty
        // card's "Add a Note" ends.
        const QRect lastLine(126, 96, 80, 16);
        EXPECT_GT(notesScreenTimePixelsNear(image, 0, column, lastLine, ink), 15) << column;
        EXPECT_EQ(notesScreenTimePixelsNear(image, 1, column, lastLine, ink), 0) << column;
    }
}

TEST(ScreenTimeRender, TheCardDrawsTheDonutOfTheDaysAppsAndNoneBeforeAnyUse)
{
    TemporaryHome home;
    const QImage image = renderNotesAndScreenTimeCards();
    ASSERT_EQ(image.size(), QSize(784, 712));
    const QColor xcode = ScreenTimeViews().categoryColor("com.apple.dt.Xcode");
    const QColor safari = ScreenTimeViews().categoryColor("com.apple.Safari");
    // The donut sits left under the header, 92 pt across.
    const QRect donut(36, 40, 100, 110);
    for (int column = 0; column < 2; ++column) {
        EXPECT_GT(notesScreenTimePixelsNear(image, 2, column, donut, xcode, 30), 800) << column;
        EXPECT_GT(notesScreenTimePixelsNear(image, 2, column, donut, safari, 30), 300) << column;
        EXPECT_EQ(notesScreenTimePixelsNear(image, 3, column, donut, xcode, 30), 0) << column;
    }
}
