/*
 * Drives the onboarding permission prompts and the trackpad gesture setting through scripted
 * doubles, so no real system dialog or preference decides a result. A prompt keeps its callbacks
 * until a Bluetooth central, a location manager or a time-out settles the status, and the tests
 * trigger each of these by hand. The doubles are installed in process-wide hooks that outlast a
 * test, so a test that sets a hook itself puts it back before its scripted locals go out of scope.
 */
#include "OnboardingFixture.h"
#include "PanelUI/Onboarding/WidgetsPanelPermissions.h"
#include "PanelUI/Settings/TrackpadGestureSetting.h"
#include "TestSupport/Waiting.h"
#include "Trackpad/TrackpadPreferences.h"

#include <gtest/gtest.h>

namespace {
using Status = WidgetsPanelPermissions::Status;
using Central = BluetoothCentral::State;
}

TEST(BluetoothPrompt, RequestsWhileOneWaitsAreAnsweredOnceInOrderWithTheSameStatus)
{
    ScriptedBluetoothCentrals centrals;
    BluetoothCentrals::setShared(&centrals);
    centrals.current = BluetoothCentrals::Authorization::notDetermined;
    // With no scripted answer a new central stays silent, so the states below arrive only through
    // report().
    centrals.answer = std::nullopt;
    ScriptedScheduler scheduler;
    BluetoothPrompt prompt(centrals, scheduler);
    QList<std::pair<int, Status>> answers;
    prompt.request([&](Status status) { answers.append({ 1, status }); });
    prompt.request([&](Status status) { answers.append({ 2, status }); });
    // The second request joins the first one's wait instead of making a central of its own.
    EXPECT_EQ(centrals.madeCentrals, 1);
    // Not yet known and resetting are no answer.
    centrals.report(Central::unknown);
    centrals.report(Central::resetting);
    EXPECT_TRUE(answers.isEmpty());
    // Set before the report, because the status handed out follows the authorization, not the
    // central's state: further down poweredOff still yields granted.
    centrals.current = BluetoothCentrals::Authorization::denied;
    centrals.report(Central::unauthorized);
    EXPECT_EQ(answers, (QList<std::pair<int, Status>> { { 1, Status::denied }, { 2, Status::denied } }));
    EXPECT_FALSE(prompt.isWaiting());
    EXPECT_TRUE(scheduler.pending().isEmpty()) << "the time-out goes with the answer";

    // Already decided: the new central's first known state (powered off counts) answers.
    centrals.current = BluetoothCentrals::Authorization::allowedAlways;
    centrals.answer = Central::poweredOff;
    prompt.request([&](Status status) { answers.append({ 3, status }); });
    // This answer comes without a report() from the test, so the test waits for it rather than
    // expecting it at once.
    ASSERT_TRUE(Waiting::until([&] { return answers.size() == 3; }));
    EXPECT_EQ(answers.last(), (std::pair<int, Status> { 3, Status::granted }));
    // The first central served requests 1 and 2; request 3 came after their answer and needed a
    // new one, which makes two.
    EXPECT_EQ(centrals.madeCentrals, 2);
    // Gives queued work a chance to deliver a second answer, which the size check would then
    // catch.
    Waiting::queuedWorkRun();
    EXPECT_EQ(answers.size(), 3);
    BluetoothCentrals::setShared(nullptr);
}

// A central that never reports a decided state would leave the onboarding waiting for ever:
// after 10 s the requests are answered with the permission as it reads then.
TEST(BluetoothPrompt, ASilentCentralIsAnsweredAfterTenSeconds)
{
    ScriptedBluetoothCentrals centrals;
    BluetoothCentrals::setShared(&centrals);
    centrals.current = BluetoothCentrals::Authorization::notDetermined;
    centrals.answer = std::nullopt;
    ScriptedScheduler scheduler;
    BluetoothPrompt prompt(centrals, scheduler);
    QList<Status> answers;
    prompt.request([&](Status status) { answers.append(status); });
    centrals.report(Central::resetting);
    // The resetting report must leave the time-out armed: still exactly one entry is pending.
    ASSERT_EQ(scheduler.pending().size(), 1);
    EXPECT_DOUBLE_EQ(scheduler.pending().first().seconds, BluetoothPrompt::timeoutSeconds);
    EXPECT_DOUBLE_EQ(BluetoothPrompt::timeoutSeconds, 10);
    // Runs the time-out without a real wait; the authorization is still undecided, so that is the
    // answer.
    scheduler.fireNext();
    EXPECT_EQ(answers, QList<Status>({ Status::notDetermined }));
    // A report after the time-out answers nobody twice.
    centrals.report(Central::poweredOn);
    Waiting::queuedWorkRun();
    EXPECT_EQ(answers.size(), 1);
    BluetoothCentrals::setShared(nullptr);
}

TEST(LocationPrompt, TheUndecidedFirstReportIsNoAnswer)
{
    ScriptedLocationManager* made = nullptr;
    // The factory below captures this by reference, so a later change shows in every manager it
    // makes from then on.
    LocationAuthorization authorization = LocationAuthorization::notDetermined;
    WidgetsPanelPermissions::setLocationManagerFactory([&] {
        auto manager = std::make_unique<ScriptedLocationManager>();
        manager->authorization = authorization;
        return std::unique_ptr<LocationManager>(std::move(manager));
    });
    LocationPrompt prompt([&] {
        auto manager = std::make_unique<ScriptedLocationManager>();
        manager->authorization = LocationAuthorization::notDetermined;
        // The prompt takes ownership of the manager; this plain pointer is kept only to change its
        // authorization later.
        made = manager.get();
        return std::unique_ptr<LocationManager>(std::move(manager));
    });
    QList<Status> answers;
    prompt.request([&](Status status) { answers.append(status); });
    Waiting::queuedWorkRun();
    EXPECT_TRUE(answers.isEmpty());
    ASSERT_NE(made, nullptr);
    // The value for newly made managers changes first, so a status read during the change below
    // already finds the decision.
    authorization = LocationAuthorization::authorizedWhenInUse;
    made->setAuthorization(LocationAuthorization::authorizedWhenInUse);
    // No event loop runs in between: the answer is delivered within setAuthorization().
    EXPECT_EQ(answers, QList<Status>({ Status::granted }));
    EXPECT_FALSE(prompt.isWaiting());
    // The factory set above refers to a local variable, so it has to be replaced before the test
    // returns.
    WidgetsPanelPermissions::setLocationManagerFactory([] { return std::unique_ptr<LocationManager>(std::make_unique<SystemLocationManager>()); });
}

TEST(WidgetsPanelPermissions, UndecidedCountsCalendarAndBluetoothButNotLocation)
{
    OnboardingSystemFixture system;
    WidgetsPanelPermissions::setLocationManagerFactory([] {
        auto manager = std::make_unique<ScriptedLocationManager>();
        manager->authorization = LocationAuthorization::notDetermined;
        return std::unique_ptr<LocationManager>(std::move(manager));
    });
    system.setCalendar(QStringLiteral("fullAccess"));
    // Calendar and Bluetooth are now both decided, which leaves location as the only undecided
    // permission.
    system.centrals.current = BluetoothCentrals::Authorization::denied;
    EXPECT_EQ(WidgetsPanelPermissions::location(), Status::notDetermined);
    EXPECT_FALSE(WidgetsPanelPermissions::hasUndecided());
    system.centrals.current = BluetoothCentrals::Authorization::notDetermined;
    EXPECT_TRUE(WidgetsPanelPermissions::hasUndecided());
    // Bluetooth is decided again before the calendar is opened up, so each of the two is shown to
    // count by itself.
    system.centrals.current = BluetoothCentrals::Authorization::allowedAlways;
    system.setCalendar(QStringLiteral("notDetermined"));
    EXPECT_TRUE(WidgetsPanelPermissions::hasUndecided());

    WidgetsPanelPermissions::openCalendarSettings();
    WidgetsPanelPermissions::openBluetoothSettings();
    WidgetsPanelPermissions::openLocationSettings();
    // Four calls but three recorded URLs: text that is no link opens nothing.
    WidgetsPanelPermissions::open(QStringLiteral("not a link"));
    EXPECT_EQ(Workspace::shared().openedURLs(),
              QList<QUrl>({ QUrl(WidgetsPanelPermissions::calendarSettingsLink), QUrl(WidgetsPanelPermissions::bluetoothSettingsLink),
                            QUrl(WidgetsPanelPermissions::locationSettingsLink) }));
    WidgetsPanelPermissions::setLocationManagerFactory([] { return std::unique_ptr<LocationManager>(std::make_unique<SystemLocationManager>()); });
}

TEST(TrackpadGestureSetting, OffOnlyWhenBothDomainsHoldZero)
{
    // An empty optional means the key is missing from that domain, which is not the same as a
    // stored zero.
    struct Case {
        const char* name;
        std::optional<QVariant> builtIn;
        std::optional<QVariant> bluetooth;
        bool on;
    };
    // The gesture is off only for a numeric zero in both domains, whatever the number type (0.0
    // and a 64-bit 0 count). A missing key, another number or the text "0" leaves it on.
    const QList<Case> cases {
        { "absent from both", std::nullopt, std::nullopt, true },
        { "0 and absent", QVariant(0), std::nullopt, true },
        { "0 in both", QVariant(0), QVariant(0), false },
        { "3 in the first", QVariant(3), QVariant(0), true },
        { "3 in the second", QVariant(0), QVariant(3), true },
        { "a text", QVariant(QStringLiteral("x")), QVariant(0), true },
        { "a text zero", QVariant(QStringLiteral("0")), QVariant(0), true },
        { "0 stored as a double", QVariant(0.0), QVariant(qint64(0)), false },
    };
    ScriptedTrackpadPreferences preferences;
    TrackpadPreferences::setShared(&preferences);
    for (const Case& c : cases) {
        // Without this a key stored by an earlier case would still be there in a case that needs
        // it absent.
        preferences.domains.clear();
        if (c.builtIn)
            preferences.domains[TrackpadGestureSetting::builtInDomain][TrackpadGestureSetting::gestureKey] = *c.builtIn;
        if (c.bluetooth)
            preferences.domains[TrackpadGestureSetting::bluetoothDomain][TrackpadGestureSetting::gestureKey] = *c.bluetooth;
        EXPECT_EQ(TrackpadGestureSetting::isSystemNotificationCenterGestureOn(), c.on) << c.name;
        EXPECT_EQ(TrackpadGestureSetting::isConfiguredForKestovan(), !c.on) << c.name;
    }
    // Every read synchronises first, so a change made in System Settings is seen at once.
    const int before = preferences.synchronizations;
    TrackpadGestureSetting::isSystemNotificationCenterGestureOn();
    // The last case left zeros in both domains, so neither can settle the answer alone: two
    // domains read, two synchronisations.
    EXPECT_EQ(preferences.synchronizations, before + 2);
    TrackpadPreferences::setShared(nullptr);
    // This desktop has no such gesture: off.
    EXPECT_FALSE(TrackpadGestureSetting::isSystemNotificationCenterGestureOn());
}
