#include "AppDelegate.h"
#include "Edge/EdgeHandleController.h"
#include "Edge/EdgeHandleWindow.h"
#include "Edge/MultitouchBridge.h"
#include "Edge/TrackpadEdgeSwipe.h"
#include "CalendarKit/EventAlertID.h"
#include "Neighbours/PendingNeighbours.h"
#include "Edge/WidgetsPanelTrackpadSwipe.h"
#include "WidgetsPanel/Panel/WidgetsPanelHost.h"
#include "WidgetsPanel/Panel/WidgetsPanelSettings.h"
#include "Panel/NotificationCenterCoordinator.h"
#include "PanelUI/Navigation/PanelNavigation.h"
#include "Support/RecordingNeighbours.h"
#include "Support/ShellFixture.h"
#include "System/GlobalHotKey.h"
#include "System/QuitShortcut.h"
#include "System/StatusItemController.h"

#include "Panel/SlidingPanelPresenter.h"
#include "Panel/WindowKeyboard.h"
#include "Paths/Paths.h"
#include "PanelUI/QmlSupport/SharedQmlEngine.h"
#include "Workspace/Workspace.h"
#include "TestSupport/FrameWaiting.h"
#include "TestSupport/KeyboardWalk.h"
#include "TestSupport/QmlWarnings.h"
#include "TestSupport/Waiting.h"

#include <QAction>
#include <QFile>
#include <QKeyEvent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QWidget>
#include <QtGui/private/qguiapplication_p.h>

namespace {

class NoFramework final : public UpdateFramework {
public:
    void start(Reports) override {}
    bool automaticallyChecks() const override { return true; }
    void setAutomaticallyChecks(bool) override {}
    bool automaticallyDownloads() const override { return false; }
    void setAutomaticallyDownloads(bool) override {}
    double checkInterval() const override { return 7200; }
    void setCheckInterval(double) override {}
    std::optional<Date> lastCheckDate() const override { return std::nullopt; }
    void checkForUpdates() override {}
    bool canCheck() const override { return false; }
};

class LaunchFixture : public ShellFixture {
protected:
    std::unique_ptr<AppDelegate> make(WidgetsPanelCoordinator* widgetsPanel = nullptr)
    {
        return std::make_unique<AppDelegate>(
            services(),
            AppDelegate::Neighbours{
                [this] { journal.add("terminateOlderInstances"); },
                [this] {
                    journal.add("offerMove");
                    return moving;
                },
                [this]() -> AppUpdater& {
                    journal.add("updater");
                    return updater;
                },
                [this] { journal.add("connectors"); },
                [this] {
                    journal.add("preferences.flush");
                    home.defaults().flush();
                },
                [this] { journal.add("calendars.finish"); },
                [this] { journal.add("input.takeIn"); },
                settings, onboarding, onboarding, widgetsPanel ? *widgetsPanel : widgets, alerts, sounds, replacement, hotKeys,
                [this](std::function<void()> onOpen, std::function<void()> onClose) {
                    journal.add("swipe.make");
                    return std::make_unique<TrackpadEdgeSwipe>(std::move(onOpen), std::move(onClose), nullptr);
                },
                [this](NotificationCenterCoordinator&) {
                    journal.add("banners.make");
                    return std::make_unique<RecordingBanners>(journal);
                },
            });
    }

    // The journal entries in launch order, those of the given names only.
    QStringList launchOrder(const QStringList& names) const
    {
        QStringList order;
        for (const QString& entry : journal.entries)
            if (names.contains(entry) || names.contains(entry.section(' ', 0, 0)))
                order.append(entry);
        return order;
    }

    // The first visible item under `scope` whose `property` is `value` (of the class or with
    // the object name `className` when given).
    static QQuickItem* findItem(QQuickItem* scope, const char* property, const QVariant& value,
                                const char* className = nullptr)
    {
        if (!scope)
            return nullptr;
        for (QQuickItem* child : scope->childItems()) {
            if (!child->isVisible())
                continue;
            if (child->property(property) == value && (!className || child->inherits(className)
                                                       || child->objectName() == QLatin1String(className)))
                return child;
            if (QQuickItem* inner = findItem(child, property, value, className))
                return inner;
        }
        return nullptr;
    }

    // Waits until `item` stops moving (cards slide into place, menus place themselves once
    // open); its frame in the window then.
    static QRectF restingFrame(const QQuickItem* item)
    {
        return Waiting::restingFrame(*item);
    }

    // The context menu entry `title` open in the panel's window; none when not shown.
    static QQuickItem* menuEntry(SlidingPanelPresenter& panel, const QString& title)
    {
        return findItem(panel.window().contentItem(), "text", title, "QQuickMenuItem");
    }

    // Right-clicks the card of `itemID` in the open panel; its menu's entry `title` then, or
    // none when either is not there.
    static QQuickItem* openCardMenu(SlidingPanelPresenter& panel, const QString& itemID, const QString& title)
    {
        auto& window = panel.window();
        QQuickItem* card = nullptr;
        if (!Waiting::until([&] { return (card = findItem(window.contentItem(), "itemID", itemID, "notificationCard")) != nullptr; }))
            return nullptr;
        QTest::mouseClick(&window, Qt::RightButton, {}, restingFrame(card).center().toPoint());
        QQuickItem* entry = nullptr;
        return Waiting::until([&] { return (entry = menuEntry(panel, title)) != nullptr; }) ? entry : nullptr;
    }

    // Right-clicks the card of `itemID` and picks its menu's entry `title`; false when either
    // is not there.
    static bool pickFromCardMenu(SlidingPanelPresenter& panel, const QString& itemID, const QString& title)
    {
        QQuickItem* entry = openCardMenu(panel, itemID, title);
        if (!entry)
            return false;
        QTest::mouseClick(&panel.window(), Qt::LeftButton, {}, restingFrame(entry).center().toPoint());
        return true;
    }

    static QAction* menuItem(StatusItemController& item, const QString& title)
    {
        for (QAction* action : item.menu().actions())
            if (action->text() == title)
                return action;
        return nullptr;
    }

    // A chat app's notification, as the feed lists it.
    static NotificationItemFields chatMessage()
    {
        NotificationItemFields message;
        message.id = "com.example.chat-1-700000000";
        message.appBundleID = "com.example.chat";
        message.appName = "Chat";
        message.title = "Lunch?";
        return message;
    }

    Journal journal;
    bool moving = false;
    AppUpdater updater{ std::make_unique<NoFramework>() };
    RecordingSettings settings{ journal };
    RecordingOnboarding onboarding{ journal };
    RecordingWidgets widgets{ journal };
    RecordingAlerts alerts{ journal };
    RecordingSounds sounds{ journal };
    RecordingReplacement replacement{ journal };
    RecordingHotKeys hotKeys{ journal };
};

}

TEST_F(LaunchFixture, LaunchRunsItsStepsInOrder)
{
    preferences.setHasCompletedPermissionsOnboarding(true);
    widgets.seenOnboarding = true;
    auto delegate = make();
    ASSERT_TRUE(delegate->applicationDidFinishLaunching());
    EXPECT_EQ(journal.entries, QStringList({
                                   "terminateOlderInstances",
                                   "offerMove",
                                   "updater",
                                   "connectors",
                                   "hotKey 45 6144",
                                   "watcher.start",
                                   "clock.start",
                                   "swipe.make",
                                   "widgets.start",
                                   "sounds.recentApps",
                                   "banners.make",
                                   "banners.start",
                                   "eventAlerts.start",
                               }));
    // What the journal cannot show: the pieces built between those steps.
    ASSERT_NE(delegate->centerCoordinator(), nullptr);
    ASSERT_NE(delegate->statusItem(), nullptr);
    EXPECT_TRUE(delegate->statusItem()->isVisible());
    EXPECT_EQ(delegate->edgeHandles()->handles().size(), 1u);
    EXPECT_EQ(delegate->widgetsEdgeHandles()->handles().size(), 1u);
    EXPECT_TRUE(queue.pending().isEmpty()); // onboarding done and seen: nothing opens
}

TEST_F(LaunchFixture, AProgramMovingItselfStopsAfterOfferingTheMove)
{
    moving = true;
    auto delegate = make();
    EXPECT_FALSE(delegate->applicationDidFinishLaunching());
    EXPECT_EQ(journal.entries, QStringList({ "terminateOlderInstances", "offerMove" }));
    EXPECT_EQ(delegate->centerCoordinator(), nullptr);
}

TEST_F(LaunchFixture, OnboardingOpensOnceAfterLaunchAndTheWidgetsSectionAtMostOnce)
{
    struct Case {
        const char* name;
        bool completed;
        bool seen;
        bool undecided;
        QString opens; // empty: nothing
    };
    const Case cases[] = {
        { "onboarding not completed", false, false, true, "onboarding.show" },
        { "completed, widgets unseen, permissions undecided", true, false, true, "onboarding.widgets" },
        { "completed, widgets unseen, permissions decided", true, false, false, "" },
        { "completed, widgets seen", true, true, true, "" },
    };
    for (const Case& c : cases) {
        journal.entries.clear();
        preferences.setHasCompletedPermissionsOnboarding(c.completed);
        widgets.seenOnboarding = c.seen;
        onboarding.undecided = c.undecided;
        auto delegate = make();
        ASSERT_TRUE(delegate->applicationDidFinishLaunching());
        // Deferred to the next turn of the event loop.
        EXPECT_FALSE(journal.entries.contains("onboarding.show") || journal.entries.contains("onboarding.widgets"));
        queue.runAll();
        EXPECT_EQ(journal.entries.contains(c.opens), !c.opens.isEmpty()) << c.name;
        EXPECT_TRUE(widgets.seenOnboarding) << c.name;
    }
}

TEST_F(LaunchFixture, TriggersReachThePanelAndThePanelsNeverShowTogether)
{
    preferences.setHasCompletedPermissionsOnboarding(true);
    auto delegate = make();
    ASSERT_TRUE(delegate->applicationDidFinishLaunching());
    NotificationCenterCoordinator& panel = *delegate->centerCoordinator();

    // The hot key toggles.
    EXPECT_EQ(hotKeys.press(), HotKeyCenter::handled);
    EXPECT_TRUE(panel.isVisible());
    // Showing the panel hid the right handles and removed every own banner.
    EXPECT_FALSE(delegate->edgeHandles()->handles()[0]->window->isVisible());
    EXPECT_TRUE(journal.entries.contains("banners.removeAll"));
    hotKeys.press();
    EXPECT_FALSE(panel.isVisible());

    // The system Notification Center opened right after a hide is not replaced.
    replacement.onOpen();
    EXPECT_FALSE(panel.isVisible());
    clock.advance(1.0);
    replacement.onOpen();
    EXPECT_TRUE(panel.isVisible());

    // Opening the widgets panel hides the notification panel, and the other way round.
    QAction* showWidgets = menuItem(*delegate->statusItem(), "Show Widgets");
    ASSERT_NE(showWidgets, nullptr);
    showWidgets->trigger();
    EXPECT_TRUE(widgets.open);
    EXPECT_FALSE(panel.isVisible());
    EXPECT_EQ(journal.entries.mid(journal.indexOf("widgets.prepare laptop"), 2),
              QStringList({ "widgets.prepare laptop", "widgets.open" }));
    menuItem(*delegate->statusItem(), "Show Notifications")->trigger();
    EXPECT_TRUE(panel.isVisible());
    EXPECT_FALSE(widgets.open);

    // Switched off, the widgets panel ignores the menu and its edge handle.
    widgets.enabled = false;
    journal.entries.clear();
    showWidgets->trigger();
    EXPECT_TRUE(journal.entries.isEmpty());
}

TEST_F(LaunchFixture, SwipeGesturesOpenAndCloseWithTheTutorialAndFollowThePreference)
{
    preferences.setHasCompletedPermissionsOnboarding(true);
    auto delegate = make();
    ASSERT_TRUE(delegate->applicationDidFinishLaunching());
    TrackpadEdgeSwipe& swipe = *delegate->edgeSwipe();
    swipe.handle({ 0.90f, 0.92f });
    swipe.handle({ 0.83f, 0.85f });
    EXPECT_TRUE(delegate->centerCoordinator()->isVisible());
    EXPECT_EQ(launchOrder({ "watcher.expectPanel", "tutorial.opened" }),
              QStringList({ "watcher.expectPanel", "tutorial.opened" }));
    swipe.handle({});
    swipe.handle({ 0.30f, 0.32f });
    swipe.handle({ 0.41f, 0.43f });
    EXPECT_FALSE(delegate->centerCoordinator()->isVisible());
    EXPECT_TRUE(journal.entries.contains("tutorial.closed"));

    // Off in the settings: a touch being tracked is dropped and nothing fires.
    swipe.handle({});
    swipe.handle({ 0.90f, 0.92f });
    preferences.setTrackpadSwipe(false);
    EXPECT_FALSE(swipe.tracking().has_value());
    swipe.handle({ 0.80f, 0.82f });
    EXPECT_FALSE(delegate->centerCoordinator()->isVisible());
}

TEST_F(LaunchFixture, TheMenuBarIconFollowsItsPreferenceEveryTime)
{
    preferences.setHasCompletedPermissionsOnboarding(true);
    auto delegate = make();
    ASSERT_TRUE(delegate->applicationDidFinishLaunching());
    for (int round = 0; round < 3; ++round) {
        preferences.setShowsMenuBarIcon(false);
        EXPECT_FALSE(delegate->statusItem()->isVisible());
        preferences.setShowsMenuBarIcon(true);
        EXPECT_TRUE(delegate->statusItem()->isVisible());
    }
}

TEST_F(LaunchFixture, EventAlertsBecomeBannersWithSoundAndRefreshOnSettingChanges)
{
    preferences.setHasCompletedPermissionsOnboarding(true);
    auto delegate = make();
    ASSERT_TRUE(delegate->applicationDidFinishLaunching());
    preferences.setShowsEventAlerts(false);
    EXPECT_FALSE(alerts.isEnabled());
    preferences.setEventAlertLeadMinutes(10);
    EXPECT_EQ(alerts.leadMinutes(), 10);
    emit alerts.calendarAccessChanged();
    EXPECT_EQ(journal.entries.count("eventAlerts.refresh"), 3);
    NotificationItemFields fields;
    fields.id = "event-alert-1";
    alerts.onAlert(NotificationItem(fields));
    EXPECT_TRUE(journal.entries.contains("banners.eventAlert event-alert-1 with sound"));
}

// The calendar stores' connection ends last: the save hands it the widgets' last writes.
TEST_F(LaunchFixture, QuitGivesTheSystemItsBannersBackTellsTheWidgetStoreSavesEverythingThenFinishesTheCalendars)
{
    preferences.setHasCompletedPermissionsOnboarding(true);
    auto delegate = make();
    ASSERT_TRUE(delegate->applicationDidFinishLaunching());
    journal.entries.clear();
    delegate->applicationWillTerminate();
    EXPECT_EQ(journal.entries,
              QStringList({ "banners.giveBack", "widgets.terminate", "widgets.save", "preferences.flush", "calendars.finish" }));
}

// The save of a session manager's request and of an end through exit(): what the widgets hold
// goes into the preferences before they are written, the conversations the feed remembers
// reach their file (a write that otherwise waits seconds), nothing stops, and it may come again.
TEST_F(LaunchFixture, SavingEverythingWritesTheWidgetsBeforeThePreferencesAndTheConversationsAndStopsNothing)
{
    const NotificationItemFields chat = annaBergChat(QStringLiteral("chat-before-the-end"));
    reader->rows = { NotificationItem(chat) };
    reader->live = { chat.id };
    preferences.setHasCompletedPermissionsOnboarding(true);
    auto delegate = make();
    ASSERT_TRUE(delegate->applicationDidFinishLaunching());
    ASSERT_TRUE(Waiting::until([&] { return feed->count() == 1; }));
    journal.entries.clear();

    delegate->saveEverything();
    QFile recent(Paths::join(Paths::applicationSupport(), QStringLiteral("RecentConversations.json")));
    ASSERT_TRUE(recent.open(QIODevice::ReadOnly));
    EXPECT_TRUE(recent.readAll().contains("chat-before-the-end"));
    delegate->saveEverything();
    EXPECT_EQ(journal.entries, QStringList({ "widgets.save", "preferences.flush", "widgets.save", "preferences.flush" }));
}

TEST_F(LaunchFixture, TheSessionManagersRequestToSaveSavesEverythingAndTheProgramGoesOn)
{
    preferences.setHasCompletedPermissionsOnboarding(true);
    auto delegate = make();
    ASSERT_TRUE(delegate->applicationDidFinishLaunching());
    journal.entries.clear();
    // What Qt's platform session manager calls when the desktop's session manager asks.
    QGuiApplicationPrivate::instance()->commitData();
    // The keys the display sent before the request are in the note being saved.
    EXPECT_EQ(journal.entries, QStringList({ "input.takeIn", "widgets.save", "preferences.flush" }));
}

TEST_F(LaunchFixture, TheStatusMenuHasItsTenEntriesAndOpensTheSettingsAtTheirPages)
{
    preferences.setHasCompletedPermissionsOnboarding(true);
    auto delegate = make();
    ASSERT_TRUE(delegate->applicationDidFinishLaunching());
    StatusItemController& item = *delegate->statusItem();
    EXPECT_NE(delegate->quitShortcut(), nullptr) << "Control-Q quits from the program's windows too";
    QStringList titles;
    for (QAction* action : item.menu().actions())
        titles.append(action->isSeparator() ? "-" : action->text());
    EXPECT_EQ(titles, QStringList({ "Show Notifications", "Show Widgets", "Settings…", "Permissions Setup…",
                                    "Send Feedback…", "-", "About Kestovan", "Check for Updates…", "-",
                                    "Quit Kestovan" }));
    journal.entries.clear();
    menuItem(item, "Settings…")->trigger();
    menuItem(item, "Send Feedback…")->trigger();
    menuItem(item, "About Kestovan")->trigger();
    menuItem(item, "Permissions Setup…")->trigger();
    EXPECT_EQ(journal.entries, QStringList({ "settings.show", QString("settings.show %1").arg(int(SettingsPage::feedback)),
                                             QString("settings.show %1").arg(int(SettingsPage::about)),
                                             "onboarding.show" }));
    // The settings window asking for its companion panel opens the notification panel.
    settings.onShowPanel(SettingsCompanionPanel::notifications);
    EXPECT_TRUE(delegate->centerCoordinator()->isVisible());
    // Getting the keyboard, the settings close the conversation shown over them.
    PanelNavigation& navigation = delegate->centerCoordinator()->navigation();
    navigation.select(QStringLiteral("com.apple.MobileSMS-1-100"), QRectF(430, 300, 420, 80));
    ASSERT_TRUE(navigation.isShowingChat());
    ASSERT_TRUE(settings.onTakesKeyboard);
    settings.onTakesKeyboard();
    EXPECT_FALSE(navigation.isShowingChat());
    EXPECT_TRUE(delegate->centerCoordinator()->isVisible()) << "the panel itself stays";
}

// The widgets panel the settings' Widgets page shows beside them goes as they close, and the
// notification panel it stood in for comes back with the keyboard; a widgets panel the user
// had open before stays and takes the keyboard back.
TEST_F(LaunchFixture, ClosingTheSettingsUndoesWhatTheirWidgetsPageShowed)
{
    struct Case {
        const char* name;
        bool panelBefore;
        bool widgetsBefore;
        QStringList closing;
        bool panelAfter;
        bool widgetsAfter;
    };
    const QList<Case> cases {
        { "over the notification panel", true, false, { "widgets.close" }, true, false },
        { "over nothing", false, false, { "widgets.close" }, false, false },
        { "over the user's widgets panel", false, true, { "widgets.takeKeyboard" }, false, true },
    };
    preferences.setHasCompletedPermissionsOnboarding(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        widgets.open = false;
        auto delegate = make();
        ASSERT_TRUE(delegate->applicationDidFinishLaunching());
        NotificationCenterCoordinator& coordinator = *delegate->centerCoordinator();
        if (c.panelBefore)
            coordinator.show();
        if (c.widgetsBefore)
            widgets.settle(true, 0);
        settings.onShowPanel(SettingsCompanionPanel::widgets);
        ASSERT_TRUE(widgets.open);
        ASSERT_FALSE(coordinator.isVisible()) << "the two panels never show together";

        journal.entries.clear();
        ASSERT_TRUE(settings.onClosed);
        settings.onClosed();
        EXPECT_EQ(launchOrder({ "widgets.close", "widgets.open", "widgets.takeKeyboard" }), c.closing);
        EXPECT_EQ(coordinator.isVisible(), c.panelAfter);
        EXPECT_EQ(widgets.open, c.widgetsAfter);
    }
}

// Closed from the keyboard (Escape, Control-W), the settings leave the keyboard on a stop of the
// notification panel the user sees, with its ring: the panel that lay beside them, or the one
// that comes back after their Widgets page stood the widgets panel in its place.
TEST_F(LaunchFixture, TheSettingsClosedFromTheKeyboardLeaveARingedStopInThePanel)
{
    NotificationItemFields message = chatMessage();
    reader->live = { message.id };
    reader->rows = { NotificationItem(message) };
    makeFeed();
    preferences.setHasCompletedPermissionsOnboarding(true);
    for (const bool widgetsPage : { true, false }) {
        SCOPED_TRACE(widgetsPage ? "after their Widgets page" : "beside the panel");
        widgets.open = false;
        auto delegate = make();
        ASSERT_TRUE(delegate->applicationDidFinishLaunching());
        ASSERT_TRUE(Waiting::until([&] { return feed->visibleItems().size() == 1; }));
        NotificationCenterCoordinator& coordinator = *delegate->centerCoordinator();
        coordinator.show();
        finishAnimations();
        QQuickWindow& panel = coordinator.active().window();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&panel));

        // The settings have the keyboard; their Widgets page hides the panel.
        QQuickWindow settingsWindow;
        settingsWindow.resize(300, 300);
        settingsWindow.show();
        settingsWindow.requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&settingsWindow));
        if (widgetsPage) {
            settings.onShowPanel(SettingsCompanionPanel::widgets);
            ASSERT_FALSE(coordinator.isVisible());
            finishAnimations();
        }
        // Escape closes them.
        QTest::keyClick(&settingsWindow, Qt::Key_Escape);
        settingsWindow.hide();
        ASSERT_TRUE(WindowKeyboard::isInUse());
        settings.onClosed();
        finishAnimations();

        ASSERT_TRUE(coordinator.isVisible());
        EXPECT_TRUE(Waiting::until([&] { return panel.isActive(); })) << "the panel never took the keyboard";
        EXPECT_TRUE(Waiting::until([&] { return KeyboardWalk::ringShown(panel); })) << KeyboardWalk::stop(panel);
        EXPECT_NE(KeyboardWalk::focusedName(panel), "<nothing>");
    }
}

TEST_F(LaunchFixture, PointerCardMenusEndWithTheAppMenuAndEventAlertsOpenInCalendar)
{
    NotificationItemFields message = chatMessage();
    NotificationItemFields alert = message;
    alert.appBundleID = "com.apple.iCal";
    alert.appName = "Calendar";
    alert.title = "Standup";
    reader->live = { message.id };
    preferences.setHasCompletedPermissionsOnboarding(true);

    for (const QString mode : { "panel", "floating" }) {
        SCOPED_TRACE(mode.toStdString());
        preferences.setDesignModeName(mode);
        // An alert opened once stays hidden: each layout gets its own.
        alert.id = "kestovan-event-alert|1700000000|EV 1/" + mode;
        reader->rows = { NotificationItem(message), NotificationItem(alert) };
        makeFeed();
        auto delegate = make();
        ASSERT_TRUE(delegate->applicationDidFinishLaunching());
        ASSERT_TRUE(Waiting::until([&] { return feed->visibleItems().size() == 2; }));
        NotificationCenterCoordinator& coordinator = *delegate->centerCoordinator();
        coordinator.show();
        finishAnimations();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&coordinator.active().window()));

        // Escape closes an open menu and leaves the panel.
        ASSERT_NE(openCardMenu(coordinator.active(), message.id, "Quit Kestovan"), nullptr);
        QTest::keyClick(&coordinator.active().window(), Qt::Key_Escape);
        EXPECT_TRUE(Waiting::until([&] { return !menuEntry(coordinator.active(), "Quit Kestovan"); }));
        EXPECT_TRUE(coordinator.isVisible());

        journal.entries.clear();
        ASSERT_TRUE(pickFromCardMenu(coordinator.active(), message.id, "Settings…"));
        ASSERT_TRUE(pickFromCardMenu(coordinator.active(), message.id, "Permissions Setup…"));
        EXPECT_EQ(journal.entries, QStringList({ "settings.show", "onboarding.show" }));
        EXPECT_TRUE(coordinator.isVisible());

        // "Open" on an own event alert opens its event in Calendar (nothing takes the link on
        // this machine, so Calendar itself) and hides the panel; the action service is not asked.
        Workspace::shared().clearOpenedURLs();
        ASSERT_TRUE(pickFromCardMenu(coordinator.active(), alert.id, "Open"));
        EXPECT_EQ(Workspace::shared().openedURLs(),
                  QList<QUrl>({ QUrl("ical://ekevent/EV%201/" + mode + "?method=show&options=more"),
                                EventAlertID::calendarApplication() }));
        EXPECT_FALSE(coordinator.isVisible());
        EXPECT_TRUE(actionService.calls().isEmpty());
        finishAnimations();
    }
}

// Starting the program and showing its panel prints no warning, in either layout. The list
// column's menu is made with the panel and keeps the app menu's entries through a garbage
// collection: a secondary click on the column shows them, and they work.
TEST_F(LaunchFixture, ThePanelStartsSilentlyAndItsColumnMenuKeepsTheAppMenu)
{
    const NotificationItemFields message = chatMessage();
    reader->live = { message.id };
    preferences.setHasCompletedPermissionsOnboarding(true);
    // The offscreen platform lacks the signal the tray icon connects to on a real desktop.
    const auto warned = [] {
        QStringList lines = QmlWarnings::lines();
        lines.removeIf([](const QString& line) { return line.contains(QLatin1String("QPlatformNativeInterface::systemTrayWindowChanged")); });
        return lines.join(u'\n').toStdString();
    };

    for (const QString mode : { "panel", "floating" }) {
        SCOPED_TRACE(mode.toStdString());
        QmlWarnings warnings;
        preferences.setDesignModeName(mode);
        reader->rows = { NotificationItem(message) };
        makeFeed();
        auto delegate = make();
        ASSERT_TRUE(delegate->applicationDidFinishLaunching());
        ASSERT_TRUE(Waiting::until([&] { return feed->visibleItems().size() == 1; }));
        NotificationCenterCoordinator& coordinator = *delegate->centerCoordinator();
        coordinator.show();
        finishAnimations();
        SlidingPanelPresenter& panel = coordinator.active();
        auto& window = panel.window();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QQuickItem* card = nullptr;
        ASSERT_TRUE(Waiting::until([&] { return (card = findItem(window.contentItem(), "itemID", message.id, "notificationCard")) != nullptr; }));
        EXPECT_EQ(warned(), "");

        window.engine()->collectGarbage();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        // Beside the card, in the column's side padding.
        QQuickItem* column = findItem(window.contentItem(), "objectName", QStringLiteral("listColumn"));
        ASSERT_NE(column, nullptr);
        const QPointF besideCard(column->mapRectToScene(column->boundingRect()).left() + 4, restingFrame(card).center().y());
        QTest::mouseClick(&window, Qt::RightButton, {}, besideCard.toPoint());
        QQuickItem* settingsEntry = nullptr;
        ASSERT_TRUE(Waiting::until([&] { return (settingsEntry = menuEntry(panel, "Settings…")) != nullptr; }))
            << "the column's menu shows the app menu";
        EXPECT_NE(menuEntry(panel, "Quit Kestovan"), nullptr);
        journal.entries.clear();
        QTest::mouseClick(&window, Qt::LeftButton, {}, restingFrame(settingsEntry).center().toPoint());
        EXPECT_EQ(journal.entries, QStringList({ "settings.show" }));
        EXPECT_EQ(warned(), "");
        finishAnimations();
    }
}

TEST_F(LaunchFixture, TheWidgetsPanelOpensFromItsEntriesAndThePanelsTakeTurns)
{
    preferences.setHasCompletedPermissionsOnboarding(true);
    WidgetsPanelSettings widgetSettings(home.defaults());
    WidgetsPanelTrackpadSwipe swipe(screens, "/nonexistent/MultitouchSupport");
    WidgetsPanelHost panel(WidgetsPanelEnvironment{ home.defaults(), widgetSettings, screens, events, tickers.factory(),
                                                    [] { return WidgetProviders::pending(); } },
                           hotKeys, queue, swipe);
    auto delegate = make(&panel);
    ASSERT_TRUE(delegate->applicationDidFinishLaunching());
    EXPECT_EQ(delegate->widgetsEdgeHandles()->handles().size(), 1u);
    EXPECT_TRUE(journal.entries.contains("hotKey 5 6144")) << "Control-Option-G";

    delegate->centerCoordinator()->show();
    menuItem(*delegate->statusItem(), "Show Widgets")->trigger();
    EXPECT_TRUE(panel.isOpen());
    EXPECT_FALSE(delegate->centerCoordinator()->isVisible()) << "the two panels are never open together";
    finishAnimations();
    delegate->centerCoordinator()->show();
    EXPECT_FALSE(panel.isOpen());
    finishAnimations();
    EXPECT_FALSE(panel.isWindowVisible());

    // Switched off: no handle, no hot key, and the entries open nothing.
    widgetSettings.setEnabled(false);
    EXPECT_TRUE(delegate->widgetsEdgeHandles()->handles().empty());
    EXPECT_FALSE(panel.hasHotKey());
    menuItem(*delegate->statusItem(), "Show Widgets")->trigger();
    EXPECT_FALSE(panel.isOpen());
}

// Control-Q in any window of the program, a Qt Quick panel or a widget window, reaches the
// quit route once, taken before the window's focus sees it; other keys and a held key's
// repeats do not quit.
TEST(QuitShortcutKey, ControlQInAnyWindowReachesTheQuitRoute)
{
    int quits = 0;
    QuitShortcut shortcut([&] { ++quits; });
    QQuickWindow panel;
    QWidget settings;
    panel.show();
    settings.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&settings));
    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool autoRepeat;
        int quits;
    };
    const Case cases[] = {
        { "Control-Q", Qt::Key_Q, Qt::ControlModifier, false, 1 },
        { "its repeat while held", Qt::Key_Q, Qt::ControlModifier, true, 0 },
        { "Control-Shift-Q", Qt::Key_Q, Qt::ControlModifier | Qt::ShiftModifier, false, 0 },
        { "Q alone", Qt::Key_Q, Qt::NoModifier, false, 0 },
        { "Control-W", Qt::Key_W, Qt::ControlModifier, false, 0 },
    };
    for (QWindow* window : { static_cast<QWindow*>(&panel), settings.windowHandle() }) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            quits = 0;
            QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers, QString(), c.autoRepeat);
            QCoreApplication::sendEvent(window, &press);
            EXPECT_EQ(quits, c.quits);
        }
    }
    quits = 0;
    QTest::keyClick(&panel, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(quits, 1) << "as the window system delivers it";
}

TEST(StatusItemIcon, FallsBackThroughTheChevronSymbols)
{
    const auto only = [](QStringList names) { return [names](const QString& name) { return names.contains(name); }; };
    EXPECT_EQ(StatusItemController::menuBarSymbol(only({ "chevron.forward.2", "chevron.right" })), "chevron.forward.2");
    EXPECT_EQ(StatusItemController::menuBarSymbol(only({ "chevron.right.2", "chevron.right" })), "chevron.right.2");
    EXPECT_EQ(StatusItemController::menuBarSymbol(only({ "chevron.right" })), "chevron.right");
    EXPECT_EQ(StatusItemController::menuBarSymbol(only({})), "");
    EXPECT_FALSE(StatusItemController::menuBarIcon().isNull());
}

// With the program's engine made, the panel and the edge handles load into it instead of
// engines of their own, and the panel still opens and shows its cards.
TEST_F(LaunchFixture, EveryWindowLoadsIntoTheProgramsOneQmlEngine)
{
    NotificationItemFields message = chatMessage();
    reader->live = { message.id };
    reader->rows = { NotificationItem(message) };
    makeFeed();
    preferences.setHasCompletedPermissionsOnboarding(true);

    SharedQmlEngine engine;
    auto delegate = make();
    ASSERT_TRUE(delegate->applicationDidFinishLaunching());
    ASSERT_TRUE(Waiting::until([&] { return feed->visibleItems().size() == 1; }));
    ASSERT_FALSE(delegate->edgeHandles()->handles().empty());
    EXPECT_EQ(delegate->edgeHandles()->handles()[0]->window->engine(), SharedQmlEngine::current());

    NotificationCenterCoordinator& coordinator = *delegate->centerCoordinator();
    coordinator.show();
    finishAnimations();
    SlidingPanelPresenter& panel = coordinator.active();
    EXPECT_TRUE(panel.errors().isEmpty()) << panel.errors().toStdString();
    EXPECT_EQ(panel.window().engine(), SharedQmlEngine::current());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel.window()));
    EXPECT_TRUE(Waiting::until([&] { return findItem(panel.window().contentItem(), "itemID", message.id, "notificationCard") != nullptr; }));
}
