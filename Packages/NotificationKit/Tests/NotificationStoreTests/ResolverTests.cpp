/*
 * Checks the resolvers that add meaning to a parsed notification: sender handles, sender pictures,
 * app names, reply capability and the app a system notice is about. Pure text rules run as plain
 * tests over tables of input and expected output. Rules that depend on files or installed apps use
 * ResolverTest, which writes small app bundles and pictures into a temporary home. Several
 * resolvers remember their answers, so the order of writing, resetting caches and asking is part
 * of what these tests check.
 */
#include "StoreTestSupport.h"

#include "NotificationModels/ConnectedAccounts.h"
#include "NotificationStore/Resolvers/AppNameResolver.h"
#include "NotificationStore/Resolvers/ReplyCapabilityResolver.h"
#include "NotificationStore/Resolvers/SenderHandleExtractor.h"
#include "NotificationStore/Resolvers/SenderImageResolver.h"
#include "NotificationStore/Resolvers/SubjectAppResolver.h"

#include <QDir>
#include <QFile>

namespace {

const QString messages = QStringLiteral("com.apple.MobileSMS");
const QString whatsApp = QStringLiteral("net.whatsapp.WhatsApp");

// Writes the least that makes an app discoverable: a bundle folder holding nothing but Info.plist.
// The path goes through Paths::system, so the app lands where the resolvers look during a test.
void writeApp(const QString& folder, const QString& name, const QString& identifier, const QVariantMap& extra = {})
{
    QVariantMap info = extra;
    // Inserted after the extra values are copied, so the identifier argument wins if both contain
    // the key.
    info.insert(QStringLiteral("CFBundleIdentifier"), identifier);
    const QString path = Paths::join(Paths::system(folder), name + QStringLiteral(".app/Contents/Info.plist"));
    // QFile does not create missing folders, so the bundle's directories have to exist before the
    // file is opened.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(PlistEncoding::xml(info));
}

// Adds nothing to StoreTest; it gives these tests a suite name of their own.
class ResolverTest : public StoreTest {};

}

TEST(SenderHandleExtractor, TakesTheFirstPhoneNumberOrAddressOfMessagesArchives)
{
    struct Case {
        QStringList archive;
        std::optional<QString> expected;
    };
    const QList<Case> cases {
        { { "NSMutableString", "iMessage;-;anna@example.com" }, "anna@example.com" },
        { { "$null", "INPersonHandle", "5551234567" }, "+15551234567" },
        { { "15551234567" }, "+15551234567" },
        { { "155512345678" }, std::nullopt },
        { { "+123456789" }, std::nullopt },
        { { "SMS;+;+49 151 1234 5678 90" }, "+49 151 1234 5678 90" },
        { { "+49 151 1234 5678 901" }, std::nullopt },
        { { "anna@apple.com", "x@lid.example", "bob@example" }, std::nullopt },
        { { "a;b@example.com", "any;-;+15550001111" }, "+15550001111" },
        { { "+1" }, std::nullopt },
    };
    for (const Case& c : cases)
        EXPECT_EQ(SenderHandleExtractor::handle(c.archive, messages), c.expected) << c.archive.join(u'|');
    // The same address yields nothing for another app, so the bundle identifier is checked as well
    // as the text.
    EXPECT_EQ(SenderHandleExtractor::handle({ "anna@example.com" }, whatsApp), std::nullopt);
}

TEST(SenderHandleExtractor, WhatsAppChatIdsPutGroupsFirstAndDropRepeats)
{
    const QStringList archive { "4915112345678@s.whatsapp.net", "120363000000000001@g.us", "4915112345678@s.whatsapp.net",
                                "1234@lid", "@lid", "a b@g.us", "someone@example.com" };
    EXPECT_EQ(SenderHandleExtractor::whatsAppChatIdentifiers(archive, whatsApp),
        (QStringList { "120363000000000001@g.us", "4915112345678@s.whatsapp.net", "1234@lid" }));
    EXPECT_TRUE(SenderHandleExtractor::whatsAppChatIdentifiers(archive, messages).isEmpty());
}

TEST(SenderImageResolver, ProxiedLinksAreDecodedStrictly)
{
    // Links carry their path encoded twice: a space becomes "%20" and then "%2520".
    // Percent-encoded output is plain ASCII, so reading it as Latin-1 loses nothing.
    const auto twice = [](const QString& text) {
        return QString::fromLatin1(QUrl::toPercentEncoding(QString::fromLatin1(QUrl::toPercentEncoding(text))));
    };
    const QString prefix = QStringLiteral("intents-remote-image-proxy:?proxyIdentifier=");
    EXPECT_EQ(SenderImageResolver::proxiedFilePath(prefix + twice(QStringLiteral("file:///Users/me/a b.png"))), QStringLiteral("/Users/me/a b.png"));
    // The identifier is found by its parameter name, even when another parameter comes before it.
    EXPECT_EQ(SenderImageResolver::proxiedFilePath(QStringLiteral("intents-remote-image-proxy:?other=1&proxyIdentifier=") + twice(QStringLiteral("file:///p"))),
        QStringLiteral("/p"));
    // The first decoding gives "file%zz", where "zz" is not hexadecimal. The link is refused, not
    // passed on half decoded.
    EXPECT_EQ(SenderImageResolver::proxiedFilePath(prefix + QStringLiteral("file%25zz")), std::nullopt);
    // Decodes to "%C3%28" and then to the bytes C3 28. C3 opens a two-byte character and 28 cannot
    // continue it.
    EXPECT_EQ(SenderImageResolver::proxiedFilePath(prefix + QStringLiteral("%25C3%2528")), std::nullopt) << "not UTF-8";
    EXPECT_EQ(SenderImageResolver::proxiedFilePath(prefix + twice(QStringLiteral("https://example.com/a.png"))), std::nullopt);
    EXPECT_EQ(SenderImageResolver::proxiedFilePath(QStringLiteral("other-scheme:?proxyIdentifier=") + twice(QStringLiteral("file:///p"))), std::nullopt);
}

TEST_F(ResolverTest, SenderPicturesAreFoundAndCachedIncludingMisses)
{
    // The stored file has no extension although the link below says "pic.png", so the resolver
    // also has to accept the name without its extension.
    const QString picture = home.writeFile(QStringLiteral("Users/me/Library/Messages/pic"), "p");
    const auto link = [](const QString& path) {
        return QStringLiteral("intents-remote-image-proxy:?proxyIdentifier=")
            + QString::fromLatin1(QUrl::toPercentEncoding(QString::fromLatin1(QUrl::toPercentEncoding(QUrl::fromLocalFile(path).toString()))));
    };
    // One resolver is shared by the checks below, because its cache is part of what is tested.
    SenderImageResolver resolver;
    EXPECT_EQ(resolver.messagesAvatar({ QStringLiteral("Anna"), link(picture + QStringLiteral(".png")) }), QUrl::fromLocalFile(picture));
    const QString later = picture + QStringLiteral("-later");
    EXPECT_EQ(resolver.messagesAvatar({ link(later) }), std::nullopt);
    home.writeFile(later, "p");
    EXPECT_EQ(resolver.messagesAvatar({ link(later) }), std::nullopt) << "a miss stays cached";
    // A new resolver finds the file, so the miss just above came from the cache and not from a bad
    // link or path.
    EXPECT_EQ(SenderImageResolver().messagesAvatar({ link(later) }), QUrl::fromLocalFile(later));

    // The placeholder takes the name of the group container, which differs between WhatsApp and
    // WhatsApp Business.
    const QString profiles = QStringLiteral("Users/me/Library/Group Containers/%1/Media/Profile/");
    home.writeFile(profiles.arg(QStringLiteral("group.net.whatsapp.WhatsApp.shared")) + QStringLiteral("77-z.png"), "p");
    home.writeFile(profiles.arg(QStringLiteral("group.net.whatsapp.WhatsApp.shared")) + QStringLiteral("77-a.jpg"), "p");
    home.writeFile(profiles.arg(QStringLiteral("group.net.whatsapp.WhatsApp.shared")) + QStringLiteral("77-b.jpg"), "p");
    // A trap for loose matching: "770-c.jpg" also begins with 77, so the hyphen after the number
    // must be part of the comparison.
    home.writeFile(profiles.arg(QStringLiteral("group.net.whatsapp.WhatsApp.shared")) + QStringLiteral("770-c.jpg"), "p");
    const QString business = home.writeFile(profiles.arg(QStringLiteral("group.net.whatsapp.WhatsAppSMB.shared")) + QStringLiteral("88-a.png"), "p");
    // The first identifier leads to no picture, so the second is tried. Among its files a jpg is
    // preferred to "77-z.png", and of the two jpgs the later name, "77-b.jpg", is chosen.
    EXPECT_EQ(resolver.whatsAppAvatar({ QStringLiteral("x@s.whatsapp.net"), QStringLiteral("77@lid") }),
        QUrl::fromLocalFile(Paths::root() + u'/' + profiles.arg(QStringLiteral("group.net.whatsapp.WhatsApp.shared")) + QStringLiteral("77-b.jpg")));
    // The number 88 exists only in the Business container, so both containers are searched.
    EXPECT_EQ(resolver.whatsAppAvatar({ QStringLiteral("88@lid") }), QUrl::fromLocalFile(business));
    EXPECT_EQ(resolver.whatsAppAvatar({ QStringLiteral("@lid"), QStringLiteral("99@lid") }), std::nullopt);
}

TEST_F(ResolverTest, AppNamesComeFromTheAppThenTheSystemBundleThenTheId)
{
    writeApp(QStringLiteral("/Applications"), QStringLiteral("Display"), QStringLiteral("com.example.display"),
        { { QStringLiteral("CFBundleDisplayName"), QStringLiteral("Shown Name") }, { QStringLiteral("CFBundleName"), QStringLiteral("Plain") } });
    // The display name is a number here, so it is ignored and the plain name is used. The app also
    // sits one folder deeper, in Utilities.
    writeApp(QStringLiteral("/Applications/Utilities"), QStringLiteral("Named"), QStringLiteral("com.example.named"),
        { { QStringLiteral("CFBundleDisplayName"), 5 }, { QStringLiteral("CFBundleName"), QStringLiteral("Plain") } });
    // Clears what the process remembers about apps after the bundles are written, so that no
    // earlier answer can hide them.
    resetProcessCaches();
    AppNameResolver names;
    EXPECT_EQ(names.name(QStringLiteral("com.example.display")), QStringLiteral("Shown Name"));
    EXPECT_EQ(names.name(QStringLiteral("com.example.named")), QStringLiteral("Plain"));
    // No such app was written, so the last part of the identifier serves as the name.
    EXPECT_EQ(names.name(QStringLiteral("com.example.Missing")), QStringLiteral("Missing"));
    EXPECT_EQ(names.name(QStringLiteral("nodots")), QStringLiteral("nodots"));
    // Splitting this on dots leaves nothing but empty parts, so the whole identifier is returned
    // and the name is never blank.
    EXPECT_EQ(names.name(QStringLiteral("...")), QStringLiteral("..."));
}

TEST_F(ResolverTest, ReplyCapabilityRules)
{
    writeApp(QStringLiteral("/Applications"), QStringLiteral("Chat"), QStringLiteral("com.example.chat"));
    resetProcessCaches();
    // Connected accounts are shared state and not an argument of resolve, so they must be set
    // before the cases run. Only team T01 is connected.
    ConnectedAccounts::set({ QStringLiteral("T01") }, QStringLiteral("slack"));
    // The parsed reference is dereferenced at once, so each identifier in the table has to be a
    // valid Slack one.
    const auto slack = [](const char* identifier) {
        return std::optional(AppMessageReference::slack(*SlackMessageRef::fromNotificationIdentifier(QString::fromUtf8(identifier))));
    };
    const QString slackID = QStringLiteral("com.tinyspeck.slackmacgap");
    struct Case {
        const char* name;
        QString bundleID;
        bool hasReplyAction;
        std::optional<QString> handle;
        std::optional<AppMessageReference> reference;
        ReplyCapability expected;
    };
    // For Slack, both the team and the kind of item count: a message of T01 can be answered, a
    // saved item of T01 or a message of T09 cannot. Messages is recognised in lower case too, and
    // an empty handle counts as none, leaving the reply action to decide. WhatsApp needs no reply
    // action at all. For other apps, being installed makes the difference between openApp and
    // none.
    const QList<Case> cases {
        { "connected slack message", slackID, false, {}, slack("T01|msg|C02|1.0"), ReplyCapability::axReply() },
        { "saved item of a connected team", slackID, false, {}, slack("T01|saved|Sa1"), ReplyCapability::none() },
        { "team not connected", slackID, false, {}, slack("T09|msg|C02|1.0"), ReplyCapability::none() },
        { "messages with a handle", QStringLiteral("com.apple.mobilesms"), true, QStringLiteral("+15551234567"), {}, ReplyCapability::appleScript() },
        { "messages without a handle", messages, true, QString(), {}, ReplyCapability::axReply() },
        { "whatsapp without a reply action", whatsApp, false, {}, {}, ReplyCapability::axReply() },
        { "whatsapp business likewise", QStringLiteral("net.whatsapp.WhatsAppSMB"), false, {}, {}, ReplyCapability::axReply() },
        { "installed app", QStringLiteral("com.example.chat"), false, {}, {}, ReplyCapability::openApp() },
        { "unknown app", QStringLiteral("com.example.gone"), false, {}, {}, ReplyCapability::none() },
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReplyCapabilityResolver::resolve(c.bundleID, c.hasReplyAction, c.handle, c.reference), c.expected) << c.name;
}

TEST(SubjectAppResolver, QuotedNamesOfEveryQuotationStyle)
{
    // Names are returned in the order they appear, without the spaces inside the quotes. The blank
    // pair and the quote that never closes add nothing.
    EXPECT_EQ(SubjectAppResolver::quotedNames(QStringLiteral("“Foo” and «  Bar » and \"Baz\" and 「Qux」 and ‘Quux’ and “ ” and “unclosed")),
        (QStringList { "Foo", "Bar", "Baz", "Qux", "Quux" }));
    // One character over the limit of 80, so the name is dropped and not shortened.
    EXPECT_TRUE(SubjectAppResolver::quotedNames(QStringLiteral("“") + QString(81, u'x') + QStringLiteral("”")).isEmpty());
    // The emoji takes two UTF-16 code units, so the name is 81 units long but 80 characters, and
    // it is accepted.
    EXPECT_EQ(SubjectAppResolver::quotedNames(QStringLiteral("“😀") + QString(79, u'x') + QStringLiteral("”")).size(), 1)
        << "the bound counts characters, not code units";
}

TEST_F(ResolverTest, SubjectAppIsARunningOrInstalledAppNamedInALoginItemsNotice)
{
    writeApp(QStringLiteral("/Applications"), QStringLiteral("Foo"), QStringLiteral("com.example.foo"));
    // This app and the hidden one below really exist on disk. When the path-like names are refused
    // later, the cause is therefore the name and not a missing file.
    writeApp(QStringLiteral("/System/Applications"), QStringLiteral("Evil"), QStringLiteral("com.example.evil"));
    home.writeFile(QStringLiteral("Users/me/.hidden.app/Contents/Info.plist"), PlistEncoding::xml(QVariantMap { { QStringLiteral("CFBundleIdentifier"), QStringLiteral("com.example.hidden") } }));
    // Bar runs but has no bundle on disk, so it can be found only through the list of running
    // apps. The second entry has a name but no identifier to return.
    Workspace::shared().setRunningApplications({ { QStringLiteral("com.example.bar"), QStringLiteral("Bar"), QString() },
                                                 { QString(), QStringLiteral("NoID"), QString() } });
    const QString loginItems = QStringLiteral("com.apple.BTMNotificationAgent");
    SubjectAppResolver resolver;
    // Quoted names are tried in turn: "Nothing" matches no app, then "bar" matches the running
    // "Bar" regardless of case.
    EXPECT_EQ(resolver.bundleID(loginItems, QStringLiteral("“Nothing” and “bar” added items")), QStringLiteral("com.example.bar"));
    // A running app without an identifier does not end the search; the next name is found among
    // the installed apps.
    EXPECT_EQ(resolver.bundleID(loginItems, QStringLiteral("“NoID” and “Foo”")), QStringLiteral("com.example.foo"));
    // Foo is installed, but the notice comes from another sender, and quoted names are considered
    // only for login items notices.
    EXPECT_EQ(resolver.bundleID(QStringLiteral("com.example.other"), QStringLiteral("“Foo”")), std::nullopt);
    EXPECT_EQ(resolver.bundleID(loginItems, std::nullopt), std::nullopt);

    // Notification text never chooses a path outside the applications folders.
    for (const char* name : { "../System/Applications/Evil", "../Users/me/.hidden", ".hidden", "Foo/../Foo" })
        EXPECT_EQ(resolver.bundleID(loginItems, QStringLiteral("“%1”").arg(QString::fromUtf8(name))), std::nullopt) << name;
    // QString stores its length, so the name keeps the null character, whereas a C path function
    // would stop there and see "Fo".
    EXPECT_FALSE(SubjectAppResolver::isSafeAppName(QStringLiteral("Fo") + QChar(0) + QStringLiteral("o")));
    // Dots and spaces inside a name are fine; it is a leading dot or a path separator that makes a
    // name unacceptable.
    EXPECT_TRUE(SubjectAppResolver::isSafeAppName(QStringLiteral("Foo. Bar")));

    // Answers, misses included, are kept for the resolver's life.
    Workspace::shared().setRunningApplications({});
    // Nothing is running any more and Bar has no bundle, so this answer can come only from the
    // resolver's memory.
    EXPECT_EQ(resolver.bundleID(loginItems, QStringLiteral("“bar”")), QStringLiteral("com.example.bar"));
    // A new resolver starts with no memory and finds no such app, which confirms that the change
    // to the running apps took effect.
    EXPECT_EQ(SubjectAppResolver().bundleID(loginItems, QStringLiteral("“bar”")), std::nullopt);
}
