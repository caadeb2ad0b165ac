#include "SettingsWindowFixture.h"

#include <QCoreApplication>
#include <QLocale>

using InterfaceLanguage = SettingsWindowFixture;

namespace {

// Every text the window shows, its views' own and those its models hand them.
void collectShownTexts(QQuickItem* item, QStringList& texts)
{
    if (!item->isVisible())
        return;
    const QVariant text = item->property("text");
    if (text.isValid() && !text.toString().isEmpty())
        texts.append(text.toString());
    for (QQuickItem* child : item->childItems())
        collectShownTexts(child, texts);
}

}

// Choosing Deutsch and starting again (the language service of the next launch installs the
// stored choice before any window exists) shows the window in German.
TEST_F(InterfaceLanguage, ChoosingGermanShowsTheWindowInGermanAfterTheRelaunch)
{
    open(SettingsPage::general);
    content().chooseLanguage("de");
    host.reset();

    AppLanguageService relaunched(home.defaults(), [] { return QStringList { QStringLiteral("en-US") }; });
    ASSERT_EQ(relaunched.launchedWith(), AppLanguage::german);
    relaunched.installTranslation();
    EXPECT_EQ(QLocale().language(), QLocale::German); // dates and relative times too
    open(SettingsPage::general);

    QStringList texts;
    collectShownTexts(host->window()->contentItem(), texts);
    // The page's own texts (QML) and the sidebar's page titles (handed over by the C++ model).
    for (const char* german : { "App-Sprache", "Profilbild", "Beim Anmelden starten", "Allgemein", "Darstellung" })
        EXPECT_TRUE(texts.contains(QString::fromUtf8(german))) << german << " is not shown";
    for (const char* english : { "App language", "Profile picture", "General", "Appearance" })
        EXPECT_FALSE(texts.contains(QString::fromUtf8(english))) << english << " is still shown in English";
}
