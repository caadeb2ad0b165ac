#include "SettingsWindowFixture.h"

#include "Settings/LanguageRelaunchPrompt.h"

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
