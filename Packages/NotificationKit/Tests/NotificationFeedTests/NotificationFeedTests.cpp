/*
 * Drives a NotificationFeed over scripted readers, so that a test decides what each fetch returns
 * and when its answer arrives. A typical test sets the reader's rows and live ids, starts the
 * feed, queues a batch, polls and compares the listed ids in order. The live ids have to be kept
 * in step with the rows, because a poll removes a listed row that they lack unless something else
 * keeps it. Stores and defaults lie in one temporary home, which lets a test inspect what was
 * persisted or build a second feed as a restart. Tests that hold answers back look at the feed in
 * the middle of a load or a poll.
 */
#include "FeedTestSupport.h"

#include "NotificationFeed/ConversationThreadService.h"
#include "NotificationFeed/NotificationFeed.h"
#include "NotificationFeed/Stores/ConversationLogStore.h"
#include "NotificationFeed/Stores/DismissedNotificationStore.h"
#include "NotificationFeed/Stores/RecentConversationStore.h"
#include "NotificationModels/ConversationThread.h"
#include "NotificationModels/NotificationSampleDataMode.h"
#include "NotificationStore/Parsing/NotificationRecordParser.h"
#include "Notifications/DefaultNotificationCenter.h"
#include "TestSupport/Waiting.h"

#include <QFileInfo>
#include <QSignalSpy>

using namespace std::chrono_literals;

namespace {

// Holds everything a feed borrows. The feed gets plain pointers to the log, the thread service and
// the defaults, so a feed made here must be destroyed before the fixture; as a local of the test
// body it is. Feeds made in one test share these objects, which is how a second feed sees what the
// first one left.
class FeedTest : public ::testing::Test {
protected:
    // A feed over the fake reader (or `over`) whose timer never fires by itself unless asked.
    std::unique_ptr<NotificationFeed> makeFeed(std::chrono::milliseconds interval = 1h, std::shared_ptr<NotificationFeedReader> over = nullptr)
    {
        NotificationFeedEnvironment environment;
        environment.recentConversations = recent;
        environment.conversationLog = &log;
        environment.threadService = &threads;
        environment.defaults = &home.defaults();
        // Reads the member at each call rather than copying it, so a test can grant access while
        // the feed is running.
        environment.fullDiskAccessProbe = [this] { return access; };
        return std::make_unique<NotificationFeed>(over ? over : reader, interval, std::move(environment));
    }

    // An ASSERT leaves just the function it stands in: if the refresh times out, the test is
    // marked as failed, but its body goes on after this call.
    void poll(NotificationFeed& feed)
    {
        ASSERT_TRUE(waitFor(feed.refreshNow()));
    }

    // Started with `latest` as the database's content, all of it live.
    std::unique_ptr<NotificationFeed> startedFeed(const QList<NotificationItem>& latest)
    {
        // Replaces the reader's rows and live ids but leaves queued batches alone, so a test
        // queues its batches after this call or knows that they carry over.
        reader->latest = latest;
        reader->live = QSet<QString>();
        for (const NotificationItem& item : latest)
            reader->live->insert(item.id());
        auto feed = makeFeed();
        feed->start();
        return feed;
    }

    static QString logPath() { return Paths::join(Paths::applicationSupport(), QStringLiteral("ConversationLog.json")); }
    static QString recentPath() { return Paths::join(Paths::applicationSupport(), QStringLiteral("RecentConversations.json")); }

    // Members are built in the order of their declaration: the home comes before the stores whose
    // paths are worked out below, and the log before the thread service that refers to it.
    // Destruction runs the other way, so the home goes after the stores.
    TemporaryHome home;
    std::shared_ptr<FakeFeedReader> reader = std::make_shared<FakeFeedReader>();
    // A shared pointer, unlike the log, so that a test can put a store freshly read from the same
    // path in its place before it makes another feed.
    std::shared_ptr<RecentConversationStore> recent = std::make_shared<RecentConversationStore>(recentPath());
    ConversationLogStore log { logPath() };
    ConversationThreadService threads { log };
    bool access = true;
    const QString anna = QStringLiteral("+15551234567");
};

}

TEST_F(FeedTest, StartLoadsTheNewestRowsWithRememberedConversationsAndWaitingAlerts)
{
    // Three things exist before the feed starts: a dismissed id, a remembered conversation that is
    // not among the reader's rows, and an alert. The full load has to combine them with the rows
    // it reads.
    DismissedNotificationStore(home.defaults()).insert({ QStringLiteral("d") });
    recent->record({ messagesItem(QStringLiteral("old-chat"), 5, anna) });
    reader->latest = { plainItem(QStringLiteral("b"), 30), plainItem(QStringLiteral("d"), 20), plainItem(QStringLiteral("a"), 10) };

    auto feed = makeFeed();
    feed->showWaitingAlert(plainItem(QStringLiteral("w"), 25));
    feed->start();
    feed->start();
    EXPECT_EQ(reader->latestCalls, 1) << "a second start does nothing";
    // Sorted by time: b 30, w 25, a 10, old-chat 5, with the dismissed d (20) left out. Nothing
    // waits between start() and this line, so a load whose answer is ready has to be merged before
    // start() returns.
    EXPECT_EQ(ids(feed->items()), (QStringList { "b", "w", "a", "old-chat" }));
    EXPECT_TRUE(feed->isInNotificationCenter(plainItem(QStringLiteral("a"), 0)));
    // Listed from the store of conversations, not from a row that was read, so there is nothing in
    // the Notification Center to close for it.
    EXPECT_FALSE(feed->isInNotificationCenter(plainItem(QStringLiteral("old-chat"), 0)));
}

// What the quit and an end through exit() rely on: the stores' writes otherwise wait seconds.
TEST_F(FeedTest, FlushingTheStoresWritesTheConversationsSeenSoFarAtOnce)
{
    auto feed = startedFeed({ messagesItem(QStringLiteral("chat-1"), 20, anna) });
    feed->flushStores();
    // Looks for the id in the raw bytes, so the check does not depend on how either store lays out
    // its file.
    for (const QString& path : { recentPath(), logPath() }) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        EXPECT_TRUE(file.readAll().contains("chat-1")) << path.toStdString();
    }
}

TEST_F(FeedTest, APollAppendsNewRowsOnceAndKeepsTheCopiesAlreadyListed)
{
    auto feed = startedFeed({ makeItem({ .id = QStringLiteral("x"), .time = 10, .title = QStringLiteral("first copy") }) });
    // All three rows are dated 10, and the batch puts y ahead of the repeated x. The list still
    // starts with x because it was there before, and x keeps its first title: a poll does not
    // overwrite a listed row with another copy.
    reader->newBatches = { { plainItem(QStringLiteral("y"), 10), makeItem({ .id = QStringLiteral("x"), .time = 10, .title = QStringLiteral("second copy") }),
                             plainItem(QStringLiteral("z"), 10) } };
    reader->live = QSet<QString> { "x", "y", "z" };
    poll(*feed);
    EXPECT_EQ(ids(feed->items()), (QStringList { "x", "y", "z" })) << "equal times: listed first, then the reader's order";
    EXPECT_EQ(feed->items().first().title(), QStringLiteral("first copy"));
}

TEST_F(FeedTest, WithoutLiveIdsNothingIsRemovedAndNoDismissalForgotten)
{
    // Neither among the rows nor among the live ids, so a poll that did learn the live ids would
    // forget this dismissal.
    DismissedNotificationStore(home.defaults()).insert({ QStringLiteral("gone") });
    auto feed = startedFeed({ plainItem(QStringLiteral("a"), 10) });
    reader->newBatches = { { plainItem(QStringLiteral("c"), 20) } };
    // No value means that the live ids could not be learnt. That differs from an empty set, which
    // is an answer and says that none of the rows is left.
    reader->live = std::nullopt;
    poll(*feed);
    EXPECT_EQ(ids(feed->items()), (QStringList { "c", "a" }));
    // Known from being read as a new row, without a live answer to confirm it.
    EXPECT_TRUE(feed->isInNotificationCenter(plainItem(QStringLiteral("c"), 0)));
    EXPECT_TRUE(DismissedNotificationStore(home.defaults()).contains(QStringLiteral("gone")));
}

// An app's unlisted rows, hidden by its clear while a poll is on its way, are still in the
// Notification Center for the request to close them: that poll did not ask about them.
TEST_F(FeedTest, RowsHiddenWhileAPollIsOnItsWayStayInTheNotificationCenter)
{
    auto feed = startedFeed({ plainItem(QStringLiteral("a"), 10) });
    ASSERT_TRUE(Waiting::until([&] { return feed->count() == 1; }));
    const NotificationItem unlisted = plainItem(QStringLiteral("older"), 5);
    reader->appRows = { unlisted };
    // Set before both calls below, so that neither gets its answer until the two are under way
    // together.
    reader->holdAnswers = true;
    const QFuture<QList<NotificationItem>> hidden = feed->hideUnlistedRowsOfApp(unlisted.appBundleID());
    const QFuture<void> polled = feed->refreshNow(); // asks about "a" alone
    // Answers go out in the order of the calls: first the app's rows, which hide "older", then the
    // poll's live ids, which hold "a" alone. The feed must not take the missing "older" for a
    // deleted row, since its id was not part of the question.
    reader->releaseHeld();
    ASSERT_TRUE(Waiting::until([&] { return hidden.isFinished() && polled.isFinished(); }));
    ASSERT_EQ(ids(hidden.result()), QStringList { "older" });
    EXPECT_TRUE(feed->isInNotificationCenter(unlisted));
    EXPECT_TRUE(feed->isInNotificationCenter(plainItem(QStringLiteral("a"), 10)));
}

// Clearing an app hides its listed rows, which leaves room that a refill fills with older
// rows, and then asks for the app's rows beyond the list. A reader that answers the refill at
// once must not list the app's older rows in between: left alone as listed, they would never
// be hidden nor closed.
TEST_F(FeedTest, AnAppsClearHidesItsOlderRowsThoughTheRefillIsAnsweredAtOnce)
{
    const QString news = QStringLiteral("com.example.news");
    // Plan, n1 and n2 fill the list exactly, so hiding the two news rows frees two places for a
    // refill.
    reader->limit = 3;
    const NotificationItem plan = plainItem(QStringLiteral("plan"), 30, QStringLiteral("com.example.planner"));
    const QList<NotificationItem> listedNews { plainItem(QStringLiteral("n1"), 20, news), plainItem(QStringLiteral("n2"), 19, news) };
    const QList<NotificationItem> olderNews { plainItem(QStringLiteral("n3"), 18, news), plainItem(QStringLiteral("n4"), 17, news) };
    auto feed = startedFeed(QList<NotificationItem> { plan } + listedNews);
    ASSERT_TRUE(Waiting::until([&] { return feed->count() == 3; }));
    // The older rows are in the database all along; without their ids here, the poll below could
    // rightly treat them as gone.
    for (const NotificationItem& item : olderNews)
        reader->live->insert(item.id());
    reader->olderRows = olderNews;
    // Holds the listed rows as well, as a read of all the app's rows would. The result expected
    // below is n3 and n4, so rows that are already hidden are not reported a second time.
    reader->appRows = listedNews + olderNews;

    // As the panel clears an app: its listed rows, then those beyond the list.
    feed->hide(listedNews);
    const QFuture<QList<NotificationItem>> hidden = feed->hideUnlistedRowsOfApp(news);
    ASSERT_TRUE(Waiting::until([&] { return hidden.isFinished(); }));
    EXPECT_EQ(ids(hidden.result()), (QStringList { "n3", "n4" }));
    poll(*feed); // runs after the refill the hide asked for
    // Without a refill the list would show "plan" alone for the wrong reason, so the test insists
    // that one ran.
    EXPECT_GE(reader->olderCalls, 1) << "the refill ran";
    EXPECT_EQ(ids(feed->items()), QStringList { "plan" });
    for (const NotificationItem& item : olderNews)
        EXPECT_TRUE(feed->isInNotificationCenter(item)) << "hidden, still to be closed: " << item.id().toStdString();
}

TEST_F(FeedTest, AnEmptyLiveSetKeepsOnlyRememberedConversationsAndWaitingAlerts)
{
    DismissedNotificationStore(home.defaults()).insert({ QStringLiteral("z") });
    const NotificationItem chat = messagesItem(QStringLiteral("m"), 20, anna);
    auto feed = startedFeed({ plainItem(QStringLiteral("p"), 30), chat });
    feed->showWaitingAlert(plainItem(QStringLiteral("w"), 10));
    // The live set lacks p, m and w alike. P was listed merely as a row and leaves; m stays as the
    // latest message of its conversation and w as a waiting alert. The dismissal of "z" goes too,
    // for its row is no longer reported.
    reader->live = QSet<QString>();
    poll(*feed);
    EXPECT_EQ(ids(feed->items()), (QStringList { "m", "w" }));
    EXPECT_TRUE(DismissedNotificationStore(home.defaults()).ids().isEmpty()) << "rows gone: their dismissals are forgotten";

    // A newer message of the conversation replaces the remembered one, which leaves with it.
    reader->newBatches = { { messagesItem(QStringLiteral("m2"), 40, anna) } };
    reader->live = QSet<QString> { "m2" };
    poll(*feed);
    EXPECT_EQ(ids(feed->items()), (QStringList { "m2", "w" }));
}

TEST_F(FeedTest, ADismissedRowNeverComesBack)
{
    auto feed = startedFeed({ plainItem(QStringLiteral("a"), 10), plainItem(QStringLiteral("b"), 20) });
    feed->hide({ plainItem(QStringLiteral("a"), 10) });
    // The live ids still include "a", so its dismissal stays in force while the reader offers the
    // row again, here as a new one and after the restart below as part of a full load.
    reader->newBatches = { { plainItem(QStringLiteral("a"), 10) } };
    poll(*feed);
    EXPECT_EQ(ids(feed->items()), QStringList { "b" });
    // A second start() does nothing on a running feed; after stop() it loads everything again,
    // hence the two full loads counted at the end.
    feed->stop();
    feed->start(); // a full load returns it again
    EXPECT_EQ(ids(feed->items()), QStringList { "b" });
    EXPECT_EQ(reader->latestCalls, 2);
}

TEST_F(FeedTest, IdlePollsAreSilentAndWriteNothingWhileRealChangesSignalOnce)
{
    auto feed = startedFeed({ messagesItem(QStringLiteral("m"), 10, anna), plainItem(QStringLiteral("p"), 5) });
    // Writes out what the start left pending and then deletes both files. If a file is back after
    // the polls and another flush, an idle poll has marked its store as changed.
    log.flush();
    recent->flush();
    ASSERT_TRUE(QFileInfo::exists(logPath()) && QFileInfo::exists(recentPath()));
    QFile::remove(logPath());
    QFile::remove(recentPath());
    QSignalSpy itemsSpy(feed.get(), &NotificationFeed::itemsChanged);
    QSignalSpy visibleSpy(feed.get(), &NotificationFeed::visibleItemsChanged);
    QSignalSpy appsSpy(feed.get(), &NotificationFeed::appsChanged);
    QSignalSpy defaultsSpy(&home.defaults(), &UserDefaults::changed);

    for (int i = 0; i < 3; ++i)
        poll(*feed);
    log.flush();
    recent->flush();
    // Counts cannot be negative, so a sum of 0 means that each of the four signals stayed silent.
    EXPECT_EQ(itemsSpy.count() + visibleSpy.count() + appsSpy.count() + defaultsSpy.count(), 0);
    EXPECT_FALSE(QFileInfo::exists(logPath()) || QFileInfo::exists(recentPath())) << "an idle poll writes no file";

    // The row belongs to an app not listed so far, so one merge changes the items, the visible
    // items and the apps. Each signals once, and Messages, the example app and this one make three
    // apps.
    reader->newBatches = { { plainItem(QStringLiteral("n"), 20, QStringLiteral("com.example.other")) } };
    reader->live->insert(QStringLiteral("n"));
    poll(*feed);
    EXPECT_EQ(itemsSpy.count(), 1);
    EXPECT_EQ(visibleSpy.count(), 1);
    EXPECT_EQ(appsSpy.count(), 1);
    EXPECT_EQ(feed->apps().size(), 3);
}

TEST_F(FeedTest, HidingForgetsTheConversationAndClearsAFilterWithoutItems)
{
    const NotificationItem chat = messagesItem(QStringLiteral("m"), 20, anna);
    const QString key = ConversationThread::threadKey(chat);
    auto feed = startedFeed({ chat, plainItem(QStringLiteral("p"), 10) });
    // A pending reply is kept apart from the logged messages, so hiding the card has to clear
    // three places: the remembered conversation, the log and the pending replies.
    threads.appendPendingSent(key, QStringLiteral("on my way"));
    feed->setSelectedAppBundleID(chat.appBundleID());
    EXPECT_EQ(ids(feed->visibleItems()), QStringList { "m" });
    QSignalSpy selection(feed.get(), &NotificationFeed::selectedAppBundleIDChanged);

    // Its id has to be stored as dismissed although the feed has never listed it, so that the row
    // stays hidden if it is read later.
    const NotificationItem neverListed = plainItem(QStringLiteral("elsewhere"), 1);
    feed->hide({ chat, neverListed });
    EXPECT_EQ(ids(feed->items()), QStringList { "p" });
    // The hidden message was the last item of the selected app, so the filter is dropped within
    // the call, without waiting for a poll.
    EXPECT_EQ(feed->selectedAppBundleID(), std::nullopt);
    EXPECT_EQ(selection.count(), 1);
    EXPECT_TRUE(recent->latestByThread().isEmpty());
    EXPECT_TRUE(log.messages(key).isEmpty());
    EXPECT_TRUE(threads.assemble(chat, {}).isEmpty()) << "pending replies are gone too";
    EXPECT_EQ(DismissedNotificationStore(home.defaults()).ids(), (QSet<QString> { "m", "elsewhere" }));
}

TEST_F(FeedTest, ClearAllGivenTheFeedsOwnListStillForgetsEveryConversation)
{
    const NotificationItem chat = messagesItem(QStringLiteral("m"), 20, anna);
    const QString key = ConversationThread::threadKey(chat);
    auto feed = startedFeed({ chat, plainItem(QStringLiteral("p"), 10) });
    threads.appendPendingSent(key, QStringLiteral("on my way"));
    ASSERT_FALSE(log.messages(key).isEmpty());

    // What Clear All passes: the very list the call empties.
    feed->hide(feed->items());
    EXPECT_TRUE(feed->items().isEmpty());
    EXPECT_TRUE(recent->latestByThread().isEmpty());
    EXPECT_TRUE(log.messages(key).isEmpty());
    EXPECT_TRUE(threads.assemble(chat, {}).isEmpty());
    // A store left without conversations must not leave a file behind when it is flushed, or the
    // next start could bring the card back from it.
    recent->flush();
    EXPECT_FALSE(QFileInfo::exists(recentPath()));
    // makeFeed hands over whatever store this points to, so the second feed starts from what the
    // path holds and not from the first store's memory.
    recent = std::make_shared<RecentConversationStore>(recentPath());
    auto restarted = startedFeed({});
    EXPECT_TRUE(restarted->items().isEmpty()) << "the cleared card does not come back after a restart";
}

TEST_F(FeedTest, TheListHoldsTheNewestRowsUpToTheLimitPlusWhatIsKeptOnPurpose)
{
    reader->limit = 3;
    const NotificationItem chat = messagesItem(QStringLiteral("chat"), 5, anna);
    // Four items under a limit of 3: the three plain rows use it up, and the chat is listed on top
    // of it because its conversation is remembered.
    auto feed = startedFeed({ plainItem(QStringLiteral("p3"), 30), plainItem(QStringLiteral("p2"), 20), chat, plainItem(QStringLiteral("p1"), 10) });
    EXPECT_EQ(ids(feed->items()), (QStringList { "p3", "p2", "p1", "chat" })) << "the remembered conversation is not a row of the limit";
    const NotificationItem alert = plainItem(QStringLiteral("alert"), 1);
    feed->showWaitingAlert(alert);

    // A burst: the reader hands over its newest rows; the list keeps the newest three rows.
    QList<NotificationItem> burst;
    for (int i = 9; i >= 4; --i)
        burst << plainItem(QStringLiteral("n%1").arg(i), 100 + i);
    // Of the six rows n9 to n4, the three newest are handed over, while the live ids below name
    // all six, as the database would. Dated 109 to 107, they push out p3, p2 and p1; the chat (5)
    // and the alert (1) are older still but do not count against the limit.
    reader->newBatches.push_back(burst.mid(0, 3));
    for (const NotificationItem& item : burst)
        reader->live->insert(item.id());
    reader->live->insert(alert.id());
    poll(*feed);
    EXPECT_EQ(ids(feed->items()), (QStringList { "n9", "n8", "n7", "chat", "alert" }));
    EXPECT_TRUE(feed->isInNotificationCenter(plainItem(QStringLiteral("p3"), 30))) << "dropped from the list, still in the database";

    // A later, older straggler does not push a newer row out.
    reader->newBatches.push_back({ plainItem(QStringLiteral("late"), 50) });
    poll(*feed);
    EXPECT_EQ(ids(feed->items()), (QStringList { "n9", "n8", "n7", "chat", "alert" }));
}

TEST_F(FeedTest, APollAsksOnlyAboutTheListedAndDismissedIds)
{
    auto feed = startedFeed({ plainItem(QStringLiteral("a"), 30), plainItem(QStringLiteral("b"), 20), plainItem(QStringLiteral("c"), 10) });
    feed->hide({ plainItem(QStringLiteral("b"), 20) });
    poll(*feed);
    // Listed are a and c; b is asked about because it is dismissed, which is how the feed learns
    // when that dismissal can be forgotten.
    EXPECT_EQ(reader->lastWatched, (QSet<QString> { "a", "b", "c" }));
    const quint64 version = reader->lastWatchedVersion;
    poll(*feed);
    EXPECT_EQ(reader->lastWatchedVersion, version) << "nothing changed: the reader may answer from its last answer";

    // "b" leaves the database while "d" is hidden during a poll: "b" is forgotten, "d" was
    // not asked about and stays hidden.
    reader->live->remove(QStringLiteral("b"));
    reader->holdAnswers = true;
    auto done = feed->refreshNow();
    // The poll under way has already put its question about a, b and c. Its answer lacks both b
    // and d, but says something about b alone.
    feed->hide({ plainItem(QStringLiteral("d"), 5) });
    reader->releaseHeld();
    ASSERT_TRUE(waitFor(done));
    EXPECT_EQ(DismissedNotificationStore(home.defaults()).ids(), QSet<QString> { "d" });
    // Has to be off before the next poll, which would otherwise wait for an answer that nobody
    // releases.
    reader->holdAnswers = false;
    poll(*feed);
    EXPECT_EQ(reader->lastWatched, (QSet<QString> { "a", "c", "d" }));
}

TEST_F(FeedTest, WaitingAlertsStayUntilRemovedAndIgnoreDismissedIds)
{
    auto feed = startedFeed({ plainItem(QStringLiteral("a"), 10) });
    // Has the id of a listed row, so the alert takes that row's place and the size stays 1.
    feed->showWaitingAlert(makeItem({ .id = QStringLiteral("a"), .time = 10, .title = QStringLiteral("the alert") }));
    EXPECT_EQ(feed->items().size(), 1);
    EXPECT_EQ(feed->items().first().title(), QStringLiteral("the alert")) << "replaces the listed item";

    feed->hide({ plainItem(QStringLiteral("gone"), 0) });
    feed->showWaitingAlert(plainItem(QStringLiteral("gone"), 50));
    EXPECT_EQ(ids(feed->items()), QStringList { "a" });

    feed->showWaitingAlert(plainItem(QStringLiteral("w"), 5, QStringLiteral("com.example.alerts")));
    // No row is left in the database, yet both stay: w was shown as an alert, and "a" became one
    // when the alert with its id replaced the row.
    reader->live = QSet<QString>();
    poll(*feed);
    EXPECT_EQ(ids(feed->items()), (QStringList { "a", "w" }));
    EXPECT_TRUE(feed->isInNotificationCenter(plainItem(QStringLiteral("w"), 0)));

    feed->setSelectedAppBundleID(QStringLiteral("com.example.alerts"));
    // An id that belongs to no alert changes nothing, neither the list nor the filter.
    feed->removeWaitingAlert(QStringLiteral("nothing"));
    EXPECT_EQ(feed->items().size(), 2);
    // Takes away the last item of the selected app, so the filter goes with it.
    feed->removeWaitingAlert(QStringLiteral("w"));
    EXPECT_EQ(ids(feed->items()), QStringList { "a" });
    EXPECT_EQ(feed->selectedAppBundleID(), std::nullopt);
    EXPECT_FALSE(feed->isWaitingAlert(plainItem(QStringLiteral("w"), 0)));
}

TEST_F(FeedTest, AFilterForAnAppWithoutItemsWaitsForTheNextMerge)
{
    auto feed = startedFeed({ plainItem(QStringLiteral("a"), 10) });
    feed->setSelectedAppBundleID(QStringLiteral("com.example.none"));
    EXPECT_TRUE(feed->visibleItems().isEmpty());
    EXPECT_EQ(feed->selectedAppBundleID(), QStringLiteral("com.example.none"));
    // Brings no new row, but its merge still checks the filter. Selecting an app without items is
    // accepted until then.
    poll(*feed);
    EXPECT_EQ(feed->selectedAppBundleID(), std::nullopt);
    EXPECT_EQ(feed->visibleItems().size(), 1);
}

TEST_F(FeedTest, WithoutFullDiskAccessEachPollProbesAndTheGrantingPollLoads)
{
    access = false;
    reader->latest = { plainItem(QStringLiteral("a"), 10) };
    auto feed = makeFeed();
    QSignalSpy accessSpy(feed.get(), &NotificationFeed::hasFullDiskAccessChanged);
    QSignalSpy canShowSpy(feed.get(), &NotificationFeed::canShowNotificationsChanged);
    feed->start();
    // The refresh has to complete without access too, or this would run into the time limit. The
    // zero below shows that the reader was not touched by the start or by this poll.
    poll(*feed);
    EXPECT_FALSE(feed->canShowNotifications());
    EXPECT_TRUE(feed->items().isEmpty());
    EXPECT_EQ(reader->latestCalls + reader->newCalls + reader->liveCalls, 0);

    access = true;
    poll(*feed);
    EXPECT_EQ(ids(feed->items()), QStringList { "a" }) << "loaded within the poll that found access";
    // Both spies were in place before start(), so the single signals also show that the start and
    // the poll without access announced nothing.
    EXPECT_EQ(accessSpy.count(), 1);
    EXPECT_EQ(canShowSpy.count(), 1);
    EXPECT_TRUE(feed->showsLiveNotifications());
}

TEST_F(FeedTest, SampleDataFollowsItsSwitchAndNeverCountsAsInTheNotificationCenter)
{
    // Left on as if by an earlier run. The start has to switch it off both in the feed and in the
    // stored value.
    home.defaults().setValue(NotificationSampleDataMode::defaultsKey, true);
    auto feed = startedFeed({});
    EXPECT_FALSE(feed->usesSampleData()) << "start clears the switch";
    EXPECT_EQ(home.defaults().boolValue(NotificationSampleDataMode::defaultsKey), false);

    // Makes "real" a row known to be in the Notification Center before the sample cards take over,
    // so that the answers below change with the switch and not for want of the row.
    reader->newBatches = { { plainItem(QStringLiteral("real"), 10) } };
    reader->live = QSet<QString> { "real" };
    poll(*feed);
    QSignalSpy liveSpy(feed.get(), &NotificationFeed::showsLiveNotificationsChanged);
    QSignalSpy sampleSpy(feed.get(), &NotificationFeed::usesSampleDataChanged);
    home.defaults().setValue(NotificationSampleDataMode::defaultsKey, true);
    DefaultNotificationCenter::shared().post(notificationSampleDataToggled);
    EXPECT_EQ(sampleSpy.count(), 1);
    EXPECT_EQ(liveSpy.count(), 1);
    EXPECT_TRUE(feed->canShowNotifications());
    EXPECT_FALSE(feed->showsLiveNotifications());
    // Clearing sample cards must not reach for the real notification with the same id.
    EXPECT_FALSE(feed->isInNotificationCenter(plainItem(QStringLiteral("real"), 0)));
    // While sample cards are shown, an alert does not count as waiting.
    feed->showWaitingAlert(plainItem(QStringLiteral("alert"), 5));
    EXPECT_FALSE(feed->isWaitingAlert(plainItem(QStringLiteral("alert"), 5)));

    // No toggle is posted this time: the answer about "real" has to follow the stored switch
    // without one.
    home.defaults().setValue(NotificationSampleDataMode::defaultsKey, false);
    EXPECT_TRUE(feed->isInNotificationCenter(plainItem(QStringLiteral("real"), 0)));
}

// The feed tells, through its own state, that the reader's last fetch read a backup copy of
// the database: after the poll that found it, until a poll reads the live one again, and
// never while it shows sample cards.
TEST_F(FeedTest, ABackupCopyReadInsteadOfTheLiveDatabaseIsTold)
{
    auto feed = startedFeed({});
    QSignalSpy told(feed.get(), &NotificationFeed::readsBackupCopyChanged);
    EXPECT_FALSE(feed->readsBackupCopy());

    // The reader changes its answer at once, but the feed passes on what held at its last poll, so
    // its own value waits for the next one.
    reader->onBackupCopy = true;
    EXPECT_FALSE(feed->readsBackupCopy()) << "not before a poll has read it";
    poll(*feed);
    EXPECT_TRUE(feed->readsBackupCopy());
    // Read by name through Qt's property system, so renaming the property fails here even if the
    // getter stays.
    EXPECT_EQ(feed->property("readsBackupCopy"), QVariant(true)) << "for the views";
    EXPECT_EQ(told.count(), 1);
    poll(*feed);
    EXPECT_EQ(told.count(), 1) << "told once while it lasts";

    home.defaults().setValue(NotificationSampleDataMode::defaultsKey, true);
    DefaultNotificationCenter::shared().post(notificationSampleDataToggled);
    EXPECT_FALSE(feed->readsBackupCopy()) << "sample cards come from no database";
    home.defaults().setValue(NotificationSampleDataMode::defaultsKey, false);
    DefaultNotificationCenter::shared().post(notificationSampleDataToggled);
    // The state found by the last poll outlasts the sample cards and is back without another poll.
    EXPECT_TRUE(feed->readsBackupCopy());

    reader->onBackupCopy = false;
    poll(*feed);
    EXPECT_FALSE(feed->readsBackupCopy());
    // One signal for each change of the answer: the poll that met the copy, the sample cards on,
    // the sample cards off, and the poll that read the live database again.
    EXPECT_EQ(told.count(), 4);
}

TEST_F(FeedTest, PollsNeverOverlapAndEachRefreshWaitsForItsOwnPoll)
{
    reader->holdAnswers = true;
    auto feed = makeFeed();
    feed->start();
    ASSERT_EQ(reader->latestCalls, 1);
    QFuture<void> first = feed->refreshNow();
    QFuture<void> second = feed->refreshNow();
    EXPECT_EQ(reader->newCalls, 0) << "the load is still in flight";

    reader->newBatches = { { plainItem(QStringLiteral("a"), 10) } };
    reader->releaseHeld(); // the load ends; one poll serves both refreshes
    // Gives the feed its turn to end the load and begin the poll that the two refreshes wait for.
    // That poll's answers are held in turn, so neither refresh is finished yet.
    QCoreApplication::processEvents();
    EXPECT_EQ(reader->newCalls, 1);
    EXPECT_FALSE(first.isFinished());

    // The poll under way has already asked for new rows and could miss one that arrived since, so
    // this refresh needs a poll of its own.
    QFuture<void> third = feed->refreshNow();
    // The fake reader copies its answer when it is called, so this set reaches later questions
    // about live ids, not those already held.
    reader->live = QSet<QString> { "a" };
    reader->releaseHeld();
    ASSERT_TRUE(waitFor(second));
    EXPECT_TRUE(first.isFinished());
    EXPECT_EQ(ids(feed->items()), QStringList { "a" }) << "merged before the refresh completed";
    EXPECT_FALSE(third.isFinished()) << "asked during a poll: served by the next one";
    EXPECT_EQ(reader->newCalls, 2);
    // Answers are still being held, so the poll of the third refresh needs its own release.
    reader->releaseHeld();
    EXPECT_TRUE(waitFor(third));
}

TEST_F(FeedTest, TheTimerPollsAfterEachPollEndsUntilStopped)
{
    auto feed = makeFeed(5ms);
    feed->start();
    EXPECT_TRUE(Waiting::until([&] { return reader->newCalls >= 3; }));

    reader->holdAnswers = true;
    const int before = reader->newCalls;
    // Long past a dozen poll intervals: the 5 ms timer had its turns.
    ASSERT_TRUE(Waiting::pastTimersDueWithin(60));
    // The timer may begin one more poll after the count was taken. That poll then waits for its
    // answer, and no other may start beside it.
    EXPECT_LE(reader->newCalls, before + 1) << "no new poll while one waits for the reader";
    // Stops first and releases afterwards, so the late answers reach a feed that has stopped and
    // must not set its timer going again.
    feed->stop();
    reader->holdAnswers = false;
    reader->releaseHeld();
    const int atStop = reader->newCalls;
    ASSERT_TRUE(Waiting::pastTimersDueWithin(60));
    EXPECT_EQ(reader->newCalls, atStop);
}

TEST_F(FeedTest, AWatchingReaderWakesThePollsOnlyForAChangeOfTheDatabaseOrOfTheHiddenIds)
{
    const NotificationItem a = plainItem(QStringLiteral("a"), 10);
    const NotificationItem b = plainItem(QStringLiteral("b"), 20);
    reader->watches = true;
    reader->latest = { b, a };
    reader->live = QSet<QString> { "a", "b" };
    auto feed = makeFeed(5ms);
    feed->start();
    ASSERT_TRUE(Waiting::until([&] { return reader->awaitsChange(); }));
    EXPECT_EQ(ids(feed->items()), (QStringList { "b", "a" }));

    // An unchanged database: dozens of poll intervals pass without a fetch or a merge.
    QSignalSpy changes(feed.get(), &NotificationFeed::itemsChanged);
    // Room for 30 intervals of 5 ms. A feed that ignored the watch and went on polling by its
    // timer would show up in the counts below.
    ASSERT_TRUE(Waiting::pastTimersDueWithin(150));
    EXPECT_EQ(reader->newCalls, 0);
    EXPECT_EQ(reader->liveCalls, 0);
    EXPECT_EQ(reader->watchCalls, 1) << "one watch stays armed";

    // A change: one poll, merged, then the feed waits again.
    reader->newBatches = { { plainItem(QStringLiteral("c"), 30) } };
    reader->live = QSet<QString> { "a", "b", "c" };
    reader->reportChange();
    // Reporting a change drops the old watch, so this becomes true again when the feed has armed a
    // new one.
    ASSERT_TRUE(Waiting::until([&] { return reader->awaitsChange(); }));
    EXPECT_EQ(reader->newCalls, 1);
    EXPECT_EQ(ids(feed->items()), (QStringList { "c", "b", "a" }));
    EXPECT_EQ(changes.count(), 1);

    // Hiding a card: its id is asked about one interval later, with the database unchanged.
    feed->hide({ b });
    // The database reports nothing here. The extra poll comes from the hidden id, which the reader
    // has to be asked about from now on.
    ASSERT_TRUE(Waiting::until([&] { return reader->newCalls == 2 && reader->awaitsChange(); }));
    EXPECT_TRUE(reader->lastWatched.contains(QStringLiteral("b")));
    ASSERT_TRUE(Waiting::pastTimersDueWithin(150));
    EXPECT_EQ(reader->newCalls, 2) << "asked once, then only a change wakes the feed";

    // A refresh does not wait for the watch; stopping lets go of it.
    poll(*feed);
    EXPECT_EQ(reader->newCalls, 3);
    EXPECT_TRUE(Waiting::until([&] { return reader->awaitsChange(); }));
    // Stopping has to cancel the watch. The change reported after it completes that cancelled
    // watch and must not lead to a poll.
    feed->stop();
    EXPECT_FALSE(reader->awaitsChange());
    reader->reportChange();
    ASSERT_TRUE(Waiting::pastTimersDueWithin(50));
    EXPECT_EQ(reader->newCalls, 3);
}

TEST_F(FeedTest, VisibleItemsSignalOnlyWhenTheFilteredListChanges)
{
    const QString mail = QStringLiteral("com.example.mail");
    auto feed = startedFeed({ plainItem(QStringLiteral("m1"), 10, mail), plainItem(QStringLiteral("o1"), 5) });
    QSignalSpy visible(feed.get(), &NotificationFeed::visibleItemsChanged);
    QSignalSpy items(feed.get(), &NotificationFeed::itemsChanged);
    feed->setSelectedAppBundleID(mail);
    // Choosing the filter is itself a change of the visible list, from two rows to one, so the
    // counts below start from 1.
    EXPECT_EQ(visible.count(), 1);

    reader->newBatches = { { plainItem(QStringLiteral("o2"), 20) } };
    reader->live->insert(QStringLiteral("o2"));
    poll(*feed);
    EXPECT_EQ(items.count(), 1);
    EXPECT_EQ(visible.count(), 1) << "another app's row leaves the filtered list as it is";

    reader->newBatches = { { plainItem(QStringLiteral("m2"), 30, mail) } };
    reader->live->insert(QStringLiteral("m2"));
    poll(*feed);
    EXPECT_EQ(visible.count(), 2);
    EXPECT_EQ(ids(feed->visibleItems()), (QStringList { "m2", "m1" }));
}

// Signing in to (or out of) a connector re-reads the rows, so cards already listed gain or
// lose the reply in place; other keys read nothing again.
TEST_F(FeedTest, AConnectorSignInReadsTheListedRowsAgain)
{
    auto feed = startedFeed({ makeItem({ .id = QStringLiteral("s"), .time = 10, .title = QStringLiteral("as first read") }) });
    ASSERT_EQ(reader->latestCalls, 1);
    // Same id and time under another title. A poll keeps the copy already listed, so the new title
    // can arrive by a full read alone.
    reader->latest = { makeItem({ .id = QStringLiteral("s"), .time = 10, .title = QStringLiteral("read again") }) };

    // A key of the same connector that is not the list of accounts. The poll gives the feed time
    // to react before the count is checked.
    home.defaults().setValue(QStringLiteral("connectors.slack.teamName"), QStringLiteral("Acme"));
    poll(*feed);
    EXPECT_EQ(reader->latestCalls, 1);

    home.defaults().setValue(QStringLiteral("connectors.slack.accountIDs"), QStringList{ QStringLiteral("T1:U1") });
    // value(0) gives an empty item when the list is empty, so the wait can look at the title at
    // any moment.
    ASSERT_TRUE(Waiting::until([&] { return feed->items().value(0).title() == QStringLiteral("read again"); }));
    EXPECT_EQ(reader->latestCalls, 2);

    feed->stop();
    home.defaults().setValue(QStringLiteral("connectors.slack.accountIDs"), QStringList());
    poll(*feed);
    EXPECT_EQ(reader->latestCalls, 2) << "a stopped feed reads nothing";
}

namespace {

// Newest first: one row that shows, `run` rows that cannot, one more that shows; row ids and
// dates both count down, so rows are paged by row id. Each page of a refill waits until the
// test lets it go.
class RunOfHiddenRowsReader final : public NotificationFeedReader {
public:
    // Row ids run from 1 to run + 2: the highest and the lowest show, and the run lies between
    // them.
    explicit RunOfHiddenRowsReader(qint64 run) : m_newest(run + 2) { }

    QString idOf(qint64 rowid) const { return NotificationRecordParser::itemID(QStringLiteral("com.example.app"), rowid, double(rowid)); }
    QStringList showing() const { return { idOf(m_newest), idOf(1) }; }

    QFuture<ReadRows> fetchLatest() override { return QtFuture::makeReadyFuture(rows(m_newest, rowLimit())); }
    QFuture<QList<NotificationItem>> fetchNew() override
    {
        ++newCalls;
        return QtFuture::makeReadyFuture(QList<NotificationItem>());
    }
    QFuture<std::optional<QSet<QString>>> fetchLiveIDs() override
    {
        const QStringList present = showing();
        return QtFuture::makeReadyFuture(std::optional<QSet<QString>>(QSet<QString>(present.begin(), present.end())));
    }
    QFuture<ReadRows> fetchOlder(const std::optional<RecordCursor>& before, qint64 limit) override
    {
        // Each page starts strictly below its cursor. Without one, the cursor is taken as one
        // above the newest row, so that the page includes that row.
        pagesFrom.append(before ? before->rowid : m_newest + 1);
        rowsAsked += limit;
        auto promise = std::make_shared<QPromise<ReadRows>>();
        promise->start();
        m_held.push_back([this, promise, from = pagesFrom.last() - 1, limit] {
            promise->addResult(rows(from, limit));
            promise->finish();
        });
        return promise->future();
    }
    // One more than the two rows that show, so the list never fills and the refill has to read to
    // the end of the window.
    qsizetype rowLimit() const override { return 3; }

    bool holdsPage() const { return !m_held.empty(); }
    void releasePage()
    {
        // Leaves the queue before it runs, because the answer may make the feed ask for its next
        // page at once, and that page joins the same queue.
        auto release = std::move(m_held.front());
        m_held.pop_front();
        release();
    }

    int newCalls = 0;
    QList<qint64> pagesFrom; // the row id each page read below
    qint64 rowsAsked = 0;

private:
    // Up to `limit` rows from row id `from` down.
    ReadRows rows(qint64 from, qint64 limit) const
    {
        ReadRows read;
        // The last page is cut off at row 1: from 40 with a limit of 50 gives rows 40 to 1 and a
        // count of 40. From 0 the loop does not run, the count is 0 and no cursor is set.
        const qint64 to = std::max<qint64>(1, from - limit + 1);
        for (qint64 rowid = from; rowid >= to; --rowid) {
            if (rowid == m_newest || rowid == 1)
                read.items.append(plainItem(idOf(rowid), double(rowid)));
        }
        // Counts the rows that cannot show as well. Together with the cursors it lets the feed
        // carry on below a page that brought no item.
        read.rowCount = std::max<qint64>(0, from - to + 1);
        if (read.rowCount > 0) {
            read.newestRow = RecordCursor { double(from), from };
            read.oldestRow = RecordCursor { double(to), to };
        }
        return read;
    }

    qint64 m_newest;
    std::deque<std::function<void()>> m_held;
};

}

// A refill meets a run of 10,000 rows that cannot show: it reads on, a page twice as large
// each time, until the list holds what the window has; a refresh asked for meanwhile is
// served between two pages, and the refill goes on below the rows it had read.
TEST_F(FeedTest, ARefillReadsPastAnyRunOnceAndMakesWayForARefreshMeanwhile)
{
    const qint64 run = 10'000;
    auto runReader = std::make_shared<RunOfHiddenRowsReader>(run);
    auto feed = makeFeed(1h, runReader);
    feed->start();
    ASSERT_TRUE(Waiting::until([&] { return runReader->holdsPage(); }));
    // With 10,002 rows and a limit of 3, the full load read 10,002 to 10,000, so the first page
    // asks for rows below 10,000.
    EXPECT_EQ(runReader->pagesFrom.first(), run + 2 - 2) << "below the rows the full load read";

    const QFuture<void> refreshed = feed->refreshNow();
    runReader->releasePage();
    ASSERT_TRUE(waitFor(refreshed)) << "served before the refill ends";
    EXPECT_EQ(runReader->newCalls, 1);

    ASSERT_TRUE(Waiting::until([&] { return runReader->holdsPage(); }));
    ASSERT_EQ(runReader->pagesFrom.size(), 2);
    // The first page was 50 rows, 9,999 to 9,950, so the second one starts below 9,950. The
    // refresh in between must not send the refill back to the top.
    EXPECT_EQ(runReader->pagesFrom[1], runReader->pagesFrom[0] - 50) << "the refill goes on where it stopped";
    // Lets pages go one at a time until the list is complete and none is held. If neither a page
    // nor the full list turns up in time, the loop ends too and the comparison below fails.
    while (Waiting::until([&] { return runReader->holdsPage() || ids(feed->items()) == runReader->showing(); })
           && runReader->holdsPage())
        runReader->releasePage();
    EXPECT_EQ(ids(feed->items()), runReader->showing());
    // Pages of 50, 100, 200, 400 and 800 cover 1,550 of the 9,999 rows below the full load, and
    // nine of 1,000 cover the rest: 14 pages and 10,550 rows asked for, within both bounds.
    // Starting the run over would exceed the first.
    EXPECT_LT(runReader->rowsAsked, run + 1000) << "each row read once, pages of at most 1,000 rows";
    EXPECT_LT(runReader->pagesFrom.size(), 20);
}
