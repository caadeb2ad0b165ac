#include "PanelFeedFixture.h"
#include "AccessibilityKit/AccessibilityPermission.h"
#include "AccessibilityKit/AutomationDelay.h"
#include "AccessibilityKit/NotificationCenterDriving.h"
#include "AccessibilityKit/NotificationCenterUI.h"
#include "AccessibilityKit/SampleHome/SampleNotificationCenter.h"
#include "FixtureBuilder/DeliveredNotification.h"
#include "FixtureBuilder/NotificationDatabaseBuilder.h"
#include "FixtureBuilder/PlistEncoding.h"
#include "FixtureBuilder/SampleHome.h"
#include "NotificationActions/SystemNotificationActionService.h"
#include "NotificationFeed/ConversationThreadService.h"
#include "NotificationFeed/NotificationFeed.h"
#include "NotificationFeed/Stores/ConversationLogStore.h"
#include "NotificationFeed/Stores/RecentConversationStore.h"
#include "NotificationStore/Database/SQLiteConnection.h"
#include "NotificationStore/Parsing/NotificationRecordParser.h"
#include "PanelUI/Navigation/PanelNavigation.h"
#include "PanelUI/Panel/PanelRemoval.h"
#include "Paths/Paths.h"
#include "TestSupport/LoggedLines.h"
#include "TestSupport/TemporaryHome.h"
#include "TestSupport/Waiting.h"
#include "Workspace/Workspace.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QMutex>
#include <QSignalSpy>
#include <QThread>
#include <QThreadPool>
#include <gtest/gtest.h>

using ItemCatalogue::ids;
using ItemCatalogue::item;

namespace {

const QString alertID = QStringLiteral("kestovan-event-alert|standup");

// a1, a2 of app A; b1 of app B; an own event alert, all in the Notification Center.
// "gone" is an item the feed does not list.
struct RemovalScene : PanelScene {
    explicit RemovalScene(QStringList live = { "a1", "a2", "b1", alertID })
        : PanelScene({ item("a1", "com.a"), item("a2", "com.a"), item("b1", "com.b"), item(alertID, "com.c") }, live)
    {
    }
    PanelRemoval removal { *feed, navigation, service };
};

TEST(PanelRemoval, DismissHidesEveryItemAndSendsOnlyThoseStillInTheNotificationCenter)
{
    struct Case {
        const char* name;
        QStringList dismissed;
        QStringList expectedCalls;
    };
    const Case cases[] = {
        { "one live item", { "b1" }, { "dismiss b1" } },
        { "not in the Notification Center", { "gone" }, {} },
        { "own event alert, though listed as live", { alertID }, {} },
        { "a group, in its own order", { "b1", "gone", "a1", alertID }, { "dismiss b1,a1" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RemovalScene scene;
        ASSERT_TRUE(scene.loaded);
        scene.removal.dismiss(scene.items(c.dismissed));
        for (const QString& id : c.dismissed)
            EXPECT_FALSE(ids(scene.feed->items()).contains(id)) << id.toStdString();
        EXPECT_EQ(scene.feed->items().size(), 4 - c.dismissed.size() + c.dismissed.count("gone"));
        EXPECT_EQ(scene.service.calls(), c.expectedCalls);
    }
}

TEST(PanelRemoval, DismissClearsTheSelectionOnlyWhenItTakesTheSelectedItem)
{
    RemovalScene scene;
    ASSERT_TRUE(scene.loaded);
    scene.navigation.select("b1", QRectF(0, 0, 10, 10));
    scene.removal.dismiss(scene.items({ "a1" }));
    EXPECT_EQ(scene.navigation.selectedItemID(), QStringLiteral("b1")) << "another item's selection stays";

    scene.navigation.beginPendingReply(item("b1", "com.b"));
    ASSERT_EQ(scene.navigation.selectedItemID(), QStringLiteral("b1"));
    ASSERT_TRUE(scene.navigation.pendingReply().has_value());
    scene.removal.dismiss(scene.items({ "a2", "b1" }));
    EXPECT_FALSE(scene.navigation.selectedItemID().has_value());
    EXPECT_FALSE(scene.navigation.pendingReply().has_value());
}

TEST(PanelRemoval, UnfilteredClearHidesAllClearsTheSelectionAndClearsTheNotificationCenter)
{
    {
        PanelScene empty({}, {});
        ASSERT_TRUE(empty.loaded);
        PanelRemoval removal(*empty.feed, empty.navigation, empty.service);
        empty.navigation.beginPendingReply(item("x"));
        removal.clear();
        EXPECT_EQ(empty.service.calls(), QStringList { "clearAll" }) << "sent even with an empty feed";
        EXPECT_FALSE(empty.navigation.pendingReply().has_value());
        EXPECT_FALSE(empty.navigation.selectedItemID().has_value());
    }
    RemovalScene scene;
    ASSERT_TRUE(scene.loaded);
    scene.navigation.select("a2", QRectF(0, 0, 10, 10));
    scene.removal.clear();
    EXPECT_TRUE(scene.feed->items().isEmpty());
    EXPECT_FALSE(scene.navigation.selectedItemID().has_value());
    EXPECT_EQ(scene.service.calls(), QStringList { "clearAll" });
}

TEST(PanelRemoval, FilteredClearDismissesTheVisibleItemsAndNeverClearsEverything)
{
    RemovalScene scene;
    ASSERT_TRUE(scene.loaded);
    scene.navigation.select("b1", QRectF(0, 0, 10, 10));
    scene.feed->setSelectedAppBundleID(QStringLiteral("com.a"));
    scene.removal.clear();
    EXPECT_EQ(ids(scene.feed->items()), (QStringList { "b1", alertID }));
    EXPECT_EQ(scene.service.calls(), QStringList { "dismiss a1,a2" });
    EXPECT_EQ(scene.navigation.selectedItemID(), QStringLiteral("b1"));
}

TEST(PanelRemoval, SampleCardsNeverReachTheSystemNotificationCenter)
{
    RemovalScene scene;
    ASSERT_TRUE(scene.loaded);
    scene.switchToSampleData();
    ASSERT_TRUE(scene.feed->usesSampleData());
    scene.removal.dismiss(scene.items({ "a1", "b1" }));
    scene.removal.clear();
    PanelScene::settle();
    EXPECT_TRUE(scene.feed->items().isEmpty());
    EXPECT_TRUE(scene.service.calls().isEmpty()) << scene.service.calls().join(' ').toStdString();
    EXPECT_FALSE(scene.removal.hasOutcome());
}

TEST(PanelRemoval, ARemovalTheSystemDidNotCarryOutIsToldNotSwallowed)
{
    struct Case {
        const char* name;
        int dismissCount; // what the service reports closed; -1 all
        bool clearAllResult;
        bool clears;
        std::optional<ActionOutcome> told;
        bool notificationCenterRuns = true;
        ActionOutcome cause = ActionOutcome::failed; // the service's reason for a shortfall
        const char* says = ""; // a part of the text
    };
    const Case cases[] = {
        { "all closed", -1, true, false, std::nullopt },
        { "none closed (no permission)", 0, true, false, ActionOutcome::needsAccessibilityPermission, true,
          ActionOutcome::needsAccessibilityPermission, "needs Accessibility access" },
        { "one of two closed (no match)", 1, true, false, ActionOutcome::failed, true, ActionOutcome::failed,
          "did not show some of these notifications" },
        { "clear-all worked", -1, true, true, std::nullopt },
        { "clear-all failed", -1, false, true, ActionOutcome::failed, true, ActionOutcome::failed, "Clear All button could not be found" },
        { "clear-all without permission", -1, false, true, ActionOutcome::needsAccessibilityPermission, true,
          ActionOutcome::needsAccessibilityPermission, "needs Accessibility access" },
        { "no Notification Center to dismiss in", 0, true, false, ActionOutcome::notificationCenterUnreachable, false,
          ActionOutcome::failed, "No Notification Center" },
        { "no Notification Center to clear", -1, false, true, ActionOutcome::notificationCenterUnreachable, false,
          ActionOutcome::failed, "No Notification Center" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RemovalScene scene;
        ASSERT_TRUE(scene.loaded);
        scene.service.dismissCount = c.dismissCount;
        scene.service.clearAllResult = c.clearAllResult;
        scene.service.notificationCenterRuns = c.notificationCenterRuns;
        scene.service.removalFailure = c.cause;
        QSignalSpy outcomes(&scene.removal, &PanelRemoval::outcomeChanged);
        if (c.clears)
            scene.removal.clear();
        else
            scene.removal.dismiss(scene.items({ "a1", "b1" }));
        EXPECT_FALSE(ids(scene.feed->items()).contains("a1")) << "hidden at once all the same";
        PanelScene::settle();
        EXPECT_EQ(scene.removal.outcome(), c.told);
        EXPECT_EQ(outcomes.count(), c.told ? 1 : 0);
        const QString text = scene.removal.outcomeText();
        EXPECT_EQ(text.isEmpty(), !c.told);
        EXPECT_TRUE(text.contains(QLatin1String(c.says))) << text.toStdString();
        // Access is named, and its way offered, only when access is what was missing.
        EXPECT_EQ(text.contains(QStringLiteral("Accessibility")), c.told == ActionOutcome::needsAccessibilityPermission) << text.toStdString();
        EXPECT_EQ(scene.removal.showsOpenSettingsLink(), c.told == ActionOutcome::needsAccessibilityPermission);
    }
}

TEST(PanelRemoval, TheNextRemovalOrTheUserDismissesTheOutcomeLine)
{
    RemovalScene scene;
    ASSERT_TRUE(scene.loaded);
    scene.service.dismissCount = 0;
    scene.removal.dismiss(scene.items({ "a1" }));
    PanelScene::settle();
    ASSERT_TRUE(scene.removal.hasOutcome());
    scene.removal.dismiss(scene.items({ "gone" })); // nothing to send
    EXPECT_FALSE(scene.removal.hasOutcome());

    scene.removal.dismiss(scene.items({ "b1" }));
    PanelScene::settle();
    ASSERT_TRUE(scene.removal.hasOutcome());
    scene.removal.dismissOutcome();
    EXPECT_FALSE(scene.removal.hasOutcome());
}

TEST(PanelRemoval, AnAnswerArrivingAfterThePanelWentAwayIsHarmless)
{
    PanelScene scene({ item("a1") }, { "a1" });
    ASSERT_TRUE(scene.loaded);
    scene.service.holdsResults = true;
    scene.service.dismissCount = 0;
    auto removal = std::make_unique<PanelRemoval>(*scene.feed, scene.navigation, scene.service);
    removal->dismiss(scene.items({ "a1" }));
    removal.reset();
    EXPECT_TRUE(scene.service.finishNext());
    PanelScene::settle();
    EXPECT_EQ(scene.service.calls(), QStringList { "dismiss a1" });
}

}

namespace {

// A database of more rows than the panel lists: 30 older rows of News and the 8 newest of
// Planner, under a list of the newest 20.
struct ClearOverDatabase {
    static inline const QString news = QStringLiteral("com.example.news");
    static inline const QString planner = QStringLiteral("com.example.planner");

    ClearOverDatabase()
    {
        database.writer().begin();
        for (int i = 0; i < 30; ++i)
            addRow(news, QStringLiteral("News %1").arg(i), 1000 + i);
        for (int i = 0; i < 8; ++i)
            addRow(planner, QStringLiteral("Plan %1").arg(i), 10 + i);
        database.writer().commit();
    }

    // A start of the program over the database and the home: a new reader and feed.
    std::unique_ptr<NotificationFeed> start(qint64 rowLimit = 20)
    {
        NotificationReaderConfiguration configuration;
        configuration.databasePath = databasePath;
        configuration.maxRows = rowLimit;
        NotificationFeedEnvironment environment;
        environment.recentConversations = std::make_shared<RecentConversationStore>(Paths::join(home.root(), QStringLiteral("recent.json")));
        environment.conversationLog = &log;
        environment.threadService = &threads;
        environment.defaults = &home.defaults();
        environment.fullDiskAccessProbe = [] { return true; };
        auto feed = std::make_unique<NotificationFeed>(std::make_shared<DatabaseFeedReader>(configuration, clock), std::chrono::hours(1), std::move(environment));
        feed->start();
        const QFuture<void> loaded = feed->refreshNow();
        EXPECT_TRUE(Waiting::until([&] { return loaded.isFinished(); }));
        return feed;
    }

    QStringList idsOf(const QString& app) const
    {
        QStringList list;
        for (auto it = rowids.cbegin(); it != rowids.cend(); ++it)
            if (it.key().startsWith(app + u'-'))
                list.append(it.key());
        list.sort();
        return list;
    }

    // Every id the action service was asked to close, in any of its calls.
    QStringList dismissedIDs() const
    {
        QStringList list;
        for (const QString& call : service.calls())
            if (call.startsWith(QLatin1String("dismiss ")))
                list.append(call.mid(8).split(u',', Qt::SkipEmptyParts));
        list.sort();
        return list;
    }

    void deleteRows(const QStringList& itemIDs)
    {
        for (const QString& id : itemIDs)
            database.writer().execute(QStringLiteral("DELETE FROM record WHERE rec_id = %1").arg(rowids.value(id)));
    }

    TemporaryHome home;
    const double now = 800'000'000;
    FixedClock clock { Date { now } };
    const QString databasePath = Paths::join(home.root(), QStringLiteral("db"));
    NotificationDatabaseBuilder database { databasePath };
    ConversationLogStore log { Paths::join(home.root(), QStringLiteral("log.json")) };
    ConversationThreadService threads { log };
    ScriptedNotificationActionService service;
    QHash<QString, qint64> rowids; // item id -> row

    void addRow(const QString& app, const QString& title, double secondsAgo)
    {
        const QVariantMap content { { QStringLiteral("titl"), title }, { QStringLiteral("body"), QStringLiteral("Body of ") + title } };
        const QByteArray data = PlistEncoding::binary(QVariantMap { { QStringLiteral("app"), app },
                                                                    { QStringLiteral("req"), QVariantMap { { QStringLiteral("cont"), content } } } });
        const qint64 row = database.add(app, data, now - secondsAgo);
        rowids.insert(NotificationRecordParser::itemID(app, row, now - secondsAgo), row);
    }
};

}

// Clearing one app asks the Notification Center to close all of its rows, the listed ones and
// those beyond the list, one older than the week among them, and the app stays cleared at the
// next start, whether Notification Center closed them (their rows go) or not (they stay
// hidden); the other app is untouched.
TEST(PanelClearOverDatabase, AnAppsClearTakesItsRowsBeyondTheListAndStaysAfterARestart)
{
    struct Case {
        const char* name;
        bool notificationCenterCloses;
        qint64 rowLimitAfterRestart; // a list that reaches every row shows whatever is left
    };
    const Case cases[] = {
        { "Notification Center closes them", true, 20 },
        { "Notification Center closes nothing", false, 100 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearOverDatabase scene;
        scene.addRow(ClearOverDatabase::news, QStringLiteral("News of last week"), 8 * 86400);
        auto feed = scene.start();
        ASSERT_EQ(feed->count(), 20);
        ASSERT_EQ(std::count_if(feed->items().begin(), feed->items().end(),
                                [](const NotificationItem& item) { return item.appBundleID() == ClearOverDatabase::news; }), 12)
            << "the list holds only the newest of News";

        PanelNavigation navigation;
        PanelRemoval removal(*feed, navigation, scene.service);
        scene.service.dismissCount = c.notificationCenterCloses ? -1 : 0;
        feed->setSelectedAppBundleID(ClearOverDatabase::news);
        removal.clear();
        EXPECT_TRUE(Waiting::until([&] { return scene.dismissedIDs().size() >= 31; }))
            << scene.service.calls().join(u' ').toStdString();
        EXPECT_EQ(scene.dismissedIDs().join(u' '), scene.idsOf(ClearOverDatabase::news).join(u' '))
            << "each row of News once, through the same route";
        // The list refills after the dismissals, off the GUI thread: what it settles on counts.
        const auto listedIDs = [](const NotificationFeed& f) {
            QStringList listed = ids(f.items());
            listed.sort();
            return listed.join(u' ');
        };
        const QString planners = scene.idsOf(ClearOverDatabase::planner).join(u' ');
        EXPECT_TRUE(Waiting::until([&] { return listedIDs(*feed) == planners; })) << listedIDs(*feed).toStdString();
        if (c.notificationCenterCloses)
            scene.deleteRows(scene.dismissedIDs());
        feed.reset();

        auto restarted = scene.start(c.rowLimitAfterRestart);
        EXPECT_TRUE(Waiting::until([&] { return listedIDs(*restarted) == planners; }))
            << "no News, and every Planner row: " << listedIDs(*restarted).toStdString();
    }
}

// After removals leave room in the list, it refills with the next older rows of the week, at
// once and without a restart: after an app's clear with the other app's older rows, after
// dismissals with the next rows of the same app, and so does a start with hidden rows among
// the newest; rows kept hidden never come back.
TEST(PanelClearOverDatabase, TheListRefillsWithOlderRowsAfterAClearOrDismissals)
{
    // News row i (of title "News i") is row i + 1, delivered 1000 + i seconds ago.
    const auto newsID = [](const ClearOverDatabase& scene, int i) {
        return NotificationRecordParser::itemID(ClearOverDatabase::news, i + 1, scene.now - 1000 - i);
    };
    // The ids of the newest `count` rows of News, but those hidden.
    const auto newestNews = [&](const ClearOverDatabase& scene, int count, const QList<int>& hidden) {
        QStringList expected;
        for (int i = 0; i < 30 && expected.size() < count; ++i)
            if (!hidden.contains(i))
                expected.append(newsID(scene, i));
        expected.sort();
        return expected;
    };
    struct Case {
        const char* name;
        bool clearsPlanner;      // else dismisses News rows
        QList<int> dismissedNews; // by number, older ones beyond the list among them
        qsizetype planners;       // Planner rows listed afterwards
        bool restarts = false;    // the program starts again after the removals
    };
    const Case cases[] = {
        { "an app's clear", true, {}, 0 },
        { "dismissals of listed rows", false, { 3, 7, 11 }, 8 },
        { "a clear past hidden older rows", true, { 12, 13, 14, 15 }, 0 },
        { "a start after dismissals", false, { 0, 5, 9 }, 8, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearOverDatabase scene;
        auto feed = scene.start();
        ASSERT_EQ(feed->count(), 20);
        PanelNavigation navigation;
        PanelRemoval removal(*feed, navigation, scene.service);
        ASSERT_TRUE(scene.rowids.contains(newsID(scene, 29)));
        QList<NotificationItem> news;
        for (int i : c.dismissedNews) {
            NotificationItemFields fields;
            fields.id = newsID(scene, i);
            fields.appBundleID = ClearOverDatabase::news;
            news.append(NotificationItem(std::move(fields)));
        }
        if (!news.isEmpty())
            removal.dismiss(news);
        if (c.clearsPlanner) {
            feed->setSelectedAppBundleID(ClearOverDatabase::planner);
            removal.clear();
        }
        if (c.restarts) {
            feed.reset();
            feed = scene.start();
        }
        const qsizetype newsWanted = 20 - c.planners;
        const QStringList expected = newestNews(scene, int(newsWanted), c.dismissedNews);
        const auto listedNews = [&] {
            QStringList listed;
            for (const NotificationItem& item : feed->items())
                if (item.appBundleID() == ClearOverDatabase::news)
                    listed.append(item.id());
            listed.sort();
            return listed;
        };
        EXPECT_TRUE(Waiting::until([&] { return listedNews() == expected && feed->count() == 20; }))
            << listedNews().size() << " rows of News listed: " << listedNews().join(u' ').toStdString();
        EXPECT_EQ(feed->count(), 20);
        EXPECT_EQ(feed->count() - listedNews().size(), c.planners);
    }
}

// Rows among the newest that give no item (no data, an app the database does not name, a
// record that cannot be read) still count as read: the list fills past them with older rows at
// the start, and again after an app's clear.
TEST(PanelClearOverDatabase, TheListFillsPastRowsThatGiveNoItemAtTheStartAndAfterAClear)
{
    const auto listedOf = [](const NotificationFeed& feed, const QString& app) {
        return std::count_if(feed.items().begin(), feed.items().end(), [&](const NotificationItem& item) { return item.appBundleID() == app; });
    };
    const struct {
        const char* name;
        int rowsWithoutItem;
    } cases[] = { { "none", 0 }, { "one", 1 }, { "several", 3 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClearOverDatabase scene;
        // Between Planner's rows and News's, so among the newest 20.
        const FixtureRecord withoutItem[] = {
            { std::nullopt, scene.database.app(ClearOverDatabase::planner), std::nullopt, scene.now - 20 },
            { std::nullopt, 4242, QByteArrayLiteral("bplist00"), scene.now - 21 },
            { std::nullopt, scene.database.app(ClearOverDatabase::news), QByteArrayLiteral("garbage"), scene.now - 22 },
        };
        for (int i = 0; i < c.rowsWithoutItem; ++i)
            scene.database.add(withoutItem[i]);

        auto feed = scene.start();
        EXPECT_TRUE(Waiting::until([&] { return feed->count() == 20; })) << feed->count() << " listed";
        EXPECT_EQ(listedOf(*feed, ClearOverDatabase::planner), 8);
        EXPECT_EQ(listedOf(*feed, ClearOverDatabase::news), 12);

        PanelNavigation navigation;
        PanelRemoval removal(*feed, navigation, scene.service);
        feed->setSelectedAppBundleID(ClearOverDatabase::planner);
        removal.clear();
        EXPECT_TRUE(Waiting::until([&] { return listedOf(*feed, ClearOverDatabase::news) == 20; }))
            << listedOf(*feed, ClearOverDatabase::news) << " rows of News listed";
        EXPECT_EQ(feed->count(), 20);
    }
}

namespace {

// The sample run's whole road of a removal: the sample home, its simulated Notification Center
// mirroring the rows of the week, the feed over the home's database, the real action service
// and automation driver (with its waits returning at once) and the panel's clearing. One per
// case: the home is written once.
class SampleRunScene {
public:
    // The home written `secondsAgo` before now, as in a sample run that has been going that long.
    explicit SampleRunScene(double secondsAgo)
    {
        Workspace::shared().setRunningApplications({});
        AccessibilityPermission::cache().reset();
        NotificationCenterUI::forgetOriginalOrigin();
        NotificationCenterDriving::shared().reset();
        AutomationDelay::setWaiter([this](double seconds) -> QCoro::Task<> {
            std::function<void(double)> hook;
            {
                QMutexLocker lock(&waitsMutex);
                waited += seconds;
                hook = duringWait;
            }
            if (hook)
                hook(seconds);
            co_return;
        });

        const Date now = Date::fromQDateTime(QDateTime::currentDateTimeUtc());
        sample = SampleHome::write(home.root(), Date { now.secondsSinceReferenceDate - secondsAgo });
        mirror = SampleNotificationCenter::createForSampleHome();
        if (!mirror)
            return;
        QSignalSpy synced(mirror.get(), &SampleNotificationCenter::synchronized);
        mirror->start();
        if (!synced.wait(Waiting::generousMilliseconds))
            return;

        NotificationReaderConfiguration configuration;
        configuration.databasePath = sample.notificationDatabasePath;
        NotificationFeedEnvironment environment;
        environment.recentConversations = std::make_shared<RecentConversationStore>(Paths::join(home.root(), QStringLiteral("recent.json")));
        environment.conversationLog = &log;
        environment.threadService = &threads;
        environment.defaults = &home.defaults();
        environment.fullDiskAccessProbe = [] { return true; };
        feed = std::make_unique<NotificationFeed>(std::make_shared<DatabaseFeedReader>(configuration), std::chrono::milliseconds(100),
                                                  std::move(environment));
        feed->start();
        if (!Waiting::until([&] { return feed->count() > 0; }))
            return;
        service = std::make_unique<SystemNotificationActionService>();
        removal = std::make_unique<PanelRemoval>(*feed, navigation, *service);
    }
    ~SampleRunScene()
    {
        removal.reset();
        service.reset();
        feed.reset();
        mirror.reset(); // uninstalls with the simulation it made
        QThreadPool::globalInstance()->waitForDone();
        AutomationDelay::setWaiter({});
        AccessibilityPermission::cache().reset();
        Workspace::shared().setRunningApplications({});
    }
    SampleRunScene(const SampleRunScene&) = delete;
    SampleRunScene& operator=(const SampleRunScene&) = delete;

    bool isReady() const { return removal != nullptr; }
    // Seconds the automation would have waited so far (its waits return at once here).
    double secondsWaited()
    {
        QMutexLocker lock(&waitsMutex);
        return waited;
    }

    qint64 rowsOf(const QString& bundleID) const
    {
        const auto connection = SQLiteConnection::openReadOnly(sample.notificationDatabasePath);
        // The rows the panel can show: with a record, delivered within the week.
        auto statement = connection ? connection->prepare("SELECT count(*) FROM record r JOIN app a ON a.app_id = r.app_id "
                                                          "WHERE a.identifier = ?1 AND r.data IS NOT NULL AND r.delivered_date > ?2")
                                    : std::nullopt;
        if (!statement)
            return -1;
        statement->bind(1, bundleID);
        statement->bind(2, Date::fromQDateTime(QDateTime::currentDateTimeUtc()).secondsSinceReferenceDate - 604800);
        return statement->step() == SQLiteStatement::Step::row ? statement->int64Value(0) : -1;
    }

    TemporaryHome home;
    SampleHome sample;
    std::unique_ptr<SampleNotificationCenter> mirror;
    ConversationLogStore log { Paths::join(home.root(), QStringLiteral("log.json")) };
    ConversationThreadService threads { log };
    std::unique_ptr<NotificationFeed> feed;
    std::unique_ptr<SystemNotificationActionService> service;
    PanelNavigation navigation;
    std::unique_ptr<PanelRemoval> removal;
    // What happens in the world at each of the automation's waits, run on its thread.
    void setDuringWait(std::function<void(double seconds)> hook)
    {
        QMutexLocker lock(&waitsMutex);
        duringWait = std::move(hook);
    }

    // The ids the simulated Notification Center holds of an app.
    QStringList notificationsOf(const QString& bundleID) const
    {
        QStringList found;
        for (const QString& id : mirror->simulation().notificationIds())
            if (id.startsWith(bundleID + u'-'))
                found.append(id);
        return found;
    }

    QMutex waitsMutex; // the driver waits on its own thread
    double waited = 0;
    std::function<void(double)> duringWait;
};

}

// Each app's Clear in turn, News last, in a sample run that has been going for a while: every
// row of each app leaves the database, the last app's too, and the automation finds every
// notification it is sent in the Notification Center, expanding an app's stack once rather
// than once per notification.
TEST(ClearingOverSampleHome, ClearingEveryAppInTurnRemovesEveryRowOfEach)
{
    const QString news = QStringLiteral("org.example.news");
    const struct {
        const char* name;
        double secondsSinceWritten;
    } cases[] = { { "just written", 0 }, { "ten minutes on", 600 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SampleRunScene scene(c.secondsSinceWritten);
        ASSERT_TRUE(scene.isReady());
        NotificationFeed& feed = *scene.feed;
        ASSERT_GT(scene.rowsOf(news), 50);
        LoggedLines locator({ QStringLiteral("BannerLocator"), QStringLiteral("Panel") });

        QStringList cleared;
        for (int round = 0; round < 40 && !feed.apps().isEmpty(); ++round) {
            // News last; the others in the order the filter bar offers them.
            QString app = feed.apps().first().bundleID;
            for (const AppSummary& summary : feed.apps())
                if (summary.bundleID != news) {
                    app = summary.bundleID;
                    break;
                }
            const qint64 before = scene.rowsOf(app);
            const double waitedBefore = scene.secondsWaited();
            feed.setSelectedAppBundleID(app);
            scene.removal->clear();
            EXPECT_TRUE(Waiting::until([&] { return scene.rowsOf(app) == 0; }, 60'000))
                << app.toStdString() << ": " << scene.rowsOf(app) << " of " << before << " rows left; "
                << locator.lines().join(QStringLiteral("; ")).toStdString() << "; " << scene.removal->outcomeText().toStdString();
            EXPECT_LT(scene.secondsWaited() - waitedBefore, 5.0) << app.toStdString() << ": " << before << " rows";
            cleared.append(app);
        }
        EXPECT_EQ(cleared.value(cleared.size() - 1), news);
        EXPECT_EQ(scene.rowsOf(news), 0);
        EXPECT_TRUE(feed.apps().isEmpty());
        QStringList missing;
        for (const QString& line : locator.lines())
            if (line.contains(QStringLiteral("not in Notification Center")))
                missing.append(line);
        EXPECT_TRUE(missing.isEmpty()) << missing.size() << " times: " << missing.value(0).toStdString();
    }
}

// An app's Clear while other notifications arrive: one for each half second the automation
// waits on Notification Center (for its panel to settle, for the app's stack to expand) and one
// after every sixth notification it closed, each shown by Notification Center before the
// automation goes on. Every notification of the app that the Clear took is closed there and its
// row leaves the database, the panel tells of no shortfall, and every arrival stays, in
// Notification Center and in the list.
TEST(ClearingOverSampleHome, AnAppsClearClosesEveryNotificationItTookWhileOthersArrive)
{
    const QString news = QStringLiteral("org.example.news");
    SampleRunScene scene(0);
    ASSERT_TRUE(scene.isReady());
    NotificationFeed& feed = *scene.feed;
    const QStringList taken = scene.notificationsOf(news);
    ASSERT_GT(taken.size(), 50);

    // Messages has a stack of its own already; the other app arrives for the first time.
    const QStringList arrivingApps { QStringLiteral("com.apple.MobileSMS"), QStringLiteral("com.example.arrivals") };
    constexpr int arrivalCount = 8;
    QMutex arrivalsMutex;
    QStringList arrivals; // "<app>-<row>-": the start of each arrival's id
    QStringList arrivalFailures;
    // On the automation's thread, with the lock held.
    const auto arrive = [&] {
        if (arrivals.size() >= arrivalCount)
            return;
        const QString app = arrivingApps.at(arrivals.size() % arrivingApps.size());
        const DeliveredNotification arrival { app, QStringLiteral("Arrival %1").arg(arrivals.size()), {},
                                              QStringLiteral("Sent while News was being cleared") };
        const auto added = arrival.addTo(scene.sample.notificationDatabasePath, std::chrono::seconds(10));
        if (!added.rowID) {
            arrivalFailures.append(added.error);
            return;
        }
        const QString start = QStringLiteral("%1-%2-").arg(app).arg(*added.rowID);
        arrivals.append(start);
        QDeadlineTimer deadline(Waiting::generousMilliseconds);
        while (!deadline.hasExpired() && scene.notificationsOf(app).filter(start).isEmpty())
            QThread::msleep(2);
        if (scene.notificationsOf(app).filter(start).isEmpty())
            arrivalFailures.append(start + QStringLiteral(" never reached Notification Center"));
    };
    double waitedSinceArrival = 0;
    scene.setDuringWait([&](double seconds) {
        QMutexLocker lock(&arrivalsMutex);
        waitedSinceArrival += seconds;
        if (waitedSinceArrival >= 0.5) {
            waitedSinceArrival = 0;
            arrive();
        }
    });
    int closes = 0;
    const QMetaObject::Connection afterCloses = QObject::connect(
        &scene.mirror->simulation(), &SimulatedNotificationCenter::eventOccurred, &scene.mirror->simulation(),
        [&](const SimulatedNotificationCenter::Event& event) {
            QMutexLocker lock(&arrivalsMutex);
            if (event.kind == SimulatedNotificationCenter::Event::Kind::closed && ++closes % 6 == 0)
                arrive();
        },
        Qt::DirectConnection);
    LoggedLines logged({ QStringLiteral("BannerLocator"), QStringLiteral("Panel") });

    feed.setSelectedAppBundleID(news);
    scene.removal->clear();
    const auto takenLeft = [&] {
        QStringList left;
        const QStringList shown = scene.notificationsOf(news);
        for (const QString& id : taken)
            if (shown.contains(id))
                left.append(id);
        return left;
    };
    EXPECT_TRUE(Waiting::until([&] { return takenLeft().isEmpty() || scene.removal->hasOutcome(); }, 60'000));
    EXPECT_TRUE(Waiting::until([&] { return scene.rowsOf(news) == 0 || scene.removal->hasOutcome(); }));
    scene.setDuringWait({});
    QObject::disconnect(afterCloses);

    QMutexLocker lock(&arrivalsMutex);
    EXPECT_TRUE(arrivalFailures.isEmpty()) << arrivalFailures.join(QStringLiteral("; ")).toStdString();
    EXPECT_EQ(arrivals.size(), arrivalCount) << "notifications arrived during the clear";
    EXPECT_EQ(takenLeft().size(), 0) << "of " << taken.size() << " left open: " << takenLeft().join(u' ').toStdString() << "; "
                                     << logged.lines().join(QStringLiteral("; ")).toStdString();
    EXPECT_EQ(scene.rowsOf(news), 0);
    EXPECT_FALSE(scene.removal->hasOutcome()) << scene.removal->outcomeText().toStdString();
    for (const QString& start : std::as_const(arrivals)) {
        const QString app = start.section(u'-', 0, 0);
        EXPECT_FALSE(scene.notificationsOf(app).filter(start).isEmpty()) << start.toStdString() << " was closed too";
        EXPECT_TRUE(Waiting::until([&] {
            return std::any_of(feed.items().cbegin(), feed.items().cend(), [&](const NotificationItem& item) { return item.id().startsWith(start); });
        })) << start.toStdString() << " is not listed";
    }
}

// A clear-all that Notification Center could not carry out is logged with what stood in its
// way, not a bare "failed": here its panel opened with nothing in it to clear.
TEST(PanelRemoval, AClearAllThatClearsNothingLogsWhy)
{
    RemovalScene scene;
    ASSERT_TRUE(scene.loaded);
    Workspace::shared().setRunningApplications({});
    AccessibilityPermission::cache().reset();
    NotificationCenterUI::forgetOriginalOrigin();
    NotificationCenterDriving::shared().reset();
    AutomationDelay::setWaiter([](double) -> QCoro::Task<> { co_return; });
    auto simulation = std::make_shared<SimulatedNotificationCenter>();
    simulation->install();
    {
        SystemNotificationActionService service;
        PanelRemoval removal(*scene.feed, scene.navigation, service);
        LoggedLines log({ QStringLiteral("Panel") });
        removal.clear();
        const auto said = [&] {
            for (const QString& line : log.lines())
                if (line.startsWith(QLatin1String("Clearing Notification Center did not succeed")))
                    return line;
            return QString();
        };
        EXPECT_TRUE(Waiting::until([&] { return !said().isEmpty(); }));
        EXPECT_TRUE(said().contains(QLatin1String("its panel held no notifications to clear"))) << said().toStdString();
        EXPECT_EQ(removal.outcome(), ActionOutcome::failed);
    }
    simulation->uninstall();
    QThreadPool::globalInstance()->waitForDone();
    AutomationDelay::setWaiter({});
    AccessibilityPermission::cache().reset();
}
