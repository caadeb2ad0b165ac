#include "DesignSystem/DesignSystemModule.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include <memory>

// A spinner in a panel that is not on screen must not turn: its animation would wake the
// program every frame while nothing is drawn.
TEST(OnScreenSpinner, TurnsOnlyWhileVisibleOnAShownWindow)
{
    QQmlEngine engine;
    DesignSystemModule::install(engine);
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Kestovan.DesignSystem\n"
                      "Window { width: 40; height: 40\n property alias spinner: spinner\n"
                      " OnScreenSpinner { id: spinner } }",
                      QUrl());
    std::unique_ptr<QObject> root(component.create());
    ASSERT_NE(root, nullptr) << component.errorString().toStdString();
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    ASSERT_NE(window, nullptr);
    auto* spinner = root->property("spinner").value<QQuickItem*>();
    ASSERT_NE(spinner, nullptr);

    EXPECT_FALSE(spinner->property("running").toBool()) << "the window was never shown";
    window->show();
    EXPECT_TRUE(spinner->property("running").toBool());
    spinner->setVisible(false);
    EXPECT_FALSE(spinner->property("running").toBool());
    spinner->setVisible(true);
    window->hide();
    EXPECT_FALSE(spinner->property("running").toBool()) << "the window was hidden with the spinner showing";
}
