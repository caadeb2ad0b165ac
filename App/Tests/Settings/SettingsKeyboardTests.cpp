// The settings window from the keyboard: on every page each stop Tab reaches scrolls into
// sight with its ring, and the sound menu is used and closed by keys.

#include "SettingsWindowFixture.h"

#include "DesignSystem/Appearance/Appearance.h"
#include "TestSupport/KeyboardSight.h"
#include "TestSupport/KeyScrolling.h"
#include "TestSupport/KeyboardWalk.h"

#include <QKeySequence>
#include <QScopeGuard>
#include <QWindow>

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
                if (page == SettingsPage::notifications) {
                    EXPECT_TRUE(walk.stops.contains(QStringLiteral("addAppsButton"))) << walk.stops.join(u' ').toStdString();
                }
            }
        }
    }
}

// The sound menu opens from the keyboard on the chosen sound; the arrows move through what
// can be chosen (past the separator, stopping at the ends), Escape closes without choosing,
// Return chooses (here "Choose File…", which asks for a file), and each time the keyboard
// comes back to the menu's button with its ring.
TEST_F(SettingsKeyboard, TheSoundMenuIsUsedAndClosedByKeys)
{
    QStringList fileRequests;
    NotificationSoundsCardModel::setFileChooser([&](const QString& prompt) -> std::optional<QString> {
        fileRequests.append(prompt);
        return std::nullopt;
    });
    QQuickView& window = openWithKeyboard(SettingsPage::notifications);
    ASSERT_TRUE(tabTo(window, QStringLiteral("allAppsMenu")));
    const QString chosen = textOf("allAppsMenu");
    const QString chooseFile = QStringLiteral("Choose File…");
    const auto menuItem = [&] {
        const QString name = KeyboardWalk::focusedName(window);
        return name.startsWith(QLatin1String("menuItem_")) ? name.mid(9) : QStringLiteral("<not in the menu>");
    };
    const auto menuShown = [&] { return findAny(QStringLiteral("menuItem_") + chooseFile) != nullptr; };
    const auto backOnTheButton = [&] { return KeyboardWalk::focusedName(window) == "allAppsMenu" && KeyboardSight::seen(window); };

    QTest::keyClick(&window, Qt::Key_Space);
    ASSERT_TRUE(Waiting::until(menuShown));
    ASSERT_TRUE(Waiting::until([&] { return menuItem() == chosen; })) << menuItem().toStdString();
    QTest::keyClick(&window, Qt::Key_Up);
    EXPECT_EQ(menuItem(), chosen) << "the first item stays";
    QTest::keyClick(&window, Qt::Key_Down);
    EXPECT_EQ(menuItem(), chooseFile);
    QTest::keyClick(&window, Qt::Key_Down);
    EXPECT_EQ(menuItem(), chooseFile) << "the last item stays";
    QTest::keyClick(&window, Qt::Key_Up);
    EXPECT_EQ(menuItem(), chosen);

    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_TRUE(Waiting::until([&] { return !menuShown(); })) << "Escape closed the menu";
    EXPECT_EQ(textOf("allAppsMenu"), chosen);
    EXPECT_TRUE(Waiting::until(backOnTheButton)) << KeyboardSight::report(window);

    QTest::keyClick(&window, Qt::Key_Return);
    ASSERT_TRUE(Waiting::until([&] { return menuItem() == chosen; })) << menuItem().toStdString();
    QTest::keyClick(&window, Qt::Key_Down);
    ASSERT_EQ(menuItem(), chooseFile);
    EXPECT_TRUE(fileRequests.isEmpty());
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_TRUE(Waiting::until([&] { return fileRequests.size() == 1; })) << fileRequests.join(u',').toStdString();
    EXPECT_TRUE(Waiting::until([&] { return !menuShown(); })) << "choosing closed the menu";
    EXPECT_TRUE(Waiting::until(backOnTheButton)) << KeyboardSight::report(window);
}

// The sidebar's pages from the keyboard: Control-Page Down and Control-Tab show the next page,
// Control-Page Up and Control-Shift-Tab the one before, round the ends, each time with the
// keyboard on the shown page's row and its ring at once; Tab then goes on to the setup card and
// the shown page's controls.
TEST_F(SettingsKeyboard, ThePagesAreSwitchedByKeys)
{
    const QList<SettingsPage> pages = SettingsPages::all();
    ASSERT_GE(pages.size(), 3);
    QQuickView& window = openWithKeyboard(pages.first());
    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        SettingsPage shown;
    };
    const Case cases[] = {
        { "Control-Page Down", Qt::Key_PageDown, Qt::ControlModifier, pages[1] },
        { "Control-Tab", Qt::Key_Tab, Qt::ControlModifier, pages[2] },
        { "Control-Page Up", Qt::Key_PageUp, Qt::ControlModifier, pages[1] },
        { "Control-Shift-Tab", Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, pages[0] },
        { "Control-Page Up at the first", Qt::Key_PageUp, Qt::ControlModifier, pages.last() },
        { "Control-Page Down at the last", Qt::Key_PageDown, Qt::ControlModifier, pages.first() },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTest::keyClick(&window, c.key, c.modifiers);
        EXPECT_TRUE(Waiting::until([&] { return host->page() == c.shown; })) << SettingsPages::rawValue(host->page()).toStdString();
        EXPECT_EQ(KeyboardWalk::focusedName(window), "pageRow_" + SettingsPages::rawValue(c.shown));
        EXPECT_TRUE(KeyboardSight::seen(window)) << KeyboardSight::report(window);
    }
    // Tab goes on to the setup card, then to the general page's first control, in sight with its ring.
    QTest::keyClick(&window, Qt::Key_Tab);
    EXPECT_EQ(KeyboardWalk::focusedName(window), "setupShortcut");
    QTest::keyClick(&window, Qt::Key_Tab);
    EXPECT_TRUE(Waiting::until([&] { return KeyboardSight::seen(window); })) << KeyboardSight::report(window);
    EXPECT_EQ(KeyboardWalk::focusedName(window), "choosePictureButton");
}

// The sidebar is one stop, as a list is: Tab reaches the shown page's row first, Up and Down
// move the keyboard among the rows (stopping at the ends) without showing their pages, Return
// or Space shows the page of the row with the keyboard as a click does, and Shift+Tab comes
// back to the row the keyboard left. Space or Return on the "Permissions Setup" card opens
// the setup as a click does.
TEST_F(SettingsKeyboard, TheSidebarRowsAndTheSetupCardAreWorkedByKeys)
{
    const QList<SettingsPage> pages = SettingsPages::all();
    QQuickView& window = openWithKeyboard(SettingsPage::appearance);
    const auto row = [](SettingsPage page) { return "pageRow_" + SettingsPages::rawValue(page); };
    QTest::keyClick(&window, Qt::Key_Tab);
    EXPECT_EQ(KeyboardSight::report(window), row(SettingsPage::appearance).toStdString());

    struct Press {
        Qt::Key key;
        SettingsPage keyboardOn;
        SettingsPage shown;
    };
    const Press presses[] = {
        { Qt::Key_Up, pages[0], SettingsPage::appearance },
        { Qt::Key_Up, pages[0], SettingsPage::appearance }, // already the first
        { Qt::Key_Down, pages[1], SettingsPage::appearance },
        { Qt::Key_Down, pages[2], SettingsPage::appearance },
        { Qt::Key_Return, pages[2], pages[2] },
        { Qt::Key_Down, pages[3], pages[2] },
        { Qt::Key_Space, pages[3], pages[3] },
    };
    for (const Press& press : presses) {
        SCOPED_TRACE(QKeySequence(press.key).toString().toStdString() + " to " + row(press.keyboardOn).toStdString());
        QTest::keyClick(&window, press.key);
        EXPECT_TRUE(Waiting::until([&] { return KeyboardSight::report(window) == row(press.keyboardOn).toStdString(); }))
            << KeyboardSight::report(window);
        EXPECT_EQ(host->page(), press.shown);
    }
    for (int down = 0; down < pages.size(); ++down)
        QTest::keyClick(&window, Qt::Key_Down);
    EXPECT_EQ(KeyboardSight::report(window), row(pages.last()).toStdString()) << "the last row stays";
    EXPECT_EQ(host->page(), pages[3]);

    // Out to the card and back: the row the keyboard left, not the shown page's.
    QTest::keyClick(&window, Qt::Key_Tab);
    EXPECT_EQ(KeyboardSight::report(window), "setupShortcut");
    QTest::keyClick(&window, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(KeyboardSight::report(window), row(pages.last()).toStdString());

    QTest::keyClick(&window, Qt::Key_Tab);
    ASSERT_EQ(onboarding.shown, 0);
    QTest::keyClick(&window, Qt::Key_Space);
    EXPECT_EQ(onboarding.shown, 1);
    window.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_EQ(onboarding.shown, 2);
}

// The keys no control takes scroll the shown page as a scroll view does (Page Up and Page Down
// by a page, Home and End to the ends, the arrows by a line), whether the keyboard is on a
// control of the page or on none.
TEST_F(SettingsKeyboard, ThePageKeysScrollThePage)
{
    QQuickView& window = openWithKeyboard(SettingsPage::notifications);
    QQuickItem* detail = find(QStringLiteral("detailArea"));
    ASSERT_TRUE(detail);
    QQuickItem* scroller = detail->childItems().value(0);
    ASSERT_TRUE(scroller && scroller->inherits("QQuickFlickable"));
    EXPECT_EQ(KeyScrolling::failure(window, scroller).toStdString(), "") << "with no control";
    scroller->setProperty("contentY", 0);
    ASSERT_TRUE(tabTo(window, QStringLiteral("rowSwitch"))); // the banners row's
    EXPECT_EQ(KeyScrolling::failure(window, scroller).toStdString(), "") << "on " << KeyboardSight::report(window);
}

// The app picker sheet in the window: it takes the keyboard as it opens, Escape closes it and
// gives the keyboard back to "Add Apps…" with its ring, and the page keys work again.
TEST_F(SettingsKeyboard, TheAppPickerSheetGivesTheKeyboardBackAsEscapeClosesIt)
{
    QQuickView& window = openWithKeyboard(SettingsPage::notifications);
    ASSERT_TRUE(tabTo(window, QStringLiteral("addAppsButton")));
    QTest::keyClick(&window, Qt::Key_Space);
    ASSERT_TRUE(Waiting::until([&] { return KeyboardWalk::focusedName(window) == "pickerSearch"; })) << KeyboardSight::report(window);
    for (int press = 0; press < 8; ++press) {
        QTest::keyClick(&window, Qt::Key_Tab);
        bool inside = false;
        for (QQuickItem* item = window.activeFocusItem(); item; item = item->parentItem())
            inside = inside || item->inherits("QQuickPopupItem");
        EXPECT_TRUE(inside) << "press " << press << ": " << KeyboardSight::report(window);
    }
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_TRUE(Waiting::until([&] { return !shows(QStringLiteral("pickerSearch")) && KeyboardWalk::focusedName(window) == "addAppsButton"
                                            && KeyboardSight::seen(window); }))
        << KeyboardSight::report(window);
    EXPECT_TRUE(window.isVisible()) << "Escape closed only the sheet";
    QTest::keyClick(&window, Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_TRUE(Waiting::until([&] { return host->page() == SettingsPage::opening; })) << SettingsPages::rawValue(host->page()).toStdString();
}

// Without a window manager the window is closed from the keyboard: Escape (from the page or
// with nothing focused) and Control-W close it as its close button does.
TEST_F(SettingsKeyboard, EscapeAndControlWCloseTheWindow)
{
    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool fromAControl;
    };
    const Case cases[] = {
        { "Escape", Qt::Key_Escape, Qt::NoModifier, false },
        { "Escape on a control", Qt::Key_Escape, Qt::NoModifier, true },
        { "Control-W", Qt::Key_W, Qt::ControlModifier, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QQuickView& window = openWithKeyboard(SettingsPage::general);
        if (c.fromAControl) {
            ASSERT_TRUE(tabTo(window, QStringLiteral("choosePictureButton")));
        }
        ASSERT_TRUE(window.isVisible());
        QTest::keyClick(&window, c.key, c.modifiers);
        EXPECT_TRUE(Waiting::until([&] { return !window.isVisible(); }));
        EXPECT_FALSE(activation.isRegular()) << "closed as its close button closes it";
    }
}

// The keyboard's control keeps its ring when the window gets the keyboard back (the setup
// window opened from the Permissions page and closed again).
TEST_F(SettingsKeyboard, TheRingComesBackWithTheWindow)
{
    QQuickView& window = openWithKeyboard(SettingsPage::permissions);
    ASSERT_TRUE(tabTo(window, QStringLiteral("openSetupButton")));
    ASSERT_TRUE(Waiting::until([&] { return KeyboardSight::seen(window); })) << KeyboardSight::report(window);
    QWindow setup;
    setup.resize(200, 200);
    setup.show();
    setup.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&setup));
    window.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(KeyboardWalk::focusedName(window), "openSetupButton");
    EXPECT_TRUE(Waiting::until([&] { return KeyboardSight::seen(window); })) << KeyboardSight::report(window);
}

// On every page Shift+Tab goes through exactly the stops Tab goes through, in reverse: the
// shown page's row in the sidebar, the "Permissions Setup" card and the page's controls (on
// the Apps page an app with a team signed in and one signed out).
TEST_F(SettingsKeyboard, ShiftTabGoesBackThroughTheStopsTabGoesThrough)
{
    SettingsScriptedConnector chat;
    chat.setAccounts({ { QStringLiteral("T1"), QStringLiteral("Design"), false }, { QStringLiteral("T2"), QStringLiteral("Ops"), true } });
    connectors = { &chat };
    for (const SettingsPage page : SettingsPages::all()) {
        const QString row = QStringLiteral("pageRow_") + SettingsPages::rawValue(page);
        SCOPED_TRACE(row.toStdString());
        QQuickView& window = openWithKeyboard(page);
        const KeyboardSight::Round round = KeyboardSight::round(window, 90);
        EXPECT_TRUE(round.mirrored()) << round.report();
        EXPECT_TRUE(round.forward.stops.contains(row)) << round.report();
        EXPECT_TRUE(round.forward.stops.contains(QStringLiteral("setupShortcut"))) << round.report();
    }
    host.reset(); // before the app it shows
}
