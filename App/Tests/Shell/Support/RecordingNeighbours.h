/*
 * Replaces the app's settings, onboarding, widgets, alert, sound, banner and hot-key neighbours
 * with fakes that append a short text to a shared Journal when asked to act. Because they all
 * write to one list, a test can check the order of calls across different fakes by comparing
 * positions in it. Const queries answer from public fields or constants and leave no entry.
 * Callbacks passed to the fakes are stored rather than run, so the test decides when their event
 * happens. Each fake holds only a reference, so the Journal must outlive it.
 */
#pragma once

#include "AppDelegate.h"
#include "Edge/MultitouchBridge.h"
#include "Edge/TrackpadEdgeSwipe.h"
#include "HotKeys/HotKeyCenter.h"
#include "Neighbours/Onboarding.h"
#include "Neighbours/Services.h"
#include "Neighbours/SettingsWindow.h"
#include "Neighbours/WidgetsPanel.h"
#include "System/AppUpdater.h"

#include <QStringList>

// Fakes of every neighbour the launch sequence touches, writing what they are asked to do
// into one shared journal, in order.
struct Journal {
    QStringList entries;
    void add(const QString& entry) { entries.append(entry); }
    // The entries in the order given, each at its first occurrence; -1 where one is missing.
    qsizetype indexOf(const QString& entry) const { return entries.indexOf(entry); }
};

// Only show() is journalled. It leaves `current` alone even when given a page; setPage() is what
// changes the answer of page(), and it leaves no entry.
struct RecordingSettings final : SettingsWindowController {
    explicit RecordingSettings(Journal& journal) : journal(journal) {}
    void show(std::optional<SettingsPage> page) override
    {
        // The page is written as its enumerator value: value 2 gives "settings.show 2", and a call
        // without a page gives the bare "settings.show".
        journal.add(page ? QStringLiteral("settings.show %1").arg(int(*page)) : QStringLiteral("settings.show"));
    }
    SettingsPage page() const override { return current; }
    void setPage(SettingsPage page) override { current = page; }
    Journal& journal;
    SettingsPage current = SettingsPage::general;
};

struct RecordingOnboarding final : OnboardingWindowController, GestureTutorial {
    explicit RecordingOnboarding(Journal& journal) : journal(journal) {}
    void showOnboarding() override { journal.add("onboarding.show"); }
    void showWidgetsPanelOnboarding() override { journal.add("onboarding.widgets"); }
    bool widgetsPanelPermissionsUndecided() const override { return undecided; }
    void notificationsSwiped(bool open) override { journal.add(open ? "tutorial.opened" : "tutorial.closed"); }
    void widgetsSwiped(bool open) override { journal.add(open ? "tutorial.widgetsOpened" : "tutorial.widgetsClosed"); }
    Journal& journal;
    bool undecided = false;
};

class RecordingWidgets final : public WidgetsPanelCoordinator {
public:
    explicit RecordingWidgets(Journal& journal) : journal(journal) {}
    bool isEnabled() const override { return enabled; }
    bool showsEdgeHandle() const override { return true; }
    EdgeHandlePosition edgeHandlePosition() const override { return EdgeHandlePosition::middle; }
    bool hasSeenOnboarding() const override { return seenOnboarding; }
    void setHasSeenOnboarding(bool seen) override { seenOnboarding = seen; }
    bool isOpen() const override { return open; }
    bool isWindowVisible() const override { return open; }
    void prepare(const ScreenInfo& screen) override { journal.add("widgets.prepare " + screen.name); }
    void settle(bool opening, double) override
    {
        // The entry and the new state come before the callback, so a listener that asks isOpen()
        // sees the new value, and anything it journals lands after "widgets.open" or
        // "widgets.close".
        journal.add(opening ? "widgets.open" : "widgets.close");
        open = opening;
        if (onVisibilityChange)
            onVisibilityChange(opening);
    }
    void start() override { journal.add("widgets.start"); }
    void takeKeyboard() override { journal.add("widgets.takeKeyboard"); }
    void applicationWillTerminate() override { journal.add("widgets.terminate"); }
    void saveEverything() override { journal.add("widgets.save"); }

    Journal& journal;
    bool enabled = true;
    bool seenOnboarding = false;
    // Backs both isOpen() and isWindowVisible(), so the two can never disagree in this fake.
    bool open = false;
};

class RecordingAlerts final : public EventAlerts {
public:
    explicit RecordingAlerts(Journal& journal) : journal(journal) {}
    void start() override { journal.add("eventAlerts.start"); }
    void refresh() override { journal.add("eventAlerts.refresh"); }
    Journal& journal;
};

struct RecordingSounds final : NotificationSoundTable {
    explicit RecordingSounds(Journal& journal) : journal(journal) {}
    void setRecentApps(std::function<QList<SoundApp>()> given) override
    {
        journal.add("sounds.recentApps");
        // Kept without being called: the list of apps is built only when the test invokes
        // `provider`.
        provider = std::move(given);
    }
    Journal& journal;
    std::function<QList<SoundApp>()> provider;
};

struct RecordingReplacement final : NotificationCenterReplacement {
    explicit RecordingReplacement(Journal& journal) : journal(journal) {}
    // Starting only stores the callback. A test simulates the event by calling `onOpen`, which is
    // empty until this has run.
    void startWatcher(std::function<void()> given) override { journal.add("watcher.start"); onOpen = std::move(given); }
    void startClockInterceptor(std::function<void()> given) override { journal.add("clock.start"); onClick = std::move(given); }
    void expectPanel() override { journal.add("watcher.expectPanel"); }
    Journal& journal;
    std::function<void()> onOpen;
    std::function<void()> onClick;
};

struct RecordingBanners final : BannerControl {
    explicit RecordingBanners(Journal& journal) : journal(journal) {}
    void start() override { journal.add("banners.start"); }
    void removeAll(bool keeping) override { journal.add(keeping ? "banners.removeAllButAlerts" : "banners.removeAll"); }
    void showEventAlert(const NotificationItem& item, bool sound) override
    {
        // The second part brings its own leading space, so id "a1" gives "banners.eventAlert a1
        // with sound" or, when silent, "banners.eventAlert a1" with nothing trailing.
        journal.add(QStringLiteral("banners.eventAlert %1%2").arg(item.id(), sound ? " with sound" : ""));
    }
    void stopCatchingSystemBanners() override { journal.add("banners.giveBack"); }
    Journal& journal;
};

class RecordingHotKeys final : public HotKeyCenter {
public:
    explicit RecordingHotKeys(Journal& journal) : journal(journal) {}
    std::optional<int> registerHotKey(quint32 keyCode, quint32 modifiers, HotKeyIdentity identity) override
    {
        journal.add(QStringLiteral("hotKey %1 %2").arg(keyCode).arg(modifiers));
        last = identity;
        // Every registration succeeds with the same number, so callers cannot tell two keys apart
        // by it.
        return 1;
    }
    void unregisterHotKey(int) override { journal.add("hotKey.unregister"); }
    // Presses the last registered key.
    int press() { return dispatch(last); }
    Journal& journal;
    // Overwritten by each registration and kept after unregisterHotKey(), so press() dispatches
    // the newest identity even once its key has been given back.
    HotKeyIdentity last;
};
