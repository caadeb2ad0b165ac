/*
 * Checks how the conversation beside the panel is chosen, placed, kept and closed. The first tests
 * call the ChatHostRules functions on plain values. The later ones put a ChatHost over a running
 * feed, a PanelNavigation and a scripted action service that records its calls. There a selection
 * or pending reply enters through the navigation and shows up in the host's presenter, while the
 * host's callbacks are judged by the selection, drafts, feed count and recorded calls they leave.
 * Each scene must have loaded its rows before the host is used.
 */
#include "PanelFeedFixture.h"
#include "PanelUI/Panel/ChatHost.h"
#include "PanelUI/Panel/ChatHostRules.h"
#include "PanelUI/Panel/PanelRemoval.h"
#include "PanelUI/QmlSupport/ItemMetaType.h"

#include <QSignalSpy>

using ItemCatalogue::ids;
using ItemCatalogue::item;

namespace {

// Reduces an item to its id, so that one comparison covers both whether there is an item and which
// one it is.
std::optional<QString> idOf(const std::optional<NotificationItem>& item)
{
    // The explicit optional gives both branches a common type; a bare QString and nullopt have
    // none.
    return item ? std::optional(item->id()) : std::nullopt;
}

TEST(ChatHostRules, PresentedItemIsFoundInVisibleThenAllItemsThenThePendingReply)
{
    // Both copies have the id A, so only the title can tell which list the result came from.
    const auto visibleA = ItemCatalogue::with(item("A"), [](auto& f) { f.title = "visible copy"; });
    const auto allA = ItemCatalogue::with(item("A"), [](auto& f) { f.title = "feed copy"; });
    const QList<NotificationItem> visible { visibleA };
    const QList<NotificationItem> all { item("B"), allA };
    struct Case {
        const char* name;
        std::optional<QString> presented;
        std::optional<NotificationItem> pending;
        std::optional<QString> expected;
    };
    // A pending reply counts only when its id is the presented one: P with pending P is found, P
    // with pending Q is not. A pending item alone presents nothing, as the first row shows. B
    // stands only in `all`, so finding it takes the second lookup.
    const Case cases[] = {
        { "nothing presented", std::nullopt, item("A"), std::nullopt },
        { "visible", "A", std::nullopt, "A" },
        { "hidden by the app filter", "B", std::nullopt, "B" },
        { "only the pending reply", "P", item("P"), "P" },
        { "pending reply of another id", "P", item("Q"), std::nullopt },
        { "gone everywhere", "Z", std::nullopt, std::nullopt },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(idOf(ChatHostRules::presentedItem(c.presented, visible, all, c.pending)), c.expected);
    }
    EXPECT_EQ(ChatHostRules::presentedItem("A", visible, all, std::nullopt)->title(), "visible copy");
}

TEST(ChatHostRules, CaretPointsAtTheAnchorOrTheMiddle)
{
    struct Case {
        const char* name;
        std::optional<QRectF> anchor;
        double expected;
    };
    // The anchor's middle is 300 + 80 / 2 = 340, and taking off the chat's top of 100 puts the
    // caret at 240 within the chat. The fallback 230 is half of the 460 the chat frame is high. An
    // anchor of zero width counts as none, although its height would still give a middle.
    const Case cases[] = {
        { "anchor", QRectF(430, 300, 400, 80), 340 - 100 },
        { "no anchor", std::nullopt, 230 },
        { "empty anchor", QRectF(430, 300, 0, 80), 230 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(ChatHostRules::caretCenterY(c.anchor, QPointF(12, 100)), c.expected);
    }
}

TEST(ChatHostRules, AVanishedSelectionIsDroppedUnlessItIsThePendingReply)
{
    const QList<NotificationItem> visible { item("A"), item("B") };
    struct Case {
        const char* name;
        std::optional<QString> selected;
        std::optional<NotificationItem> pending;
        bool drops;
    };
    // A selection drops only when its id is neither visible nor that of the pending reply. A
    // pending reply with another id, D against C, does not save it.
    const Case cases[] = {
        { "nothing selected", std::nullopt, std::nullopt, false },
        { "still visible", "A", std::nullopt, false },
        { "gone", "C", std::nullopt, true },
        { "gone but pending", "C", item("C"), false },
        { "gone, another pending", "C", item("D"), true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ChatHostRules::dropsSelection(c.selected, visible, c.pending), c.drops);
    }
    // An item is loading while it is itself the pending reply; without a pending reply it is not.
    EXPECT_TRUE(ChatHostRules::isLoading(item("C"), item("C")));
    EXPECT_FALSE(ChatHostRules::isLoading(item("C"), std::nullopt));
}

// A host over a feed of a1, a2 (app A) and b1 (app B), all in the Notification Center.
struct HostScene : PanelScene {
    HostScene() : PanelScene({ item("a1", "com.a"), item("a2", "com.a"), item("b1", "com.b") }, { "a1", "a2", "b1" }) { }
    // Being a member of the derived struct, this is built after the base has made the feed it
    // dereferences, and destroyed before the feed, navigation and service.
    PanelRemoval removal { *feed, navigation, service };
};

TEST(ChatHost, SelectionDrivesThePresenterFromTheFirstShowing)
{
    HostScene scene;
    ASSERT_TRUE(scene.loaded);
    // Selected before the host exists, so the host has to read the current selection when it is
    // built and not just follow later changes.
    scene.navigation.select("a1", QRectF(430, 300, 400, 80));
    ChatHost host(*scene.feed, scene.navigation, scene.removal);
    EXPECT_EQ(host.presenter()->presentedItemID(), QStringLiteral("a1")) << "a selection made before showing";
    EXPECT_EQ(idOf(host.presentedItem()), QStringLiteral("a1"));

    scene.navigation.select("b1", QRectF(430, 100, 400, 80));
    EXPECT_EQ(host.presenter()->presentedItemID(), QStringLiteral("b1"));
    host.setPanelSize(QSizeF(850, 800));
    const QRectF frame = host.chatFrame();
    EXPECT_EQ(frame.size(), QSizeF(414, 460));
    // The frame's place comes from the navigation, asked with the same panel size and the frame's
    // own 414 by 460.
    EXPECT_EQ(frame.topLeft(), scene.navigation.chatOrigin(QSizeF(850, 800), 414, 460));
    // The anchor of b1 has its middle at 100 + 80 / 2 = 140 in the panel; the caret is measured
    // from the top of the frame.
    EXPECT_DOUBLE_EQ(host.caretCenterY(), 140 - frame.top());

    host.close();
    EXPECT_FALSE(scene.navigation.selectedItemID().has_value());
    EXPECT_TRUE(host.presenter()->isAbsorbing());
}

TEST(ChatHost, FilteringAwayTheSelectedCardDropsItButNotAPendingReply)
{
    HostScene scene;
    ASSERT_TRUE(scene.loaded);
    ChatHost host(*scene.feed, scene.navigation, scene.removal);
    scene.navigation.select("b1", QRectF(430, 300, 400, 80));
    // Nothing calls the host between this change and the check, so the selection has to be dropped
    // in reaction to the feed's filter.
    scene.feed->setSelectedAppBundleID(QStringLiteral("com.a"));
    EXPECT_FALSE(scene.navigation.selectedItemID().has_value());

    scene.feed->setSelectedAppBundleID(std::nullopt);
    // This also selects the item: no select() call follows, yet "new" is the selection below. The
    // feed has no such row, so the pending reply is all that keeps it presented.
    scene.navigation.beginPendingReply(item("new"));
    scene.feed->setSelectedAppBundleID(QStringLiteral("com.b"));
    EXPECT_EQ(scene.navigation.selectedItemID(), QStringLiteral("new"));
    EXPECT_TRUE(host.isLoading());
    EXPECT_EQ(idOf(host.presentedItem()), QStringLiteral("new"));
}

// The steps share one scene and build on each other. The feed goes from three items to none: b1
// and a1 leave through actionCompleted, a2 through dismissNotification.
TEST(ChatHost, CallbacksOfTheConversationPanel)
{
    HostScene scene;
    ASSERT_TRUE(scene.loaded);
    ChatHost host(*scene.feed, scene.navigation, scene.removal);
    scene.navigation.select("a1", QRectF(430, 300, 400, 80));
    host.setDraft("typed");
    EXPECT_EQ(scene.navigation.draft("a1"), "typed");

    host.actionCompleted(scene.items({ "b1" }).first());
    EXPECT_EQ(scene.navigation.selectedItemID(), QStringLiteral("a1")) << "another item's action keeps the panel";
    EXPECT_EQ(scene.feed->count(), 2);

    host.dismissNotification("b1"); // a late call for an item no longer shown
    EXPECT_EQ(scene.feed->count(), 2);
    // Still empty after the completed action on b1 too: that removed the row from the feed without
    // asking the service for anything.
    EXPECT_TRUE(scene.service.calls().isEmpty());

    // Takes the draft and the selection away but leaves a1 in the feed, where it is selected again
    // further down.
    host.replySent();
    EXPECT_TRUE(scene.navigation.draft("a1").isEmpty());
    EXPECT_FALSE(scene.navigation.selectedItemID().has_value());

    scene.navigation.select("a2", QRectF(430, 300, 400, 80));
    host.dismissNotification("a2");
    // The whole record holds this one call, so replySent asked nothing of the service either.
    EXPECT_EQ(scene.service.calls(), QStringList { "dismiss a2" });
    EXPECT_FALSE(scene.navigation.selectedItemID().has_value());

    scene.navigation.select("a1", QRectF(430, 300, 400, 80));
    // Here the item comes wrapped in a QVariant, while the call for b1 passed it directly; the
    // callback takes both.
    host.actionCompleted(QVariant::fromValue(scene.items({ "a1" }).first()));
    EXPECT_FALSE(scene.navigation.selectedItemID().has_value());
    EXPECT_EQ(scene.feed->count(), 0);
}

// "Clear conversation" takes every listed notification of the presented item's thread, the
// presented one first, and no other thread's or app's.
TEST(ChatHost, ClearingAConversationDismissesEveryNotificationOfItsThread)
{
    const auto message = [](const QString& id, const QString& handle) {
        return ItemCatalogue::with(item(id, QStringLiteral("com.apple.MobileSMS"), QStringLiteral("Messages")),
                                   [&](NotificationItemFields& fields) { fields.senderHandle = handle; });
    };
    struct Case {
        const char* name;
        QStringList ofMia; // the thread, newest first
        QString presented;
        QString expectedCall;
    };
    // The presented item leads and the others follow in list order: with mia2 presented out of
    // mia1, mia2 the call reads mia2,mia1.
    const Case cases[] = {
        { "a thread of two", { "mia1", "mia2" }, "mia2", "dismiss mia2,mia1" },
        { "a thread of three", { "mia1", "mia2", "mia3" }, "mia1", "dismiss mia1,mia2,mia3" },
        { "a thread of one", { "mia1" }, "mia1", "dismiss mia1" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QList<NotificationItem> rows;
        for (const QString& id : c.ofMia)
            rows.append(message(id, QStringLiteral("+15550001")));
        rows.append(message(QStringLiteral("ben1"), QStringLiteral("+15550002")));
        // Another app whose sender has the same handle is another thread.
        rows.append(ItemCatalogue::with(item(QStringLiteral("wa1"), QStringLiteral("net.whatsapp.WhatsApp")),
                                        [](NotificationItemFields& fields) { fields.senderHandle = QStringLiteral("+15550001"); }));
        QStringList live = ids(rows);
        PanelScene scene(rows, live);
        ASSERT_TRUE(scene.loaded);
        PanelRemoval removal(*scene.feed, scene.navigation, scene.service);
        ChatHost host(*scene.feed, scene.navigation, removal);
        scene.navigation.select(c.presented, QRectF(430, 300, 400, 80));

        host.clearConversation(QStringLiteral("ben1")); // a late call for an item no longer shown
        EXPECT_TRUE(scene.service.calls().isEmpty());

        host.clearConversation(c.presented);
        // One call carries all the ids, joined by commas, rather than one call for each
        // notification.
        EXPECT_EQ(scene.service.calls(), QStringList { c.expectedCall });
        EXPECT_EQ(ids(scene.feed->items()), (QStringList { "ben1", "wa1" }));
        EXPECT_FALSE(scene.navigation.selectedItemID().has_value());
    }
}

// A reply that ends after the user moved to another card still settles its own draft: one
// that went empties it, a failed one keeps the text; the shown card's draft is untouched.
TEST(ChatHost, AReplyEndingLaterSettlesItsOwnDraft)
{
    HostScene scene;
    ASSERT_TRUE(scene.loaded);
    ChatHost host(*scene.feed, scene.navigation, scene.removal);
    // Both outcomes run in one scene, so the drafts are set anew each round, and a1 must accept a
    // second send after its first has ended.
    for (const ActionOutcome outcome : { ActionOutcome::succeeded, ActionOutcome::failed }) {
        SCOPED_TRACE(actionOutcomeName(outcome).toStdString());
        scene.navigation.setDraft("on my way", "a1");
        scene.navigation.setDraft("later", "a2");
        QPromise<NotificationActionService::ReplyResult> reply;
        reply.start();
        ASSERT_TRUE(host.replySends()->start("a1", "on my way", reply.future()));
        // Moving to a2 before the result arrives is the point of the test: the reply must find its
        // draft by its own id, not by the selection.
        scene.navigation.select("a2", QRectF(430, 300, 400, 80));
        // The result has to be added before finish(), since a finished promise takes no more
        // results.
        reply.addResult(NotificationActionService::ReplyResult { outcome, true });
        reply.finish();
        // Runs the event loop while waiting, so that the future's continuation can be delivered.
        QTRY_VERIFY(!host.replySends()->isSending("a1"));
        EXPECT_EQ(host.replySends()->outcome("a1"), outcome);
        EXPECT_EQ(scene.navigation.draft("a1"), outcome == ActionOutcome::succeeded ? "" : "on my way");
        EXPECT_EQ(scene.navigation.draft("a2"), "later");
    }
}

}
