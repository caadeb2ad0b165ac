#include "DesignSystem/DesignSystemModule.h"
#include "DesignSystem/Gallery/GalleryScenes.h"
#include "DesignSystem/Gallery/SceneRenderer.h"
#include "DesignSystem/Palette/KestovanColor.h"
#include "DesignSystem/Text/Typography.h"
#include "TestSupport/TemporaryHome.h"

#include <QFontDatabase>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryFile>
#include <QTest>

#include <gtest/gtest.h>

namespace {

bool near(QColor actual, QColor expected, int tolerance = 3)
{
    return std::abs(actual.red() - expected.red()) <= tolerance && std::abs(actual.green() - expected.green()) <= tolerance
        && std::abs(actual.blue() - expected.blue()) <= tolerance && std::abs(actual.alpha() - expected.alpha()) <= tolerance;
}

// A white page with a primary capsule button, a sender picture three times wider than
// tall (blue, red, blue) in a circle and, below them, a dark panel surface in the
// pinched outline of two cards 8 points apart (necks at y = 130).
const char* const scene = R"(
import QtQuick
import Kestovan.DesignSystem
Rectangle {
    width: 240; height: 240; color: "white"
    PrimaryCapsuleButtonStyle { x: 20; y: 20; width: 120; height: 40; text: ""; colorScheme: ColorScheme.Light }
    CircularImage { x: 160; y: 20; width: 40; height: 40; source: "wide.png" }
    PanelSurface {
        x: 20; y: 80; width: 200; height: 140
        colorScheme: ColorScheme.Dark
        usesLiquidGlass: false
        shape: PinchedRoundedRect { seams: [{ upper: 46, lower: 54 }]; cornerRadius: 20; cardCornerRadius: 16; outset: 4; fillet: 5 }
    }
})";

TEST(RenderCheck, CapsuleAndPinchedSurfaceLandWhereTheyShould)
{
    TemporaryHome home;
    QImage wide(120, 40, QImage::Format_RGB32);
    wide.fill(Qt::blue);
    for (int y = 0; y < 40; ++y)
        for (int x = 40; x < 80; ++x)
            wide.setPixelColor(x, y, Qt::red);
    ASSERT_TRUE(wide.save(home.root() + "/wide.png"));
    QTemporaryFile file(home.root() + "/XXXXXX.qml");
    ASSERT_TRUE(file.open());
    file.write(scene);
    file.close();

    const SceneRenderer::Result result = SceneRenderer::render(QUrl::fromLocalFile(file.fileName()));
    ASSERT_FALSE(result.image.isNull()) << result.error.toStdString();
    const QImage& image = result.image;
    ASSERT_EQ(image.size(), QSize(240, 240));
    const QColor white(Qt::white);

    // The capsule: its fill in the middle and at the left end's centre, the page in
    // the bounding box's corner outside the rounded end.
    EXPECT_TRUE(near(image.pixelColor(80, 40), KestovanColor::focusDark()));
    EXPECT_TRUE(near(image.pixelColor(24, 40), KestovanColor::focusDark()));
    EXPECT_TRUE(near(image.pixelColor(21, 21), white));

    // The picture: its centred square, in a circle.
    EXPECT_TRUE(near(image.pixelColor(180, 40), QColor(Qt::red)));
    EXPECT_TRUE(near(image.pixelColor(161, 40), QColor(Qt::red)));
    EXPECT_TRUE(near(image.pixelColor(198, 40), QColor(Qt::red)));
    EXPECT_TRUE(near(image.pixelColor(162, 22), white));

    // The dark surface: the heads-up material over white inside, white outside its
    // rounded corner, and the side pulled in at the neck but straight above it.
    const QColor hud = image.pixelColor(120, 150);
    EXPECT_LT(hud.lightness(), 100);
    EXPECT_TRUE(near(image.pixelColor(21, 81), white));
    EXPECT_TRUE(near(image.pixelColor(217, 130), white));   // at the neck: outside
    EXPECT_TRUE(near(image.pixelColor(217, 100), hud));     // above it: inside
    EXPECT_TRUE(near(image.pixelColor(23, 130), white));    // the left side mirrors it
    EXPECT_TRUE(near(image.pixelColor(23, 100), hud));
}

TEST(RenderCheck, EveryDesignSceneDraws)
{
    TemporaryHome home;
    GalleryScenes::addDesignSystemScenes();
    for (const QString name : { "buttons", "surfaces", "help-bubble", "pinched-shape" }) {
        const auto registered = GalleryScenes::find(name);
        ASSERT_TRUE(registered) << name.toStdString();
        const SceneRenderer::Result result = SceneRenderer::render(registered->source);
        ASSERT_FALSE(result.image.isNull()) << name.toStdString() << ": " << result.error.toStdString();
        // Something is drawn: not one flat colour.
        const QColor first = result.image.pixelColor(0, 0);
        bool varied = false;
        for (int y = 0; y < result.image.height() && !varied; y += 7)
            for (int x = 0; x < result.image.width() && !varied; x += 7)
                varied = result.image.pixelColor(x, y) != first;
        EXPECT_TRUE(varied) << name.toStdString();
    }
}

TEST(CapsuleButton, PrimaryIgnoresClicksOutsideItsCapsule)
{
    TemporaryHome home;
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QQmlEngine engine;
    DesignSystemModule::install(engine);
    QQmlComponent component(&engine);
    component.setData(R"(
import QtQuick
import Kestovan.DesignSystem
Item {
    width: 200; height: 80
    property int primaryClicks: 0
    property int allowClicks: 0
    PrimaryCapsuleButtonStyle { x: 10; y: 10; width: 120; height: 40; text: "Reply"; onClicked: primaryClicks++ }
    AllowCapsuleButtonStyle { x: 10; y: 55; width: 120; height: 20; text: "Allow"; onClicked: allowClicks++ }
})", QUrl());
    std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();
    QQuickWindow window;
    window.resize(200, 80);
    qobject_cast<QQuickItem*>(root.get())->setParentItem(window.contentItem());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(12, 12));  // corner, outside the rounded end
    EXPECT_EQ(root->property("primaryClicks").toInt(), 0);
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(70, 30));
    EXPECT_EQ(root->property("primaryClicks").toInt(), 1);
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(11, 56));  // the other styles keep the whole box
    EXPECT_EQ(root->property("allowClicks").toInt(), 1);
}

}

namespace {

TEST(CapsuleButton, FocusStyleDrawsItsDisabledStateInEitherSize)
{
    TemporaryHome home;
    QQmlEngine engine;
    DesignSystemModule::install(engine);
    QQmlComponent component(&engine);
    component.setData(R"(
import QtQuick
import Kestovan.DesignSystem
Row {
    FocusCapsuleButtonStyle { objectName: "regular"; text: "Send"; enabled: false; down: true }
    FocusCapsuleButtonStyle { objectName: "large"; text: "Update"; size: FocusCapsuleButtonStyle.Large; enabled: false }
    FocusCapsuleButtonStyle { objectName: "pressed"; text: "Join"; down: true }
})", QUrl());
    std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();
    const auto button = [&](const char* name) { return root->findChild<QObject*>(name); };
    EXPECT_DOUBLE_EQ(button("regular")->property("opacity").toDouble(), 0.4);
    EXPECT_DOUBLE_EQ(button("large")->property("opacity").toDouble(), 0.4);
    EXPECT_DOUBLE_EQ(button("pressed")->property("opacity").toDouble(), 0.82);
    EXPECT_DOUBLE_EQ(button("regular")->property("pressScale").toDouble(), 0.96);
    EXPECT_DOUBLE_EQ(button("regular")->property("font").value<QFont>().pixelSize(), 12); // 12.5 rounds in pixel fonts
    EXPECT_EQ(button("large")->property("font").value<QFont>().pixelSize(), 14);
    EXPECT_DOUBLE_EQ(button("large")->property("leftPadding").toDouble(), 22);
}

// The most saturated pixel of a region: a black-and-white emoji drawing has none.
int mostSaturated(const QImage& image, QRect region)
{
    int most = 0;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            most = std::max(most, std::max({ c.red(), c.green(), c.blue() }) - std::min({ c.red(), c.green(), c.blue() }));
        }
    return most;
}

TEST(RenderCheck, EmojiAreDrawnInColourInTextAndInEmojiOnlyLabels)
{
    if (!QFontDatabase::hasFamily(Typography::emojiFamily))
        GTEST_SKIP() << "no colour emoji font installed (scripts/install-deps installs it)";
    TemporaryHome home;
    QTemporaryFile file(home.root() + "/XXXXXX.qml");
    ASSERT_TRUE(file.open());
    // A grinning face inside text in the interface face, which has no drawing of it, and a
    // red heart (U+2764 U+FE0F), which the interface face draws in black and white, in an
    // emoji-only label.
    file.write(R"(
import QtQuick
import Kestovan.DesignSystem
Rectangle {
    width: 200; height: 60; color: "white"
    PlainText { x: 10; y: 10; text: "Hi \u{1F600}"; font.pixelSize: 28; color: "black" }
    PlainText { x: 130; y: 10; text: "\u2764\uFE0F"; font.family: TextStyle.emojiFamily; font.pixelSize: 28; color: "black" }
})");
    file.close();
    const SceneRenderer::Result result = SceneRenderer::render(QUrl::fromLocalFile(file.fileName()));
    ASSERT_FALSE(result.image.isNull()) << result.error.toStdString();
    EXPECT_GT(mostSaturated(result.image, QRect(10, 5, 115, 50)), 100);
    EXPECT_GT(mostSaturated(result.image, QRect(130, 5, 65, 50)), 100);
}

}
