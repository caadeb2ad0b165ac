#pragma once

#include "Panel/PresenterServices.h"

#include <QObject>

#include <functional>
#include <memory>

class BannerControl;
class EdgeHandleController;
class EventAlerts;
class GestureTutorial;
class GlobalHotKey;
class HotKeyCenter;
class NotificationCenterCoordinator;
class NotificationCenterReplacement;
class NotificationSoundTable;
class OnboardingWindowController;
class QuitShortcut;
class SettingsWindowController;
class StatusItemController;
class TrackpadEdgeSwipe;
class AppUpdater;
class WidgetsPanelCoordinator;

// The composition root: builds the long-lived parts of the program, wires every trigger
// (status item, hot key, edge handles, trackpad swipe, the system Notification Center being
// opened, the settings window) to the notification panel and the widgets panel, starts it all
// in one fixed order, and gives the system its banners back on quit.
//
// Each neighbour comes in through `Neighbours`, so the program passes the real ones and tests
// pass recording fakes. A new launch step goes into launch() at its place in the order.
class AppDelegate final : public QObject {
    Q_OBJECT
public:
    struct Neighbours {
        // Asks older instances to quit (the one launched last wins).
        std::function<void()> terminateOlderInstances;
        // Offers the move to the Applications folder; true when the program is moving itself.
        std::function<bool()> offerMoveToApplications;
        // Brings the update service up (its scheduled checks start with it).
        std::function<AppUpdater&()> updater;
        // Makes the connector registry exist.
        std::function<void()> touchConnectors;
        // Returns once the preferences file holds every change made so far.
        std::function<void()> flushPreferences;
        // Ends the calendar stores' connection to the desktop's calendar service once the
        // writes handed to it have reached it (within a bound).
        std::function<void()> finishCalendarStores;
        // Handles the input the display has already sent (keys typed just before), ahead of
        // a save asked from outside.
        std::function<void()> takeInDeliveredInput;
        SettingsWindowController& settings;
        OnboardingWindowController& onboarding;
        GestureTutorial& tutorial;
        WidgetsPanelCoordinator& widgets;
        EventAlerts& eventAlerts;
        NotificationSoundTable& sounds;
        NotificationCenterReplacement& replacement;
        HotKeyCenter& hotKeys;
        // Makes the trackpad swipe over the touch source, with its open and close actions.
        std::function<std::unique_ptr<TrackpadEdgeSwipe>(std::function<void()> onOpen, std::function<void()> onClose)>
            makeTrackpadSwipe;
        // Makes the program's own banner controller (given the coordinator to reply through).
        std::function<std::unique_ptr<BannerControl>(NotificationCenterCoordinator&)> makeBanners;
    };

    AppDelegate(PresenterServices services, Neighbours neighbours, QObject* parent = nullptr);
    ~AppDelegate() override;

    // The launch sequence; false when it stopped early (the program is moving itself).
    bool applicationDidFinishLaunching();
    // The quit sequence: system banners back, the widget store told, everything saved, and
    // only then the calendar stores' connection finished (the save's last writes go through it).
    void applicationWillTerminate();
    // Everything still waiting to be written goes to disk now: the widgets' (the note being
    // typed, screen time), the conversation stores', then the preferences all of them write
    // into. Stops nothing: it also answers the session manager's request to save (from the
    // launch on); safe to run again, and while the process ends through exit() with no event
    // loop left.
    void saveEverything();
    // The session manager's request to save: the input already sent is taken in first, so
    // what was typed just before is part of the save.
    void saveForTheSession();
    // The program's last save: a field that takes its text when left takes it, then
    // saveEverything(), then the calendar stores finish. The quit runs it, and so does an end
    // past the quit (a lost display).
    void saveBeforeTheEnd();
    // The quit's last save runs through `save` once set (main gives the one that also covers
    // an end past the quit, so that the two never both run); saveBeforeTheEnd() until then.
    void setLastSave(std::function<void()> save) { m_lastSave = std::move(save); }

    NotificationCenterCoordinator* centerCoordinator() const { return m_centerCoordinator.get(); }
    StatusItemController* statusItem() const { return m_statusItem.get(); }
    GlobalHotKey* hotKey() const { return m_hotKey.get(); }
    TrackpadEdgeSwipe* edgeSwipe() const { return m_edgeSwipe.get(); }
    EdgeHandleController* edgeHandles() const { return m_edgeHandles.get(); }
    EdgeHandleController* widgetsEdgeHandles() const { return m_widgetsEdgeHandles.get(); }
    BannerControl* banners() const { return m_banners.get(); }
    QuitShortcut* quitShortcut() const { return m_quitShortcut.get(); }

private:
    void startReplacingSystemNotificationCenter();
    void startEdgeHandles();
    void startWidgetsPanel();
    void startEventAlerts();
    void decideOnboarding();
    // Opens the widgets panel; it takes the keyboard unless `takesKeyboard` is false.
    void openWidgetsPanel(bool takesKeyboard = true);
    // The settings window closed: the panel that lay beside it takes the keyboard.
    void settingsClosed();
    void toggleWidgetsPanel();
    void widgetsSwiped(bool open);

    PresenterServices m_services;
    Neighbours m_neighbours;
    std::unique_ptr<NotificationCenterCoordinator> m_centerCoordinator;
    std::unique_ptr<StatusItemController> m_statusItem;
    std::unique_ptr<GlobalHotKey> m_hotKey;
    std::unique_ptr<TrackpadEdgeSwipe> m_edgeSwipe;
    std::unique_ptr<EdgeHandleController> m_edgeHandles;
    std::unique_ptr<EdgeHandleController> m_widgetsEdgeHandles;
    std::unique_ptr<BannerControl> m_banners;
    std::unique_ptr<QuitShortcut> m_quitShortcut;
    std::function<void()> m_lastSave;
    // What the settings window's Widgets page changed for its preview, undone as it closes.
    struct SettingsCompanion {
        // The widgets panel was opened for the page.
        bool opensWidgets = false;
        // The notification panel showed and closed for it.
        bool hidesNotifications = false;
    };
    SettingsCompanion m_settingsCompanion;
};
