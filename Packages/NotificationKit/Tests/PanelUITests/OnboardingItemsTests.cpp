#include "OnboardingFixture.h"
#include "PanelUI/Onboarding/OnboardingItems.h"
#include "TestSupport/Waiting.h"

#include <gtest/gtest.h>

namespace {

using Status = OnboardingPermissionStatus;
using ID = OnboardingItemID;
using Automation = MessagesAppleScript::AutomationStatus;

// A scripted scheduler that counts the handles it gave out while they live.
class HandleCountingScheduler final : public Scheduler {
public:
    std::unique_ptr<ScheduledCall> after(double seconds, std::function<void()> action) override
    {
        return std::make_unique<Counted>(inner.after(seconds, std::move(action)), live);
    }
    std::unique_ptr<ScheduledCall> at(Date date, std::function<void()> action) override
    {
        return std::make_unique<Counted>(inner.at(date, std::move(action)), live);
    }

    ScriptedScheduler inner;
    std::shared_ptr<int> live = std::make_shared<int>(0);

private:
    class Counted final : public ScheduledCall {
    public:
        Counted(std::unique_ptr<ScheduledCall> call, std::shared_ptr<int> live) : m_call(std::move(call)), m_live(std::move(live)) { ++*m_live; }
        ~Counted() override { --*m_live; }
        void cancel() override { m_call->cancel(); }

    private:
        std::unique_ptr<ScheduledCall> m_call;
        std::shared_ptr<int> m_live;
    };
};

QStringList idsOf(const QList<OnboardingPermissionItem>& items)
{
    QStringList ids;
    for (const OnboardingPermissionItem& item : items)
        ids.append(OnboardingItems::rawValue(item.id));
    return ids;
}

}

TEST(OnboardingCatalog, HoldsEightItemsOrNineWithTheAppsItemBeforeTheWidgets)
{
    EXPECT_EQ(idsOf(OnboardingItems::catalog(false, false)),
              QStringList({ "fullDiskAccess", "accessibility", "trackpadGesture", "automation", "microphone", "speechRecognition",
                            "widgetsPanelCalendar", "widgetsPanelBluetooth" }));
    EXPECT_EQ(idsOf(OnboardingItems::catalog(true, false)),
              QStringList({ "fullDiskAccess", "accessibility", "trackpadGesture", "automation", "microphone", "speechRecognition", "apps",
                            "widgetsPanelCalendar", "widgetsPanelBluetooth" }));
    // The system-protection names change the Full Disk Access and Accessibility texts only.
    const QList<OnboardingPermissionItem> plain = OnboardingItems::baseItems(false);
    const QList<OnboardingPermissionItem> renamed = OnboardingItems::baseItems(true);
    EXPECT_TRUE(renamed[0].howBody.contains(QStringLiteral("Bypass System Protections")));
    EXPECT_FALSE(plain[0].howBody.contains(QStringLiteral("Bypass System Protections")));
    EXPECT_EQ(renamed[1].settingsPath, QStringLiteral("System Settings → Privacy & Security → System & App Protection Override"));
    EXPECT_EQ(plain[1].settingsPath, QStringLiteral("System Settings → Privacy & Security → Accessibility"));
    for (int index = 2; index < plain.size(); ++index)
        EXPECT_EQ(plain[index], renamed[index]) << index;
    EXPECT_EQ(plain[0].relatedAppBundleIDs.size(), 4);
    EXPECT_EQ(OnboardingItems::appsItem().howBody.split(u'\n').size(), 5);
    EXPECT_TRUE(OnboardingItems::appsItem().howBody.split(u'\n')[3].isEmpty());
}

TEST(OnboardingStatusMapping, EverySystemAnswerReadsAsItsStatus)
{
    EXPECT_EQ(OnboardingItems::fromFullDiskAccess(true), Status::granted);
    EXPECT_EQ(OnboardingItems::fromFullDiskAccess(false), Status::notDetermined);
    EXPECT_EQ(OnboardingItems::fromAccessibility(AccessibilityPermission::State::granted), Status::granted);
    EXPECT_EQ(OnboardingItems::fromAccessibility(AccessibilityPermission::State::limitedToChosenApps), Status::denied);
    EXPECT_EQ(OnboardingItems::fromAccessibility(AccessibilityPermission::State::missing), Status::notDetermined);
    EXPECT_EQ(OnboardingItems::fromSystemGesture(false), Status::granted);
    EXPECT_EQ(OnboardingItems::fromSystemGesture(true), Status::notDetermined);
    const QList<std::pair<PermissionStatus, Status>> permissions { { PermissionStatus::notDetermined, Status::notDetermined },
                                                                    { PermissionStatus::restricted, Status::denied },
                                                                    { PermissionStatus::denied, Status::denied },
                                                                    { PermissionStatus::authorized, Status::granted } };
    for (const auto& [system, expected] : permissions)
        EXPECT_EQ(OnboardingItems::fromPermission(system), expected) << int(system);
    EXPECT_EQ(OnboardingItems::fromAutomation(Automation::granted), Status::granted);
    EXPECT_EQ(OnboardingItems::fromAutomation(Automation::denied), Status::denied);
    EXPECT_EQ(OnboardingItems::fromAutomation(Automation::notDetermined), Status::notDetermined);
    EXPECT_EQ(OnboardingItems::fromAutomation(Automation::unknown), std::nullopt);
    const QList<std::pair<CalendarAuthorization, Status>> calendar { { CalendarAuthorization::fullAccess, Status::granted },
                                                                      { CalendarAuthorization::notDetermined, Status::notDetermined },
                                                                      { CalendarAuthorization::restricted, Status::denied },
                                                                      { CalendarAuthorization::denied, Status::denied },
                                                                      { CalendarAuthorization::writeOnly, Status::denied } };
    for (const auto& [system, expected] : calendar)
        EXPECT_EQ(OnboardingItems::fromCalendar(system), expected) << int(system);
    using BT = BluetoothCentrals::Authorization;
    using W = WidgetsPanelPermissions::Status;
    EXPECT_EQ(WidgetsPanelPermissions::fromBluetooth(BT::allowedAlways), W::granted);
    EXPECT_EQ(WidgetsPanelPermissions::fromBluetooth(BT::notDetermined), W::notDetermined);
    EXPECT_EQ(WidgetsPanelPermissions::fromBluetooth(BT::restricted), W::denied);
    EXPECT_EQ(WidgetsPanelPermissions::fromBluetooth(BT::denied), W::denied);
    EXPECT_EQ(WidgetsPanelPermissions::fromLocation(LocationAuthorization::authorizedWhenInUse), W::granted);
    EXPECT_EQ(WidgetsPanelPermissions::fromLocation(LocationAuthorization::authorizedAlways), W::granted);
    EXPECT_EQ(WidgetsPanelPermissions::fromLocation(LocationAuthorization::notDetermined), W::notDetermined);
    EXPECT_EQ(WidgetsPanelPermissions::fromLocation(LocationAuthorization::restricted), W::denied);
}

TEST(OnboardingDetailTables, StatusLinesLabelsButtonsAndBadges)
{
    struct Case {
        ID id;
        Status status;
        const char* statusLine;
        bool button;
        const char* label;
        const char* symbol;
        bool destructive;
    };
    const QList<Case> cases {
        { ID::trackpadGesture, Status::notDetermined, "Apple’s gesture is on", true, "Open Trackpad Settings", "gearshape", false },
        { ID::trackpadGesture, Status::granted, "Apple’s gesture is off", true, "Open Trackpad Settings", "", false },
        { ID::accessibility, Status::notDetermined, "Not enabled yet", true, "Open System Settings", "gearshape", false },
        { ID::accessibility, Status::granted, "Granted", true, "Open Settings", "", false },
        { ID::accessibility, Status::denied, "Limited to chosen apps. Choose Override System Protections instead.", true, "Open System Settings",
          "gearshape", true },
        { ID::fullDiskAccess, Status::granted, "Granted", true, "Open Settings", "", false },
        { ID::microphone, Status::notDetermined, "Not enabled yet", true, "Grant", "hand.raised.fill", false },
        { ID::microphone, Status::denied, "Access denied", true, "Open System Settings", "hand.raised.fill", true },
        { ID::automation, Status::granted, "Granted", false, "", "", false },
        { ID::widgetsPanelBluetooth, Status::notDetermined, "Not enabled yet", true, "Grant", "hand.raised.fill", false },
        { ID::apps, Status::notDetermined, "Optional · No apps connected", false, "", "", false },
        { ID::apps, Status::denied, "An app signed Kestovan out. Connect it again below.", false, "", "", false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(OnboardingItems::rawValue(c.id).toStdString() + " " + std::to_string(int(c.status)));
        EXPECT_EQ(OnboardingDetail::statusLabel(c.id, c.status), QString::fromUtf8(c.statusLine));
        const OnboardingDetail::HeaderAction action = OnboardingDetail::headerAction(c.id, c.status);
        EXPECT_EQ(action.shown, c.button);
        EXPECT_EQ(action.label, QString::fromUtf8(c.label));
        EXPECT_EQ(action.symbol, QString::fromUtf8(c.symbol));
        EXPECT_EQ(action.style == OnboardingDetail::HeaderAction::Style::destructive, c.destructive);
    }
    EXPECT_EQ(OnboardingDetail::statusLabel(ID::apps, Status::granted, { QStringLiteral("Slack"), QStringLiteral("Discord") }),
              QStringLiteral("Connected: Slack and Discord"));

    using Tint = OnboardingDetail::Tint;
    EXPECT_EQ(OnboardingDetail::importanceTint(OnboardingImportance::necessary, Status::notDetermined), Tint::error);
    EXPECT_EQ(OnboardingDetail::importanceTint(OnboardingImportance::recommended, Status::denied), Tint::accent);
    EXPECT_EQ(OnboardingDetail::importanceTint(OnboardingImportance::optional, Status::notDetermined), Tint::textSecondary);
    EXPECT_EQ(OnboardingDetail::importanceTint(OnboardingImportance::necessary, Status::granted), Tint::success);
    EXPECT_EQ(OnboardingDetail::sectionCaption(ID::widgetsPanelCalendar), QStringLiteral("WIDGETS"));
    EXPECT_EQ(OnboardingDetail::sectionCaption(ID::apps), QStringLiteral("PERMISSIONS"));
    EXPECT_EQ(OnboardingDetail::deniedText(ID::microphone, Status::denied),
              QStringLiteral("This was denied earlier. Turn it on in System Settings to use this feature."));
    EXPECT_TRUE(OnboardingDetail::deniedText(ID::accessibility, Status::denied).startsWith(QStringLiteral("macOS saved a limited permission.")));
    EXPECT_TRUE(OnboardingDetail::deniedText(ID::microphone, Status::notDetermined).isEmpty());
}

TEST(OnboardingDetailTables, TextScaleFollowsTheLargerRatioBetweenOneAndOnePointTwo)
{
    struct Case {
        double width, height, scale;
    };
    const QList<Case> cases { { 980, 700, 1 }, { 860, 600, 1 }, { 1078, 700, 1.1 }, { 980, 770, 1.1 }, { 1176, 700, 1.2 }, { 1200, 900, 1.2 } };
    for (const Case& c : cases)
        EXPECT_NEAR(OnboardingDetail::textScale(c.width, c.height), c.scale, 1e-9) << c.width << "x" << c.height;
}

TEST(OnboardingModel, ReadsEveryStatusAndCountsTheCatalog)
{
    OnboardingSystemFixture system;
    system.probes.fullDisk = true;
    system.probes.accessibilityState = AccessibilityPermission::State::limitedToChosenApps;
    system.probes.gestureOn = true;
    system.probes.microphoneStatus = PermissionStatus::denied;
    system.probes.speechStatus = PermissionStatus::authorized;
    system.centrals.current = BluetoothCentrals::Authorization::allowedAlways;
    system.setCalendar(QStringLiteral("writeOnly"));
    PermissionsOnboardingModel model(system.scheduler, system.preferences, system.hooks());
    model.checkAllPermissions();
    ASSERT_EQ(system.checks.size(), 1);
    OnboardingSystemFixture::answer(system.checks[0], Automation::granted);
    ASSERT_TRUE(Waiting::until([&] { return model.status(ID::automation) == Status::granted; }));

    EXPECT_EQ(model.status(ID::fullDiskAccess), Status::granted);
    EXPECT_EQ(model.status(ID::accessibility), Status::denied);
    EXPECT_EQ(model.status(ID::trackpadGesture), Status::notDetermined);
    EXPECT_EQ(model.status(ID::microphone), Status::denied);
    EXPECT_EQ(model.status(ID::speechRecognition), Status::granted);
    EXPECT_EQ(model.status(ID::widgetsPanelCalendar), Status::denied);
    EXPECT_EQ(model.status(ID::widgetsPanelBluetooth), Status::granted);
    EXPECT_EQ(model.grantedCount(), 4);
    EXPECT_EQ(model.progressText(), QStringLiteral("4 of 8 set up"));
    EXPECT_FALSE(model.recommendedComplete());

    // Rows are numbered by catalog position; the widgets header sits once, above Calendar.
    const QVariantList rows = model.items();
    ASSERT_EQ(rows.size(), 8);
    EXPECT_EQ(rows[6].toMap()[QStringLiteral("id")], QStringLiteral("widgetsPanelCalendar"));
    EXPECT_EQ(rows[6].toMap()[QStringLiteral("number")], 7);
    int headers = 0;
    for (const QVariant& row : rows)
        headers += row.toMap()[QStringLiteral("startsWidgetsSection")].toBool() ? 1 : 0;
    EXPECT_EQ(headers, 1);

    // A connected app adds the Apps item (granted) and moves Calendar to number 8.
    OnboardingTestConnector slack;
    slack.stored = { { QStringLiteral("T1"), QStringLiteral("Acme"), false } };
    system.connectors = { &slack };
    EXPECT_EQ(model.itemCount(), 9);
    EXPECT_EQ(model.status(ID::apps), Status::granted);
    EXPECT_EQ(model.items()[7].toMap()[QStringLiteral("number")], 8);
    EXPECT_EQ(model.grantedCount(), 5);
    slack.stored = { { QStringLiteral("T1"), QStringLiteral("Acme"), true } };
    EXPECT_EQ(model.status(ID::apps), Status::denied);

    // Selecting Apps and then losing the app shows Full Disk Access, the selection kept.
    model.select(ID::apps);
    system.connectors.clear();
    EXPECT_EQ(model.selectedCatalogItem().id, ID::fullDiskAccess);
    EXPECT_EQ(model.selectedItemID(), ID::apps);

    // The three necessary items done: no "Skip for now", whatever the recommended ones say.
    system.probes.accessibilityState = AccessibilityPermission::State::granted;
    system.probes.gestureOn = false;
    model.checkAllPermissions();
    EXPECT_TRUE(model.recommendedComplete());
}

TEST(OnboardingModel, ActionsPromptGuideOrOpenThePane)
{
    OnboardingSystemFixture system;
    PermissionsOnboardingModel model(system.scheduler, system.preferences, system.hooks());
    model.checkAllPermissions();

    model.performAction(ID::fullDiskAccess);
    model.performAction(ID::accessibility);
    EXPECT_EQ(system.guide.shown, QList<PermissionGuide::Kind>({ PermissionGuide::Kind::fullDiskAccess, PermissionGuide::Kind::controlOtherApps }));
    model.performAction(ID::trackpadGesture);
    model.performAction(ID::apps);
    EXPECT_EQ(Workspace::shared().openedURLs(), QList<QUrl>({ QUrl(QStringLiteral("x-apple.systempreferences:com.apple.Trackpad-Settings.extension")) }));

    // A denied item goes straight to its pane, with no prompt and no alert.
    system.probes.microphoneStatus = PermissionStatus::denied;
    model.checkAllPermissions();
    Workspace::shared().clearOpenedURLs();
    model.performAction(ID::microphone);
    EXPECT_EQ(system.permissions.requestCount, 0);
    EXPECT_FALSE(model.showingSettingsAlert());
    EXPECT_EQ(Workspace::shared().openedURLs(),
              QList<QUrl>({ QUrl(QStringLiteral("x-apple.systempreferences:com.apple.preference.security?Privacy_Microphone")) }));

    // A limited Accessibility goes to the guide without prompting again.
    system.probes.accessibilityState = AccessibilityPermission::State::limitedToChosenApps;
    model.checkAllPermissions();
    system.guide.shown.clear();
    model.performAction(ID::accessibility);
    EXPECT_EQ(system.guide.shown, QList<PermissionGuide::Kind>({ PermissionGuide::Kind::controlOtherApps }));
}

// A granted Full Disk Access or Accessibility opens its pane itself: the guide would see the
// grant, close 1.2 s later and pull the user back out of System Settings.
TEST(OnboardingModel, OpenSettingsOnAGrantedItemOpensThePaneWithoutTheGuide)
{
    OnboardingSystemFixture system;
    system.probes.fullDisk = true;
    system.probes.accessibilityState = AccessibilityPermission::State::granted;
    PermissionsOnboardingModel model(system.scheduler, system.preferences, system.hooks());
    model.checkAllPermissions();
    model.performAction(ID::fullDiskAccess);
    model.performAction(ID::accessibility);
    EXPECT_TRUE(system.guide.shown.isEmpty());
    EXPECT_EQ(Workspace::shared().openedURLs(),
              QList<QUrl>({ QUrl(QStringLiteral("x-apple.systempreferences:com.apple.preference.security?Privacy_AllFiles")),
                            QUrl(QStringLiteral("x-apple.systempreferences:com.apple.preference.security?Privacy_Accessibility")) }));
}

TEST(OnboardingModel, ADenialInThePromptRaisesTheAlertAndReactivates)
{
    OnboardingSystemFixture system;
    system.permissions.microphone = PermissionStatus::notDetermined;
    system.permissions.speechRecognition = PermissionStatus::notDetermined;
    system.permissions.answer = false;
    PermissionsOnboardingModel model(system.scheduler, system.preferences, system.hooks());

    // Microphone: the probes read what the prompt left.
    system.probes.microphoneStatus = PermissionStatus::denied;
    model.performAction(ID::microphone);
    ASSERT_TRUE(Waiting::until([&] { return model.showingSettingsAlert(); }));
    EXPECT_EQ(model.status(ID::microphone), Status::denied);
    EXPECT_EQ(model.pendingPermissionType(), OnboardingPermissionType::microphone);
    model.openPendingSettings();
    EXPECT_FALSE(model.showingSettingsAlert());
    EXPECT_EQ(Workspace::shared().openedURLs().last(), QUrl(QStringLiteral("x-apple.systempreferences:com.apple.preference.security?Privacy_Microphone")));

    // 0.3 s after the answer the program comes back and re-reads.
    ASSERT_FALSE(system.scheduler.pending().isEmpty());
    EXPECT_DOUBLE_EQ(system.scheduler.pending().first().seconds, 0.3);
    system.scheduler.fireNext();
    EXPECT_EQ(system.activations, 1);

    // A microphone the prompt leaves restricted reads denied but raises no alert.
    system.permissions.microphone = PermissionStatus::notDetermined;
    system.probes.microphoneStatus = PermissionStatus::notDetermined;
    model.checkAllPermissions();
    system.probes.microphoneStatus = PermissionStatus::restricted;
    model.performAction(ID::microphone);
    ASSERT_TRUE(Waiting::until([&] { return model.status(ID::microphone) == Status::denied; }));
    EXPECT_FALSE(model.showingSettingsAlert());

    // Speech: restricted after the prompt raises the alert.
    system.probes.speechStatus = PermissionStatus::restricted;
    model.performAction(ID::speechRecognition);
    ASSERT_TRUE(Waiting::until([&] { return model.showingSettingsAlert(); }));
    EXPECT_EQ(model.pendingPermissionType(), OnboardingPermissionType::speechRecognition);
    EXPECT_EQ(model.status(ID::speechRecognition), Status::denied);
    model.dismissSettingsAlert();

    // Calendar: write-only after the request is denied, with the alert.
    system.setCalendar(QStringLiteral("notDetermined"), QStringLiteral("writeOnly"));
    model.checkAllPermissions();
    model.performAction(ID::widgetsPanelCalendar);
    ASSERT_TRUE(Waiting::until([&] { return model.showingSettingsAlert(); }));
    EXPECT_EQ(model.status(ID::widgetsPanelCalendar), Status::denied);
    EXPECT_EQ(model.pendingPermissionType(), OnboardingPermissionType::calendar);
    model.dismissSettingsAlert();

    // Bluetooth: answered on the central's first decided report.
    system.centrals.current = BluetoothCentrals::Authorization::notDetermined;
    system.centrals.authorizationAfterPrompt = BluetoothCentrals::Authorization::allowedAlways;
    model.checkAllPermissions();
    EXPECT_EQ(model.status(ID::widgetsPanelBluetooth), Status::notDetermined);
    model.performAction(ID::widgetsPanelBluetooth);
    ASSERT_TRUE(Waiting::until([&] { return model.status(ID::widgetsPanelBluetooth) == Status::granted; }));
    EXPECT_FALSE(model.showingSettingsAlert());
}

// Checks run one at a time, and a check that began before the latest request cannot
// overwrite the request's answer, however late it arrives.
TEST(OnboardingModel, AutomationChecksNeverOverwriteANewerAnswer)
{
    OnboardingSystemFixture system;
    PermissionsOnboardingModel model(system.scheduler, system.preferences, system.hooks());
    model.checkAllPermissions();
    model.checkAllPermissions();
    EXPECT_EQ(system.checks.size(), 1) << "a second check while one is waiting";

    model.performAction(ID::automation);
    ASSERT_EQ(system.requests.size(), 1);
    OnboardingSystemFixture::answer(system.requests[0], Automation::granted);
    ASSERT_TRUE(Waiting::until([&] { return model.status(ID::automation) == Status::granted; }));

    // The check started before the request answers late with the old state: dropped.
    OnboardingSystemFixture::answer(system.checks[0], Automation::notDetermined);
    Waiting::queuedWorkRun();
    EXPECT_EQ(model.status(ID::automation), Status::granted);
    EXPECT_FALSE(model.isCheckingAutomation());

    // A check started after the request counts, and `unknown` leaves the status.
    model.checkAllPermissions();
    ASSERT_EQ(system.checks.size(), 2);
    OnboardingSystemFixture::answer(system.checks[1], Automation::unknown);
    Waiting::queuedWorkRun();
    EXPECT_EQ(model.status(ID::automation), Status::granted);
    model.checkAllPermissions();
    ASSERT_EQ(system.checks.size(), 3);
    OnboardingSystemFixture::answer(system.checks[2], Automation::denied);
    ASSERT_TRUE(Waiting::until([&] { return model.status(ID::automation) == Status::denied; }));
}

// A check that ends without an answer lets the next one start; a check and a request still
// out when the model goes (the setup window closed) reach nothing when they end later.
TEST(OnboardingModel, ADroppedCheckAllowsTheNextAndLateAnswersReachNothing)
{
    OnboardingSystemFixture system;
    {
        PermissionsOnboardingModel model(system.scheduler, system.preferences, system.hooks());
        model.checkAllPermissions();
        ASSERT_EQ(system.checks.size(), 1);
        system.checks[0].reset();
        ASSERT_TRUE(Waiting::until([&] { return !model.isCheckingAutomation(); }));
        model.checkAllPermissions();
        EXPECT_EQ(system.checks.size(), 2) << "a dropped check blocks the next";
        model.performAction(ID::automation);
        ASSERT_EQ(system.requests.size(), 1);
    }
    const qsizetype scheduled = system.scheduler.pending().size();
    OnboardingSystemFixture::answer(system.checks[1], Automation::granted);
    system.requests[0].reset();
    Waiting::queuedWorkRun();
    EXPECT_EQ(system.scheduler.pending().size(), scheduled) << "a late answer scheduled a reactivation";
    EXPECT_EQ(system.activations, 0);
}

TEST(OnboardingModel, SkipAndContinueRecordCompletionBeforeTheyTellTheWindow)
{
    OnboardingSystemFixture system;
    PermissionsOnboardingModel model(system.scheduler, system.preferences, system.hooks());
    QList<bool> seenAtSignal;
    QObject::connect(&model, &PermissionsOnboardingModel::completed, [&] { seenAtSignal.append(system.preferences.hasCompletedPermissionsOnboarding()); });
    QObject::connect(&model, &PermissionsOnboardingModel::continued, [&] { seenAtSignal.append(system.preferences.hasCompletedPermissionsOnboarding()); });
    system.preferences.setHasCompletedPermissionsOnboarding(false);
    model.skip();
    system.preferences.setHasCompletedPermissionsOnboarding(false);
    model.finish();
    EXPECT_EQ(seenAtSignal, QList<bool>({ true, true }));
}

TEST(OnboardingModel, TheWidgetsJumpSelectsCalendarOnceAndRefreshRunsOnlyWhileShown)
{
    OnboardingSystemFixture system;
    PermissionsOnboardingModel model(system.scheduler, system.preferences, system.hooks());
    PermissionsOnboardingModel::setOpensOnWidgetsPanelSection(true);
    model.appear();
    EXPECT_EQ(model.selectedItemID(), ID::widgetsPanelCalendar);
    EXPECT_FALSE(PermissionsOnboardingModel::opensOnWidgetsPanelSection());
    model.select(ID::microphone);
    model.appear();
    EXPECT_EQ(model.selectedItemID(), ID::microphone);
    model.showWidgetsPanelSection();
    EXPECT_EQ(model.selectedItemID(), ID::widgetsPanelCalendar);

    EXPECT_FALSE(model.isRefreshing());
    model.setRefreshing(true);
    EXPECT_TRUE(model.isRefreshing());
    model.setRefreshing(false);
    EXPECT_FALSE(model.isRefreshing());
}

TEST(OnboardingModel, TheAppsListTellsWhoIsConnectedAndConnectingBringsTheProgramBack)
{
    OnboardingSystemFixture system;
    OnboardingTestConnector slack;
    system.connectors = { &slack };
    PermissionsOnboardingModel model(system.scheduler, system.preferences, system.hooks());
    EXPECT_EQ(model.connectorStatusText(QStringLiteral("slack")), slack.benefitSummary());
    EXPECT_EQ(model.connectorStatusTint(QStringLiteral("slack")), QStringLiteral("textSecondary"));
    slack.stored = { { QStringLiteral("T1"), QStringLiteral("Acme"), false }, { QStringLiteral("T2"), QStringLiteral("Beta"), false },
                     { QStringLiteral("T3"), QStringLiteral("Gone"), true } };
    EXPECT_EQ(model.connectorStatusText(QStringLiteral("slack")), QStringLiteral("Connected · Acme and Beta"));
    EXPECT_EQ(model.connectorStatusTint(QStringLiteral("slack")), QStringLiteral("success"));
    slack.stored = { { QStringLiteral("T3"), QStringLiteral("Gone"), true } };
    EXPECT_EQ(model.connectorStatusText(QStringLiteral("slack")), QStringLiteral("Signed out. Connect again."));
    EXPECT_EQ(model.connectorStatusTint(QStringLiteral("slack")), QStringLiteral("error"));
    EXPECT_TRUE(model.connectorStatusText(QStringLiteral("discord")).isEmpty());

    // A connection attempt, whatever its outcome, brings the program back 0.3 s later.
    model.connectApp(QStringLiteral("slack"));
    ASSERT_TRUE(Waiting::until([&] { return !system.scheduler.pending().isEmpty(); }));
    EXPECT_EQ(slack.connects, 1);
    EXPECT_DOUBLE_EQ(system.scheduler.pending().first().seconds, 0.3);
    system.scheduler.fireNext();
    EXPECT_EQ(system.activations, 1);
    EXPECT_DOUBLE_EQ(model.textScale(1078, 700), 1.1);
}

// Each comeback after an answered request holds a timer only until it has run.
TEST(OnboardingModel, DropsEachComebackOnceItHasRun)
{
    OnboardingSystemFixture system;
    system.permissions.microphone = PermissionStatus::notDetermined;
    system.permissions.speechRecognition = PermissionStatus::notDetermined;
    HandleCountingScheduler scheduler;
    PermissionsOnboardingModel model(scheduler, system.preferences, system.hooks());
    model.performAction(ID::microphone);
    ASSERT_TRUE(Waiting::until([&] { return scheduler.inner.pending().size() == 1; }));
    model.performAction(ID::speechRecognition);
    ASSERT_TRUE(Waiting::until([&] { return scheduler.inner.pending().size() == 2; }));
    EXPECT_EQ(*scheduler.live, 2);
    ASSERT_TRUE(scheduler.inner.fireNext());
    EXPECT_EQ(system.activations, 1);
    EXPECT_EQ(*scheduler.live, 1) << "the one that ran is gone, the waiting one kept";
    ASSERT_TRUE(scheduler.inner.fireNext());
    EXPECT_EQ(system.activations, 2);
    EXPECT_EQ(*scheduler.live, 0);
}
