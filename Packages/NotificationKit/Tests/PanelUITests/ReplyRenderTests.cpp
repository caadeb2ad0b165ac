#include "DesignSystem/Gallery/GalleryScenes.h"
#include "DesignSystem/Gallery/SceneRenderer.h"
#include "DrawnPixels.h"
#include "PanelUI/Gallery/PanelScenes.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

QImage renderScene(const QString& name)
{
    PanelScenes::add();
    const auto scene = GalleryScenes::find(name);
    if (!scene)
        return {};
    const QVariantMap properties = scene->prepare ? scene->prepare() : QVariantMap();
    const auto result = SceneRenderer::render(scene->source, properties);
    EXPECT_TRUE(result.error.isEmpty()) << result.error.toStdString();
    const QString keep = qEnvironmentVariable("KESTOVAN_RENDER_DIR");
    if (!keep.isEmpty() && !result.image.isNull())
        result.image.save(keep + u'/' + name + QStringLiteral(".png"));
    return result.image;
}

}

TEST(ReplyRender, ComposerStatesDrawInBothSchemes)
{
    const QImage image = renderScene(QStringLiteral("reply-composer"));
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
    const QImage image = renderScene(QStringLiteral("reply-actions"));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.width(), 880);
    EXPECT_GT(drawnPixels(image, QRect(20, 20, 400, 30)), 50) << "the reaction line";
    EXPECT_GT(drawnPixels(image, QRect(460, 20, 400, 30)), 50);
}
