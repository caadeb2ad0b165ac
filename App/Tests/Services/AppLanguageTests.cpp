#include "Services/AppLanguage.h"
#include "Services/AppLanguageService.h"

#include "Defaults/UserDefaults.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

TEST(AppLanguage, TwelveChoicesInPickerOrderEachWithItsOwnName)
{
    const QStringList raw = { QStringLiteral("system"), QStringLiteral("en"), QStringLiteral("fr"), QStringLiteral("de"),
                              QStringLiteral("es"), QStringLiteral("zh-Hans"), QStringLiteral("pt-BR"), QStringLiteral("it"),
                              QStringLiteral("ja"), QStringLiteral("nl"), QStringLiteral("ko"), QStringLiteral("pl") };
    QStringList actual;
    for (AppLanguage language : AppLanguages::allCases()) {
        actual.append(AppLanguages::rawValue(language));
        EXPECT_EQ(AppLanguages::fromRawValue(AppLanguages::rawValue(language)), language);
    }
    EXPECT_EQ(actual, raw);
    EXPECT_EQ(AppLanguages::pickerLabel(AppLanguage::chineseSimplified), QStringLiteral("简体中文"));
    EXPECT_EQ(AppLanguages::pickerLabel(AppLanguage::portugueseBrazil), QStringLiteral("Português (Brasil)"));
    EXPECT_FALSE(AppLanguages::fromRawValue(QStringLiteral("xx")).has_value());
}

TEST(AppLanguageService, ChoosingALanguageWritesTheChoiceAndTheOverrideAndSystemRemovesIt)
{
    UserDefaults defaults;
    AppLanguageService service(defaults);
    int changes = 0;
    QObject::connect(&service, &AppLanguageService::selectionChanged, [&] { ++changes; });

    service.setSelection(AppLanguage::french);
    EXPECT_EQ(defaults.stringValue(QStringLiteral("appLanguage")), QStringLiteral("fr"));
    EXPECT_EQ(defaults.stringListValue(QStringLiteral("AppleLanguages")), (QStringList { QStringLiteral("fr"), QStringLiteral("en") }));
    EXPECT_EQ(service.launchedWith(), AppLanguage::system); // shows after a relaunch

    service.setSelection(AppLanguage::system);
    EXPECT_EQ(defaults.stringValue(QStringLiteral("appLanguage")), QStringLiteral("system"));
    EXPECT_FALSE(defaults.contains(QStringLiteral("AppleLanguages")));
    EXPECT_EQ(changes, 2);

    // The same choice again writes nothing.
    int writes = 0;
    QObject::connect(&defaults, &UserDefaults::changed, [&] { ++writes; });
    service.setSelection(AppLanguage::system);
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(changes, 2);
}

TEST(AppLanguageService, UnknownStoredChoiceStartsWithTheSystemsLanguagesAndIsLeftAsItIs)
{
    UserDefaults defaults;
    defaults.setValue(QStringLiteral("appLanguage"), QStringLiteral("xx"));
    AppLanguageService service(defaults);
    EXPECT_EQ(service.launchedWith(), AppLanguage::system);
    EXPECT_EQ(service.selection(), AppLanguage::system);
    EXPECT_EQ(defaults.stringValue(QStringLiteral("appLanguage")), QStringLiteral("xx"));

    defaults.setValue(QStringLiteral("appLanguage"), QStringLiteral("de"));
    EXPECT_EQ(AppLanguageService(defaults).launchedWith(), AppLanguage::german);
}

TEST(AppLanguageService, EveryChoiceHasItsTranslationAndLookupFallsBackToTheKey)
{
    EXPECT_EQ(AppLanguageService::bundledLocalizations().size(), 11);

    UserDefaults defaults;
    // The system choice follows the system's languages, not this program's override.
    defaults.setValue(QStringLiteral("AppleLanguages"), QStringList { QStringLiteral("de"), QStringLiteral("en") });
    AppLanguageService service(defaults, [] { return QStringList { QStringLiteral("fr-CA"), QStringLiteral("en-US") }; });

    const QString key = QStringLiteral("Move to Applications");
    EXPECT_EQ(service.localizationCode(AppLanguage::system), QStringLiteral("fr"));
    EXPECT_EQ(service.localized(key, AppLanguage::system), QStringLiteral("Déplacer dans Applications"));
    EXPECT_EQ(service.localized(key, AppLanguage::german), QStringLiteral("In „Programme“ verschieben"));
    EXPECT_EQ(service.localized(key, AppLanguage::japanese), QStringLiteral("「アプリケーション」に移動"));
    EXPECT_EQ(service.localized(QStringLiteral("A text nobody translated"), AppLanguage::french),
              QStringLiteral("A text nobody translated"));
}

TEST(AppLanguageService, RelaunchEndsThisInstanceOnlyWhenTheNewOneStarted)
{
    UserDefaults defaults;
    AppLanguageService service(defaults);
    int quits = 0;
    service.relaunch([] { return false; }, [&] { ++quits; });
    EXPECT_EQ(quits, 0);
    service.relaunch([] { return true; }, [&] { ++quits; });
    EXPECT_EQ(quits, 1);
}

}
