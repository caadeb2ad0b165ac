#include "Bundle/Bundle.h"
#include "PropertyList/PropertyList.h"
#include "TestSupport/TemporaryHome.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStringEncoder>

#include <algorithm>

namespace {

QByteArray binaryPlist(const QVariant& value)
{
    return PropertyList::toBinary(value).value();
}

QByteArray utf16WithMark(const QString& text)
{
    QStringEncoder encoder(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    return encoder.encode(text);
}

// Sets the process's preferred languages for one test.
class PreferredLanguages {
public:
    explicit PreferredLanguages(const QStringList& languages) { Bundle::setPreferredLanguages(languages); }
    ~PreferredLanguages() { Bundle::setPreferredLanguages({}); }
};

// A bundle localised three ways: German in "de.lproj" (text strings in UTF-16),
// French only in the loctables, English as the development region in "en.lproj"
// (binary strings), and an unlocalised Info.plist.
class BundleFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        path = home.root() + "/Alerts.bundle";
        const QString resources = "Alerts.bundle/Contents/Resources/";
        home.writeFile("Alerts.bundle/Contents/Info.plist", binaryPlist(QVariantMap {
            { "CFBundleIdentifier", "com.example.alerts" },
            { "CFBundleDisplayName", "Alerts" },
            { "CFBundleIconFile", "AppIcon" },
            { "CFBundleDevelopmentRegion", "en" },
        }));
        home.writeFile(resources + "de.lproj/InfoPlist.strings",
                       utf16WithMark("/* Name */\n\"CFBundleDisplayName\" = \"Hinweise\";\n"));
        home.writeFile(resources + "de.lproj/Localizable.strings", "\"GREETING\" = \"Hallo %@\";\n");
        home.writeFile(resources + "en.lproj/Localizable.strings",
                       binaryPlist(QVariantMap { { "GREETING", "Hello %@" }, { "ONLY_ENGLISH", "Only in English" } }));
        home.writeFile(resources + "Base.lproj/Main.nib", "nib");
        home.writeFile(resources + "InfoPlist.loctable", binaryPlist(QVariantMap {
            { "fr", QVariantMap { { "CFBundleDisplayName", "Alertes" } } },
        }));
        home.writeFile(resources + "Localizable.loctable", binaryPlist(QVariantMap {
            { "fr", QVariantMap { { "GREETING", "Bonjour %@" }, { "COUNT", 3 } } },
        }));
        home.writeFile(resources + "AppIcon.icns", "icon");
        home.writeFile(resources + "Other.icns", "icon");
        home.writeFile(resources + "notes.txt", "text");
        home.writeFile(resources + "Assets/Both.png", "png");
        home.writeFile(resources + "Assets/Both.svg", "<svg/>");
        home.writeFile(resources + "Assets/Drawn.svg", "<svg/>");
    }

    Bundle bundle() const { return Bundle::open(path).value(); }

    TemporaryHome home;
    QString path;
};

}

TEST(Bundle, OpensFoldersInBothLayoutsAndNothingElse)
{
    TemporaryHome home;
    const QByteArray info = binaryPlist(QVariantMap { { "CFBundleIdentifier", "com.example.tool" } });
    home.writeFile("Packaged.app/Contents/Info.plist", info);
    home.writeFile("Packaged.app/Contents/Resources/Tool.icns", "icon");
    home.writeFile("Flat.bundle/Info.plist", info);
    home.writeFile("Flat.bundle/Tool.icns", "icon");
    home.writeFile("plain-file", "x");

    const struct { const char* folder; const char* resources; } layouts[] = {
        { "Packaged.app", "Packaged.app/Contents/Resources" },
        { "Flat.bundle", "Flat.bundle" },
    };
    for (const auto& layout : layouts) {
        const auto bundle = Bundle::open(home.root() + "/" + layout.folder);
        ASSERT_TRUE(bundle.has_value()) << layout.folder;
        EXPECT_EQ(bundle->bundleIdentifier(), "com.example.tool");
        EXPECT_EQ(bundle->resourcesPath(), home.root() + "/" + layout.resources);
        EXPECT_EQ(bundle->urlForResource("Tool", "icns"), QUrl::fromLocalFile(home.root() + "/" + layout.resources + "/Tool.icns"));
    }

    EXPECT_FALSE(Bundle::open(home.root() + "/plain-file").has_value());
    EXPECT_FALSE(Bundle::open(home.root() + "/missing.app").has_value());
    // A folder without an Info.plist still opens, with nothing in it.
    QDir(home.root()).mkpath("Empty.bundle");
    const auto empty = Bundle::open(home.root() + "/Empty.bundle");
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->infoDictionary().isEmpty());
    EXPECT_FALSE(empty->bundleIdentifier().has_value());
}

TEST(Bundle, ChoosesTheLocalisationThePlatformWould)
{
    const struct {
        QStringList available;
        QStringList preferred;
        const char* developmentRegion;
        std::optional<QString> chosen;
    } cases[] = {
        { { "de", "en", "fr" }, { "fr-FR", "de" }, "en", "fr" },             // first wanted language wins
        { { "de", "en" }, { "de-CH" }, "en", "de" },                          // region dropped
        { { "zh-Hans", "zh-Hant", "en" }, { "zh-Hant-TW" }, "en", "zh-Hant" }, // script kept
        { { "pt_BR", "en" }, { "pt-BR" }, "en", "pt_BR" },                    // either separator
        { { "de-DE", "en" }, { "de" }, "en", "de-DE" },                       // any region of the language
        { { "German", "English" }, { "de" }, "English", "German" },           // old names
        { { "de", "fr" }, { "ja" }, "fr", "fr" },                             // development region
        { { "de", "en" }, { "ja" }, "", "en" },                               // then English
        { { "Base", "de" }, { "ja" }, "Base", std::nullopt },                 // Base is never a language
        { {}, { "en" }, "en", std::nullopt },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Bundle::choosePreferredLocalization(c.available, c.preferred, c.developmentRegion), c.chosen)
            << c.available.join(',').toStdString() << " / " << c.preferred.join(',').toStdString();
    }
}

TEST(Bundle, PreferredLanguagesFollowTheProcessSetting)
{
    EXPECT_EQ(Bundle::preferredLanguages(), QLocale::system().uiLanguages());
    {
        PreferredLanguages german({ "de-CH", "en" });
        EXPECT_EQ(Bundle::preferredLanguages(), (QStringList { "de-CH", "en" }));
    }
    EXPECT_EQ(Bundle::preferredLanguages(), QLocale::system().uiLanguages());
}

TEST_F(BundleFixture, ListsFoldersAndTableLanguagesAsLocalisations)
{
    EXPECT_EQ(bundle().localizations(), (QStringList { "Base", "de", "en", "fr" }));
}

TEST_F(BundleFixture, LocalizedInfoValueComesFromThePreferredLanguage)
{
    const struct { QStringList languages; QVariant name; } cases[] = {
        { { "de-AT" }, "Hinweise" },   // "de.lproj/InfoPlist.strings"
        { { "fr" }, "Alertes" },       // "InfoPlist.loctable"
        { { "en" }, "Alerts" },        // English has no InfoPlist table: the Info.plist value
        { { "ja" }, "Alerts" },        // development region, then the Info.plist value
    };
    for (const auto& c : cases) {
        PreferredLanguages languages(c.languages);
        EXPECT_EQ(bundle().localizedInfoValue("CFBundleDisplayName"), c.name) << c.languages.first().toStdString();
        // Keys no table localises come from the Info.plist unchanged.
        EXPECT_EQ(bundle().localizedInfoValue("CFBundleIconFile"), QVariant("AppIcon"));
        EXPECT_FALSE(bundle().localizedInfoValue("Missing").isValid());
    }
}

TEST_F(BundleFixture, LocalizedStringLooksInThePreferredThenTheDevelopmentTable)
{
    const struct { const char* language; const char* key; std::optional<QString> text; } cases[] = {
        { "de", "GREETING", "Hallo %@" },                  // text form
        { "en", "GREETING", "Hello %@" },                  // binary form
        { "fr", "GREETING", "Bonjour %@" },                // loctable
        { "de", "ONLY_ENGLISH", "Only in English" },       // missing in German: the development region
        { "fr", "COUNT", std::nullopt },                   // not text
        { "de", "UNKNOWN", std::nullopt },
    };
    for (const auto& c : cases) {
        PreferredLanguages languages({ c.language });
        EXPECT_EQ(bundle().localizedString(c.key), c.text) << c.language << " " << c.key;
    }
    PreferredLanguages german({ "de" });
    EXPECT_FALSE(bundle().localizedString("GREETING", "Missing").has_value());
    EXPECT_FALSE(bundle().localizedString("GREETING", "../de.lproj/Localizable").has_value());
}

TEST_F(BundleFixture, ReadsATableAgainOnlyWhenItChanged)
{
    PreferredLanguages german({ "de" });
    EXPECT_EQ(bundle().localizedString("GREETING"), "Hallo %@");
    home.writeFile(bundle().resourcesPath() + "/de.lproj/Localizable.strings", "\"GREETING\" = \"Servus %@\";\n");
    EXPECT_EQ(bundle().localizedString("GREETING"), "Servus %@");
    QFile::remove(bundle().resourcesPath() + "/de.lproj/Localizable.strings");
    EXPECT_EQ(bundle().localizedString("GREETING"), "Hello %@"); // the development region's
}

TEST_F(BundleFixture, FindsResourcesAndRefusesPathsLeavingTheBundle)
{
    const QString resources = bundle().resourcesPath();
    QStringList icons;
    for (const QUrl& url : bundle().urlsForResources("icns"))
        icons.append(url.toLocalFile());
    std::sort(icons.begin(), icons.end());
    EXPECT_EQ(icons, (QStringList { resources + "/AppIcon.icns", resources + "/Other.icns" }));

    EXPECT_EQ(bundle().urlForResource("notes", "txt"), QUrl::fromLocalFile(resources + "/notes.txt"));
    EXPECT_EQ(bundle().urlForResource("notes.txt", ""), QUrl::fromLocalFile(resources + "/notes.txt"));
    for (const char* name : { "missing", "../Info", "de.lproj/Localizable", ".." })
        EXPECT_FALSE(bundle().urlForResource(name, "plist").has_value()) << name;
    EXPECT_FALSE(bundle().urlForResource("Localizable", "/../../Info.plist").has_value());
}

TEST_F(BundleFixture, AssetImagesAreFilesInTheAssetsFolder)
{
    const QString assets = bundle().resourcesPath() + "/Assets/";
    EXPECT_EQ(bundle().assetImagePath("Both"), assets + "Both.png");
    EXPECT_EQ(bundle().assetImagePath("Drawn"), assets + "Drawn.svg");
    EXPECT_FALSE(bundle().assetImagePath("Missing").has_value());
    EXPECT_FALSE(bundle().assetImagePath("../AppIcon").has_value());
}
