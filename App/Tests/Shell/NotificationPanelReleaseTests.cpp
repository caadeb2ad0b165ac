#include "Panel/NotificationPanel.h"
#include "Screens/Screens.h"
#include "TestSupport/Waiting.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSGNode>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// What became of the one scene graph node an item drew.
struct NodeLife {
    bool made = false;
    bool deleted = false;
};

class WatchedNode final : public QSGNode {
public:
    explicit WatchedNode(NodeLife& life) : m_life(life) { m_life.made = true; }
    ~WatchedNode() override { m_life.deleted = true; }

private:
    NodeLife& m_life;
};

// An item whose drawing is one watched node, as a painted item's is its pixmap.
class WatchedItem final : public QQuickItem {
public:
    explicit WatchedItem(NodeLife& life) : m_life(life) { setFlag(ItemHasContents); }

protected:
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override
    {
        return node ? node : new WatchedNode(m_life);
    }

private:
    NodeLife& m_life;
};

// An item that counts the presses it takes.
class PressedItem final : public QQuickItem {
public:
    PressedItem() { setAcceptedMouseButtons(Qt::LeftButton); }
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        ++presses;
        event->accept();
    }
};

class NotificationPanelRelease : public ::testing::Test {
protected:
    NotificationPanelRelease()
    {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        panel.setFrame(QRectF(100, 100, 200, 200));
    }

    // Shows the panel with a watched item until the item has drawn.
    WatchedItem* showWithItem(NodeLife& life)
    {
        auto* item = new WatchedItem(life);
        item->setSize(QSizeF(50, 50));
        item->setParentItem(panel.contentItem());
        panel.orderFront();
        EXPECT_TRUE(Waiting::until([&] { return life.made; })) << "the item never drew";
        return item;
    }

    ScriptedScreens screens{ { ScriptedScreens::screen("laptop", QRectF(0, 0, 1440, 900), 25) } };
    // Before the panel: its items' nodes report to them until the panel goes.
    NodeLife removed;
    NodeLife kept;
    NotificationPanel panel{ screens };
};

}

// A conversation absorbs into its card after the panel has hidden: its items leave the hidden
// window, and what they were drawn into goes with them soon after, not at the next show.
TEST_F(NotificationPanelRelease, ItemsThatLeaveTheHiddenPanelLetGoOfTheirDrawing)
{
    WatchedItem* item = showWithItem(removed);
    panel.orderOut();
    delete item;
    EXPECT_FALSE(removed.deleted) << "a hidden window's scene graph keeps the node until something synchronises it";
    EXPECT_TRUE(Waiting::until([&] { return removed.deleted; })) << "the node outlived the release after the hide";
    EXPECT_FALSE(panel.isVisible()) << "releasing shows nothing";

    // Shown again, the panel draws what it is given as before.
    showWithItem(kept);
    EXPECT_TRUE(kept.made);
    panel.orderOut();
}

// The release draws the hidden window once at one pixel, so the software render loop's backing
// store (a shared-memory image of the whole window on X11) shrinks. The window's frame and its
// content's size stay as they were throughout, and shown again it draws whole and takes clicks.
TEST_F(NotificationPanelRelease, AReleasedPanelKeepsItsFrameAndContentAndTakesClicksWhenShownAgain)
{
    auto* target = new PressedItem;
    target->setPosition(QPointF(50, 50));
    target->setSize(QSizeF(100, 100));
    target->setParentItem(panel.contentItem());
    WatchedItem* item = showWithItem(removed);
    ASSERT_TRUE(Waiting::until([&] { return panel.isExposed(); }));
    const QRect frame = panel.geometry();
    const QSizeF content = panel.contentItem()->size();
    ASSERT_EQ(content, QSizeF(frame.size()));
    QList<QSizeF> contentSizes;
    QObject::connect(panel.contentItem(), &QQuickItem::widthChanged, [&] { contentSizes.append(panel.contentItem()->size()); });
    QObject::connect(panel.contentItem(), &QQuickItem::heightChanged, [&] { contentSizes.append(panel.contentItem()->size()); });

    panel.orderOut();
    delete item;
    ASSERT_TRUE(Waiting::until([&] { return removed.deleted; })) << "the release never ran";
    QTest::qWait(200); // what the window system answers to the frame's changes
    EXPECT_EQ(panel.geometry(), frame);
    EXPECT_EQ(panel.contentItem()->size(), content);
    EXPECT_TRUE(contentSizes.isEmpty()) << "the content was laid out at another size";
    EXPECT_FALSE(panel.isVisible());

    panel.orderFront();
    ASSERT_TRUE(Waiting::until([&] { return panel.isExposed(); }));
    EXPECT_EQ(panel.grabWindow().size(), frame.size() * panel.devicePixelRatio());
    QTest::mouseClick(&panel, Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_EQ(target->presses, 1);
    panel.orderOut();
}
