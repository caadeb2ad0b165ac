#include "PanelUI/Conversation/ConversationViewModel.h"
#include "PanelUI/Preferences/PanelPreferences.h"
#include "TestSupport/TemporaryHome.h"
#include "TestSupport/Waiting.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPromise>
#include <QSignalSpy>
#include <QThread>

#include <memory>

#include <gtest/gtest.h>

namespace {

NotificationItem chatItem(const QString& id, const QString& title = QStringLiteral("Anna Berg"),
                          std::optional<QString> body = QStringLiteral("Lunch?"))
{
    NotificationItemFields fields;
    fields.id = id;
    fields.appBundleID = QStringLiteral("com.apple.MobileSMS");
    fields.appName = QStringLiteral("Messages");
    fields.title = title;
    fields.body = std::move(body);
    fields.senderHandle = QStringLiteral("+15551234567");
    fields.replyCapability = ReplyCapability::axReply();
    return NotificationItem(std::move(fields));
}

NotificationItem plainItem(const QString& id, const QString& title)
{
    NotificationItemFields fields;
    fields.id = id;
    fields.appBundleID = QStringLiteral("com.example.mail");
    fields.appName = QStringLiteral("Mail");
    fields.title = title;
    return NotificationItem(std::move(fields));
}

ConversationMessage message(const QString& id, bool fromMe, const QString& text)
{
    return ConversationMessage(id, text, fromMe, Date(), false, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
}

// The panel's model over a scripted thread: `thread` is what the source returns now.
struct Conversation {
    TemporaryHome home;
    PanelPreferences preferences { home.defaults() };
    QList<ConversationMessage> thread;
    QStringList pending;
    int fetches = 0;
    ConversationViewModel model {
        [this](const NotificationItem&, int limit) {
            ++fetches;
            EXPECT_EQ(limit, 20);
            return thread;
        },
        [this](const NotificationItem&, const QString& text) {
            pending.append(text);
            thread.append(message(QStringLiteral("p%1").arg(pending.size()), true, text));
        }
    };

    explicit Conversation(bool bubbles = true)
    {
        preferences.setIMessageThreadBubbles(bubbles);
        model.setPreferences(&preferences);
    }
};

// The panel's model over reads the test finishes by hand, as a worker would, later.
struct SlowConversation {
    TemporaryHome home;
    PanelPreferences preferences { home.defaults() };
    QStringList readIDs; // the item of each read, in order
    std::vector<std::shared_ptr<QPromise<QList<ConversationMessage>>>> reads;
    QList<QThread*> assemblers;
    ConversationViewModel model {
        [this](const NotificationItem& item, int) {
            readIDs.append(item.id());
            reads.push_back(std::make_shared<QPromise<QList<ConversationMessage>>>());
            reads.back()->start();
            return reads.back()->future();
        },
        [this](const NotificationItem&, const QList<ConversationMessage>& read, int) {
            assemblers.append(QThread::currentThread());
            return read;
        },
        [](const NotificationItem&, const QString&) { }
    };

    // Finishes read `index` with one message of that text, the way a worker's result arrives.
    void land(size_t index, const QString& text)
    {
        reads.at(index)->addResult(QList<ConversationMessage> { message(text, false, text) });
        reads.at(index)->finish();
    }
};

}

// Only a changed thread moves the scroll token; the first scroll of an item jumps, later
// ones glide, and another item starts over.
TEST(ConversationView, ScrollTokenFollowsRealChanges)
{
    Conversation c;
    c.thread = { message("1", false, "hi") };
    c.model.setItem(chatItem("a"));
    ASSERT_TRUE(c.model.showsThread());
    EXPECT_EQ(c.model.threadScrollToken(), 1);
    c.model.reloadThreadMessages();
    EXPECT_EQ(c.model.threadScrollToken(), 1) << "the same messages do not scroll";
    EXPECT_FALSE(c.model.takeScrollAnimated());
    c.thread.append(message("2", false, "there"));
    c.model.reloadThreadMessages();
    EXPECT_EQ(c.model.threadScrollToken(), 2);
    EXPECT_TRUE(c.model.takeScrollAnimated());

    c.model.setItem(chatItem("b"));
    EXPECT_FALSE(c.model.takeScrollAnimated()) << "a new item jumps first";
}

// Turning thread bubbles off empties the thread and shows the notification's own content.
TEST(ConversationView, PreferenceSwitchesBetweenThreadAndContent)
{
    Conversation c;
    c.thread = { message("1", false, "hi") };
    c.model.setItem(chatItem("a"));
    EXPECT_EQ(c.model.bubbles().size(), 1);
    EXPECT_EQ(c.model.clearToolTip(), QStringLiteral("Clear conversation"));
    c.preferences.setIMessageThreadBubbles(false);
    EXPECT_FALSE(c.model.showsThread());
    EXPECT_TRUE(c.model.threadMessages().isEmpty());
    EXPECT_TRUE(c.model.bubbles().isEmpty());
    EXPECT_EQ(c.model.clearToolTip(), QStringLiteral("Clear notification"));
    EXPECT_EQ(c.model.body().value(QStringLiteral("text")).toString(), QStringLiteral("Lunch?"));
}

// An empty thread shows "No recent messages" with the notification's body as one incoming
// bubble, which then carries the reactions; reacting twice with one name keeps one.
TEST(ConversationView, EmptyThreadShowsTheNotificationAndItsReactions)
{
    Conversation c;
    c.model.setItem(chatItem("a"));
    EXPECT_TRUE(c.model.showsNoRecentMessages());
    QVariantList bubbles = c.model.bubbles();
    ASSERT_EQ(bubbles.size(), 1);
    QVariantMap own = bubbles.first().toMap();
    EXPECT_EQ(own.value("id").toString(), QStringLiteral("notif-a"));
    EXPECT_TRUE(own.value("showsAvatar").toBool());
    c.model.addReaction(QStringLiteral("👍"), QStringLiteral("+1"));
    c.model.addReaction(QStringLiteral("👍"), QStringLiteral("+1"));
    own = c.model.bubbles().first().toMap();
    EXPECT_EQ(own.value("reactions").toStringList(), QStringList { QStringLiteral("👍") });
    EXPECT_EQ(c.model.sentReactionNames(), QSet<QString> { QStringLiteral("+1") });

    c.model.setItem(chatItem("b", QStringLiteral("Anna Berg"), std::nullopt));
    EXPECT_TRUE(c.model.bubbleReactions().isEmpty()) << "another card clears the reactions";
    EXPECT_TRUE(c.model.bubbles().isEmpty()) << "no body: only the empty-state text";
}

// With a thread, a reply shows at once as a pending bubble; a reply of spaces adds none but
// still reloads. The panel stays open either way.
TEST(ConversationView, ReplyInAThreadAddsAPendingBubble)
{
    Conversation c;
    c.model.setItem(chatItem("a"));
    QSignalSpy moveOn(&c.model, &ConversationViewModel::replySentRequested);
    const int before = c.fetches;
    c.model.handleReplySent(QStringLiteral("   "), true);
    EXPECT_TRUE(c.pending.isEmpty());
    EXPECT_EQ(c.fetches, before + 1);
    c.model.handleReplySent(QStringLiteral("  See you \n"), true);
    EXPECT_EQ(c.pending, QStringList { QStringLiteral("See you") });
    ASSERT_EQ(c.model.threadMessages().size(), 1);
    EXPECT_EQ(moveOn.size(), 0);
    EXPECT_FALSE(c.model.showsSentConfirmation());
}

// Without a thread: a reply that consumed the notification lets the host move on at once;
// one that left it behind shows "Sent", then asks to move on and to dismiss, in that order.
TEST(ConversationView, ReplyWithoutThreadConfirmsThenDismisses)
{
    Conversation c(false);
    c.model.setItem(chatItem("a"));
    QStringList events;
    QObject::connect(&c.model, &ConversationViewModel::replySentRequested, [&](const QString& id) { events << "sent:" + id; });
    QObject::connect(&c.model, &ConversationViewModel::dismissRequested, [&](const QString& id) { events << "dismiss:" + id; });

    c.model.handleReplySent(QStringLiteral("ok"), false);
    EXPECT_EQ(events, QStringList { QStringLiteral("sent:a") });
    EXPECT_FALSE(c.model.showsSentConfirmation());

    events.clear();
    QSignalSpy confirmation(&c.model, &ConversationViewModel::showsSentConfirmationChanged);
    c.model.handleReplySent(QStringLiteral("ok"), true);
    EXPECT_TRUE(c.model.showsSentConfirmation());
    EXPECT_TRUE(events.isEmpty());
    ASSERT_TRUE(confirmation.wait(Waiting::generousMilliseconds));
    EXPECT_FALSE(c.model.showsSentConfirmation());
    EXPECT_EQ(events, (QStringList { QStringLiteral("sent:a"), QStringLiteral("dismiss:a") }));
}

// The confirmation's closing steps belong to the card that was answered: when another card
// was selected meanwhile, neither its selection nor the card itself is touched.
TEST(ConversationView, LateConfirmationNeverActsOnAnotherCard)
{
    Conversation c(false);
    c.model.setItem(chatItem("a"));
    QStringList events;
    QObject::connect(&c.model, &ConversationViewModel::replySentRequested, [&](const QString& id) { events << "sent:" + id; });
    QObject::connect(&c.model, &ConversationViewModel::dismissRequested, [&](const QString& id) { events << "dismiss:" + id; });
    QSignalSpy confirmation(&c.model, &ConversationViewModel::showsSentConfirmationChanged);
    c.model.handleReplySent(QStringLiteral("ok"), true);
    c.model.setItem(chatItem("b"));
    EXPECT_TRUE(c.model.showsSentConfirmation()) << "the confirmation outlives the item change";
    ASSERT_TRUE(confirmation.wait(Waiting::generousMilliseconds));
    EXPECT_FALSE(c.model.showsSentConfirmation());
    EXPECT_TRUE(events.isEmpty()) << events.join(',').toStdString();
}

// The header: a blank title shows the app's name, with "Notification" below it when no
// thread is shown; composer and actions follow the item.
TEST(ConversationView, HeaderAndRegions)
{
    Conversation c(false);
    c.model.setItem(plainItem("p", QStringLiteral("  ")));
    EXPECT_EQ(c.model.title(), QStringLiteral("Mail"));
    EXPECT_EQ(c.model.secondaryTitle(), QStringLiteral("Notification"));
    EXPECT_FALSE(c.model.showsComposer());
    EXPECT_EQ(c.model.body().value(QStringLiteral("fallback")).toString(), QStringLiteral("Mail"));

    c.model.setItem(chatItem("a", QStringLiteral(" ")));
    EXPECT_EQ(c.model.secondaryTitle(), QStringLiteral("Notification"));
    c.preferences.setIMessageThreadBubbles(true);
    EXPECT_EQ(c.model.title(), QStringLiteral("Messages"));
    EXPECT_EQ(c.model.secondaryTitle(), QStringLiteral("Messages")) << "with a thread: the app's name twice";
    EXPECT_TRUE(c.model.showsComposer());
    EXPECT_FALSE(c.model.showsActions());
}

// Media overlays close when another card is selected; a fresh video replaces the last.
TEST(ConversationView, OverlaysBelongToTheItem)
{
    Conversation c;
    c.model.setItem(chatItem("a"));
    const QUrl clip = QUrl::fromLocalFile(QStringLiteral("/tmp/clip.mp4"));
    c.model.playVideo({ { QStringLiteral("url"), clip }, { QStringLiteral("aspectRatio"), 1.5 } });
    EXPECT_TRUE(c.model.isShowingMedia());
    EXPECT_EQ(c.model.playingVideo().value(QStringLiteral("url")).toUrl(), clip);
    c.model.closeVideo();
    EXPECT_FALSE(c.model.isShowingMedia());
    c.model.viewImage(QUrl::fromLocalFile(QStringLiteral("/tmp/a.png")));
    c.model.playVideo({ { QStringLiteral("url"), clip } });
    c.model.setItem(chatItem("b"));
    EXPECT_FALSE(c.model.isShowingMedia());
    EXPECT_TRUE(c.model.viewingImage().isEmpty());
}

TEST(ConversationView, CopyKeepsTheTextAsStored)
{
    Conversation c;
    c.model.copyText(QStringLiteral("  spaced out \n"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("  spaced out \n"));
}

// The thread is read once per change of the item or of the preference, however the view
// sets itself up; nothing of it shows until the read lands; a read for an item the panel
// no longer shows is dropped when it lands, and the shown item's read is the one that counts.
TEST(ConversationView, ThreadIsReadOncePerChangeAndALateReadOfAReplacedItemIsDropped)
{
    SlowConversation c;
    c.preferences.setIMessageThreadBubbles(true);
    // The host's bindings: item, preferences, loading on and off, then a newer copy of the item.
    c.model.setItem(chatItem("a"));
    c.model.setPreferences(&c.preferences);
    c.model.setLoading(true);
    c.model.setLoading(false);
    c.model.setItem(chatItem("a"));
    EXPECT_EQ(c.readIDs, QStringList { "a" });
    EXPECT_TRUE(c.model.isReadingThread());
    EXPECT_FALSE(c.model.showsNoRecentMessages()) << "no empty state before the read lands";
    EXPECT_TRUE(c.model.bubbles().isEmpty());

    c.model.setItem(chatItem("b", QStringLiteral("Ben")));
    EXPECT_EQ(c.readIDs, (QStringList { "a", "b" }));
    c.land(0, QStringLiteral("from a"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(c.model.threadMessages().isEmpty()) << "a's late read is dropped";
    EXPECT_TRUE(c.model.isReadingThread());
    c.land(1, QStringLiteral("from b"));
    EXPECT_TRUE(Waiting::until([&] { return !c.model.isReadingThread(); }));
    ASSERT_EQ(c.model.threadMessages().size(), 1);
    EXPECT_EQ(c.model.threadMessages().first().text(), QStringLiteral("from b"));
    EXPECT_EQ(c.assemblers, QList<QThread*> { QThread::currentThread() }) << "merged once, on the GUI thread";

    // The preference: off empties at once without a read, on reads again; a read that was
    // under way when it went off is dropped too.
    c.model.reloadThreadMessages();
    c.preferences.setIMessageThreadBubbles(false);
    EXPECT_TRUE(c.model.threadMessages().isEmpty());
    EXPECT_EQ(c.readIDs.size(), 3);
    c.preferences.setIMessageThreadBubbles(true);
    EXPECT_EQ(c.readIDs, (QStringList { "a", "b", "b", "b" }));
    c.land(2, QStringLiteral("stale"));
    c.land(3, QStringLiteral("fresh"));
    EXPECT_TRUE(Waiting::until([&] { return !c.model.isReadingThread(); }));
    ASSERT_EQ(c.model.threadMessages().size(), 1);
    EXPECT_EQ(c.model.threadMessages().first().text(), QStringLiteral("fresh"));
}
