#include "DesignSystem/Gallery/GalleryScenes.h"
#include "DesignSystem/Gallery/SceneRenderer.h"
#include "DrawnPixels.h"
#include "PanelSceneRendering.h"
#include "PanelUI/Gallery/PanelScenes.h"
#include "PanelUI/Onboarding/PermissionGuide.h"

#include <QImage>

#include <gtest/gtest.h>

TEST(PanelRender, CardsSceneDrawsFiveCardsInEachScheme)
{
    const QImage image = renderPanelScene(QStringLiteral("panel-cards"));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.width(), 880);
    EXPECT_GT(image.height(), 5 * 100) << "five cards of text, divider and bar, stacked";
    // Both columns hold cards: text is drawn in the left and the right half.
    EXPECT_GT(drawnPixels(image, QRect(30, 20, 380, 200)), 200);
    EXPECT_GT(drawnPixels(image, QRect(470, 20, 380, 200)), 200);
}

TEST(PanelRender, GroupedListsAndPlaceholdersRender)
{
    const QImage groups = renderPanelScene(QStringLiteral("panel-groups"));
    ASSERT_FALSE(groups.isNull());
    // The expanded list (right) is taller in content than the collapsed one (left): more of
    // its lower half is drawn.
    const int collapsedLower = drawnPixels(groups, QRect(0, 450, 420, 400));
    const int expandedLower = drawnPixels(groups, QRect(420, 450, 420, 400));
    EXPECT_GT(expandedLower, collapsedLower);

    const QImage placeholders = renderPanelScene(QStringLiteral("panel-placeholders"));
    ASSERT_FALSE(placeholders.isNull());
    EXPECT_GT(drawnPixels(placeholders, QRect(0, 120, 420, 120)), 50) << "the empty state's title";
    EXPECT_GT(drawnPixels(placeholders, QRect(420, 60, 420, 280)), 100) << "the prompt with its button";
    PermissionGuide::setShared(nullptr);

    // The backdrop pinches inwards at the 8 pt gap: at its middle row the surface's right edge
    // lies left of where it lies beside a card.
    const QImage backdrop = renderPanelScene(QStringLiteral("panel-backdrop"));
    ASSERT_FALSE(backdrop.isNull());
    const QColor ground = backdrop.pixelColor(438, 300);
    EXPECT_NE(backdrop.pixelColor(420, 140), ground) << "the surface reaches past a card's edge";
    EXPECT_EQ(backdrop.pixelColor(420, 200), ground) << "and pinches in at the gap between two cards";
}
