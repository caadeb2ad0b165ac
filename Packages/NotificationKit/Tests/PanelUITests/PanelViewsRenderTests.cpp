#include "DesignSystem/Gallery/GalleryScenes.h"
#include "DrawnPixels.h"
#include "DesignSystem/Gallery/SceneRenderer.h"
#include "PanelUI/Gallery/PanelViewScenes.h"
#include "PanelUI/Preferences/PanelPreferences.h"
#include "TestSupport/TemporaryHome.h"

#include <QImage>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QUrl dockedScene(QStringLiteral("qrc:/qt/qml/Kestovan/PanelUI/Gallery/PanelDockedScene.qml"));

struct DockedCase {
    const char* name;
    QString selectedID;
};

class DockedPanelRender : public ::testing::TestWithParam<DockedCase> { };

}

// The docked panel over the sample feed: the column stands at the right edge with its title
// and cards; the conversation panel appears left of it exactly while a card is selected, at
// the chat host's frame; the rest of the window stays empty.
TEST_P(DockedPanelRender, ColumnAtTheRightEdgeAndChatOnlyWithASelection)
{
    TemporaryHome home;
    PanelPreferences preferences(home.defaults());
    preferences.setDesignModeName(QStringLiteral("panel"));
    QObject owner;
    const QRectF anchor(442, 460, 396, 115);
    PanelRootModel* root = PanelViewScenes::sampleRoot(PanelRootModel::Layout::docked, preferences, GetParam().selectedID, anchor, &owner);
    ASSERT_GT(root->count(), 0);

    const auto result = SceneRenderer::render(dockedScene, { { QStringLiteral("model"), QVariant::fromValue<QObject*>(root) } }, 0);
    ASSERT_TRUE(result.error.isEmpty()) << result.error.toStdString();
    const QImage& image = result.image;
    const QString keep = qEnvironmentVariable("KESTOVAN_RENDER_DIR");
    if (!keep.isEmpty())
        image.save(QStringLiteral("%1/panel-docked-%2.png").arg(keep, QLatin1String(GetParam().name)));
    ASSERT_EQ(image.size(), QSize(850, 900));

    const QColor ground = image.pixelColor(2, 2);
    // Title and cards: text in the column's first rows and further down, where the list is.
    EXPECT_GT(drawnPixels(image, QRect(448, 16, 240, 32), ground), 150) << "the title row";
    EXPECT_GT(drawnPixels(image, QRect(442, 120, 396, 300), ground), 1500) << "cards in the list";
    // A strip below the chat area and left of the column stays empty either way.
    EXPECT_LT(drawnPixels(image, QRect(0, 860, 400, 30), ground), 10);

    const QRect chat = root->chatHost()->chatFrame().toRect().adjusted(20, 20, -40, -20);
    const bool selected = !GetParam().selectedID.isEmpty();
    EXPECT_EQ(root->chatHost()->hasPresentedItem(), selected);
    if (selected) {
        EXPECT_LT(chat.right(), 430) << "the chat area lies left of the column";
        EXPECT_GT(drawnPixels(image, chat, ground), 800) << "the conversation panel with the selected card";
    } else {
        EXPECT_LT(drawnPixels(image, QRect(12, 200, 380, 460), ground), 10) << "nothing left of the column";
    }
}

INSTANTIATE_TEST_SUITE_P(PanelViews, DockedPanelRender,
                         ::testing::Values(DockedCase { "selected", QStringLiteral("com.apple.softwareupdate-2-1") },
                                           DockedCase { "unselected", QString() }),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

struct SceneCase {
    const char* name;
    QSize size; // an empty width or height: only more than nothing
};

class PanelViewScene : public ::testing::TestWithParam<SceneCase> { };

}

// Every gallery scene of the panel's views loads without a QML error and draws at its size.
TEST_P(PanelViewScene, LoadsAndDraws)
{
    TemporaryHome home;
    PanelViewScenes::add();
    const auto scene = GalleryScenes::find(QString::fromLatin1(GetParam().name));
    ASSERT_TRUE(scene.has_value());
    const auto result = SceneRenderer::render(scene->source, scene->prepare ? scene->prepare() : QVariantMap(), 0);
    ASSERT_TRUE(result.error.isEmpty()) << result.error.toStdString();
    const QString keep = qEnvironmentVariable("KESTOVAN_RENDER_DIR");
    if (!keep.isEmpty())
        result.image.save(QStringLiteral("%1/%2.png").arg(keep, QLatin1String(GetParam().name)));
    const QSize expected = GetParam().size;
    if (expected.width() > 0) {
        EXPECT_EQ(result.image.width(), expected.width());
    }
    if (expected.height() > 0) {
        EXPECT_EQ(result.image.height(), expected.height());
    }
    EXPECT_GT(drawnPixels(result.image, result.image.rect(), result.image.pixelColor(0, result.image.height() - 1)), 1000);
}

INSTANTIATE_TEST_SUITE_P(PanelViews, PanelViewScene,
                         ::testing::Values(SceneCase { "panel-docked", { 850, 900 } }, SceneCase { "panel-floating", { 850, 900 } },
                                           SceneCase { "panel-header", { 420, 460 } },
                                           // Three banners: 414 wide, taller than two cards.
                                           SceneCase { "panel-banners", { 414, 0 } }),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });
