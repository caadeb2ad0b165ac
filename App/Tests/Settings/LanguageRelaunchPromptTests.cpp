#include "SettingsWindowFixture.h"

#include "Panel/WindowKeyboard.h"
#include "Settings/LanguageRelaunchPrompt.h"
#include "TestSupport/KeyboardWalk.h"

#include <functional>

using LanguageRelaunch = SettingsWindowFixture;

namespace {

QString promptText(LanguageRelaunchPrompt& prompt, const QString& name)
{
    QQuickItem* item = QuickItems::named(prompt.window()->contentItem(), name, QuickItems::Among::shown);
    return item ? item->property("text").toString() : QString();
}

}

TEST_F(LanguageRelaunch, ChoosingAnotherLanguageShowsTheNoticeAndAPromptInThatLanguage)
{
    open(SettingsPage::general);
    LanguageRelaunchPrompt& prompt = host->relaunchPrompt();
    EXPECT_FALSE(shows("relaunchNotice"));
    EXPECT_FALSE(prompt.isShown());

    content().chooseLanguage("fr");
    EXPECT_EQ(home.defaults().value(AppLanguageService::appLanguageKey).toString(), "fr");
    EXPECT_TRUE(shows("relaunchNotice"));
    ASSERT_TRUE(prompt.isShown());
    EXPECT_EQ(promptText(prompt, "promptTitle"), "Relancer Kestovan pour changer de langue");
    EXPECT_EQ(prompt.window()->title(), "Relancer Kestovan pour changer de langue");
    EXPECT_EQ(promptText(prompt, "laterButton"), "Plus tard");
    EXPECT_EQ(promptText(prompt, "relaunchButton"), "Relancer maintenant");
    // The system choice reads "System" in the chosen language.
    EXPECT_EQ(prompt.fromLabel(), "Système");
    EXPECT_EQ(prompt.toLabel(), "Français");

    // A third language replaces the prompt: one window, the newest choice.
    QQuickView* first = prompt.window();
    content().chooseLanguage("de");
    EXPECT_NE(prompt.window(), first);
    EXPECT_EQ(prompt.toLabel(), "Deutsch");
    EXPECT_EQ(promptText(prompt, "promptTitle"), "Kestovan neu starten, um die Sprache zu wechseln");

    // The running language again: notice and prompt go.
    content().chooseLanguage("system");
    EXPECT_FALSE(prompt.isShown());
    EXPECT_FALSE(shows("relaunchNotice"));
}

TEST_F(LanguageRelaunch, EscapeIsLaterAndReturnRelaunchesOnce)
{
    open(SettingsPage::general);
    LanguageRelaunchPrompt& prompt = host->relaunchPrompt();
    content().chooseLanguage("fr");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(prompt.window()));
    QTest::keyClick(prompt.window(), Qt::Key_Escape);
    EXPECT_FALSE(prompt.isShown());
    EXPECT_TRUE(shows("relaunchNotice")); // the page's own notice stays

    content().chooseLanguage("de");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(prompt.window()));
    QTest::keyClick(prompt.window(), Qt::Key_Return);
    EXPECT_EQ(relaunches, 1);
    EXPECT_TRUE(prompt.isRelaunching());
    EXPECT_FALSE(QuickItems::named(prompt.window()->contentItem(), "relaunchButton")->isEnabled());
    QTest::keyClick(prompt.window(), Qt::Key_Return);
    EXPECT_EQ(relaunches, 1);

    // The page's own button relaunches too.
    ASSERT_TRUE(click("noticeButton", find("relaunchNotice")));
    EXPECT_EQ(relaunches, 2);
}

// Chosen from the keyboard, the prompt shows the ring on "Later" at once (Return there is still
// "Relaunch Now"); however it closes ("Later" by Space or a click, Escape, its close button), the
// keyboard goes back to the settings window it lay over, which no window manager may do.
TEST_F(LanguageRelaunch, ClosedItGivesTheKeyboardBackToTheSettings)
{
    struct Case {
        const char* name;
        std::function<void(LanguageRelaunchPrompt&)> close;
    };
    const QList<Case> cases {
        { "Escape", [](LanguageRelaunchPrompt& p) { QTest::keyClick(p.window(), Qt::Key_Escape); } },
        { "Space on Later", [](LanguageRelaunchPrompt& p) { QTest::keyClick(p.window(), Qt::Key_Space); } },
        { "Later clicked",
          [](LanguageRelaunchPrompt& p) {
              QQuickItem* later = QuickItems::named(p.window()->contentItem(), QStringLiteral("laterButton"), QuickItems::Among::shown);
              ASSERT_TRUE(later);
              QTest::mouseClick(p.window(), Qt::LeftButton, {}, later->mapToScene(QPointF(later->width() / 2, later->height() / 2)).toPoint());
          } },
        { "its close button", [](LanguageRelaunchPrompt& p) { p.window()->close(); } },
    };
    open(SettingsPage::general);
    LanguageRelaunchPrompt& prompt = host->relaunchPrompt();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host->window()->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(host->window()));
        // A key in the settings: the language is chosen from the keyboard.
        QTest::keyClick(host->window(), Qt::Key_Tab);
        content().chooseLanguage("fr");
        ASSERT_TRUE(prompt.isShown());
        QQuickWindow& shown = *prompt.window();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&shown));
        EXPECT_TRUE(Waiting::until([&] { return KeyboardWalk::ringShown(shown); })) << KeyboardWalk::stop(shown);
        EXPECT_EQ(KeyboardWalk::stop(shown), "laterButton");
        c.close(prompt);
        EXPECT_TRUE(Waiting::until([&] { return !prompt.isShown(); }));
        EXPECT_TRUE(Waiting::until([&] { return host->window()->isActive(); })) << "the keyboard went to no window";
        content().chooseLanguage("system");
    }

    // With "Later" ringed, Return relaunches.
    QTest::keyClick(host->window(), Qt::Key_Tab);
    content().chooseLanguage("de");
    ASSERT_TRUE(QTest::qWaitForWindowActive(prompt.window()));
    ASSERT_TRUE(Waiting::until([&] { return KeyboardWalk::focusedName(*prompt.window()) == QLatin1String("laterButton"); }));
    QTest::keyClick(prompt.window(), Qt::Key_Return);
    EXPECT_EQ(relaunches, 1);
    EXPECT_TRUE(prompt.isShown());
}
