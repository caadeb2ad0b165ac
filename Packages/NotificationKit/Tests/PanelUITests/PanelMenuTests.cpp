#include "QmlSnippetView.h"
#include "TestSupport/Waiting.h"

#include <QQmlEngine>
#include <QQuickItem>

#include <gtest/gtest.h>

// The app menu's entries belong to their menu: a garbage collection (every hidden window's
// release runs one) leaves them, so the menu lists them at every opening, not only the first.
TEST(PanelMenu, TheAppMenusEntriesOutliveAGarbageCollection)
{
    QmlSnippetView snippet;
    ASSERT_TRUE(snippet.load(R"(
Item {
    property alias menu: menu
    PanelMenu {
        id: menu
        dividesAppMenu: false
        appMenuEntries: [{ title: "Settings…", isDivider: false }, { title: "", isDivider: true },
                         { title: "Quit Kestovan", isDivider: false }]
    }
})")) << snippet.errors.toStdString();
    QObject* menu = snippet.root()->property("menu").value<QObject*>();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->property("count").toInt(), 3);
    // Opened and closed once, as a right click and a choice do.
    ASSERT_TRUE(QMetaObject::invokeMethod(menu, "open"));
    ASSERT_TRUE(snippet.waitFor([&] { return menu->property("opened").toBool(); }));
    QQuickItem* entries = menu->property("contentItem").value<QQuickItem*>();
    ASSERT_NE(entries, nullptr);
    ASSERT_TRUE(snippet.waitFor([&] { return entries->property("contentHeight").toDouble() > 60; }));
    ASSERT_TRUE(QMetaObject::invokeMethod(menu, "close"));
    ASSERT_TRUE(snippet.waitFor([&] { return !menu->property("visible").toBool(); }));

    // What a hidden window's release does, twice.
    snippet.view.hide();
    for (int collection = 0; collection < 2; ++collection) {
        snippet.view.releaseResources();
        snippet.view.engine()->collectGarbage();
        Waiting::queuedWorkRun();
        snippet.view.engine()->trimComponentCache();
    }
    snippet.view.grabWindow();
    snippet.view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&snippet.view));
    ASSERT_TRUE(QMetaObject::invokeMethod(menu, "open"));
    ASSERT_TRUE(snippet.waitFor([&] { return menu->property("opened").toBool(); }));
    ASSERT_EQ(menu->property("count").toInt(), 3) << "entries were collected";
    QQuickItem* first = nullptr;
    ASSERT_TRUE(QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem*, first), Q_ARG(int, 0)));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->property("text").toString(), QStringLiteral("Settings…"));
}
