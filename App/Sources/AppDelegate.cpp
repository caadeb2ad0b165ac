/*
 * Runs the launch and the quit, and wires the triggers so that they end in one of two panels: the
 * notification panel owned here through m_centerCoordinator, or the widgets panel borrowed from
 * m_neighbours. The launch fills in the app menu, makes the coordinator from it, and only then
 * runs the start functions, which dereference that coordinator or objects made before them. The
 * visibility callbacks of the two panels close each other. m_settingsCompanion carries what a
 * settings preview changed over to settingsClosed(), which undoes it. The end of the program goes
 * through finishing typed text, saving, and then closing the calendar stores, in that order.
 */
#include "AppDelegate.h"

#include "Edge/EdgeHandleController.h"
#include "Edge/TrackpadEdgeSwipe.h"
#include "NotificationFeed/NotificationFeed.h"
#include "Neighbours/Onboarding.h"
#include "Neighbours/Services.h"
#include "Neighbours/SettingsWindow.h"
#include "Neighbours/WidgetsPanel.h"
#include "Panel/NotificationCenterCoordinator.h"
#include "Panel/WindowKeyboard.h"
#include "PanelUI/Navigation/PanelNavigation.h"
#include "PanelUI/Components/Swipe/SwipeableCardHover.h"
#include "PanelUI/Preferences/PanelPreferences.h"
#include "Screens/Screens.h"
#include "Session/ProgramEnd.h"
#include "System/FinishTyping.h"
#include "System/GlobalHotKey.h"
#include "System/MainQueue.h"
#include "System/QuitShortcut.h"
#include "System/StatusItemController.h"
#include "Workspace/Workspace.h"

#include <QApplication>
#include <QIcon>
#include <QPointer>
#include <QSessionManager>

#include <utility>

namespace {

// Control-Option-N.
constexpr quint32 panelHotKeyCode = 45;
constexpr quint32 panelHotKeyModifiers = HotKeyModifiers::control | HotKeyModifiers::option;

// Each later source is asked only when the one before gave a null icon: the embedded picture, the
// theme's generic application icon, then the window icon already set.
QIcon applicationIcon()
{
    QIcon icon(QStringLiteral(":/kestovan/shell/AppIcon.png"));
    if (icon.isNull())
        icon = QIcon::fromTheme(Workspace::genericApplicationIconName());
    return icon.isNull() ? QApplication::windowIcon() : icon;
}

}

// Only stores its arguments; nothing is shown or started before applicationDidFinishLaunching().
// Most neighbours are held by reference, so they must outlive this object.
AppDelegate::AppDelegate(PresenterServices services, Neighbours neighbours, QObject* parent)
    : QObject(parent), m_services(std::move(services)), m_neighbours(std::move(neighbours))
{
}

// Defined here because the unique_ptr members need complete types to destroy, and the header only
// forward-declares them.
AppDelegate::~AppDelegate() = default;

// An early false return comes before any member is built, so accessors such as centerCoordinator()
// then give null. applicationWillTerminate() can still follow: it tests m_banners and otherwise
// needs only the services and neighbours.
bool AppDelegate::applicationDidFinishLaunching()
{
    PanelPreferences& preferences = m_services.preferences;
    // Windows opened from the keyboard show where it is at once.
    WindowKeyboard::followInput();

    m_neighbours.terminateOlderInstances();
    // Moving itself: the copy in the Applications folder launches anew.
    if (m_neighbours.offerMoveToApplications())
        return false;
    // The status item below takes this reference, so the update service has to be up before the
    // menu is made.
    AppUpdater& updater = m_neighbours.updater();
    m_neighbours.touchConnectors();
    QApplication::setWindowIcon(applicationIcon());

    // Turns null when the delegate is destroyed; the hide action then does nothing and the
    // recent-apps callback returns an empty list.
    QPointer<AppDelegate> self(this);
    SettingsWindowController& settings = m_neighbours.settings;
    // Must be filled in before the coordinator is constructed from m_services. startWidgetsPanel()
    // later takes three of these actions for the other panel's menu.
    m_services.appMenu = PanelAppMenu(
        [&settings] { settings.show(std::nullopt); }, [this] { m_neighbours.onboarding.showOnboarding(); },
        &ProgramQuit::request,
        [self] {
            // The menu is made before the coordinator, so the coordinator is looked up when the
            // action runs instead of being captured.
            if (self && self->m_centerCoordinator)
                self->m_centerCoordinator->hide();
        },
        [&settings] {
            if (settings.page() != SettingsPage::apps)
                settings.setPage(SettingsPage::apps);
            settings.show(std::nullopt);
        });
    m_centerCoordinator = std::make_unique<NotificationCenterCoordinator>(m_services);
    // Many callbacks below hold this reference. Members are destroyed in reverse order of
    // declaration, and the coordinator is declared ahead of the status item, hot key, swipe and
    // edge handles, so it outlives them; keep that order in the header.
    NotificationCenterCoordinator& coordinator = *m_centerCoordinator;

    m_statusItem = std::make_unique<StatusItemController>(
        StatusItemController::Callbacks{ [&coordinator] { coordinator.toggle(); }, [this] { toggleWidgetsPanel(); },
                                         [this] { m_neighbours.onboarding.showOnboarding(); } },
        settings, updater);
    // The panel that goes with a settings page is a preview: the settings keep the keyboard.
    settings.onShowPanel = [this, &coordinator](SettingsCompanionPanel panel) {
        // Clearing the record here means settingsClosed() has no preview left to undo when the
        // last page shown was the notifications one.
        if (panel == SettingsCompanionPanel::notifications) {
            // Shown, it closes the widgets panel.
            m_settingsCompanion = {};
            coordinator.showWithoutKeyboard();
            return;
        }
        WidgetsPanelCoordinator& widgets = m_neighbours.widgets;
        // An open widgets panel keeps its flag as it was: false if the user opened it, so it
        // survives the settings, true if an earlier preview did.
        if (!widgets.isEnabled() || widgets.isOpen())
            return;
        // Opened for the page, it closes the notification panel until the settings close.
        m_settingsCompanion.opensWidgets = true;
        // Read before openWidgetsPanel(), whose visibility callback hides the notification panel.
        // The earlier value is kept with ||: on a second visit to the page the panel may already
        // be hidden, and false alone would forget that it has to come back.
        m_settingsCompanion.hidesNotifications = m_settingsCompanion.hidesNotifications || coordinator.isVisible();
        openWidgetsPanel(false);
    };
    settings.onTakesKeyboard = [&coordinator] {
        if (coordinator.navigation().isShowingChat())
            coordinator.navigation().clearSelection();
    };
    settings.onClosed = [this] { settingsClosed(); };
    // The signal connected below reports only changes, so the stored choice is applied once by
    // hand.
    m_statusItem->setVisible(preferences.showsMenuBarIcon());
    connect(&preferences, &PanelPreferences::showsMenuBarIconChanged, this,
            [this] { m_statusItem->setVisible(m_services.preferences.showsMenuBarIcon()); });

    // Control-Q in any of the program's windows, as the menus' "Quit Kestovan".
    m_quitShortcut = std::make_unique<QuitShortcut>();
    m_hotKey = std::make_unique<GlobalHotKey>(panelHotKeyCode, panelHotKeyModifiers, [&coordinator] { coordinator.toggle(); },
                                              m_neighbours.hotKeys);
    startReplacingSystemNotificationCenter();
    startEdgeHandles();
    startWidgetsPanel();
    m_services.feed.start();
    m_neighbours.sounds.setRecentApps([self] {
        QList<SoundApp> apps;
        if (!self)
            return apps;
        // The first item of an app decides its place and name: items of A, B, A give A, B. The
        // list is built anew at each call, so it follows the feed.
        QSet<QString> seen;
        for (const NotificationItem& item : self->m_services.feed.items()) {
            const QString& bundleID = item.appBundleID();
            if (bundleID.isEmpty() || seen.contains(bundleID))
                continue;
            seen.insert(bundleID);
            apps.append({ bundleID, item.appName() });
        }
        return apps;
    });
    // May come back null, so users of m_banners test it. It is made ahead of startEventAlerts(),
    // because an alert raised while m_banners is null is dropped.
    m_banners = m_neighbours.makeBanners(coordinator);
    if (m_banners)
        m_banners->start();
    startEventAlerts();
    decideOnboarding();
    // The session manager asks for a save before the session ends; the program may live on.
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, &AppDelegate::saveForTheSession);
    return true;
}

// The record is taken and cleared up front, so the next opening of the settings starts with both
// flags false. Example: the notification panel is showing and the Widgets page opens its preview,
// setting both flags; on close the preview settles shut and the notification panel is shown again.
// With a widgets panel the user had opened before, both flags are false and that panel just gets
// the keyboard.
void AppDelegate::settingsClosed()
{
    // The panel that lay beside the settings takes the keyboard no window manager may hand it.
    const SettingsCompanion companion = std::exchange(m_settingsCompanion, {});
    WidgetsPanelCoordinator& widgets = m_neighbours.widgets;
    NotificationCenterCoordinator& coordinator = *m_centerCoordinator;
    if (widgets.isOpen()) {
        // Opened by the user before the settings, it stays.
        if (!companion.opensWidgets) {
            widgets.takeKeyboard();
            return;
        }
        // The Widgets page's preview goes with the settings.
        widgets.settle(false, 0);
    }
    // The notification panel it stood in for comes back.
    if (companion.hidesNotifications && !coordinator.isVisible())
        coordinator.show();
    else
        coordinator.takeKeyboard();
    // Closed from the keyboard, the settings leave it on a stop of the panel the user sees:
    // the one the panel kept, else its first, with the ring.
    coordinator.ringAStopOnceActive();
}

void AppDelegate::startReplacingSystemNotificationCenter()
{
    NotificationCenterCoordinator& coordinator = *m_centerCoordinator;
    NotificationCenterReplacement& replacement = m_neighbours.replacement;
    replacement.startWatcher([&coordinator] {
        // Without this test, a panel the user has only just closed could be brought straight back
        // by the watcher.
        if (!coordinator.wasHiddenRecently())
            coordinator.show();
    });
    replacement.startClockInterceptor([&coordinator] { coordinator.toggle(); });

    m_edgeSwipe = m_neighbours.makeTrackpadSwipe(
        [this, &coordinator, &replacement] {
            replacement.expectPanel();
            coordinator.show();
            m_neighbours.tutorial.notificationsSwiped(true);
        },
        [this, &coordinator] {
            // A closing swipe with no panel on screen is ignored, so the tutorial hears of a close
            // only when there was something to close.
            if (!coordinator.isVisible())
                return;
            coordinator.hide();
            m_neighbours.tutorial.notificationsSwiped(false);
        });
    // Over a swipeable card the gesture may belong to the card, so it must not close the panel.
    // The visibility test keeps a leftover hover from counting once the panel is gone.
    m_edgeSwipe->blocksClose = [&coordinator] {
        return coordinator.isVisible() && SwipeableCardHover::shared().isPointerOverCard();
    };
    // Applied before start(), so a swipe the user turned off does not begin enabled.
    m_edgeSwipe->setEnabled(m_services.preferences.trackpadSwipe());
    m_edgeSwipe->start();
    connect(&m_services.preferences, &PanelPreferences::trackpadSwipeChanged, this,
            [this] { m_edgeSwipe->setEnabled(m_services.preferences.trackpadSwipe()); });
}

void AppDelegate::startEdgeHandles()
{
    PanelPreferences& preferences = m_services.preferences;
    NotificationCenterCoordinator& coordinator = *m_centerCoordinator;
    m_edgeHandles = std::make_unique<EdgeHandleController>(
        EdgeHandleController::Configuration{ EdgeHandleSide::right, tr("Notifications"),
                                             tr("Opens the Kestovan notification panel"),
                                             [&preferences] { return preferences.showsEdgeHandle(); },
                                             [&preferences] { return preferences.edgeHandlePosition(); },
                                             [&coordinator] { coordinator.show(); } },
        m_services.screens, m_services.queue);
    // The braced list compiles only while both signals have the same signature. The controller
    // reads the new values through the getters given above.
    for (auto signal : { &PanelPreferences::showsEdgeHandleChanged, &PanelPreferences::edgeHandlePositionChanged })
        connect(&preferences, signal, m_edgeHandles.get(), &EdgeHandleController::preferencesChanged);

    coordinator.setOnVisibilityChange([this](bool visible) {
        m_edgeHandles->panelVisibilityChanged(visible);
        if (!visible)
            return;
        // This callback is set before the banners are made, so the pointer can be null.
        if (m_banners)
            m_banners->removeAll(false);
        WidgetsPanelCoordinator& widgets = m_neighbours.widgets;
        // Tests the window as well as the state, so a panel still on screen but no longer counted
        // as open is settled too.
        if (widgets.isOpen() || widgets.isWindowVisible())
            widgets.settle(false, 0);
    });
    m_edgeHandles->start();
}

void AppDelegate::startWidgetsPanel()
{
    WidgetsPanelCoordinator& widgets = m_neighbours.widgets;
    m_widgetsEdgeHandles = std::make_unique<EdgeHandleController>(
        EdgeHandleController::Configuration{ EdgeHandleSide::left, tr("Widgets"), tr("Opens the Kestovan widgets panel"),
                                             [&widgets] { return widgets.isEnabled() && widgets.showsEdgeHandle(); },
                                             [&widgets] { return widgets.edgeHandlePosition(); },
                                             [this] { openWidgetsPanel(); } },
        m_services.screens, m_services.queue);
    connect(&widgets, &WidgetsPanelCoordinator::settingsChanged, m_widgetsEdgeHandles.get(),
            &EdgeHandleController::preferencesChanged);
    // This and the coordinator's callback act on the other panel only when told true, so closing
    // one in answer to the other does not start another round.
    widgets.onVisibilityChange = [this](bool visible) {
        m_widgetsEdgeHandles->panelVisibilityChanged(visible);
        // The two panels are never open together.
        if (visible)
            m_centerCoordinator->hide();
    };
    widgets.onSwipeVisibilityChange = [this](bool open) { m_neighbours.tutorial.widgetsSwiped(open); };
    widgets.onOpenSettings = [this] { m_neighbours.settings.show(std::nullopt); };
    // The app menu of the notification panel, but closing this panel.
    const PanelAppMenu& appMenu = m_services.appMenu;
    // Four actions where the notification panel's menu has five: the one that opens the settings
    // on the apps page is left out.
    widgets.setAppMenu(PanelAppMenu(appMenu.openSettings, appMenu.openSetup, appMenu.quit, [&widgets] {
        if (widgets.isOpen())
            widgets.settle(false, 0);
    }));
    m_widgetsEdgeHandles->start();
    widgets.start();
}

void AppDelegate::startEventAlerts()
{
    PanelPreferences& preferences = m_services.preferences;
    EventAlerts& alerts = m_neighbours.eventAlerts;
    // Getters instead of values, so a refresh after a preference change can read the current
    // setting.
    alerts.isEnabled = [&preferences] { return preferences.showsEventAlerts(); };
    alerts.leadMinutes = [&preferences] { return preferences.eventAlertLeadMinutes(); };
    QPointer<AppDelegate> self(this);
    alerts.onAlert = [self](const NotificationItem& item) {
        if (self && self->m_banners)
            self->m_banners->showEventAlert(item, true);
    };
    alerts.start();
    for (auto signal : { &PanelPreferences::showsEventAlertsChanged, &PanelPreferences::eventAlertLeadMinutesChanged })
        connect(&preferences, signal, &alerts, &EventAlerts::refresh);
    connect(&alerts, &EventAlerts::calendarAccessChanged, &alerts, &EventAlerts::refresh);
}

void AppDelegate::decideOnboarding()
{
    WidgetsPanelCoordinator& widgets = m_neighbours.widgets;
    OnboardingWindowController& onboarding = m_neighbours.onboarding;
    // The full setup opens at each launch until it has been completed. The widgets section counts
    // as seen from here on, so it does not open by itself at a later launch.
    if (!m_services.preferences.hasCompletedPermissionsOnboarding()) {
        widgets.setHasSeenOnboarding(true);
        // Queued instead of called, which lets the launch sequence finish first.
        m_services.queue.after(0, this, [&onboarding] { onboarding.showOnboarding(); });
        return;
    }
    if (widgets.hasSeenOnboarding())
        return;
    // Marked first, so the widgets section opens by itself at most once.
    widgets.setHasSeenOnboarding(true);
    if (onboarding.widgetsPanelPermissionsUndecided())
        m_services.queue.after(0, this, [&onboarding] { onboarding.showWidgetsPanelOnboarding(); });
}

// Does nothing for a disabled or already open panel. A window that is not yet visible is prepared
// on the screen under the mouse; one still visible stays where it is, and with no screen found the
// panel opens without preparation.
void AppDelegate::openWidgetsPanel(bool takesKeyboard)
{
    WidgetsPanelCoordinator& widgets = m_neighbours.widgets;
    if (!widgets.isEnabled() || widgets.isOpen())
        return;
    if (!widgets.isWindowVisible())
        if (const auto screen = m_services.screens.screenUnderMouse())
            widgets.prepare(*screen);
    if (takesKeyboard)
        widgets.settle(true, 0);
    else
        widgets.openWithoutKeyboard();
}

void AppDelegate::toggleWidgetsPanel()
{
    WidgetsPanelCoordinator& widgets = m_neighbours.widgets;
    // A disabled panel takes the other branch, where openWidgetsPanel() returns at once.
    if (widgets.isEnabled() && widgets.isOpen())
        widgets.settle(false, 0);
    else
        openWidgetsPanel();
}

void AppDelegate::applicationWillTerminate()
{
    // Comes ahead of the saves, so a slow disk does not delay the return of the system's banners.
    if (m_banners)
        m_banners->stopCatchingSystemBanners();
    m_neighbours.widgets.applicationWillTerminate();
    if (m_lastSave)
        m_lastSave();
    else
        saveBeforeTheEnd();
}

void AppDelegate::saveBeforeTheEnd()
{
    // Text still in an edit field reaches its owner here; after saveEverything() it would miss the
    // save.
    finishTypingInEveryWindow();
    saveEverything();
    // After the save: its last calendar writes go through the desktop's calendar store.
    m_neighbours.finishCalendarStores();
}

// Unlike saveBeforeTheEnd(), this leaves edit fields alone and the calendar stores connected,
// because the program may carry on afterwards.
void AppDelegate::saveForTheSession()
{
    m_neighbours.takeInDeliveredInput();
    saveEverything();
}

void AppDelegate::saveEverything()
{
    // Only writes: a slow disk under them holds the end, a display does not.
    const ProgramEnd::OwnWrites writing;
    // The guard above is a named object so that its scope spans all the writes below; a temporary
    // would be gone before the first.
    m_neighbours.widgets.saveEverything();
    m_services.feed.flushStores();
    // Last: the steps above write into the preferences.
    m_neighbours.flushPreferences();
}
