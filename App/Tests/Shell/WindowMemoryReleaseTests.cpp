#include "DesignSystem/Shapes/ShapeFill.h"
#include "TestSupport/QuickItems.h"
#include "TestSupport/Waiting.h"
#include "WindowRelease/WindowMemoryRelease.h"

#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QQuickView>
#include <QSGNode>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <gtest/gtest.h>

namespace {

// A page that only the open window needs, in a Loader that follows the root's release flag
// when the view declares one.
QByteArray viewSource(bool declaresRelease)
{
    QByteArray source = "import QtQuick\n"
                        "Item {\n"
                        "    id: root\n"
                        "    width: 240\n"
                        "    height: 180\n"
                        "    @FLAG@\n"
                        "    Loader {\n"
                        "        active: @ACTIVE@\n"
                        "        sourceComponent: Rectangle { objectName: \"pageContent\"; width: 60; height: 40; color: \"tomato\" }\n"
                        "    }\n"
                        "}\n";
    source.replace("@FLAG@", declaresRelease ? "property bool windowReleased: false" : "");
    source.replace("@ACTIVE@", declaresRelease ? "!root.windowReleased" : "true");
    return source;
}

// A shadow that tells whether it holds a node, and with it its pixmap: a marker hung under
// each node it makes notes the node's end, however it goes (the shadow's own update or the
// window's clean-up). The flag outlives the shadow: a node can end after it, with the window.
class NodeKeepingShadow : public ShapeShadow {
public:
    bool holdsNode() const { return *m_holdsNode; }

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override
    {
        QSGNode* node = ShapeShadow::updatePaintNode(oldNode, data);
        if (node && node != oldNode)
            node->appendChildNode(new EndMarker(m_holdsNode));
        *m_holdsNode = node != nullptr;
        return node;
    }

private:
    struct EndMarker : QSGNode {
        explicit EndMarker(std::shared_ptr<bool> held) : held(std::move(held)) { }
        ~EndMarker() override { *held = false; }
        std::shared_ptr<bool> held;
    };
    std::shared_ptr<bool> m_holdsNode = std::make_shared<bool>(false);
};

class WindowMemoryReleaseTest : public ::testing::Test {
protected:
    WindowMemoryReleaseTest() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

    // A view of `source`, shown and drawn, with its release.
    void show(const QByteArray& source, const QString& name)
    {
        const QString path = QDir(folder.path()).filePath(name + QStringLiteral(".qml"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(source);
        file.close();
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        view.setSource(QUrl::fromLocalFile(path));
        ASSERT_EQ(view.status(), QQuickView::Ready);
        view.setGeometry(QRect(120, 80, 240, 180));
        view.setMinimumSize(QSize(200, 150));
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    }
    QQuickItem* page() const { return QuickItems::named(view.contentItem(), QStringLiteral("pageContent")); }

    QTemporaryDir folder;
    QQuickView view;
    WindowMemoryRelease& release = *new WindowMemoryRelease(view);
};

}

// Hidden, the window lets go of what its open state held a moment later: a view that declares
// the release flag drops its pages, every view keeps its frame, size limits and content size,
// and shown again it draws the same content whole before its first frame.
TEST_F(WindowMemoryReleaseTest, AHiddenWindowReleasesAndShowsTheSameContentAgain)
{
    for (const bool declares : { true, false }) {
        SCOPED_TRACE(declares ? "a view with the release flag" : "a view without it");
        show(viewSource(declares), declares ? QStringLiteral("Declaring") : QStringLiteral("Plain"));
        ASSERT_NE(page(), nullptr);
        const int before = release.releases();
        const QRect frame = view.geometry();
        const QSizeF content = view.rootObject()->size();

        view.hide();
        EXPECT_FALSE(release.isReleased()) << "released at once, before a conversation or detail could absorb";
        ASSERT_TRUE(Waiting::until([&] { return release.releases() == before + 1; })) << "the release never ran";
        EXPECT_TRUE(release.isReleased());
        EXPECT_EQ(page() == nullptr, declares) << "pages go only where the view asks for it";
        EXPECT_EQ(view.rootObject()->property(WindowMemoryRelease::rootProperty).toBool(), declares);
        EXPECT_FALSE(view.isVisible()) << "releasing shows nothing";
        EXPECT_EQ(view.geometry(), frame);
        EXPECT_EQ(view.minimumSize(), QSize(200, 150));
        EXPECT_EQ(view.rootObject()->size(), content);

        view.show();
        EXPECT_NE(page(), nullptr) << "the page is back before the first frame";
        EXPECT_FALSE(release.isReleased());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        const QImage frameDrawn = view.grabWindow();
        EXPECT_EQ(frameDrawn.size(), frame.size() * view.devicePixelRatio());
        EXPECT_EQ(frameDrawn.pixelColor(QPoint(10, 10) * view.devicePixelRatio()), QColor("tomato"));
        view.hide();
        ASSERT_TRUE(Waiting::until([&] { return release.releases() == before + 2; }));
        view.setSource({});
    }
}

// Shown again before the delay, the window keeps everything: nothing is let go of while it shows.
TEST_F(WindowMemoryReleaseTest, AWindowShownAgainWithinTheDelayReleasesNothing)
{
    show(viewSource(true), QStringLiteral("Declaring"));
    view.hide();
    Waiting::queuedWorkRun();
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    ASSERT_TRUE(Waiting::pastTimersDueWithin(WindowMemoryRelease::delayMs + 200));
    EXPECT_EQ(release.releases(), 0);
    EXPECT_NE(page(), nullptr);
    EXPECT_FALSE(view.rootObject()->property(WindowMemoryRelease::rootProperty).toBool());
}

// A shadow's blurred pixmap goes with the release, whether the window was hidden or closed
// from its frame (which takes its native window but not what it drew), and is painted again
// for the first frame after the window shows.
TEST_F(WindowMemoryReleaseTest, AShadowDropsItsPixmapWhileReleasedAndDrawsAgainOnShow)
{
    show(viewSource(true), QStringLiteral("Shadowed"));
    NodeKeepingShadow shadow;
    shadow.setPosition({ 100, 60 });
    shadow.setSize({ 120, 100 });
    shadow.setMargin(10);
    shadow.setRadius(4);
    shadow.setColor(QColor(0, 0, 0, 220));
    shadow.setParentItem(view.rootObject());
    const QPoint centre = QPoint(160, 110) * view.devicePixelRatio();
    const auto shadowDrawn = [&] { return view.grabWindow().pixelColor(centre).lightness() < 100; };
    ASSERT_TRUE(Waiting::until(shadowDrawn)) << "the shadow was never drawn";
    ASSERT_TRUE(shadow.holdsNode());

    for (const bool closed : { false, true }) {
        SCOPED_TRACE(closed ? "closed" : "hidden");
        const int before = release.releases();
        if (closed)
            view.close();
        else
            view.hide();
        ASSERT_TRUE(Waiting::until([&] { return release.releases() == before + 1; })) << "the release never ran";
        EXPECT_FALSE(shadow.holdsNode()) << "the released window keeps the shadow's pixmap";
        EXPECT_EQ(view.handle() == nullptr, closed) << "a closed window stays without its native window";
        EXPECT_EQ(view.geometry(), QRect(120, 80, 240, 180));

        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        EXPECT_TRUE(shadowDrawn()) << "the shadow is missing from the frames after the show";
        EXPECT_TRUE(shadow.holdsNode());
    }
    shadow.setParentItem(nullptr);
}
