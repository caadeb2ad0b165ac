#include "QmlSnippetView.h"
#include "TestSupport/QmlWarnings.h"

#include <QCoreApplication>
#include <QEvent>
#include <QQmlProperty>

#include <gtest/gtest.h>

// The panel's context menus live as long as their panel's view, while a hidden panel collects
// the JavaScript heap's garbage: the app menu's entries must survive every collection. Making
// them prints nothing.
TEST(PanelMenu, AppMenuEntriesSurviveGarbageCollection)
{
    QmlWarnings warnings;
    QmlSnippetView view;
    ASSERT_TRUE(view.load(R"(
import QtQuick.Controls.Basic as Controls
Item {
    property var picked: []
    PanelMenu {
        objectName: "menu"
        appMenuEntries: [{ title: "Settings…", isDivider: false }, { title: "", isDivider: true },
                         { title: "Quit Kestovan", isDivider: false }]
        onAppMenuEntryTriggered: index => parent.picked = parent.picked.concat([index])
        Controls.MenuItem { text: "Copy" }
    }
})")) << view.errors.toStdString();
    QObject* menu = view.root()->findChild<QObject*>(QStringLiteral("menu"));
    ASSERT_TRUE(menu);
    const auto itemAt = [menu](int index) {
        QQuickItem* item = nullptr;
        QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, index));
        return item;
    };
    const auto titles = [menu, &itemAt] {
        QStringList texts;
        const int count = menu->property("count").toInt();
        for (int i = 0; i < count; ++i) {
            QQuickItem* item = itemAt(i);
            texts.append(item ? item->property("text").toString() : QStringLiteral("<gone>"));
        }
        return texts;
    };
    // The own entry, a divider, then the app menu's (its divider has no text).
    const QStringList expected({ "Copy", "", "Settings…", "", "Quit Kestovan" });
    ASSERT_EQ(titles(), expected);
    EXPECT_TRUE(QmlWarnings::lines().isEmpty()) << QmlWarnings::lines().join(u'\n').toStdString();
    // What keeps them: an entry without a parent belongs to the JavaScript heap, and nothing
    // the collector follows holds the entries of a menu that is not open.
    const auto ownedByMenu = [menu](const QObject* entry) {
        for (const QObject* owner = entry->parent(); owner; owner = owner->parent())
            if (owner == menu)
                return true;
        return false;
    };
    for (int i = 1; i < expected.size(); ++i) {
        QQuickItem* entry = itemAt(i);
        ASSERT_TRUE(entry);
        EXPECT_TRUE(ownedByMenu(entry)) << "entry " << i << " is not the menu's own";
    }

    for (int round = 0; round < 3; ++round) {
        QMetaObject::invokeMethod(menu, "open");
        ASSERT_TRUE(view.waitFor([menu] { return menu->property("opened").toBool(); }));
        QMetaObject::invokeMethod(menu, "close");
        ASSERT_TRUE(view.waitFor([menu] { return !menu->property("visible").toBool(); }));
        view.view.hide();
        view.view.engine()->collectGarbage();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        view.view.engine()->trimComponentCache();
        view.view.show();
        view.settle();
    }
    EXPECT_EQ(titles(), expected) << "a collection took entries out of the menu";

    QQuickItem* quit = itemAt(4);
    ASSERT_TRUE(quit);
    QMetaObject::invokeMethod(quit, "triggered");
    EXPECT_EQ(view.root()->property("picked").toList(), QVariantList({ 2 }));
}
