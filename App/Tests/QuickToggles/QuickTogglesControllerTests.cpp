/*
 * Drives the quick-toggles controller against a scripted desktop, so that clicks, their work and
 * the read-back of state can be checked without changing the real session. The fixture tests build
 * the controller with make(), click through perform(), and wait for the work to settle before they
 * assert. Results are read from the controller's active, busy and unavailable sets, from the calls
 * the scripted toggles record, from captured log lines and from the shared Workspace's opened
 * addresses. A test that swaps in other scripted toggles or another permission does so before
 * make(). Calling hold() and release() around a click keeps work in flight long enough to see the
 * busy state.
 */
#include "QuickTogglesFixture.h"

#include <QScopeGuard>

#include "DesignSystem/Appearance/Appearance.h"
#include "WidgetsPanel/Store/WidgetStore.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSignalSpy>

TEST(QuickTogglesCatalogue, RawValuesNameTheEightTogglesInDisplayOrderAndOnlyTheFirstFiveHoldAState)
{
    const QStringList expected{"darkMode", "trueTone", "keepAwake", "hideDesktopIcons",
                               "showHiddenFiles", "screenSaver", "lockScreen", "emptyTrash"};
    QStringList names;
    for (QuickToggle toggle : QuickToggles::allCases()) {
        names.append(QuickToggles::rawValue(toggle));
        EXPECT_EQ(QuickToggles::fromRawValue(names.last()), toggle);
        // The name is already appended, so the size is the toggle's one-based place:
        // showHiddenFiles is checked at 5 and must hold a state, screenSaver at 6 and must not.
        EXPECT_EQ(QuickToggles::isStateful(toggle), names.size() <= 5) << names.last().toStdString();
    }
    EXPECT_EQ(names, expected);
    // Names match exactly, so a different case or a mere prefix such as "lock" finds no toggle.
    for (const char* other : {"DarkMode", "darkmode", "", "lock"})
        EXPECT_FALSE(QuickToggles::fromRawValue(other)) << other;
}

TEST(QuickTogglesFinderBool, ReadsNumbersTextsInAnyCaseAndFallsBackOnOtherTypes)
{
    struct Case {
        const char* label;
        QVariant value;
        bool fallback;
        bool expected;
    };
    // Wherever the value itself should decide, the fallback is the opposite of the expected
    // result, so code that just returned the fallback would fail the row. Text that isn't
    // recognised, such as "on", reads as false and doesn't use the fallback; only absent values
    // and other types, such as a date or a list, do.
    const Case cases[] = {
        {"absent, default true", QVariant(), true, true},
        {"absent, default false", QVariant(), false, false},
        {"Boolean false", false, true, false},
        {"number 0", 0, true, false},
        {"number 1", 1, false, true},
        {"number 2.5", 2.5, false, true},
        {"text Yes", QStringLiteral("Yes"), false, true},
        {"text YES", QStringLiteral("YES"), false, true},
        {"text 1", QStringLiteral("1"), false, true},
        {"text TRUE", QStringLiteral("TRUE"), false, true},
        {"text on", QStringLiteral("on"), true, false},
        {"text empty", QStringLiteral(""), true, false},
        {"a date", QDateTime::currentDateTimeUtc(), true, true},
        {"a date, default false", QDateTime::currentDateTimeUtc(), false, false},
        {"a list", QStringList{"true"}, false, false},
    };
    for (const Case& test : cases)
        EXPECT_EQ(DesktopQuickTogglesController::finderBool(test.value, test.fallback), test.expected) << test.label;
}

TEST_F(QuickTogglesFixture, AFreshControllerShowsNothingOnUntilItReadsTheSwitchesBack)
{
    home.defaults().setValue("AppleInterfaceStyle", "Dark");
    // The stored key says whether icons are shown and the toggle whether they are hidden, so "no"
    // here must read back as hideDesktopIcons on.
    toggles->setPreference("CreateDesktop", QStringLiteral("no"));
    toggles->setPreference("AppleShowAllFiles", QStringLiteral("YES"));
    toggles->setColorAdaptation(true, true);
    make();
    EXPECT_TRUE(controller->activeToggles().none());
    EXPECT_TRUE(controller->activeToggleNames().isEmpty());

    // The spy is attached before the first read-back, so the single change counted at the end is
    // that one, with four toggles turning on together.
    QSignalSpy changes(controller.get(), &DesktopQuickTogglesController::activeTogglesChanged);
    EXPECT_TRUE(refreshedTo(setOf({QuickToggle::darkMode, QuickToggle::trueTone, QuickToggle::hideDesktopIcons,
                                   QuickToggle::showHiddenFiles})));
    EXPECT_EQ(controller->activeToggleNames(), (QStringList{"darkMode", "trueTone", "hideDesktopIcons", "showHiddenFiles"}));
    // Reading the same again wakes no view.
    controller->refresh();
    // Both waits come before the count, since a second signal still on its way would otherwise be
    // missed.
    controller->waitForWork();
    Waiting::queuedWorkRun();
    EXPECT_EQ(changes.count(), 1);
}

TEST_F(QuickTogglesFixture, OnlyExactlyDarkCountsAsDarkModeAndAnUnusableAdaptationIsOff)
{
    // The first argument says whether the adaptation can be used, the second whether it is on. It
    // is on but unusable here, so trueTone must be missing from each set below.
    toggles->setColorAdaptation(false, true);
    make();
    for (const QVariant& style : {QVariant("dark"), QVariant("DARK"), QVariant("Light"), QVariant(1), QVariant()}) {
        // Each round goes back to "Dark" first. Without that, the set would already be empty from
        // the second style on, and the check would pass without the style having been read.
        home.defaults().setValue("AppleInterfaceStyle", "Dark");
        EXPECT_TRUE(refreshedTo(setOf({QuickToggle::darkMode})));
        home.defaults().setValue("AppleInterfaceStyle", style);
        EXPECT_TRUE(refreshedTo({})) << style.toString().toStdString();
    }
}

TEST_F(QuickTogglesFixture, DarkModeFlipsTheStandInGlobalWhichTheProgramsAppearanceFollows)
{
    // The appearance is shared by the whole process, so it is pointed at this test's defaults here
    // and detached again in the last line.
    Appearance::shared().followInterfaceStyle(&home.defaults());
    make();
    // Holding the scripted work keeps the first flip unfinished, so the busy set can be read and
    // the second click arrives while it is still running.
    toggles->hold();
    controller->perform(QuickToggle::darkMode);
    EXPECT_EQ(controller->busyToggleNames(), QStringList{"darkMode"});
    // Busy: a second click enqueues nothing.
    controller->perform(QuickToggle::darkMode);
    toggles->release();
    ASSERT_TRUE(settled());
    EXPECT_EQ(callsOf("flipDarkMode"), 1);
    EXPECT_EQ(home.defaults().stringValue("AppleInterfaceStyle"), QStringLiteral("Dark"));
    EXPECT_TRUE(Waiting::until([&] { return controller->activeToggles() == setOf({QuickToggle::darkMode}); }));
    EXPECT_TRUE(Waiting::until([] { return Appearance::shared().isDark(); }));

    // Clicking by raw name takes the same path as clicking by enum value. Flipping back stores
    // "Light" and does not remove the key.
    controller->perform("darkMode");
    ASSERT_TRUE(settled());
    EXPECT_EQ(home.defaults().stringValue("AppleInterfaceStyle"), QStringLiteral("Light"));
    EXPECT_TRUE(Waiting::until([&] { return controller->activeToggles().none(); }));
    EXPECT_TRUE(Waiting::until([] { return !Appearance::shared().isDark(); }));
    Appearance::shared().followInterfaceStyle(nullptr);
}

TEST_F(QuickTogglesFixture, AChangeOfTheGlobalMadeElsewhereIsReadBack)
{
    make();
    // There is no click and no refresh() here: the change of the stored value alone has to bring
    // about the read-back.
    home.defaults().setValue("AppleInterfaceStyle", "Dark");
    EXPECT_TRUE(Waiting::until([&] { return controller->activeToggles() == setOf({QuickToggle::darkMode}); }));
}

TEST_F(QuickTogglesFixture, AutomationDeniedBeforehandOpensItsPaneAndNeitherRunsNorGoesBusy)
{
    permission = std::make_shared<ScriptedAppleEventPermission>(AppleEventPermission::notPermitted);
    make();
    // Counting signals also catches a toggle that goes busy for a moment and clears again, which a
    // look at the busy set at the end would miss.
    QSignalSpy busy(controller.get(), &DesktopQuickTogglesController::busyTogglesChanged);
    controller->perform(QuickToggle::darkMode);
    controller->waitForWork();
    Waiting::queuedWorkRun();
    EXPECT_EQ(busy.count(), 0);
    EXPECT_EQ(callsOf("flipDarkMode"), 0);
    EXPECT_EQ(Workspace::shared().openedURLs(), QList<QUrl>{QUrl(DesktopQuickTogglesController::automationPane)});
}

TEST_F(QuickTogglesFixture, AFailedScriptIsLoggedWithItsNumberClearsBusyAndMinus1743OpensTheAutomationPane)
{
    struct Case {
        int number;
        bool opensPane;
    };
    make();
    // All three failures are logged with their number, but only -1743 also opens the automation
    // pane.
    for (const Case test : {Case{-1743, true}, Case{-2700, false}, Case{DesktopToggles::facilityMissing, false}}) {
        // The log capture and the opened addresses start afresh in each round, so an earlier
        // failure can't satisfy a later check.
        QuickTogglesLogLines log;
        Workspace::shared().clearOpenedURLs();
        toggles->setOutcome("flipDarkMode", DesktopToggles::Outcome::failed(test.number, {}));
        controller->perform(QuickToggle::darkMode);
        // The wait covers both effects, so the test doesn't depend on whether the log line or the
        // cleared busy state comes first.
        ASSERT_TRUE(Waiting::until([&] { return !log.lines().isEmpty() && controller->busyToggles().none(); }));
        EXPECT_EQ(log.lines(), QStringList{QStringLiteral("darkMode failed: %1").arg(test.number)});
        EXPECT_EQ(Workspace::shared().openedURLs().size(), test.opensPane ? 1 : 0) << test.number;
        // A failed flip must leave the key absent, so the controller may not store the style by
        // itself.
        EXPECT_FALSE(home.defaults().contains("AppleInterfaceStyle"));
    }
}

TEST_F(QuickTogglesFixture, FinderSwitchesWriteTheInverseOfWhatIsStoredAndAreBusyMeanwhile)
{
    make();
    toggles->hold();
    QuickTogglesLogLines log;
    // Absent keys: desktop icons show (a click hides them), hidden files stay hidden.
    controller->perform(QuickToggle::hideDesktopIcons);
    controller->perform(QuickToggle::showHiddenFiles);
    // Busy is kept per toggle: the click on showHiddenFiles above went through while
    // hideDesktopIcons was running, but this repeat is dropped, leaving two writes in all.
    controller->perform(QuickToggle::showHiddenFiles);
    EXPECT_EQ(controller->busyToggleNames(), (QStringList{"hideDesktopIcons", "showHiddenFiles"}));
    toggles->release();
    ASSERT_TRUE(settled());
    // Each recorded call is its name followed by its arguments, so dropping the first entry leaves
    // key and value. An absent CreateDesktop counts as true and is written as "false"; an absent
    // AppleShowAllFiles counts as false and is written as "true". The two may come in either
    // order.
    QList<QStringList> writes;
    for (const QStringList& call : toggles->calls())
        if (call.value(0) == "setFileManagerPreference")
            writes.append(call.mid(1));
    EXPECT_EQ(writes.size(), 2);
    EXPECT_TRUE(writes.contains(QStringList{"CreateDesktop", "false"}));
    EXPECT_TRUE(writes.contains(QStringList{"AppleShowAllFiles", "true"}));
    EXPECT_TRUE(Waiting::until([&] {
        return controller->activeToggles() == setOf({QuickToggle::hideDesktopIcons, QuickToggle::showHiddenFiles});
    }));
    EXPECT_TRUE(log.lines().isEmpty());
}

// A switch this desktop has no facility for: clicked before the switches were read back it
// stays off with one log line; once they were, it is known unavailable and a click does nothing.
TEST_F(QuickTogglesFixture, ASwitchWithoutItsFacilityStaysOffAndOnceReadBackIsUnavailable)
{
    toggles = ScriptedDesktopToggles::likeThisDesktop(home.defaults(), trashPath);
    make();
    QuickTogglesLogLines log;
    controller->perform(QuickToggle::hideDesktopIcons);
    ASSERT_TRUE(Waiting::until([&] { return !log.lines().isEmpty(); }));
    ASSERT_TRUE(settled());
    // This further wait gives a second log line or a late read-back the chance to show up before
    // the count is checked.
    controller->waitForWork();
    Waiting::queuedWorkRun();
    EXPECT_EQ(log.lines().size(), 1);
    // Only the start is compared, because a detail text may follow the number in parentheses.
    EXPECT_TRUE(log.lines().value(0).startsWith(QStringLiteral("hideDesktopIcons failed: %1").arg(DesktopToggles::facilityMissing)))
        << log.lines().value(0).toStdString();
    EXPECT_TRUE(controller->activeToggles().none());

    controller->refresh();
    ASSERT_TRUE(Waiting::until([&] { return controller->unavailableToggles().test(size_t(QuickToggle::hideDesktopIcons)); }));
    EXPECT_FALSE(controller->unavailableToggles().test(size_t(QuickToggle::showHiddenFiles))) << "hidden files can be set here";
    // The earlier failed click may have recorded a call of its own, so the check is that this
    // count does not grow, not that it is zero.
    const int writes = callsOf("setFileManagerPreference");
    controller->perform(QuickToggle::hideDesktopIcons);
    controller->waitForWork();
    Waiting::queuedWorkRun();
    EXPECT_EQ(callsOf("setFileManagerPreference"), writes);
    EXPECT_EQ(log.lines().size(), 1) << "an unavailable switch fails no more";
    EXPECT_TRUE(controller->busyToggles().none());
}

// Without a usable adaptation True Tone opens the display settings where the desktop has them;
// where it has neither, True Tone is unavailable and a click opens nothing.
TEST_F(QuickTogglesFixture, TrueToneWithoutAUsableAdaptationOpensTheDisplaysPaneOrIsUnavailable)
{
    using DesktopSettingsPanes::Desktop;
    // The guard puts the shared Workspace back to its own environment even when a failed ASSERT
    // leaves the test early.
    const auto restore = qScopeGuard([] { Workspace::shared().setSettingsEnvironment(std::nullopt); });
    Workspace::shared().setSettingsEnvironment(DesktopSettingsPanes::Environment{Desktop::gnome, "/usr/bin/gnome-control-center", {}, false});
    make();
    // The switches are read back first, so the check below shows that a reachable settings pane
    // keeps True Tone available although the adaptation can't be used.
    controller->refresh();
    controller->waitForWork();
    Waiting::queuedWorkRun();
    EXPECT_FALSE(controller->unavailableToggles().test(size_t(QuickToggle::trueTone)));
    controller->perform(QuickToggle::trueTone);
    // The address is checked with no wait in between, so the pane has to be opened within
    // perform() itself.
    EXPECT_EQ(Workspace::shared().openedURLs(), QList<QUrl>{QUrl(DesktopQuickTogglesController::displaysPane)});
    controller->waitForWork();
    Waiting::queuedWorkRun();
    EXPECT_TRUE(controller->activeToggles().none());

    Workspace::shared().clearOpenedURLs();
    Workspace::shared().setSettingsEnvironment(DesktopSettingsPanes::Environment{Desktop::other, {}, {}, false});
    controller->refresh();
    ASSERT_TRUE(Waiting::until([&] { return controller->unavailableToggles().test(size_t(QuickToggle::trueTone)); }));
    controller->perform(QuickToggle::trueTone);
    EXPECT_TRUE(Workspace::shared().openedURLs().isEmpty());

    // The adaptation is now usable and off. The environment still offers no display settings, so
    // the click has to switch True Tone itself, and no pane may open.
    toggles->setColorAdaptation(true, false);
    controller->refresh();
    ASSERT_TRUE(Waiting::until([&] { return !controller->unavailableToggles().test(size_t(QuickToggle::trueTone)); }));
    controller->perform(QuickToggle::trueTone);
    EXPECT_TRUE(Workspace::shared().openedURLs().isEmpty());
    EXPECT_TRUE(Waiting::until([&] { return controller->activeToggles() == setOf({QuickToggle::trueTone}); }));
    EXPECT_TRUE(controller->busyToggles().none());
}

TEST_F(QuickTogglesFixture, KeepAwakeHoldsAnActivityUntilClickedAgainOrTheWidgetIsRemoved)
{
    make();
    controller->perform(QuickToggle::keepAwake);
    // The activity is held as soon as perform() returns, while the active set follows later and
    // needs the wait below.
    EXPECT_TRUE(controller->holdsKeepAwakeActivity());
    EXPECT_EQ(toggles->keepAwakeActivities(), 1);
    EXPECT_TRUE(Waiting::until([&] { return controller->activeToggles() == setOf({QuickToggle::keepAwake}); }));
    EXPECT_TRUE(controller->busyToggles().none());
    controller->perform(QuickToggle::keepAwake);
    EXPECT_EQ(toggles->keepAwakeActivities(), 0);
    EXPECT_TRUE(Waiting::until([&] { return controller->activeToggles().none(); }));

    // Removing the widget ends it without a refresh; the next one shows it off.
    home.defaults().setValue(WidgetLayout::key, QStringList{"quickToggles"});
    WidgetProviders providers = WidgetProviders::pending();
    // Ownership passes to the providers and then to the store, so controller is empty from here on
    // and the raw pointer may be used only while the store lives.
    auto* owned = controller.release();
    providers.quickToggles.reset(owned);
    WidgetStore store(home.defaults(), std::move(providers));
    owned->perform(QuickToggle::keepAwake);
    ASSERT_TRUE(Waiting::until([&] { return owned->activeToggles() == setOf({QuickToggle::keepAwake}); }));
    // Removal ends the activity at once but leaves the active set alone, which is why keepAwake is
    // still listed below until refresh() reads it back.
    store.remove(WidgetKind::quickToggles);
    EXPECT_FALSE(owned->holdsKeepAwakeActivity());
    EXPECT_EQ(toggles->keepAwakeActivities(), 0);
    EXPECT_EQ(owned->activeToggles(), setOf({QuickToggle::keepAwake}));
    owned->refresh();
    EXPECT_TRUE(Waiting::until([&] { return owned->activeToggles().none(); }));
    // Remaining work is finished while the store, and the controller it owns, still exist.
    owned->waitForWork();
}

TEST_F(QuickTogglesFixture, KeepAwakeWithoutAnInhibitorTurnsOffWithOneLogLine)
{
    toggles->setKeepAwakeAvailable(false);
    make();
    QuickTogglesLogLines log;
    controller->perform(QuickToggle::keepAwake);
    ASSERT_TRUE(Waiting::until([&] { return !controller->holdsKeepAwakeActivity(); }));
    EXPECT_TRUE(Waiting::until([&] { return toggles->keepAwakeActivities() == 0; }));
    // Comparing the whole list also proves that the failure is logged just once.
    EXPECT_EQ(log.lines(), QStringList{"keepAwake failed: no inhibitor answered"});
    controller->waitForWork();
    Waiting::queuedWorkRun();
    EXPECT_TRUE(controller->activeToggles().none());
}

TEST_F(QuickTogglesFixture, LockScreenFallsBackToTheScreenSaverOnlyWhenTheSessionLockFails)
{
    struct Case {
        int answer;
        int fallbacks;
    };
    for (const Case test : {Case{0, 0}, Case{1, 1}}) {
        // New scripted toggles and a new controller in each round start the call counts from zero
        // again.
        toggles = std::make_shared<ScriptedDesktopToggles>(home.defaults(), trashPath);
        toggles->setLockAnswer(test.answer);
        make();
        QSignalSpy busy(controller.get(), &DesktopQuickTogglesController::busyTogglesChanged);
        toggles->hold();
        controller->perform(QuickToggle::lockScreen);
        // An answer of 0 means the session lock worked and busy is never set. With 1 the fallback
        // runs, and only then is there a busy state to wait for.
        if (test.fallbacks) {
            ASSERT_TRUE(Waiting::until([&] { return controller->busyToggleNames() == QStringList{"lockScreen"}; }));
            // Busy while the fallback runs: another click starts nothing.
            controller->perform(QuickToggle::lockScreen);
        }
        toggles->release();
        // An empty busy set alone would already be true before the lock was tried, so the recorded
        // call has to be part of the condition.
        ASSERT_TRUE(Waiting::until([&] { return callsOf("lockSession") == 1 && controller->busyToggles().none(); }));
        controller->waitForWork();
        Waiting::queuedWorkRun();
        EXPECT_EQ(callsOf("lockSession"), 1) << test.answer;
        EXPECT_EQ(callsOf("lockWithScreenSaver"), test.fallbacks) << test.answer;
        // One fallback gives two signals, one for going busy and one for clearing; a lock that
        // works gives none.
        EXPECT_EQ(busy.count(), 2 * test.fallbacks) << test.answer;
    }
}

TEST_F(QuickTogglesFixture, TheScreenSaverStartsWithoutGoingBusyAndAFailureIsLogged)
{
    make();
    QuickTogglesLogLines log;
    controller->perform(QuickToggle::screenSaver);
    controller->waitForWork();
    Waiting::queuedWorkRun();
    EXPECT_EQ(callsOf("startScreenSaver"), 1);
    EXPECT_TRUE(log.lines().isEmpty());

    toggles->setOutcome("startScreenSaver",
                        DesktopToggles::Outcome::failed(DesktopToggles::facilityMissing, "screen saver: no such service"));
    controller->perform(QuickToggle::screenSaver);
    ASSERT_TRUE(Waiting::until([&] { return !log.lines().isEmpty(); }));
    // The detail text is added in parentheses after the number; failures scripted with an empty
    // detail end at the number.
    EXPECT_EQ(log.lines(), QStringList{"screenSaver failed: -600 (screen saver: no such service)"});
    EXPECT_TRUE(controller->busyToggles().none());
}

TEST_F(QuickTogglesFixture, EmptyingTheTrashTakesASecondClickWithinThreeSeconds)
{
    const QString kept = writeTrashEntry("old-draft.txt");
    make();
    QSignalSpy confirming(controller.get(), &DesktopQuickTogglesController::isConfirmingEmptyTrashChanged);

    // One click, then nothing: the window closes and the Trash is untouched.
    controller->perform(QuickToggle::emptyTrash);
    EXPECT_TRUE(controller->isConfirmingEmptyTrash());
    // The scripted scheduler holds the timer until the test fires it, so the window closes without
    // real waiting.
    ASSERT_EQ(scheduler.pending().size(), 1);
    EXPECT_EQ(scheduler.pending().value(0).seconds, 3);
    ASSERT_TRUE(scheduler.fireNext()); // 4 s later
    EXPECT_FALSE(controller->isConfirmingEmptyTrash());
    EXPECT_TRUE(QFile::exists(kept));
    EXPECT_EQ(callsOf("emptyTrash"), 0);

    // A click after the window starts a new one.
    controller->perform(QuickToggle::emptyTrash);
    EXPECT_TRUE(controller->isConfirmingEmptyTrash());
    EXPECT_EQ(scheduler.pending().size(), 1);

    // A second click 1 s in empties it and cancels the timer.
    toggles->hold();
    controller->perform(QuickToggle::emptyTrash);
    EXPECT_FALSE(controller->isConfirmingEmptyTrash());
    EXPECT_TRUE(scheduler.pending().isEmpty());
    EXPECT_EQ(controller->busyToggleNames(), QStringList{"emptyTrash"});
    // While it runs a click is ignored: no new confirmation.
    controller->perform(QuickToggle::emptyTrash);
    EXPECT_FALSE(controller->isConfirmingEmptyTrash());
    toggles->release();
    ASSERT_TRUE(settled());
    EXPECT_EQ(callsOf("emptyTrash"), 1);
    EXPECT_FALSE(QFile::exists(kept));
    // A desktop Trash keeps each item in two places, its data under files and its record under
    // info, so both folders have to end up empty.
    EXPECT_TRUE(QDir(trashPath + "/files").isEmpty());
    EXPECT_TRUE(QDir(trashPath + "/info").isEmpty());
    // The four changes are on and off for the window that ran out, then on and off for the
    // confirmed one. The click ignored during emptying adds none.
    EXPECT_EQ(confirming.count(), 4);
}

TEST_F(QuickTogglesFixture, ATrashThatCannotBeEmptiedWholeLogsOnceForTheToggle)
{
    make();
    toggles->setOutcome("emptyTrash", DesktopToggles::Outcome::failed(-1743, {}));
    QuickTogglesLogLines log;
    // The first click only asks for confirmation; the second confirms it and starts the emptying
    // that fails.
    controller->perform(QuickToggle::emptyTrash);
    controller->perform(QuickToggle::emptyTrash);
    ASSERT_TRUE(Waiting::until([&] { return !log.lines().isEmpty(); }));
    ASSERT_TRUE(settled());
    EXPECT_EQ(log.startingWith("emptyTrash failed: -1743").size(), 1);
    // Emptying the Trash follows the same rule as dark mode: -1743 opens the automation pane, and
    // here exactly once.
    EXPECT_EQ(Workspace::shared().openedURLs(), QList<QUrl>{QUrl(DesktopQuickTogglesController::automationPane)});
}
