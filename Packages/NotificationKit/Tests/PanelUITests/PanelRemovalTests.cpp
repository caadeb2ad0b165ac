#include "PanelFeedFixture.h"
#include "PanelUI/Panel/PanelRemoval.h"

#include <QSignalSpy>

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
