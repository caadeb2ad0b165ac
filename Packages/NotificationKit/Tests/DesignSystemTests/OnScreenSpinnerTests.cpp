#include "DesignSystem/DesignSystemModule.h"
#include "DesignSystem/Palette/SystemColor.h"
#include "TestSupport/Waiting.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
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

// The spinner's dots stand out from the surface of either scheme: the style's own dark
// grey vanished on a dark card.
TEST(OnScreenSpinner, StandsOutOnTheSurfaceOfEitherScheme)
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    for (const ColorScheme scheme : { ColorScheme::Light, ColorScheme::Dark }) {
        const QColor surface = SystemColor::windowBackground(scheme);
        QQmlEngine engine;
        DesignSystemModule::install(engine);
        QQmlComponent component(&engine);
        component.setData(QStringLiteral("import QtQuick\nimport Kestovan.DesignSystem\n"
                                         "Window { width: 68; height: 68; color: \"%1\"\n property alias spinner: spinner\n"
                                         " OnScreenSpinner { id: spinner; x: 10; y: 10; width: 48; height: 48; colorScheme: %2 } }")
                              .arg(surface.name(), QString::number(int(scheme)))
                              .toUtf8(),
                          QUrl());
        std::unique_ptr<QObject> root(component.create());
        ASSERT_NE(root, nullptr) << component.errorString().toStdString();
        auto* window = qobject_cast<QQuickWindow*>(root.get());
        ASSERT_NE(window, nullptr);
        auto* spinner = root->property("spinner").value<QQuickItem*>();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        // Started by the showing, the dots fade in.
        QQuickItem* dots = spinner->property("contentItem").value<QQuickItem*>();
        ASSERT_NE(dots, nullptr);
        ASSERT_TRUE(Waiting::until([&] { return dots->opacity() == 1; }));

        const QImage frame = window->grabWindow().convertToFormat(QImage::Format_RGB32);
        int strongest = 0;
        for (int y = 10; y < 58; ++y)
            for (int x = 10; x < 58; ++x)
                strongest = std::max(strongest, std::abs(qGray(frame.pixel(x, y)) - qGray(surface.rgb())));
        EXPECT_GT(strongest, 90) << (scheme == ColorScheme::Dark ? "dark" : "light")
                                 << ": the dots differ from the surface by at most " << strongest << " grey levels";
    }
}
