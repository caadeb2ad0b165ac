#include "WidgetsPanel/Chrome/WidgetsPanelQml.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The shared close button alone in a real window, counting its clicks.
class DetailPanelCloseButtonTest : public ::testing::Test {
protected:
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> root;
    QQuickItem* button = nullptr;

    void SetUp() override
    {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        WidgetsPanelQml::install(engine);
        QQmlComponent component(&engine);
        // Loaded beside the shared card and detail views (Chrome/), so their folder is imported.
        component.setData(R"(
            import QtQuick
            Item {
                width: 100; height: 100
                property int clicks: 0
                DetailPanelCloseButton { x: 30; y: 30; onClicked: parent.clicks += 1 }
            })",
                          QUrl(QStringLiteral("qrc:/kestovan/shell/WidgetsPanel/Chrome/CloseButtonTest.qml")));
        root.reset(qobject_cast<QQuickItem*>(component.create()));
        ASSERT_TRUE(root) << component.errorString().toStdString();
        window.resize(100, 100);
        root->setParentItem(window.contentItem());
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        button = root->childItems().value(0);
        ASSERT_TRUE(button);
    }
    double fill() const { return button->property("fillOpacity").toDouble(); }
};

}

TEST_F(DetailPanelCloseButtonTest, HoverSwitchesTheFillAndAClickCallsTheActionOnce)
{
    EXPECT_EQ(button->objectName(), "closeDetail");
    EXPECT_EQ(button->width(), 24);
    EXPECT_EQ(button->height(), 24);
    EXPECT_DOUBLE_EQ(fill(), 0.08) << "a new button starts not hovered";

    QTest::mouseMove(&window, QPoint(42, 42));
    EXPECT_TRUE(QTest::qWaitFor([&] { return fill() == 0.14; }, 5000));
    QTest::mouseMove(&window, QPoint(90, 90));
    EXPECT_TRUE(QTest::qWaitFor([&] { return fill() == 0.08; }, 5000));

    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(42, 42));
    EXPECT_EQ(root->property("clicks").toInt(), 1);
    // Beside the circle's frame nothing happens.
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(root->property("clicks").toInt(), 1);
}
