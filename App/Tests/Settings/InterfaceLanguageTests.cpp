#include "SettingsWindowFixture.h"

#include <QCoreApplication>
#include <QLocale>
#include <QScopeGuard>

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

// The sidebar's setup shortcut keeps its title and arrow inside its card in the languages
// whose title is longer than the card is wide: the title wraps, the arrow follows it.
TEST_F(InterfaceLanguage, TheSetupShortcutsTitleAndArrowStayInsideItsCard)
{
    const QLocale before;
    const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
    struct Case {
        const char* code;
        const char* title;
        int lines;
    };
    for (const Case& c : { Case { "en", "Permissions Setup", 1 }, Case { "de", "Berechtigungen einrichten", 2 },
                           Case { "fr", "Configuration des autorisations", 2 } }) {
        SCOPED_TRACE(c.code);
        open(SettingsPage::general);
        content().chooseLanguage(c.code);
        host.reset();
        AppLanguageService relaunched(home.defaults(), [] { return QStringList { QStringLiteral("en-US") }; });
        relaunched.installTranslation();
        open(SettingsPage::general);
        QQuickItem* card = find("setupShortcut");
        QQuickItem* title = find("setupShortcutTitle");
        QQuickItem* arrow = find("setupShortcutArrow");
        ASSERT_TRUE(card && title && arrow);
        EXPECT_EQ(title->property("text").toString(), QString::fromUtf8(c.title));
        Waiting::frameDrawn(*host->window());
        EXPECT_EQ(title->property("lineCount").toInt(), c.lines) << "wraps only what does not fit";
        const QRectF inside = card->mapRectToScene(QRectF(0, 0, card->width(), card->height()));
        for (QQuickItem* part : { title, arrow }) {
            const QRectF drawn = part->mapRectToScene(QRectF(0, 0, part->width(), part->height()));
            EXPECT_LE(drawn.right(), inside.right() - 12) << part->objectName().toStdString() << " sticks out";
            EXPECT_GE(drawn.top(), inside.top()) << part->objectName().toStdString();
            EXPECT_LE(drawn.bottom(), inside.bottom()) << part->objectName().toStdString();
        }
        EXPECT_LE(title->property("contentWidth").toDouble(), title->width() + 0.5) << "no line runs past the title's width";
        // The arrow sits after the title's last line, not over it.
        const QRectF titleDrawn = title->mapRectToScene(QRectF(0, 0, title->width(), title->height()));
        const QRectF arrowDrawn = arrow->mapRectToScene(QRectF(0, 0, arrow->width(), arrow->height()));
        EXPECT_GT(arrowDrawn.center().y(), titleDrawn.bottom() - title->height() / title->property("lineCount").toInt()) << "beside the last line";
        host.reset();
    }
}
