/*
 * Checks how notification payloads become text, actions and identifiers, working on property lists
 * built in memory. A test writes a nested map, encodes it with PlistEncoding and decodes it
 * through NotificationPlist or PlistTree, so the accessors are exercised on real bytes. Most texts
 * resolve through the small table in tableLookup, which keeps those results independent of the
 * machine. The last test uses the sample home instead, because it looks keys up in the string
 * tables of system bundles found there.
 */
#include "StoreTestSupport.h"

#include "NotificationStore/Parsing/LocalizedNotificationText.h"
#include "NotificationStore/Parsing/NotificationDisplayText.h"
#include "NotificationStore/Parsing/NotificationPlist.h"

using Map = QVariantMap;
using List = QVariantList;

namespace {

// A string table standing in for the system bundles: "Localizable" entries first.
std::optional<QString> tableLookup(const QString& key, const QString&)
{
    static const QHash<QString, QString> table {
        { QStringLiteral("TWO_OBJECTS"), QStringLiteral("%@ sent %@ photos") },
        { QStringLiteral("PLAIN"), QStringLiteral("Plain text") },
    };
    // A key missing from the table must come back as nullopt and not as an empty string, since the
    // fallback tests depend on "not found" moving the search to the next source.
    const auto found = table.constFind(key);
    return found == table.constEnd() ? std::nullopt : std::optional(*found);
}

// Encodes the map and decodes it again, so a test sees values with the types they have after a
// trip through the binary format.
NotificationPlist plistOf(const Map& root)
{
    auto plist = NotificationPlist::decode(PlistEncoding::binary(root));
    EXPECT_TRUE(plist);
    return std::move(*plist);
}

}

TEST(NotificationPlist, DecodesOnlyPropertyListDictionaries)
{
    EXPECT_TRUE(NotificationPlist::decode(PlistEncoding::binary(Map { { QStringLiteral("a"), 1 } })));
    EXPECT_TRUE(NotificationPlist::decode(PlistEncoding::xml(Map { { QStringLiteral("a"), 1 } })));
    // A well-formed property list is still refused when its root is a list, because the accessors
    // look values up by key.
    EXPECT_FALSE(NotificationPlist::decode(PlistEncoding::binary(List { 1, 2 })));
    // The right magic bytes alone are not enough: the rest has to parse too.
    EXPECT_FALSE(NotificationPlist::decode(QByteArrayLiteral("bplist00 but truncated")));
    EXPECT_FALSE(NotificationPlist::decode(QByteArray()));
}

TEST(NotificationPlist, TextsComeFromContentThenRequestThenRoot)
{
    const auto text = [](const Map& root, const char* key) {
        return plistOf(root).text(key, QStringLiteral("com.example.app"), tableLookup);
    };
    // The title in "cont" is only spaces, so it counts as missing and the search moves up to the
    // title in "req". That one is trimmed of its outer space and newline, giving "Word".
    const Map blankContent { { QStringLiteral("req"), Map { { QStringLiteral("cont"), Map { { QStringLiteral("titl"), QStringLiteral("   ") } } },
                                                            { QStringLiteral("titl"), QStringLiteral(" Word \n") } } } };
    EXPECT_EQ(text(blankContent, "titl"), QStringLiteral("Word"));

    // A text may also be a list of key, second element and arguments. "UNKNOWN" is not in the
    // table, so this body yields nothing, and the request has no body of its own, which leaves the
    // plain string in the root.
    const Map unknownKey { { QStringLiteral("req"), Map { { QStringLiteral("cont"), Map { { QStringLiteral("body"), List { QStringLiteral("UNKNOWN"), QString(), List {} } } } } } },
                           { QStringLiteral("body"), QStringLiteral("From the root") } };
    EXPECT_EQ(text(unknownKey, "body"), QStringLiteral("From the root"));
    // With no source left, an unresolved key gives no text; the raw key is not shown to the user.
    EXPECT_EQ(text(Map { { QStringLiteral("body"), List { QStringLiteral("UNKNOWN"), QString(), List {} } } }, "body"), std::nullopt);

    // The key resolves to "%@ sent %@ photos", and the arguments fill it in order, the number 3
    // becoming "3".
    const Map localized { { QStringLiteral("titl"), List { QStringLiteral("TWO_OBJECTS"), QString(), List { QStringLiteral("Ana"), 3 } } } };
    EXPECT_EQ(text(localized, "titl"), QStringLiteral("Ana sent 3 photos"));

    // A localized text has exactly three elements. "PLAIN" is in the table, so the two- and
    // four-element lists fail because of their length and not because of the key.
    for (const List& wrongLength : { List { QStringLiteral("PLAIN"), QString() }, List { QStringLiteral("PLAIN"), QString(), List {}, 1 } })
        EXPECT_EQ(text(Map { { QStringLiteral("titl"), wrongLength } }, "titl"), std::nullopt);
    EXPECT_EQ(text(Map { { QStringLiteral("titl"), 42 } }, "titl"), std::nullopt);
}

TEST(LocalizedNotificationText, FormatsAreFilledByOwnSubstitutionOnly)
{
    struct Case {
        const char* format;
        QStringList arguments;
        const char* expected;
    };
    // The edge cases matter most here. A placeholder without an argument becomes empty, so "%s %@
    // %@ %@" with one argument keeps its three spaces. "%5$@" is also emptied, but the huge
    // position in "%99999999$@" stays as written, as do the unknown "%n" and a lone final percent
    // sign. Precision is ignored: "%.2f" with "5.5" gives "5.5", since arguments are already text.
    const QList<Case> cases {
        { "%@ and %@", { "a", "b" }, "a and b" },
        { "%2$@ before %1$@", { "a", "b" }, "b before a" },
        { "100%% of %@", { "a" }, "100% of a" },
        { "%d items, %ld left, %.2f%%", { "3", "4", "5.5" }, "3 items, 4 left, 5.5%" },
        { "%s %@ %@ %@", { "only" }, "only   " },
        { "%5$@|%n|%", { "a" }, "|%n|%" },
        { "%@%", { "a" }, "a%" },
        { "no placeholders", { "a", "b" }, "no placeholders" },
        { "%99999999$@", { "a" }, "%99999999$@" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(LocalizedNotificationText::fillFormat(QString::fromUtf8(c.format), c.arguments), QString::fromUtf8(c.expected));
    }
}

TEST(LocalizedNotificationText, ArgumentsBecomeTexts)
{
    const QByteArray bytes = PlistEncoding::binary(Map { { QStringLiteral("args"), List { QStringLiteral("text"), 3, 2.5, -7, true, QByteArray("ab") } },
                                                         { QStringLiteral("notAList"), QStringLiteral("x") } });
    const auto tree = PlistTree::decode(bytes);
    ASSERT_TRUE(tree);
    // Each value keeps its place in the list, so positions still match the placeholders. Bytes are
    // described by their length, two for "ab", and their content is left out.
    EXPECT_EQ(LocalizedNotificationText::formatArguments(Plist::value(tree->root(), "args")),
        (QStringList { "text", "3", "2.5", "-7", "true", "{length = 2 bytes}" }));
    EXPECT_TRUE(LocalizedNotificationText::formatArguments(Plist::value(tree->root(), "notAList")).isEmpty());
}

TEST(NotificationPlist, ActionListsComeFromTheRequestWhenThereIsOne)
{
    const Map action { { QStringLiteral("ide"), QStringLiteral("archive") } };
    // The request has an empty "acts" while the root has a usable "atea". An empty result shows
    // that the presence of "req" decides where to look, not whether it holds any actions.
    const Map withEmptyActs { { QStringLiteral("req"), Map { { QStringLiteral("acts"), List {} } } },
                              { QStringLiteral("atea"), List { action } } };
    EXPECT_TRUE(plistOf(withEmptyActs).standardActions().isEmpty()) << "the root is not consulted when a request exists";

    // An empty "atea" gives way to "acts" in the same dictionary. Both entries are equal and both
    // are kept, so the list is not reduced to distinct actions.
    const Map rootOnly { { QStringLiteral("atea"), List {} }, { QStringLiteral("acts"), List { action, action } } };
    EXPECT_EQ(plistOf(rootOnly).standardActions().size(), 2);

    // One entry that is not a dictionary discards the whole list, including the valid action
    // before it.
    const Map mixed { { QStringLiteral("req"), Map { { QStringLiteral("atea"), List { action, QStringLiteral("not a dictionary") } } } } };
    EXPECT_TRUE(plistOf(mixed).standardActions().isEmpty());

    // App-specific actions are read from "acts" inside "scat", separately from the standard ones
    // above.
    const Map category { { QStringLiteral("req"), Map { { QStringLiteral("scat"), Map { { QStringLiteral("acts"), List { action } } } } } } };
    EXPECT_EQ(plistOf(category).appSpecificActions().size(), 1);
}

TEST(NotificationPlist, IdentifiersAttachmentsAndSound)
{
    // The request's "iden" is a number, so it is passed over and the root's string is used. "cate"
    // and "atta" are found in the request itself.
    const NotificationPlist plist = plistOf(Map {
        { QStringLiteral("req"), Map { { QStringLiteral("iden"), 5 }, { QStringLiteral("cate"), QStringLiteral("request-category") },
                                       { QStringLiteral("atta"), List { Map { { QStringLiteral("pat"), QStringLiteral("/a.png") } } } } } },
        { QStringLiteral("iden"), QStringLiteral("root-id") },
        { QStringLiteral("soun"), Map {} },
    });
    EXPECT_EQ(plist.identifier(), QStringLiteral("root-id"));
    EXPECT_EQ(plist.category(), QStringLiteral("request-category"));
    EXPECT_EQ(plist.attachmentPath(), QStringLiteral("/a.png"));
    // An empty dictionary under "soun" is enough: being present counts, not what it contains.
    EXPECT_TRUE(plist.requestsSound());
    EXPECT_FALSE(plistOf(Map { { QStringLiteral("req"), Map {} } }).requestsSound());
}

TEST(NotificationPlist, ArchiveTextsAreReadWithoutFollowingReferences)
{
    const auto archiveStrings = [](const QVariant& uncc) {
        return plistOf(Map { { QStringLiteral("req"), Map { { QStringLiteral("uncc"), uncc } } } }).communicationArchiveStrings();
    };
    // The strings come back in archive order, with the "$null" entry included, so callers must
    // expect text that is no name or handle.
    EXPECT_EQ(archiveStrings(PlistEncoding::keyedArchive({ QStringLiteral("iMessage;-;+15551234567"), QStringLiteral("Anna") }, true)),
        (QStringList { QStringLiteral("$null"), QStringLiteral("iMessage;-;+15551234567"), QStringLiteral("Anna") }));
    EXPECT_TRUE(archiveStrings(QByteArrayLiteral("not a property list")).isEmpty());
    // This is a valid property list, but it holds no archived objects, so the result is empty just
    // as for unreadable bytes.
    EXPECT_TRUE(archiveStrings(PlistEncoding::binary(Map { { QStringLiteral("$top"), Map {} } })).isEmpty());
    EXPECT_TRUE(archiveStrings(QStringLiteral("a text, not bytes")).isEmpty());
}

TEST(NotificationPlist, AllStringsWalksNestedValuesWithinADepthBound)
{
    // The string ends up inside 100 nested lists. It must be left out while the reminder link, a
    // few levels down, is still found, which shows that the bound cuts off one branch and does not
    // fail the walk.
    QVariant deep = QStringLiteral("too deep");
    for (int i = 0; i < 100; ++i)
        deep = List { deep };
    const NotificationPlist plist = plistOf(Map {
        { QStringLiteral("req"), Map { { QStringLiteral("usda"), List { Map { { QStringLiteral("u"), QStringLiteral("x-apple-reminderkit://R/1") } } } } } },
        { QStringLiteral("deep"), deep },
        { QStringLiteral("n"), 5 },
    });
    const QStringList strings = plist.allStrings();
    EXPECT_TRUE(strings.contains(QStringLiteral("x-apple-reminderkit://R/1")));
    EXPECT_FALSE(strings.contains(QStringLiteral("too deep")));
}

TEST(NotificationDisplayText, BundleIdentifierShapesAreNotTitles)
{
    // Letter case is ignored, and an empty part as in "com..sample.tool" is tolerated. Two parts
    // are too few, "de" is not an accepted start, and a space or a non-ASCII letter rules the text
    // out, so ordinary sentences remain usable as titles.
    const QList<std::pair<const char*, bool>> cases {
        { "com.sample.tool", true }, { "Com.Sample.Tool", true }, { "io.app.x-y.z9", true },
        { "de.sample.tool", false }, { "com.sample", false }, { "com.sam ple.tool", false },
        { "com.sample.tööl", false }, { "com..sample.tool", true }, { "Hello there.", false },
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(NotificationDisplayText::looksLikeBundleIdentifier(QString::fromUtf8(text)), expected) << text;

    const QString app = QStringLiteral("org.example.App");
    // The app's own identifier is no title even in different letter case.
    EXPECT_FALSE(NotificationDisplayText::isUsableTitle(QStringLiteral("ORG.EXAMPLE.APP"), app));
    EXPECT_FALSE(NotificationDisplayText::isUsableTitle(QString(), app));
    EXPECT_FALSE(NotificationDisplayText::isUsableTitle(QStringLiteral("net.other.app"), app));
    EXPECT_TRUE(NotificationDisplayText::isUsableTitle(QStringLiteral("Dinner"), app));
}

TEST_F(SampleHomeTest, LocalisationKeysAreLookedUpInTheSystemBundlesTables)
{
    const QString privacy = QStringLiteral("com.apple.tccd");
    EXPECT_EQ(LocalizedNotificationText::lookup(QStringLiteral("SCREEN_CAPTURE_BODY"), privacy), QStringLiteral("Allow it in Privacy & Security."));
    // The bundle identifier is given in capitals and still finds the bundle.
    EXPECT_EQ(LocalizedNotificationText::lookup(QStringLiteral("PRIVACY_NOTICE"), QStringLiteral("COM.APPLE.TCCD")), QStringLiteral("Privacy notice"))
        << "found in the InfoPlist table only";
    EXPECT_EQ(LocalizedNotificationText::lookup(QStringLiteral("UNKNOWN_KEY"), privacy), std::nullopt);
    EXPECT_EQ(LocalizedNotificationText::lookup(QStringLiteral("SCREEN_CAPTURE_BODY"), QStringLiteral("com.example.app")), std::nullopt)
        << "apps have no system bundle";
}
