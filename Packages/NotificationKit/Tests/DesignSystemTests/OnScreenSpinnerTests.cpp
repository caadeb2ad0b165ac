/*
 * Loads small QML windows with a spinner and checks two things: when its animation runs, and
 * whether its dots can be seen. The first test toggles the visibility of window and item and reads
 * `running` after each step. The second renders a frame per colour scheme and compares its pixels
 * with the window's colour. Both go through one helper that owns the engine and the QML tree and
 * hands out plain pointers into them.
 */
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

namespace {

// A window of the given QML holding one OnScreenSpinner with the id `spinner`.
class SpinnerWindow {
public:
    // The module is installed before the component loads, since the prepended import needs it. The
    // spinner is found through a root property named `spinner`, so the QML passed in must declare
    // that alias. When loading fails, both pointers stay null and `error` holds the reason.
    explicit SpinnerWindow(const QString& qml)
    {
        DesignSystemModule::install(m_engine);
        QQmlComponent component(&m_engine);
        component.setData(("import QtQuick\nimport Kestovan.DesignSystem\n" + qml).toUtf8(), QUrl());
        m_root.reset(component.create());
        error = component.errorString().toStdString();
        window = qobject_cast<QQuickWindow*>(m_root.get());
        spinner = m_root ? m_root->property("spinner").value<QQuickItem*>() : nullptr;
    }

    std::string error;
    // Both pointers belong to the tree under `m_root` and are valid only as long as this object
    // lives.
    QQuickWindow* window = nullptr;
    QQuickItem* spinner = nullptr;

private:
    // Declared before `m_root`, so it is destroyed after it: the QML objects must not outlive
    // their engine.
    QQmlEngine m_engine;
    std::unique_ptr<QObject> m_root;
};

}

// A spinner in a panel that is not on screen must not turn: its animation would wake the
// program every frame while nothing is drawn.
TEST(OnScreenSpinner, TurnsOnlyWhileVisibleOnAShownWindow)
{
    SpinnerWindow made(QStringLiteral("Window { width: 40; height: 40\n property alias spinner: spinner\n"
                                      " OnScreenSpinner { id: spinner } }"));
    ASSERT_NE(made.window, nullptr) << made.error;
    ASSERT_NE(made.spinner, nullptr);
    QQuickWindow* window = made.window;
    QQuickItem* spinner = made.spinner;

    EXPECT_FALSE(spinner->property("running").toBool()) << "the window was never shown";
    window->show();
    EXPECT_TRUE(spinner->property("running").toBool());
    spinner->setVisible(false);
    EXPECT_FALSE(spinner->property("running").toBool());
    spinner->setVisible(true);
    // The item itself stays visible here, so `running` has to depend on the window as well as on
    // the item.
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
        // The window is filled with the very colour the pixels are compared with, so bare
        // background counts as a difference of about 0 and only the dots raise the result.
        SpinnerWindow made(QStringLiteral("Window { width: 68; height: 68; color: \"%1\"\n property alias spinner: spinner\n"
                                          " OnScreenSpinner { id: spinner; x: 10; y: 10; width: 48; height: 48; colorScheme: %2 } }")
                               .arg(surface.name(), QString::number(int(scheme))));
        ASSERT_NE(made.window, nullptr) << made.error;
        ASSERT_NE(made.spinner, nullptr);
        QQuickWindow* window = made.window;
        QQuickItem* spinner = made.spinner;
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        // Started by the showing, the dots fade in.
        QQuickItem* dots = spinner->property("contentItem").value<QQuickItem*>();
        ASSERT_NE(dots, nullptr);
        // A frame grabbed during the fade would show dots mixed with the background and measure
        // too little contrast.
        ASSERT_TRUE(Waiting::until([&] { return dots->opacity() == 1; }));

        const QImage frame = window->grabWindow().convertToFormat(QImage::Format_RGB32);
        // Keeps the largest grey difference within the spinner's square, 48 pixels from 10 to 57
        // each way. On a surface of grey 236, for instance, some pixel must be 145 or darker to
        // pass 90.
        int strongest = 0;
        for (int y = 10; y < 58; ++y)
            for (int x = 10; x < 58; ++x)
                strongest = std::max(strongest, std::abs(qGray(frame.pixel(x, y)) - qGray(surface.rgb())));
        EXPECT_GT(strongest, 90) << (scheme == ColorScheme::Dark ? "dark" : "light")
                                 << ": the dots differ from the surface by at most " << strongest << " grey levels";
    }
}
