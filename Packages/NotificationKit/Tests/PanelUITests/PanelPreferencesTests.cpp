/*
 * Pins how PanelPreferences reads, cleans, stores and announces settings over a UserDefaults
 * store. Most tests make a store of their own, put raw values in it or call setters, and then
 * compare three views of a setting: the getter, the stored value and the signals sent.
 * Construction matters, because stored values are read and the glass migration runs at that point,
 * so a value meant to be read must be in the store first. The last test works on the process-wide
 * standard store instead and has to detach it when done.
 */
#include "PanelUI/Preferences/PanelPreferences.h"

#include "Defaults/UserDefaults.h"
#include "Notifications/DefaultNotificationCenter.h"
#include "NotificationModels/NotificationSampleDataMode.h"

#include <QSignalSpy>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace {

using Reading = std::function<QVariant(const PanelPreferences&)>;

// One row of the reading table: `stored` is put under `key` before the preferences are made, then
// `read` fetches the setting to compare with `expected`. `what` names the row in a failure
// message.
struct ReadingCase {
    const char* what;
    QString key;
    QVariant stored;
    Reading read;
    QVariant expected;
};

// These readers wrap getters of different types in a QVariant, so that a single table can hold
// text, number, switch and list settings.
QVariant mode(const PanelPreferences& p) { return p.designModeName(); }
QVariant limit(const PanelPreferences& p) { return p.filterBarVisibleAppLimit(); }
QVariant darkness(const PanelPreferences& p) { return p.liquidGlassDarkness(); }
QVariant menuIcon(const PanelPreferences& p) { return p.showsMenuBarIcon(); }
QVariant lead(const PanelPreferences& p) { return p.eventAlertLeadMinutes(); }
// Turned into its stored text, so a row can state the expected position as a plain string.
QVariant position(const PanelPreferences& p) { return EdgeHandlePositions::rawValue(p.edgeHandlePosition()); }
QVariant grouping(const PanelPreferences& p) { return p.groupSameAppMessages(); }
QVariant reactions(const PanelPreferences& p) { return p.slackQuickReactions(); }
// A QSet has no fixed order, so a row that expects two or more hints would need sorting here
// first; the present row expects none.
QVariant hints(const PanelPreferences& p) { return QStringList(p.dismissedConnectHints().cbegin(), p.dismissedConnectHints().cend()); }

// Runs the action and returns how many sample data notifications were posted meanwhile. The spy
// lives only during this call, so a post delivered later from the event loop would not be counted.
int countPosts(const std::function<void()>& action)
{
    QSignalSpy spy(&DefaultNotificationCenter::shared(), &DefaultNotificationCenter::posted);
    action();
    int count = 0;
    for (const auto& arguments : spy) {
        // The centre is shared and carries other notifications too; the signal's first argument is
        // the name that tells them apart.
        if (arguments.at(0).toString() == QString(notificationSampleDataToggled))
            ++count;
    }
    return count;
}

}

TEST(PanelPreferences, FreshStoreGivesTheDefaultsAndHoldsOnlyTheMigrationFlag)
{
    UserDefaults store;
    const PanelPreferences preferences(store);
    EXPECT_EQ(preferences.designMode(), NotificationDesignMode::floating);
    EXPECT_FALSE(preferences.usesLiquidGlass());
    // Compared exactly, so the literal needs its full precision: 0.2695 is a different double.
    EXPECT_EQ(preferences.liquidGlassDarkness(), 0.26949999999999996);
    EXPECT_TRUE(preferences.groupSameAppMessages());
    EXPECT_TRUE(preferences.collapseOtherGroupsOnExpand());
    EXPECT_TRUE(preferences.iMessageThreadBubbles());
    EXPECT_TRUE(preferences.dismissedConnectHints().isEmpty());
    EXPECT_EQ(preferences.filterBarVisibleAppLimit(), 5);
    EXPECT_TRUE(preferences.showsEdgeHandle());
    EXPECT_EQ(preferences.edgeHandlePosition(), EdgeHandlePosition::middle);
    EXPECT_TRUE(preferences.trackpadSwipe());
    EXPECT_TRUE(preferences.showsMenuBarIcon());
    EXPECT_TRUE(preferences.showsKestovanBanners());
    EXPECT_TRUE(preferences.showsEventAlerts());
    EXPECT_EQ(preferences.eventAlertLeadMinutes(), 5);
    EXPECT_FALSE(preferences.useSampleData());
    EXPECT_FALSE(preferences.hasCompletedPermissionsOnboarding());
    EXPECT_EQ(preferences.slackQuickReactions(), QStringList({"white_check_mark", "+1", "eyes"}));
    // The page tests keep their own idea of what a default is; running them on a fresh store shows
    // that it agrees with the values above.
    for (const auto& test : {&PanelPreferences::isGeneralAtDefaults, &PanelPreferences::isAppearanceAtDefaults,
                             &PanelPreferences::isNotificationsAtDefaults, &PanelPreferences::isOpeningAtDefaults,
                             &PanelPreferences::isAppsAtDefaults})
        EXPECT_TRUE((preferences.*test)());

    const QVariant flag = store.value(QStringLiteral("migration.liquidGlassOffByDefault"));
    // toBool() would also accept a number or a text, so the type is checked separately.
    EXPECT_EQ(flag.typeId(), QMetaType::Bool);
    EXPECT_TRUE(flag.toBool());
    // Nothing but the flag was written: every other key is still absent.
    for (const QString& key : {PanelPreferences::designModeKey, PanelPreferences::filterBarVisibleAppLimitKey,
                               PanelPreferences::slackQuickReactionsKey, QStringLiteral("panel.usesLiquidGlass"),
                               QStringLiteral("panel.liquidGlassDarkness"), QStringLiteral("feed.useSampleData")})
        EXPECT_FALSE(store.contains(key)) << key.toStdString();
}

TEST(PanelPreferences, ReadsStoredValuesOfEveryKindWithoutRewritingThem)
{
    // Conversion comes before clamping: "abc" becomes 0 and is then raised to the limit's minimum
    // of 3, not replaced by the default 5, while 6.9 is cut to 6. The lead time is stricter: 7.5
    // and the text "10" both give the default 5, yet 240 is accepted although it is no option.
    // Switches differ as well, since "NO" reads as true for the menu icon but false for grouping.
    // For reactions, an empty list or one without known names stays empty; only a list of
    // non-texts brings the default back.
    const QList<ReadingCase> cases = {
        {"mode, wrong case", PanelPreferences::designModeKey, "Floating", mode, "floating"},
        {"mode, unknown", PanelPreferences::designModeKey, "compact", mode, "floating"},
        {"mode, classic", PanelPreferences::designModeKey, "panelClassic", mode, "panelClassic"},
        {"mode, not a text", PanelPreferences::designModeKey, 3, mode, "floating"},
        {"position, unknown", PanelPreferences::edgeHandlePositionKey, "left", position, "middle"},
        {"position, bottom", PanelPreferences::edgeHandlePositionKey, "bottom", position, "bottom"},
        {"limit above", PanelPreferences::filterBarVisibleAppLimitKey, 12, limit, 8},
        {"limit below", PanelPreferences::filterBarVisibleAppLimitKey, 1, limit, 3},
        {"limit, text", PanelPreferences::filterBarVisibleAppLimitKey, "abc", limit, 3},
        {"limit, numeric text", PanelPreferences::filterBarVisibleAppLimitKey, "6", limit, 6},
        {"limit, fraction", PanelPreferences::filterBarVisibleAppLimitKey, 6.9, limit, 6},
        {"darkness above", QStringLiteral("panel.liquidGlassDarkness"), 0.9, darkness, 0.35},
        {"darkness below", QStringLiteral("panel.liquidGlassDarkness"), -1, darkness, 0.0},
        {"darkness, text", QStringLiteral("panel.liquidGlassDarkness"), "dark", darkness, 0.0},
        {"menu icon, text NO", PanelPreferences::showsMenuBarIconKey, "NO", menuIcon, true},
        {"menu icon, 0", PanelPreferences::showsMenuBarIconKey, 0, menuIcon, false},
        {"menu icon, 2", PanelPreferences::showsMenuBarIconKey, 2, menuIcon, true},
        {"menu icon, false", PanelPreferences::showsMenuBarIconKey, false, menuIcon, false},
        {"lead, whole", PanelPreferences::eventAlertLeadMinutesKey, 7, lead, 7},
        {"lead, fraction", PanelPreferences::eventAlertLeadMinutesKey, 7.5, lead, 5},
        {"lead, text", PanelPreferences::eventAlertLeadMinutesKey, "10", lead, 5},
        {"lead, not an option", PanelPreferences::eventAlertLeadMinutesKey, 240, lead, 240},
        {"grouping, text NO", PanelPreferences::groupSameAppMessagesKey, "NO", grouping, false},
        {"grouping, 0", PanelPreferences::groupSameAppMessagesKey, 0, grouping, false},
        {"grouping, a list", PanelPreferences::groupSameAppMessagesKey, QVariantList{1}, grouping, false},
        {"reactions, unknown and repeats", PanelPreferences::slackQuickReactionsKey,
         QStringList{"eyes", "nope", "eyes", "+1"}, reactions, QStringList{"eyes", "+1"}},
        {"reactions, stored empty", PanelPreferences::slackQuickReactionsKey, QStringList{}, reactions, QStringList{}},
        {"reactions, none known", PanelPreferences::slackQuickReactionsKey, QStringList{"nope"}, reactions, QStringList{}},
        {"reactions, not texts", PanelPreferences::slackQuickReactionsKey, QVariantList{1, 2}, reactions,
         QStringList{"white_check_mark", "+1", "eyes"}},
        {"hints, not texts", PanelPreferences::dismissedConnectHintsKey, QVariantList{1}, hints, QStringList{}},
    };
    for (const ReadingCase& c : cases) {
        // A new store per row keeps an earlier row's value and the migration flag out of the next
        // one. It is declared before the preferences that use it, so it is destroyed after them.
        UserDefaults store;
        store.setValue(c.key, c.stored);
        // Read back from the store rather than taken from the row, so that both sides of the later
        // comparison have been through the store.
        const QVariant before = store.value(c.key);
        const PanelPreferences preferences(store);
        EXPECT_EQ(c.read(preferences), c.expected) << c.what;
        // Clamping affects the reading alone: a stored 12 is read as 8, and the key must still
        // hold 12 afterwards.
        EXPECT_EQ(store.value(c.key), before) << c.what << ": the stored value was rewritten";
    }
}

TEST(PanelPreferences, GlassMigrationTurnsAStoredSwitchOffOnce)
{
    UserDefaults store;
    // Written straight to the store, with no migration flag beside it, as settings that have not
    // been migrated would look.
    store.setValue(QStringLiteral("panel.usesLiquidGlass"), true);
    // Constructing the temporary is what runs the migration; the next two lines check that it
    // reached the store as well as the member.
    EXPECT_FALSE(PanelPreferences(store).usesLiquidGlass());
    EXPECT_EQ(store.value(QStringLiteral("panel.usesLiquidGlass")), QVariant(false));
    EXPECT_EQ(store.value(QStringLiteral("migration.liquidGlassOffByDefault")), QVariant(true));

    // The flag is present now, so a second construction must respect the switch. Without the flag,
    // each new instance would undo the user's choice.
    store.setValue(QStringLiteral("panel.usesLiquidGlass"), true);
    EXPECT_TRUE(PanelPreferences(store).usesLiquidGlass());
}

// Observers must never see an out-of-range value: the member is clamped before it is stored
// and before anybody is told, and only one notification goes out.
TEST(PanelPreferences, SettersClampAndSanitiseBeforeStoringNotifyingAndWriting)
{
    UserDefaults store;
    PanelPreferences preferences(store);
    // The slots call the getter, so each list records what an observer finds at the moment of the
    // signal, and its length gives the number of signals.
    QList<int> seenLimits;
    QObject::connect(&preferences, &PanelPreferences::filterBarVisibleAppLimitChanged, &preferences,
                     [&] { seenLimits.append(preferences.filterBarVisibleAppLimit()); });
    QList<double> seenDarkness;
    QObject::connect(&preferences, &PanelPreferences::liquidGlassDarknessChanged, &preferences,
                     [&] { seenDarkness.append(preferences.liquidGlassDarkness()); });
    QList<QStringList> seenReactions;
    QObject::connect(&preferences, &PanelPreferences::slackQuickReactionsChanged, &preferences,
                     [&] { seenReactions.append(preferences.slackQuickReactions()); });

    preferences.setFilterBarVisibleAppLimit(12);
    preferences.setFilterBarVisibleAppLimit(-4);
    preferences.setLiquidGlassDarkness(0.5);
    preferences.setLiquidGlassDarkness(-0.0);
    // The unknown "nope" and the second "eyes" are dropped, while the order of the rest is kept.
    // From the seven names in the next call, six remain and "star" goes.
    preferences.setSlackQuickReactions({"eyes", "nope", "eyes", "+1"});
    preferences.setSlackQuickReactions({"fire", "tada", "eyes", "+1", "-1", "heart", "star"});

    // From the default 5, the calls with 12 and -4 give 8 and then 3. A 12 or a third entry here
    // would mean that a signal went out before clamping or twice.
    EXPECT_EQ(seenLimits, QList<int>({8, 3}));
    EXPECT_EQ(store.value(PanelPreferences::filterBarVisibleAppLimitKey).toInt(), 3);
    EXPECT_EQ(seenDarkness, QList<double>({0.35, 0.0}));
    EXPECT_EQ(store.value(QStringLiteral("panel.liquidGlassDarkness")).toDouble(), 0.0);
    EXPECT_EQ(seenReactions, QList<QStringList>({{"eyes", "+1"}, {"fire", "tada", "eyes", "+1", "-1", "heart"}}));
    EXPECT_EQ(store.value(PanelPreferences::slackQuickReactionsKey).toStringList(),
              QStringList({"fire", "tada", "eyes", "+1", "-1", "heart"}));
    EXPECT_EQ(preferences.resolvedSlackQuickReactions().size(), 6);
}

TEST(PanelPreferences, EveryAssignmentWritesItsKeyButOnlyChangesNotify)
{
    UserDefaults store;
    PanelPreferences preferences(store);
    QSignalSpy modeChanges(&preferences, &PanelPreferences::designModeChanged);

    // Somebody else overwrote the key after creation; assigning the unchanged member writes it back.
    store.setValue(PanelPreferences::designModeKey, QStringLiteral("panelClassic"));
    preferences.setDesignMode(NotificationDesignMode::floating);
    // Whether to notify is decided against the member, which was floating from the start; the
    // foreign value in the store neither reached it nor counts as a change.
    EXPECT_EQ(modeChanges.count(), 0);
    EXPECT_EQ(store.value(PanelPreferences::designModeKey), QVariant(QStringLiteral("floating")));

    preferences.setDesignMode(NotificationDesignMode::panel);
    EXPECT_EQ(modeChanges.count(), 1);
    EXPECT_EQ(store.value(PanelPreferences::designModeKey), QVariant(QStringLiteral("panel")));
    EXPECT_TRUE(preferences.usesCardShape());
    EXPECT_FALSE(preferences.usesFloatingLayout());

    // Stored as given: unlike the filter bar limit, this setter does not pull 240 into a range.
    preferences.setEventAlertLeadMinutes(240);
    EXPECT_EQ(store.value(PanelPreferences::eventAlertLeadMinutesKey).toInt(), 240);
    preferences.setEdgeHandlePosition(EdgeHandlePosition::top);
    EXPECT_EQ(store.value(PanelPreferences::edgeHandlePositionKey), QVariant(QStringLiteral("top")));
    // The position must be stored as text, the form in which the reading table supplies it, and
    // not as the enum's number.
    EXPECT_EQ(store.value(PanelPreferences::edgeHandlePositionKey).typeId(), QMetaType::QString);
    preferences.setShowsMenuBarIcon(false);
    EXPECT_EQ(store.value(PanelPreferences::showsMenuBarIconKey), QVariant(false));
}

TEST(PanelPreferences, SampleDataSwitchPostsOnEveryAssignmentAndNotifiesOnlyOnChange)
{
    UserDefaults store;
    PanelPreferences preferences(store);
    QSignalSpy changes(&preferences, &PanelPreferences::useSampleDataChanged);

    // The value is false already, so this assignment posts without a change signal. Code that
    // listens for the post must therefore expect repeats.
    EXPECT_EQ(countPosts([&] { preferences.setUseSampleData(false); }), 1);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(store.value(QString(NotificationSampleDataMode::defaultsKey)), QVariant(false));
    EXPECT_EQ(countPosts([&] { preferences.setUseSampleData(true); }), 1);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(countPosts([&] { preferences.setUseSampleData(false); }), 1);
    // The reset assigns false over false: one more post, but the change count stays at 2, from the
    // switch to true and the switch back.
    EXPECT_EQ(countPosts([&] { preferences.resetNotificationsDefaults(); }), 1);
    EXPECT_EQ(changes.count(), 2);
}

TEST(PanelPreferences, DismissedHintsAreStoredSortedAndInsertionAlwaysNotifies)
{
    UserDefaults store;
    PanelPreferences preferences(store);
    QSignalSpy changes(&preferences, &PanelPreferences::dismissedConnectHintsChanged);
    preferences.insertDismissedConnectHint(QStringLiteral("b"));
    preferences.insertDismissedConnectHint(QStringLiteral("a"));
    preferences.insertDismissedConnectHint(QStringLiteral("a"));
    // The second "a" leaves the set as it was and still signals, hence three signals for two
    // hints.
    EXPECT_EQ(changes.count(), 3);
    // Inserted as b, a but stored as a, b: sorting gives the same set the same stored list,
    // whatever order the set yields.
    EXPECT_EQ(store.value(PanelPreferences::dismissedConnectHintsKey).toStringList(), QStringList({"a", "b"}));
    EXPECT_EQ(PanelPreferences(store).dismissedConnectHints(), QSet<QString>({"a", "b"}));
}

TEST(PanelPreferences, PageTestsAndResets)
{
    UserDefaults store;
    PanelPreferences preferences(store);

    // The page test allows a small difference: 0.27 is about 0.0005 from the default and passes,
    // 0.28 is about 0.0105 away and does not.
    preferences.setLiquidGlassDarkness(0.27);
    EXPECT_TRUE(preferences.isAppearanceAtDefaults());
    preferences.setLiquidGlassDarkness(0.28);
    EXPECT_FALSE(preferences.isAppearanceAtDefaults());
    // Together with the darkness above, every appearance setting used here is now off its default,
    // so the reset has to restore each of them.
    preferences.setUsesLiquidGlass(true);
    preferences.setDesignMode(NotificationDesignMode::floatingPlain);
    preferences.resetAppearanceDefaults();
    EXPECT_TRUE(preferences.isAppearanceAtDefaults());
    // Checks the exact number, since a reset that wrote 0.27 would also satisfy the page test.
    EXPECT_EQ(store.value(QStringLiteral("panel.liquidGlassDarkness")).toDouble(), 0.26949999999999996);
    EXPECT_EQ(store.value(QStringLiteral("panel.usesLiquidGlass")), QVariant(false));

    // The default three in another order: the order is part of the setting, so this counts as
    // changed.
    preferences.setSlackQuickReactions({"+1", "white_check_mark", "eyes"});
    EXPECT_FALSE(preferences.isAppsAtDefaults());
    preferences.resetAppsDefaults();
    EXPECT_TRUE(preferences.isAppsAtDefaults());

    preferences.setEdgeHandlePosition(EdgeHandlePosition::bottom);
    EXPECT_FALSE(preferences.isOpeningAtDefaults());
    preferences.resetOpeningDefaults();
    EXPECT_TRUE(preferences.isOpeningAtDefaults());

    preferences.setShowsMenuBarIcon(false);
    EXPECT_FALSE(preferences.isGeneralAtDefaults());
    preferences.resetGeneralDefaults();
    EXPECT_TRUE(preferences.isGeneralAtDefaults());

    // Each setting of the Notifications page on its own breaks the test; the reset restores all.
    const QList<std::function<void()>> changes = {
        [&] { preferences.setShowsKestovanBanners(false); }, [&] { preferences.setShowsEventAlerts(false); },
        [&] { preferences.setEventAlertLeadMinutes(10); }, [&] { preferences.setGroupSameAppMessages(false); },
        [&] { preferences.setCollapseOtherGroupsOnExpand(false); }, [&] { preferences.setFilterBarVisibleAppLimit(6); },
        [&] { preferences.setIMessageThreadBubbles(false); }, [&] { preferences.setUseSampleData(true); },
    };
    for (qsizetype i = 0; i < changes.size(); ++i) {
        changes[i]();
        EXPECT_FALSE(preferences.isNotificationsAtDefaults()) << "change " << i;
        // Resetting inside the loop makes each change start from the defaults; otherwise an
        // earlier change could hide one that the page test overlooks.
        preferences.resetNotificationsDefaults();
        EXPECT_TRUE(preferences.isNotificationsAtDefaults()) << "change " << i;
    }

    // No reset touches the hints or the onboarding flag.
    preferences.insertDismissedConnectHint(QStringLiteral("slack"));
    preferences.setHasCompletedPermissionsOnboarding(true);
    preferences.resetGeneralDefaults();
    preferences.resetAppearanceDefaults();
    preferences.resetNotificationsDefaults();
    preferences.resetOpeningDefaults();
    preferences.resetAppsDefaults();
    EXPECT_TRUE(preferences.hasCompletedPermissionsOnboarding());
    EXPECT_EQ(preferences.dismissedConnectHints().size(), 1);
}

// Tests and the gallery replace the standard store; the shared preferences must follow it
// and an instance still held over a store that has gone must not write into freed memory.
TEST(PanelPreferences, SharedInstanceFollowsTheStandardStoreAndOutlivesAReplacedOne)
{
    // Held by pointer so that the store can be destroyed in mid-test while the preferences over it
    // are still referenced.
    auto first = std::make_unique<UserDefaults>();
    UserDefaults::setStandard(first.get());
    PanelPreferences& overFirst = PanelPreferences::shared();
    overFirst.setDesignMode(NotificationDesignMode::panelClassic);
    EXPECT_EQ(first->stringValue(QStringLiteral("panel.designMode")), QStringLiteral("panelClassic"));

    first.reset();
    UserDefaults second;
    second.setValue(QStringLiteral("panel.designMode"), QStringLiteral("floatingPlain"));
    UserDefaults::setStandard(&second);
    PanelPreferences& overSecond = PanelPreferences::shared();
    // The first instance must stay alive after the switch, because callers may still hold a
    // reference to it; the new store gets an object of its own.
    EXPECT_NE(&overFirst, &overSecond);
    EXPECT_EQ(overSecond.designMode(), NotificationDesignMode::floatingPlain);
    // With the standard store unchanged, repeated calls return the same object, so connections
    // made to it stay valid.
    EXPECT_EQ(&PanelPreferences::shared(), &overSecond);

    overFirst.setDesignMode(NotificationDesignMode::panel); // its store is gone: dropped
    // The late write must not be redirected to the new standard store either.
    EXPECT_EQ(second.stringValue(QStringLiteral("panel.designMode")), QStringLiteral("floatingPlain"));
    // `second` is a local, so the standard store must stop pointing at it before the test returns,
    // or later tests would reach a destroyed object.
    UserDefaults::setStandard(nullptr);
}
