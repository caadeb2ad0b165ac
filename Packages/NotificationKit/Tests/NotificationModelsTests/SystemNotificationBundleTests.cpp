/*
 * Checks the lookups of SystemNotificationBundle against bundles written to a temporary home:
 * finding a bundle by id, its localised name, the way back from a name to an id, its icons and its
 * companion application. The fixture writes the whole tree in SetUp, before a test makes its first
 * lookup, because the lookups read indexes that are shared by the process and stay as built until
 * resetIndexesForTesting. The preferred languages are shared in the same way, so set-up and
 * tear-down both deal with the two.
 */
#include "NotificationModels/SystemNotificationBundle.h"

#include "Bundle/Bundle.h"
#include "PropertyList/PropertyList.h"
#include "TestSupport/TemporaryHome.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

namespace {

QByteArray binaryPlist(const QVariant& value)
{
    return PropertyList::toBinary(value).value();
}

// A folder of system notification bundles under a fresh root, with English preferred.
class SystemNotificationBundleFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The indexes outlive a single test, so one built over an earlier temporary home has to go
        // before the bundles of this home can be found.
        SystemNotificationBundle::resetIndexesForTesting();
        // Fixing the language keeps the machine's own setting from choosing a translated name.
        // Tests that need another language set it themselves.
        Bundle::setPreferredLanguages({ "en" });

        // Both asset icon keys are present with different values, so the test can tell that
        // ScreenTimeIcon wins over Fallback.
        addBundle("com.apple.ScreenTimeNotifications", {
            { "CFBundleDisplayName", "Screen Time" },
            { "CFBundleIconFile", "ScreenTime.icns" },
            { "CFBundleIconName", "Fallback" },
            { "UNUserNotificationCenter", QVariantMap { { "UNNotificationIcons", QVariantMap { { "UNNotificationIconDefault", "ScreenTimeIcon" } } } } },
        });
        // The table has no entry for "en" or "ja", so for these languages the name has to come
        // from Info.plist.
        addResource("com.apple.ScreenTimeNotifications", "InfoPlist.loctable", binaryPlist(QVariantMap {
            { "de", QVariantMap { { "CFBundleDisplayName", "Bildschirmzeit" } } },
            { "fr", QVariantMap { { "CFBundleDisplayName", "Temps d’écran" } } },
        }));
        addResource("com.apple.ScreenTimeNotifications", "ScreenTime.icns", "icon");
        // A.icns sorts before ScreenTime.icns, so a lookup that ignored CFBundleIconFile and took
        // the first file would give a different answer.
        addResource("com.apple.ScreenTimeNotifications", "A.icns", "icon");

        // The default notification icon is an empty string, which has to count as absent for
        // CFBundleIconName to be used. The icon file is named without the extension that the file
        // on disk has.
        addBundle("com.apple.tccd", {
            { "CFBundleDisplayName", "Privacy" },
            { "CFBundleIconFile", "Privacy" },
            { "UNUserNotificationCenter", QVariantMap { { "UNNotificationIcons", QVariantMap { { "UNNotificationIconDefault", "" } } } } },
            { "CFBundleIconName", "PrivacyIcon" },
        });
        addResource("com.apple.tccd", "Privacy.icns", "icon");
        // This translation sits in a strings file inside a language folder, so the second form of
        // localisation is covered besides the loctable.
        addResource("com.apple.tccd", "de.lproj/InfoPlist.strings", "\"CFBundleDisplayName\" = \"Datenschutz\";");

        // The named icon file is never written, which forces the choice among the files that do
        // exist.
        addBundle("com.apple.btmnotificationagent", {
            { "CFBundleDisplayName", "Login Items" },
            { "CFBundleIconFile", "Missing.icns" },
        });
        // By code point the order is B (0x42), a (0x61), b (0x62), ä (0xE4), so B.icns comes
        // first. An order by locale would put a.icns first, and the order of writing would give
        // b.icns.
        for (const char* name : { "b.icns", "a.icns", "B.icns", "ä.icns" })
            addResource("com.apple.btmnotificationagent", name, "icon");

        // The name equals the id except for its case, so it tells a reader nothing and has to be
        // treated as no name.
        addBundle("com.example.echo", { { "CFBundleDisplayName", "COM.EXAMPLE.ECHO" } });
        addBundle("com.example.empty", { { "CFBundleDisplayName", "" } });
        addBundle("com.example.twin-a", { { "CFBundleDisplayName", "Twin" } });
        addBundle("com.example.twin-b", { { "CFBundleDisplayName", "Twin" } });
        addBundle("com.example.brokentable", { { "CFBundleDisplayName", "Broken Table" } });
        // One value that is not a dictionary makes the whole table unusable: the well-formed "de"
        // entry is not matched either, while the name from Info.plist still is.
        addResource("com.example.brokentable", "InfoPlist.loctable", binaryPlist(QVariantMap {
            { "de", QVariantMap { { "CFBundleDisplayName", "Kaputt" } } },
            { "fr", "not a dictionary" },
        }));
        // Written directly because addBundle would append the lower-case ".bundle".
        home.writeFile(folder() + "/com.example.caps.BUNDLE/Contents/Info.plist",
                       binaryPlist(QVariantMap { { "CFBundleDisplayName", "Capitals" } }));
    }

    void TearDown() override
    {
        // Both settings would otherwise reach later tests in the same process, along with index
        // entries that point below this home.
        Bundle::setPreferredLanguages({});
        SystemNotificationBundle::resetIndexesForTesting();
    }

    QString folder() const { return home.root() + "/System/Library/UserNotifications/Bundles"; }
    QString resources(const QString& name) const { return folder() + "/" + name + ".bundle/Contents/Resources"; }

    void addBundle(const QString& name, const QVariantMap& info) const
    {
        home.writeFile(folder() + "/" + name + ".bundle/Contents/Info.plist", binaryPlist(info));
    }
    void addResource(const QString& bundle, const QString& file, const QByteArray& contents) const
    {
        home.writeFile(resources(bundle) + "/" + file, contents);
    }

    // A member of the fixture, which googletest constructs anew for each test, so it exists before
    // SetUp and bundles added by one test are not seen by the next.
    TemporaryHome home;
};

// Reduces a URL to its last component, so that expected values need not contain the temporary
// root. No URL stays distinct from an empty name.
std::optional<QString> fileName(const std::optional<QUrl>& url)
{
    if (!url)
        return std::nullopt;
    return QFileInfo(url->toLocalFile()).fileName();
}

}

TEST_F(SystemNotificationBundleFixture, FindsBundlesByIDInAnyCaseUnderThePathsRoot)
{
    EXPECT_EQ(SystemNotificationBundle::directory(), folder());
    const auto bundle = SystemNotificationBundle::bundle("COM.APPLE.SCREENTIMENOTIFICATIONS");
    ASSERT_TRUE(bundle.has_value());
    // The path keeps the spelling of the folder on disk, not that of the id passed in.
    EXPECT_EQ(bundle->path(), folder() + "/com.apple.ScreenTimeNotifications.bundle");
    EXPECT_TRUE(SystemNotificationBundle::bundle("com.apple.tccd").has_value());
    // Only names ending in ".bundle" exactly are indexed.
    EXPECT_FALSE(SystemNotificationBundle::bundle("com.example.caps").has_value());
    EXPECT_FALSE(SystemNotificationBundle::bundle("com.example.missing").has_value());
    EXPECT_FALSE(SystemNotificationBundle::bundle("").has_value());
}

TEST_F(SystemNotificationBundleFixture, DisplayNameIsLocalisedAndNeverJustTheID)
{
    const struct { const char* bundleID; const char* language; std::optional<QString> name; } cases[] = {
        { "com.apple.screentimenotifications", "en", "Screen Time" },
        { "com.apple.screentimenotifications", "de-CH", "Bildschirmzeit" },
        { "com.apple.screentimenotifications", "fr", "Temps d’écran" },
        { "com.apple.screentimenotifications", "ja", "Screen Time" },
        { "com.apple.tccd", "de", "Datenschutz" },
        { "com.example.echo", "en", std::nullopt },   // repeats the id
        { "com.example.empty", "en", std::nullopt },
        { "com.example.missing", "en", std::nullopt },
    };
    for (const auto& c : cases) {
        // The language changes between rows without a reset of the indexes, so the name has to
        // follow the language in force at the time of the call. "de-CH" has no entry of its own
        // and is served by "de".
        Bundle::setPreferredLanguages({ c.language });
        EXPECT_EQ(SystemNotificationBundle::displayName(c.bundleID), c.name) << c.bundleID << " " << c.language;
    }
}

TEST_F(SystemNotificationBundleFixture, MatchesDisplayNamesOfEveryLanguage)
{
    // Spaces and tabs around the name and differences in case are ignored. A name with nothing
    // left after trimming matches no bundle, not even com.example.empty, whose own display name is
    // empty.
    const struct { const char* name; std::optional<QString> bundleID; } cases[] = {
        { "Screen Time", "com.apple.screentimenotifications" },
        { " \tBILDSCHIRMZEIT\t ", "com.apple.screentimenotifications" }, // not the preferred language
        { "temps d’écran", "com.apple.screentimenotifications" },
        { "Datenschutz", "com.apple.tccd" },
        { "Broken Table", "com.example.brokentable" },
        { "Kaputt", std::nullopt },              // from a table that is not all dictionaries
        { "\nScreen Time", std::nullopt },        // line breaks are not trimmed
        { "com.example.echo", std::nullopt },    // a name repeating its id is not indexed
        { "Capitals", std::nullopt },
        { " \t ", std::nullopt },
        { "", std::nullopt },
    };
    for (const auto& c : cases)
        EXPECT_EQ(SystemNotificationBundle::bundleIDMatchingDisplayName(c.name), c.bundleID) << c.name;

    // A shared name belongs to one bundle only, the same one every time.
    const auto twin = SystemNotificationBundle::bundleIDMatchingDisplayName("Twin");
    // Has to stop the test on failure, since the next lines dereference the optional.
    ASSERT_TRUE(twin.has_value());
    EXPECT_TRUE(*twin == "com.example.twin-a" || *twin == "com.example.twin-b") << twin->toStdString();
    EXPECT_EQ(SystemNotificationBundle::bundleIDMatchingDisplayName("twin"), twin);
}

TEST_F(SystemNotificationBundleFixture, IndexesAreBuiltOnceUntilReset)
{
    // This first lookup builds the indexes before the late bundle is written. Without it the
    // bundle would be indexed with the others, and the two checks for its absence would fail.
    EXPECT_EQ(SystemNotificationBundle::bundleIDMatchingDisplayName("Screen Time"), "com.apple.screentimenotifications");
    addBundle("com.example.late", { { "CFBundleDisplayName", "Late" } });
    EXPECT_FALSE(SystemNotificationBundle::bundle("com.example.late").has_value());
    EXPECT_FALSE(SystemNotificationBundle::bundleIDMatchingDisplayName("Late").has_value());

    SystemNotificationBundle::resetIndexesForTesting();
    EXPECT_TRUE(SystemNotificationBundle::bundle("com.example.late").has_value());
    EXPECT_EQ(SystemNotificationBundle::bundleIDMatchingDisplayName("Late"), "com.example.late");
}

TEST_F(SystemNotificationBundleFixture, IconFileIsTheNamedOneElseTheFirstByName)
{
    // com.example.empty has no Resources folder at all, so there is neither a named file nor
    // another one to fall back on.
    const struct { const char* bundleID; std::optional<QString> icon; } cases[] = {
        { "com.apple.screentimenotifications", "ScreenTime.icns" }, // named with its extension
        { "com.apple.tccd", "Privacy.icns" },                       // named without
        { "com.apple.btmnotificationagent", "B.icns" },             // named file missing: first by code point
        { "com.example.empty", std::nullopt },
        { "com.example.missing", std::nullopt },
    };
    for (const auto& c : cases)
        EXPECT_EQ(fileName(SystemNotificationBundle::iconURL(c.bundleID)), c.icon) << c.bundleID;
}

TEST_F(SystemNotificationBundleFixture, AssetIconPrefersTheNotificationDefault)
{
    EXPECT_EQ(SystemNotificationBundle::assetIconName("com.apple.screentimenotifications"), "ScreenTimeIcon");
    EXPECT_EQ(SystemNotificationBundle::assetIconName("com.apple.tccd"), "PrivacyIcon"); // empty default
    // This bundle names an icon file but has neither asset key, and a file name is not offered as
    // an asset name.
    EXPECT_FALSE(SystemNotificationBundle::assetIconName("com.apple.btmnotificationagent").has_value());
    EXPECT_FALSE(SystemNotificationBundle::assetIconName("com.example.missing").has_value());
}

TEST_F(SystemNotificationBundleFixture, CompanionApplicationOnlyWhenItExists)
{
    // Asked once before the application folder exists and again after, with no reset between, so a
    // negative answer must not be remembered.
    EXPECT_FALSE(SystemNotificationBundle::companionApplicationURL("com.apple.btmnotificationagent").has_value());
    const QString settings = home.root() + "/System/Applications/System Settings.app";
    // An empty folder is enough, as the test needs only the path to exist.
    QDir().mkpath(settings);
    EXPECT_EQ(SystemNotificationBundle::companionApplicationURL("COM.APPLE.BTMNOTIFICATIONAGENT"), QUrl::fromLocalFile(settings));
    // Screen Time's companion is not installed in this root.
    EXPECT_FALSE(SystemNotificationBundle::companionApplicationURL("com.apple.screentimenotifications").has_value());
    // System Settings exists by now, so this shows that it is not handed out as the companion of
    // just any system bundle.
    EXPECT_FALSE(SystemNotificationBundle::companionApplicationURL("com.apple.tccd").has_value());
}
