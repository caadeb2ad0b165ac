/*
 * Checks the path from a system banner to the provisional notification item that stands for it. A
 * name quoted in the banner is extracted, a name is resolved to a bundle ID through the feed, the
 * running applications and the application folders, and the bundle ID then steers which reply and
 * which buttons the item gets. The lookup tests read bundles written into a temporary home.
 * Running applications live in the shared Workspace, so a test that sets them has to clear them
 * again.
 */
#include "BannerTestbed.h"

#include "Banners/BannerApps.h"
#include "Banners/ProvisionalItems.h"
#include "Paths/Paths.h"
#include "Workspace/Workspace.h"

namespace {

// The bundle ID is inserted without XML escaping, so callers must pass text free of characters
// such as & and <.
QByteArray infoPlist(const QString& bundleID)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<plist version=\"1.0\"><dict><key>CFBundleIdentifier</key><string>%1</string></dict></plist>\n")
        .arg(bundleID)
        .toUtf8();
}

TEST(QuotedName, TriesEachPairOfQuotationMarksInOrder)
{
    // Some marks close one pair and open another: the “ that ends „Numbers“ also begins “Pages”,
    // and the ‘ that ends ‚Karten‘ also begins ‘Music’. Guillemets are accepted in both
    // directions, and the spaces inside « Keynote » are not part of the name.
    const struct {
        QString text;
        std::optional<QString> expected;
    } cases[] = {
        { QStringLiteral("Update for “Pages” is ready"), QStringLiteral("Pages") },
        { QStringLiteral("„Numbers“ wurde aktualisiert"), QStringLiteral("Numbers") },
        { QStringLiteral("« Keynote » est prêt"), QStringLiteral("Keynote") },
        { QStringLiteral("「メモ」を開く"), QStringLiteral("メモ") },
        { QStringLiteral("\"Xcode\" finished"), QStringLiteral("Xcode") },
        { QStringLiteral("‘Music’ stopped"), QStringLiteral("Music") },
        { QStringLiteral("‚Karten‘ ist bereit"), QStringLiteral("Karten") },
        { QStringLiteral("»Fotos« ist bereit"), QStringLiteral("Fotos") },
        // An empty pair is passed over for the next kind; the curly pair wins over ASCII.
        { QStringLiteral("“ ” then \"Notes\""), QStringLiteral("Notes") },
        { QStringLiteral("\"Mail\" and “Safari”"), QStringLiteral("Safari") },
        { QStringLiteral("“unclosed"), std::nullopt },
        { QStringLiteral("no quotes at all"), std::nullopt },
    };
    // EXPECT_EQ lets the remaining rows run after a mismatch, and the streamed text tells which
    // row failed.
    for (const auto& c : cases)
        EXPECT_EQ(BannerApps::quotedName(c.text), c.expected) << c.text.toStdString();
}

// Builds a small tree of app bundles for each test. Lookups receive the applications path as their
// list of folders, so the expected answers depend on what SetUp writes.
class BannerInstalledApps : public testing::Test {
protected:
    // Must stay declared before applications, whose initializer calls home.root(); members are
    // initialized in declaration order.
    TemporaryHome home;
    QString applications = home.root() + QStringLiteral("/Applications");

    void SetUp() override
    {
        // The plain case: a direct child of the folder whose file name is the app name plus
        // ".app".
        home.writeFile(QStringLiteral("Applications/Chat.app/Contents/Info.plist"), infoPlist(QStringLiteral("com.example.chat")));
        // Bundles outside the applications folder that crafted names try to reach.
        home.writeFile(QStringLiteral("Evil.app/Contents/Info.plist"), infoPlist(QStringLiteral("com.example.evil")));
        // Lies inside the applications folder but one level down, so a name has to contain a slash
        // to reach it.
        home.writeFile(QStringLiteral("Applications/Sub/Inner.app/Contents/Info.plist"), infoPlist(QStringLiteral("com.example.inner")));
        home.writeFile(QStringLiteral("Applications/.Hidden.app/Contents/Info.plist"), infoPlist(QStringLiteral("com.example.hidden")));
    }
};

// The bundles behind "../Evil", "Sub/Inner" and ".Hidden" exist on disk. Simply joining "../Evil"
// to the folder would give Applications/../Evil.app and find com.example.evil, so the nullopt
// results show that the name itself is refused, not that a file is absent. "Missing" covers the
// ordinary case of a harmless name with no bundle.
TEST_F(BannerInstalledApps, NameFromBannerTextNeverBecomesAPathOutsideTheFolder)
{
    const struct {
        QString name;
        std::optional<QString> expected;
    } cases[] = {
        { QStringLiteral("Chat"), QStringLiteral("com.example.chat") },
        { QStringLiteral("../Evil"), std::nullopt },
        { QStringLiteral(".."), std::nullopt },
        { QStringLiteral("Sub/Inner"), std::nullopt },
        { QStringLiteral(".Hidden"), std::nullopt },
        { QStringLiteral("Chat\n"), std::nullopt },
        { QStringLiteral("Missing"), std::nullopt },
    };
    for (const auto& c : cases)
        EXPECT_EQ(BannerApps::installedAppBundleID(c.name, { applications }), c.expected) << c.name.toStdString();
}

TEST_F(BannerInstalledApps, BannerIsAttributedToTheAppQuotedInItsTitleByNameOrder)
{
    // The title is the clue here: with an empty feed, the quoted “Chat” leads to Chat.app in the
    // temporary folder.
    SystemBanner banner = bannerFor(QStringLiteral("“Chat” has an update"));
    EXPECT_EQ(BannerApps::bundleID(banner, {}, { applications }), QStringLiteral("com.example.chat"));

    // The app name comes first, and a feed item of that name answers before the folders.
    banner.appName = QStringLiteral("Mailer");
    // The title still quotes the installed Chat, so getting com.example.mailer proves that appName
    // is tried before the quoted name.
    const QList<NotificationItem> feed = { makeItem({ .id = QStringLiteral("1"), .app = QStringLiteral("com.example.mailer"),
                                                      .appName = QStringLiteral("Mailer") }) };
    EXPECT_EQ(BannerApps::bundleID(banner, feed, { applications }), QStringLiteral("com.example.mailer"));

    // A running application of that name answers next.
    Workspace::shared().setRunningApplications({ { QStringLiteral("com.example.mailer2"), QStringLiteral("Mailer"), QString() } });
    // The feed is empty this time. The running application has the same name as the feed item but
    // a different ID, mailer2, which reveals the source that answered.
    EXPECT_EQ(BannerApps::bundleID(banner, {}, { applications }), QStringLiteral("com.example.mailer2"));
    // The Workspace is shared by the whole process; a leftover "Mailer" would leak into later
    // lookups.
    Workspace::shared().setRunningApplications({});

    // The refusal of path-like names also holds when the name arrives through the title, and the
    // caller then gets an empty ID.
    EXPECT_EQ(BannerApps::bundleID(bannerFor(QStringLiteral("“../Evil” says hi")), {}, { applications }), QString());
}

// A provisional item of a messaging app offers an inline reply under every bundle id that
// app's conversations are known by; other apps open theirs.
TEST(ProvisionalItem, MessagingAppsUnderEveryKnownBundleIDOfferAnInlineReply)
{
    // An unknown app and an empty bundle ID both fall back to opening the app.
    const struct {
        QString bundleID;
        ReplyCapability::Kind expected;
    } cases[] = {
        { QStringLiteral("com.apple.MobileSMS"), ReplyCapability::Kind::axReply },
        { QStringLiteral("com.apple.messages"), ReplyCapability::Kind::axReply },
        { QStringLiteral("net.whatsapp.WhatsApp"), ReplyCapability::Kind::axReply },
        { QStringLiteral("net.whatsapp.WhatsAppSMB"), ReplyCapability::Kind::axReply },
        { QStringLiteral("desktop.WhatsApp"), ReplyCapability::Kind::axReply },
        { QStringLiteral("com.tdesktop.Telegram"), ReplyCapability::Kind::axReply },
        { QStringLiteral("ru.keepcoder.Telegram"), ReplyCapability::Kind::axReply },
        { QStringLiteral("com.example.app"), ReplyCapability::Kind::openApp },
        { QString(), ReplyCapability::Kind::openApp },
    };
    // One banner serves all rows, so differences in the result come from the bundle ID alone, even
    // though the banner has a "Reply" button throughout.
    SystemBanner banner = bannerFor(QStringLiteral("Ana"), QStringLiteral("hi"));
    banner.buttonTitles = { QStringLiteral("Reply"), QStringLiteral("Mark as Read") };
    for (const auto& c : cases) {
        // The empty list leaves no earlier item to borrow from, which keeps the reply kind a
        // matter of the bundle ID.
        const NotificationItem item = ProvisionalItems::make(banner, c.bundleID, {}, Date { startDate }, QStringLiteral("U"));
        EXPECT_EQ(item.replyCapability().kind(), c.expected) << c.bundleID.toStdString();
        // Replying items carry no buttons; the others press the banner's by name.
        EXPECT_EQ(item.actions().size(), c.expected == ReplyCapability::Kind::axReply ? 0 : 2) << c.bundleID.toStdString();
        // The item ID is "banner-" followed by the last argument of make, here "U".
        EXPECT_EQ(item.id(), QStringLiteral("banner-U"));
        EXPECT_EQ(item.source(), NotificationSource::accessibility);
    }
}

TEST(ProvisionalItem, BorrowsFromThePreviousItemOfTheSameConversation)
{
    // These values could not come from the new banner: it holds just a sender and a text, so
    // finding them in the result shows they were borrowed.
    NotificationItemFields fields;
    fields.id = QStringLiteral("prev");
    fields.appBundleID = QStringLiteral("com.example.chat");
    fields.appName = QStringLiteral("Chat Deluxe");
    fields.title = QStringLiteral("Ana");
    fields.replyCapability = ReplyCapability::urlScheme(QStringLiteral("chat://reply?text={text}"));
    fields.senderHandle = QStringLiteral("ana@example.com");
    fields.chatIdentifiers = { QStringLiteral("chat-7") };
    // The fields are moved from here, so the expectations below read from previous instead.
    const NotificationItem previous(std::move(fields));

    // The new banner matches previous in bundle ID and in the title "Ana".
    const NotificationItem item = ProvisionalItems::make(bannerFor(QStringLiteral("Ana"), QStringLiteral("new")),
                                                         QStringLiteral("com.example.chat"), { previous }, Date { startDate }, QStringLiteral("U"));
    EXPECT_EQ(item.appName(), QStringLiteral("Chat Deluxe"));
    EXPECT_EQ(item.replyCapability(), previous.replyCapability());
    EXPECT_EQ(item.senderHandle(), previous.senderHandle());
    EXPECT_EQ(item.chatIdentifiers(), previous.chatIdentifiers());
    // The body is not borrowed; it is the new banner's own text.
    EXPECT_EQ(item.body(), std::optional<QString>(QStringLiteral("new")));
}

TEST(ProvisionalItem, ReusesTheActionsOfARecentNotificationWithTheSameButtons)
{
    // Prefixes the identifier with "id.", so "s" becomes "id.s". A reused action can thus be told
    // from a newly made one, whose identifier is its title.
    const auto action = [](const QString& id, const QString& title) {
        return NotificationAction(id, title, QStringLiteral("id.") + id, false, NotificationAction::Route::pressBanner());
    };
    // The first item belongs to another app and shares just one button title, so it must not
    // supply the actions; the second matches in app and in both titles.
    const QList<NotificationItem> feed = {
        makeItem({ .id = QStringLiteral("other"), .app = QStringLiteral("com.example.other"),
                   .actions = { action(QStringLiteral("x"), QStringLiteral("Snooze")) } }),
        makeItem({ .id = QStringLiteral("recent"), .app = QStringLiteral("com.example.app"),
                   .actions = { action(QStringLiteral("s"), QStringLiteral("Snooze")), action(QStringLiteral("d"), QStringLiteral("Done")) } }),
    };
    SystemBanner banner = bannerFor(QStringLiteral("Laundry"));
    banner.buttonTitles = { QStringLiteral("Snooze"), QStringLiteral("Done") };
    QList<NotificationAction> actions = ProvisionalItems::actions(banner, QStringLiteral("com.example.app"), std::nullopt, feed);
    // ASSERT stops the test before the indexing below could run past the end of a shorter list.
    ASSERT_EQ(actions.size(), 2);
    EXPECT_EQ(actions[0].identifier(), QStringLiteral("id.s"));

    // No feed item has these titles, so new actions are made: the ID carries the button's
    // position, the title doubles as identifier, and the route presses the banner's button.
    banner.buttonTitles = { QStringLiteral("Open"), QStringLiteral("Later") };
    actions = ProvisionalItems::actions(banner, QStringLiteral("com.example.app"), std::nullopt, feed);
    ASSERT_EQ(actions.size(), 2);
    EXPECT_EQ(actions[0].id(), QStringLiteral("banner-action-0"));
    EXPECT_EQ(actions[1].id(), QStringLiteral("banner-action-1"));
    EXPECT_EQ(actions[1].title(), QStringLiteral("Later"));
    EXPECT_EQ(actions[1].identifier(), QStringLiteral("Later"));
    EXPECT_EQ(actions[1].route().kind(), NotificationAction::Route::Kind::pressBanner);
}

}
