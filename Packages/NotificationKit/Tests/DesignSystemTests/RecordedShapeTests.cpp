// The shapes under Qt Quick's software renderer: drawn straight into the window from a
// recording, with no pixmap of their own, and still clipped, blended and repainted in
// part exactly as a painted item would be.

#include "DesignSystem/DesignSystemModule.h"
#include "DesignSystem/Shapes/ShapeFill.h"
#include "TestSupport/TemporaryHome.h"

#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGNode>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// Remembers the node each update hands to the scene graph.
template <typename Shape>
class NodeProbe : public Shape {
public:
    // Starts as BasicNodeType and is written only when an update returns a node, so finding
    // BasicNodeType after a frame means nothing was handed over.
    QSGNode::NodeType lastNodeType = QSGNode::BasicNodeType;

protected:
    // Runs the shape's own update and passes its node on unchanged, so a probe draws just as the
    // shape it wraps.
    QSGNode* updatePaintNode(QSGNode* oldNode, QQuickItem::UpdatePaintNodeData* data) override
    {
        QSGNode* node = Shape::updatePaintNode(oldNode, data);
        // An update may return no node; the type is then not read and the last one seen stays.
        if (node)
            lastNodeType = node->type();
        return node;
    }
};
using ShapeFillProbe = NodeProbe<ShapeFill>;
using ShapeShadowProbe = NodeProbe<ShapeShadow>;

// The same shape painted into a pixmap of its own, as any QQuickPaintedItem.
class PixmapShapeFill : public ShapeFill {
protected:
    // Naming QQuickPaintedItem skips ShapeFill's own update while keeping its settings and
    // painting. That makes this class the reference for MatchesAPaintedItemPixelForPixel: the two
    // sides differ only in how they reach the window.
    QSGNode* updatePaintNode(QSGNode* oldNode, QQuickItem::UpdatePaintNodeData* data) override
    {
        return QQuickPaintedItem::updatePaintNode(oldNode, data);
    }
};

// Compares red, green and blue one by one and leaves alpha out. The bound is inclusive: with the
// default of 3, an expected 127 accepts 124 to 130, which absorbs the rounding of a blend such as
// 255 * 0.5 = 127.5.
bool colourNear(QColor actual, QColor expected, int tolerance = 3)
{
    return std::abs(actual.red() - expected.red()) <= tolerance && std::abs(actual.green() - expected.green()) <= tolerance
        && std::abs(actual.blue() - expected.blue()) <= tolerance;
}

// HexArgb puts alpha first, so opaque red reads #ffff0000 in a failure message.
std::string describe(QColor color)
{
    return color.name(QColor::HexArgb).toStdString();
}

// A white window of 240x160 holding one QML scene, drawn by the software renderer.
class ShapeWindow {
public:
    // Builds the scene, then shows it. Either step can fail without throwing, so a test has to
    // check ready() before it uses root(), find() or frame().
    explicit ShapeWindow(const QByteArray& body)
    {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        // Comes before setData, because the text compiled there imports the module.
        DesignSystemModule::install(m_engine);
        QQmlComponent component(&m_engine);
        // The body lands inside the root Rectangle, so its items are children of the white page,
        // their coordinates are the window's, and an empty body gives a plain white page. With an
        // empty URL there is no base for relative sources.
        component.setData("import QtQuick\nimport Kestovan.DesignSystem\n"
                          "Rectangle { width: 240; height: 160; color: \"white\"\n"
                              + body + "\n}",
                          QUrl());
        m_root.reset(component.create());
        // Copied out here because the component dies with the constructor, and before the early
        // return so that a failed scene still explains itself.
        error = component.errorString().toStdString();
        // With no root the window is never shown and exposed stays false, so ready() is false.
        if (!m_root)
            return;
        m_window.resize(240, 160);
        // This sets the visual parent only; m_root still owns the item.
        qobject_cast<QQuickItem*>(m_root.get())->setParentItem(m_window.contentItem());
        m_window.show();
        // False when the wait times out. In that case ready() fails although error may be empty.
        exposed = QTest::qWaitForWindowExposed(&m_window);
    }

    bool ready() const { return m_root && exposed; }
    QQuickItem* root() const { return qobject_cast<QQuickItem*>(m_root.get()); }
    QSGRendererInterface::GraphicsApi api() const { return m_window.rendererInterface()->graphicsApi(); }
    // Searches all QObject descendants of the root by objectName and returns null when none
    // matches with type T. Items attached with setParentItem alone are not QObject children and
    // are not found.
    template <typename T = QObject>
    T* find(const char* name) const { return m_root->findChild<T*>(QString::fromLatin1(name)); }
    // Renders whatever changed since the last frame and returns the whole window.
    QImage frame() { return m_window.grabWindow().convertToFormat(QImage::Format_ARGB32); }

    std::string error;
    bool exposed = false;

private:
    // Declared first, so it is in place before the engine and the window are built and goes after
    // them.
    TemporaryHome m_home;
    QQmlEngine m_engine;
    QQuickWindow m_window;
    // Declared last, so it is destroyed first: the QML objects go while their engine and window
    // still exist.
    std::unique_ptr<QObject> m_root;
};

TEST(RecordedShape, IsDrawnIntoTheWindowWithoutAPixmapButTheShadowKeepsItsOwn)
{
    ShapeWindow window("");
    ASSERT_TRUE(window.ready()) << window.error;
    // The node types checked below hold for this renderer, so the test stops if another one is in
    // use.
    ASSERT_EQ(window.api(), QSGRendererInterface::Software);
    ShapeFillProbe fill;
    fill.setSize({ 200, 120 });
    fill.setColor(Qt::red);
    fill.setParentItem(window.root());
    // The blurred shadow is an image: it stays a painted texture.
    ShapeShadowProbe shadow;
    shadow.setSize({ 60, 60 });
    shadow.setMargin(10);
    shadow.setRadius(4);
    shadow.setColor(QColor(0, 0, 0, 128));
    shadow.setParentItem(window.root());

    // frame() has to run before the node types are read, since updates happen only while
    // rendering. The pixel lies inside the 200x120 fill and clear of the 60x60 shadow at the
    // origin.
    EXPECT_TRUE(colourNear(window.frame().pixelColor(100, 100), Qt::red));
    EXPECT_EQ(fill.lastNodeType, QSGNode::RenderNodeType);
    EXPECT_NE(shadow.lastNodeType, QSGNode::RenderNodeType);
    EXPECT_NE(shadow.lastNodeType, QSGNode::BasicNodeType);  // it was drawn at all
    // setParentItem took no ownership: both items live on the stack and leave the scene before
    // they are destroyed.
    fill.setParentItem(nullptr);
    shadow.setParentItem(nullptr);
}

TEST(RecordedShape, MatchesAPaintedItemPixelForPixel)
{
    // Translucent fill and stroke at a fractional position, under a half-opaque and a
    // scaled parent: the pixmap blended the two layers with each other before blending
    // the result with the window, and snapped to its pixel grid. The left half holds the
    // recorded shapes, the right half the same shapes as painted items, 120 points over.
    ShapeWindow window(R"(
        Item { objectName: "faded0"; width: 120; height: 80; opacity: 0.5 }
        Item { objectName: "faded1"; x: 120; width: 120; height: 80; opacity: 0.5 }
        Item { objectName: "scaled0"; y: 80; width: 120; height: 80; scale: 0.9; transformOrigin: Item.TopLeft }
        Item { objectName: "scaled1"; x: 120; y: 80; width: 120; height: 80; scale: 0.9; transformOrigin: Item.TopLeft }
    )");
    ASSERT_TRUE(window.ready()) << window.error;
    // Owns the shapes, since their parent items do not.
    std::vector<std::unique_ptr<ShapeFill>> shapes;
    for (const std::string parent : { "faded", "scaled" }) {
        for (const bool pixmap : { false, true }) {
            auto& shape = shapes.emplace_back(pixmap ? new PixmapShapeFill : new ShapeFill);
            // The shape ends at 106.7 by 68.1, so even with its stroke of 3 it stays inside its
            // 120x80 cell and cannot spill into the half it is compared with.
            shape->setPosition({ 10.4, 7.6 });
            shape->setSize({ 96.3, 60.5 });
            shape->setCornerRadius(14);
            shape->setColor(QColor::fromRgbF(0.2, 0.4, 0.8, 0.6));
            shape->setStrokeColor(QColor::fromRgbF(0, 0, 0, 0.5));
            shape->setStrokeWidth(3);
            // Picks the cell by name: "faded" with pixmap true gives "faded1", the painted item in
            // the right half.
            shape->setParentItem(window.find<QQuickItem>((parent + (pixmap ? "1" : "0")).c_str()));
        }
    }
    const QImage image = window.frame();
    for (const QRect half : { QRect(0, 0, 120, 80), QRect(0, 80, 120, 80) }) {
        const QImage recorded = image.copy(half);
        const QImage painted = image.copy(half.translated(120, 0));
        // Exact equality, with no tolerance: one differing pixel fails the row.
        EXPECT_EQ(recorded, painted) << "row at " << half.y();
        EXPECT_NE(recorded.pixelColor(50, 40), QColor(Qt::white));  // something was drawn
    }
    for (auto& shape : shapes)
        shape->setParentItem(nullptr);
}

// One scene body for ShapeWindow, one window pixel to sample, and the colour expected there within
// colourNear's tolerance.
struct StillCase {
    const char* name;
    const char* scene;
    QPoint at;
    QColor expected;
};

TEST(RecordedShape, DrawsWhereAPaintedItemWould)
{
    const QColor white(Qt::white);
    // The points follow from the geometry. The corner arc of radius 30 is centred on (50, 50), and
    // (22, 22) is about 39.6 away, so outside. The parent at (100, 40) with scale 2 spreads a
    // 40x30 shape to (180, 100); unscaled it would end at (140, 70), so (170, 90) is reached only
    // when the scale applies.
    const StillCase cases[] = {
        { "the middle of a rounded rectangle has its fill",
          R"(ShapeFill { x: 20; y: 20; width: 200; height: 120; cornerRadius: 30; color: "#ff0000" })", { 120, 80 },
          QColor(255, 0, 0) },
        { "outside the rounded corner stays clear",
          R"(ShapeFill { x: 20; y: 20; width: 200; height: 120; cornerRadius: 30; color: "#ff0000" })", { 22, 22 }, white },
        { "the stroke lies on the outline",
          R"(ShapeFill { x: 20; y: 20; width: 200; height: 120; color: "white"; strokeColor: "blue"; strokeWidth: 4 })",
          { 120, 20 }, QColor(0, 0, 255) },
        { "a clipping parent keeps the shape inside it",
          R"(Item { x: 0; y: 0; width: 100; height: 160; clip: true
                 ShapeFill { x: 20; y: 20; width: 200; height: 120; color: "#0000ff" } })",
          { 150, 80 }, white },
        { "inside the clip the shape is drawn",
          R"(Item { x: 0; y: 0; width: 100; height: 160; clip: true
                 ShapeFill { x: 20; y: 20; width: 200; height: 120; color: "#0000ff" } })",
          { 60, 80 }, QColor(0, 0, 255) },
        { "a shape wholly outside its clipping parent draws nothing",
          R"(Item { x: 0; y: 0; width: 100; height: 160; clip: true
                 ShapeFill { x: 120; y: 20; width: 100; height: 120; color: "#0000ff" } })",
          { 170, 80 }, white },
        { "a half-opaque parent blends the fill with what is below",
          R"(Item { anchors.fill: parent; opacity: 0.5
                 ShapeFill { x: 20; y: 20; width: 200; height: 120; color: "#0000ff" } })",
          { 120, 80 }, QColor(127, 127, 255) },
        { "a parent drawn as a layer holds the shape",
          R"(Item { anchors.fill: parent; layer.enabled: true
                 ShapeFill { x: 20; y: 20; width: 200; height: 120; cornerRadius: 30; color: "#ff0000" } })",
          { 120, 80 }, QColor(255, 0, 0) },
        { "...clipped to its outline there too",
          R"(Item { anchors.fill: parent; layer.enabled: true
                 ShapeFill { x: 20; y: 20; width: 200; height: 120; cornerRadius: 30; color: "#ff0000" } })",
          { 22, 22 }, white },
        { "a moved and scaled parent carries the shape along",
          R"(Item { x: 100; y: 40; scale: 2; transformOrigin: Item.TopLeft
                 ShapeFill { width: 40; height: 30; color: "#00ff00" } })",
          { 170, 90 }, QColor(0, 255, 0) },
        { "...and nothing of it stays where it would be unmoved",
          R"(Item { x: 100; y: 40; scale: 2; transformOrigin: Item.TopLeft
                 ShapeFill { width: 40; height: 30; color: "#00ff00" } })",
          { 20, 20 }, white },
    };
    // A fresh window per case, so no scene inherits pixels from the last. A scene that fails to
    // load ends the test, while a wrong colour lets the other cases run.
    for (const StillCase& test : cases) {
        ShapeWindow window(test.scene);
        ASSERT_TRUE(window.ready()) << test.name << ": " << window.error;
        const QColor actual = window.frame().pixelColor(test.at);
        EXPECT_TRUE(colourNear(actual, test.expected)) << test.name << ": " << describe(actual);
    }
}

TEST(RecordedShape, AGradientRunsFromTopToBottom)
{
    ShapeWindow window(R"(
        GradientShape { x: 20; y: 20; width: 200; height: 120; cornerRadius: 10; fillColors: ["black", "white"] }
    )");
    ASSERT_TRUE(window.ready()) << window.error;
    const QImage image = window.frame();
    // The shape spans y 20 to 140, so y = 24 is about 4/120 of the way down, near 9 of 255; y = 80
    // is halfway, and y = 136 comes to about 247. A flat or reversed gradient fails these bounds.
    const int top = image.pixelColor(120, 24).lightness();
    const int middle = image.pixelColor(120, 80).lightness();
    const int bottom = image.pixelColor(120, 136).lightness();
    EXPECT_LT(top, 20);
    EXPECT_NEAR(middle, 127, 8);
    EXPECT_GT(bottom, 235);
}

TEST(RecordedShape, AChangeShowsOnTheNextFrame)
{
    ShapeWindow window(R"(
        ShapeFill { objectName: "fill"; x: 20; y: 20; width: 200; height: 120; cornerRadius: 30; color: "red" }
    )");
    ASSERT_TRUE(window.ready()) << window.error;
    // The red frame must be drawn first, or the green one would be a first paint and not an
    // update.
    ASSERT_TRUE(colourNear(window.frame().pixelColor(120, 80), Qt::red));

    auto* fill = window.find<ShapeFill>("fill");
    // No update is requested here, so the setter itself has to schedule the repaint.
    fill->setColor(Qt::green);
    EXPECT_TRUE(colourNear(window.frame().pixelColor(120, 80), Qt::green));

    // A smaller shape: what it no longer covers is cleared.
    fill->setWidth(100);
    // The shape now spans x 20 to 120: x = 60 is still covered, while x = 180 was covered before
    // and must show the white page.
    const QImage image = window.frame();
    EXPECT_TRUE(colourNear(image.pixelColor(60, 80), Qt::green));
    EXPECT_TRUE(colourNear(image.pixelColor(180, 80), Qt::white)) << describe(image.pixelColor(180, 80));
}

TEST(RecordedShape, APartialRepaintBlendsATranslucentShapeOnlyOnce)
{
    // A small square below a half-transparent black shape changes colour: only the
    // square's region is repainted, shape and all, and the rest of the shape stays as it was.
    ShapeWindow window(R"(
        Rectangle { objectName: "square"; x: 30; y: 30; width: 20; height: 20; color: "white" }
        ShapeFill { x: 20; y: 20; width: 200; height: 120; cornerRadius: 8; color: "#80000000" }
    )");
    ASSERT_TRUE(window.ready()) << window.error;
    const QImage before = window.frame();
    // Alpha 0x80 is 128 of 255, so white below comes out as 255 * 127 / 255 = 127.
    const QColor halfBlack(127, 127, 127);
    ASSERT_TRUE(colourNear(before.pixelColor(40, 40), halfBlack)) << describe(before.pixelColor(40, 40));
    ASSERT_TRUE(colourNear(before.pixelColor(150, 100), halfBlack)) << describe(before.pixelColor(150, 100));

    window.find<QObject>("square")->setProperty("color", QColor(Qt::yellow));
    const QImage after = window.frame();
    EXPECT_TRUE(colourNear(after.pixelColor(40, 40), QColor(127, 127, 0))) << describe(after.pixelColor(40, 40));
    // All four points lie in the shape but outside the square at 30 to 50, two of them level with
    // it or straight below. Blending the shape there again would darken 127 to about 63.
    for (const QPoint outside : { QPoint(150, 100), QPoint(60, 40), QPoint(40, 60), QPoint(22, 70) })
        EXPECT_EQ(after.pixelColor(outside), before.pixelColor(outside))
            << outside.x() << "," << outside.y() << ": " << describe(after.pixelColor(outside));
}


// Shadows that look alike share one blur; each setting that changes the look paints its own.
TEST(ShadowPainting, EverySettingThatChangesTheLookPaintsItsOwnBlur)
{
    // Paints one shadow straight into an image, with no window. The change is applied after the
    // common settings, so it overrides just what it sets.
    const auto paint = [](const std::function<void(ShapeShadow&)>& change) {
        ShapeShadow shadow;
        shadow.setSize({ 80, 60 });
        shadow.setMargin(12);
        shadow.setCornerRadius(8);
        shadow.setRadius(6);
        shadow.setOffsetY(3);
        shadow.setColor(QColor(0, 0, 0, 120));
        change(shadow);
        QImage image(120, 100, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        shadow.paint(&painter);
        return image;
    };
    // Painted before the variants, so a blur shared by mistake would already exist when they ask
    // for theirs.
    const QImage base = paint([](ShapeShadow&) {});
    ASSERT_NE(base.pixelColor(40, 35).alpha(), 0) << "the shadow was not painted";
    EXPECT_EQ(paint([](ShapeShadow&) {}), base);
    // Each entry departs from the base in one setting. The colour entry keeps the alpha of 120, so
    // only its red can tell it apart.
    const std::vector<std::pair<const char*, std::function<void(ShapeShadow&)>>> changes {
        { "colour", [](ShapeShadow& s) { s.setColor(QColor(200, 0, 0, 120)); } },
        { "blur radius", [](ShapeShadow& s) { s.setRadius(2); } },
        { "offset x", [](ShapeShadow& s) { s.setOffsetX(5); } },
        { "offset y", [](ShapeShadow& s) { s.setOffsetY(-3); } },
        { "size", [](ShapeShadow& s) { s.setSize({ 90, 60 }); } },
        { "corner radius", [](ShapeShadow& s) { s.setCornerRadius(20); } },
        { "shape scale", [](ShapeShadow& s) { s.setShapeScale(0.8); } },
    };
    for (const auto& [name, change] : changes)
        EXPECT_NE(paint(change), base) << name << " painted the shared blur of another look";
}

}
