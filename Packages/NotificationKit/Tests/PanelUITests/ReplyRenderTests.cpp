#include "DesignSystem/Gallery/GalleryScenes.h"
#include "DesignSystem/Gallery/SceneRenderer.h"
#include "DrawnPixels.h"
#include "PanelSceneRendering.h"
#include "PanelUI/Gallery/PanelScenes.h"

#include <QImage>

#include <gtest/gtest.h>

TEST(ReplyRender, ComposerStatesDrawInBothSchemes)
{
    const QImage image = renderPanelScene(QStringLiteral("reply-composer"));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.width(), 880);
    // Five composers stacked, the emoji panel and the voice box among them: well over 300 pt.
    EXPECT_GT(image.height(), 300);
    // Each column draws its boxes: the light one's wash differs from its ground, and so does
    // the dark one's.
    EXPECT_GT(drawnPixels(image, QRect(20, 20, 400, 60)), 100);
    EXPECT_GT(drawnPixels(image, QRect(460, 20, 400, 60)), 100);
}

TEST(ReplyRender, ActionsRowHintAndAvatarsDraw)
{
    const QImage image = renderPanelScene(QStringLiteral("reply-actions"));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.width(), 880);
    EXPECT_GT(drawnPixels(image, QRect(20, 20, 400, 30)), 50) << "the reaction line";
    EXPECT_GT(drawnPixels(image, QRect(460, 20, 400, 30)), 50);
}
