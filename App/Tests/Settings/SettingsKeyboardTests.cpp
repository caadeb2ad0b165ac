// The settings window from the keyboard: on every page each stop Tab reaches scrolls into
// sight with its ring, and the sound menu is used and closed by keys.

#include "SettingsWindowFixture.h"

#include "DesignSystem/Appearance/Appearance.h"
#include "TestSupport/KeyboardSight.h"
#include "TestSupport/KeyboardWalk.h"

#include <QScopeGuard>

#include <gtest/gtest.h>

class SettingsKeyboard : public SettingsWindowFixture {
protected:
    QQuickView& openWithKeyboard(SettingsPage page)
    {
        open(page);
        QQuickView& window = *host->window();
        window.requestActivate();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        return window;
    }
    // Presses Tab until the keyboard is on `name`; false if a round of the page never gets there.
    bool tabTo(QQuickView& window, const QString& name)
    {
        for (int press = 0; press < 60; ++press) {
            QTest::keyClick(&window, Qt::Key_Tab);
            if (KeyboardWalk::focusedName(window) == name)
                return true;
        }
        return false;
    }
};

// Every page, forwards and back, in both schemes: the walk goes round the page, and the page
// scrolls to each stop below or above the fold.
TEST_F(SettingsKeyboard, EveryStopOfEveryPageIsInSightWithItsRing)
{
    const auto restore = qScopeGuard([] { Appearance::shared().followSystem(); });
    for (const ColorScheme scheme : { ColorScheme::Light, ColorScheme::Dark }) {
        Appearance::shared().setColorScheme(scheme);
        for (const SettingsPage page : SettingsPages::all()) {
            SCOPED_TRACE(SettingsPages::rawValue(page).toStdString() + (scheme == ColorScheme::Light ? " light" : " dark"));
            QQuickView& window = openWithKeyboard(page);
            for (const bool backwards : { false, true }) {
                const KeyboardSight::Walk walk = KeyboardSight::walk(window, 80, backwards);
                EXPECT_EQ(walk.unseen, "") << walk.stops.join(u' ').toStdString();
                EXPECT_TRUE(walk.cameRound) << walk.stops.join(u' ').toStdString();
                // The sounds at the foot of the notifications page are below the fold.
                if (page == SettingsPage::notifications)
                    EXPECT_TRUE(walk.stops.contains(QStringLiteral("addAppsButton"))) << walk.stops.join(u' ').toStdString();
            }
        }
    }
}

// The sound menu opens from the keyboard on the chosen sound; the arrows move through the
// sounds (past the separators), Return picks one, Escape closes without picking, and each
// time the keyboard comes back to the menu's button with its ring.
TEST_F(SettingsKeyboard, TheSoundMenuIsUsedAndClosedByKeys)
{
    QQuickView& window = openWithKeyboard(SettingsPage::notifications);
    ASSERT_TRUE(tabTo(window, QStringLiteral("allAppsMenu")));
    const QString chosen = textOf("allAppsMenu");
    const auto menuItem = [&] {
        const QString name = KeyboardWalk::focusedName(window);
        return name.startsWith(QLatin1String("menuItem_")) ? name.mid(9) : QStringLiteral("<not in the menu>");
    };
    const auto menuShown = [&] { return findAny(QStringLiteral("menuItem_") + chosen) != nullptr; };

    QTest::keyClick(&window, Qt::Key_Space);
    ASSERT_TRUE(Waiting::until(menuShown));
    ASSERT_TRUE(Waiting::until([&] { return menuItem() == chosen; })) << menuItem().toStdString();
    QTest::keyClick(&window, Qt::Key_Up);
    EXPECT_EQ(menuItem(), chosen) << "the first sound stays";
    QTest::keyClick(&window, Qt::Key_Down);
    const QString next = menuItem();
    EXPECT_NE(next, chosen);
    EXPECT_NE(next, QStringLiteral("<not in the menu>"));
    QTest::keyClick(&window, Qt::Key_Down);
    const QString third = menuItem();
    EXPECT_NE(third, next);
    QTest::keyClick(&window, Qt::Key_Up);
    EXPECT_EQ(menuItem(), next);

    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_TRUE(Waiting::until([&] { return !menuShown(); })) << "Escape closed the menu";
    EXPECT_EQ(textOf("allAppsMenu"), chosen);
    EXPECT_TRUE(Waiting::until([&] { return KeyboardWalk::stop(window) == "allAppsMenu"; })) << KeyboardWalk::stop(window);

    QTest::keyClick(&window, Qt::Key_Return);
    ASSERT_TRUE(Waiting::until([&] { return menuItem() == chosen; })) << menuItem().toStdString();
    QTest::keyClick(&window, Qt::Key_Down);
    ASSERT_EQ(menuItem(), next);
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_TRUE(Waiting::until([&] { return textOf("allAppsMenu") == next; })) << textOf("allAppsMenu").toStdString();
    EXPECT_TRUE(Waiting::until([&] { return !menuShown() && findAny(QStringLiteral("menuItem_") + next) == nullptr; }));
    EXPECT_TRUE(Waiting::until([&] { return KeyboardWalk::stop(window) == "allAppsMenu"; })) << KeyboardWalk::stop(window);
}
