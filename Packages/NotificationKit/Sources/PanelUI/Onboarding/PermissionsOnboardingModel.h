#pragma once

#include "NotificationActions/MessagesAppleScript.h"
#include "PanelUI/Onboarding/OnboardingItems.h"
#include "PanelUI/Preferences/PreferencesFileStatus.h"

#include <QFuture>
#include <QObject>
#include <QTimer>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>

class AppConnector;
class PanelPreferences;
class ScheduledCall;
class Scheduler;

// The state of the permissions and setup window: the catalog of setup items with the live
// status of each, the selected item, the progress, the "Permission Required" alert, and what
// each item's button does (a system prompt, the permission guide, or a System Settings pane).
// Statuses are read from the system on `checkAllPermissions`: when the window shows, every
// second while it shows, when the program becomes active, and 0.3 s after each answer.
// GUI thread only; the Automation check runs on the thread pool and one at a time.
class PermissionsOnboardingModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the setup window")
    Q_PROPERTY(QVariantList items READ items NOTIFY changed)
    Q_PROPERTY(QString selectedItem READ selectedItemRaw NOTIFY changed)
    Q_PROPERTY(QVariantMap selected READ selected NOTIFY changed)
    Q_PROPERTY(int grantedCount READ grantedCount NOTIFY changed)
    Q_PROPERTY(int itemCount READ itemCount NOTIFY changed)
    Q_PROPERTY(QString progressText READ progressText NOTIFY changed)
    Q_PROPERTY(bool recommendedComplete READ recommendedComplete NOTIFY changed)
    Q_PROPERTY(bool showingSettingsAlert READ showingSettingsAlert NOTIFY changed)
    // Why the item's button opened nothing (no settings panel on this desktop takes its
    // link); empty once a button opened something or another item is chosen.
    Q_PROPERTY(QString actionProblem READ actionProblem NOTIFY changed)
    Q_PROPERTY(QList<QObject*> connectors READ connectors NOTIFY changed)
    Q_PROPERTY(PreferencesFileStatus* preferencesFile READ preferencesFile CONSTANT)

public:
    using Status = OnboardingPermissionStatus;
    using AutomationStatus = MessagesAppleScript::AutomationStatus;

    // How the model reaches the system. Every member has the system's default.
    struct Hooks {
        // The Automation check without a prompt, and the request with one (off the GUI thread).
        std::function<QFuture<AutomationStatus>()> automationStatus;
        std::function<QFuture<AutomationStatus>()> requestAutomation;
        // The installed connector apps, in registry order.
        std::function<QList<AppConnector*>()> installedConnectors;
        // Brings the program and its setup window to the front.
        std::function<void()> activate;
    };

    // `preferences` records the onboarding as complete.
    PermissionsOnboardingModel(Scheduler& scheduler, PanelPreferences& preferences, Hooks hooks = {}, QObject* parent = nullptr);
    ~PermissionsOnboardingModel() override;

    static Hooks systemHooks();

    QList<OnboardingPermissionItem> catalog() const;
    OnboardingItemID selectedItemID() const { return m_selectedItem; }
    OnboardingPermissionItem selectedCatalogItem() const;
    // What the setup tells of the preferences file (a first start after an unreadable one).
    PreferencesFileStatus* preferencesFile() const;
    Status status(OnboardingItemID id) const;
    Status appsStatus() const;
    int grantedCount() const;
    int itemCount() const { return int(catalog().size()); }
    bool recommendedComplete() const;
    bool showingSettingsAlert() const { return m_showingSettingsAlert; }
    std::optional<OnboardingPermissionType> pendingPermissionType() const { return m_pendingPermissionType; }
    QString actionProblem() const { return m_actionProblem; }
    QString progressText() const;

    QVariantList items() const;
    QString selectedItemRaw() const { return OnboardingItems::rawValue(m_selectedItem); }
    QVariantMap selected() const;

    // The statuses are re-read every second while refreshing is on (the window shows).
    void setRefreshing(bool refreshing);
    bool isRefreshing() const { return m_refreshTimer.isActive(); }
    // Whether an Automation check is waiting for its answer.
    bool isCheckingAutomation() const { return m_automationCheckInFlight; }

    Q_INVOKABLE void checkAllPermissions();
    Q_INVOKABLE void select(const QString& itemID);
    void select(OnboardingItemID id);
    // The next appearance selects the Calendar item of the widgets section.
    static void setOpensOnWidgetsPanelSection(bool opens);
    static bool opensOnWidgetsPanelSection();
    // The view came on screen: read every status, then take a pending jump to the widgets.
    Q_INVOKABLE void appear();
    Q_INVOKABLE void showWidgetsPanelSection();
    Q_INVOKABLE void performAction(const QString& itemID);
    void performAction(OnboardingItemID id);
    // Whether anything opened: the guide, or a settings panel that took the link.
    bool openSystemSettings(std::optional<OnboardingPermissionType> type);
    // The alert's "Open System Settings".
    Q_INVOKABLE void openPendingSettings();
    Q_INVOKABLE void dismissSettingsAlert();
    Q_INVOKABLE void reactivateApp();
    // "Skip for now" and "Continue": the onboarding is recorded as complete first.
    Q_INVOKABLE void skip();
    Q_INVOKABLE void finish();
    // The window's scale of sizes for its content size.
    Q_INVOKABLE double textScale(double width, double height) const { return OnboardingDetail::textScale(width, height); }
    QList<QObject*> connectors() const;
    // A connector row's status line and its palette colour; `accounts` is the connector's
    // account list, passed so the view reads the line again when it changes.
    Q_INVOKABLE QString connectorStatusText(const QString& connectorID, const QVariant& accounts = {}) const;
    Q_INVOKABLE QString connectorStatusTint(const QString& connectorID, const QVariant& accounts = {}) const;
    // The apps list's connect button: connects, then brings the program back.
    Q_INVOKABLE void connectApp(const QString& connectorID);

signals:
    void changed();
    void completed();
    void continued();
    // The selection moved to the widgets section while on screen (the view animates it).
    void widgetsSectionShown();

private:
    void setStatus(Status& field, Status value);
    // Acts on the item; false when what it meant to open opened nothing.
    bool act(OnboardingItemID id);
    // Says that the button of the item of `type` opened nothing (nothing to say for none).
    void reportNothingOpened(std::optional<OnboardingPermissionType> type);
    void setActionProblem(const QString& problem);
    void raiseSettingsAlert(OnboardingPermissionType type);
    void startAutomationCheck();
    void requestAutomation();
    void requestMicrophone();
    void requestSpeech();
    void requestCalendar();
    void requestBluetooth();
    AppConnector* installedConnector(const QString& connectorID) const;

    Scheduler& m_scheduler;
    PanelPreferences& m_preferences;
    Hooks m_hooks;
    QTimer m_refreshTimer;
    OnboardingItemID m_selectedItem = OnboardingItemID::fullDiskAccess;
    Status m_fullDiskStatus = Status::notDetermined;
    Status m_accessibilityStatus = Status::notDetermined;
    Status m_trackpadGestureStatus = Status::notDetermined;
    Status m_automationStatus = Status::notDetermined;
    Status m_microphoneStatus = Status::notDetermined;
    Status m_speechStatus = Status::notDetermined;
    Status m_widgetsPanelCalendarStatus = Status::notDetermined;
    Status m_widgetsPanelBluetoothStatus = Status::notDetermined;
    bool m_showingSettingsAlert = false;
    QString m_actionProblem;
    std::optional<OnboardingPermissionType> m_pendingPermissionType;
    // One Automation check at a time; a check started before the latest request would bring an
    // older answer than the request's and is dropped.
    bool m_automationCheckInFlight = false;
    int m_automationRequests = 0;
    // The pending comebacks after an answered request, each dropped once it has run.
    std::map<quint64, std::unique_ptr<ScheduledCall>> m_reactivations;
    quint64 m_nextReactivation = 0;
    // Guards the completions of system answers that may arrive after the window's model went.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
