#include "PanelUI/Onboarding/PermissionsOnboardingModel.h"

#include "Concurrency/HandOff.h"
#include "Connectors/Support/AppConnectors.h"
#include "PanelUI/Onboarding/PermissionGuide.h"
#include "PanelUI/Preferences/PanelPreferences.h"
#include "PanelUI/Settings/PermissionProbes.h"
#include "Scheduler/Scheduler.h"
#include "Workspace/Workspace.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

namespace {

bool opensOnWidgetsSection = false;

QString tintName(OnboardingDetail::Tint tint)
{
    switch (tint) {
    case OnboardingDetail::Tint::textPrimary: return QStringLiteral("textPrimary");
    case OnboardingDetail::Tint::textSecondary: return QStringLiteral("textSecondary");
    case OnboardingDetail::Tint::accent: return QStringLiteral("accent");
    case OnboardingDetail::Tint::success: return QStringLiteral("success");
    case OnboardingDetail::Tint::error: break;
    }
    return QStringLiteral("error");
}

QString statusName(OnboardingPermissionStatus status)
{
    switch (status) {
    case OnboardingPermissionStatus::granted: return QStringLiteral("granted");
    case OnboardingPermissionStatus::denied: return QStringLiteral("denied");
    case OnboardingPermissionStatus::notDetermined: break;
    }
    return QStringLiteral("notDetermined");
}

// The first five of `bundleIDs` that are installed, in order (the related-apps strip).
QStringList installedApps(const QStringList& bundleIDs)
{
    QStringList installed;
    for (const QString& bundleID : bundleIDs) {
        if (installed.size() == 5)
            break;
        if (Workspace::shared().appURL(bundleID))
            installed.append(bundleID);
    }
    return installed;
}

QCoro::Task<WidgetsPanelPermissions::Status> onboardingCalendarRequest()
{
    co_return co_await WidgetsPanelPermissions::requestCalendar();
}

}

PermissionsOnboardingModel::PermissionsOnboardingModel(Scheduler& scheduler, PanelPreferences& preferences, Hooks hooks, QObject* parent)
    : QObject(parent)
    , m_scheduler(scheduler)
    , m_preferences(preferences)
    , m_hooks(std::move(hooks))
{
    const Hooks system = systemHooks();
    if (!m_hooks.automationStatus)
        m_hooks.automationStatus = system.automationStatus;
    if (!m_hooks.requestAutomation)
        m_hooks.requestAutomation = system.requestAutomation;
    if (!m_hooks.installedConnectors)
        m_hooks.installedConnectors = system.installedConnectors;
    if (!m_hooks.activate)
        m_hooks.activate = [] {};
    m_refreshTimer.setInterval(1000);
    m_refreshTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_refreshTimer, &QTimer::timeout, this, &PermissionsOnboardingModel::checkAllPermissions);
}

PermissionsOnboardingModel::~PermissionsOnboardingModel()
{
    *m_alive = false;
}

PermissionsOnboardingModel::Hooks PermissionsOnboardingModel::systemHooks()
{
    return Hooks {
        [] { return QtConcurrent::run(&MessagesAppleScript::automationStatus); },
        [] { return QtConcurrent::run(&MessagesAppleScript::requestAutomation); },
        [] { return AppConnectors::installed(); },
        [] {},
    };
}

QList<OnboardingPermissionItem> PermissionsOnboardingModel::catalog() const
{
    return OnboardingItems::catalog(!m_hooks.installedConnectors().isEmpty(), AccessibilityPermission::usesSystemProtectionOverride());
}

OnboardingPermissionItem PermissionsOnboardingModel::selectedCatalogItem() const
{
    const QList<OnboardingPermissionItem> items = catalog();
    for (const OnboardingPermissionItem& item : items) {
        if (item.id == m_selectedItem)
            return item;
    }
    return items.first();
}

PermissionsOnboardingModel::Status PermissionsOnboardingModel::status(OnboardingItemID id) const
{
    switch (id) {
    case OnboardingItemID::fullDiskAccess: return m_fullDiskStatus;
    case OnboardingItemID::accessibility: return m_accessibilityStatus;
    case OnboardingItemID::trackpadGesture: return m_trackpadGestureStatus;
    case OnboardingItemID::automation: return m_automationStatus;
    case OnboardingItemID::microphone: return m_microphoneStatus;
    case OnboardingItemID::speechRecognition: return m_speechStatus;
    case OnboardingItemID::apps: return appsStatus();
    case OnboardingItemID::widgetsPanelCalendar: return m_widgetsPanelCalendarStatus;
    case OnboardingItemID::widgetsPanelBluetooth: return m_widgetsPanelBluetoothStatus;
    }
    return Status::notDetermined;
}

PermissionsOnboardingModel::Status PermissionsOnboardingModel::appsStatus() const
{
    const QList<AppConnector*> installed = m_hooks.installedConnectors();
    for (AppConnector* connector : installed) {
        if (connector->isConnected())
            return Status::granted;
    }
    for (AppConnector* connector : installed) {
        if (!connector->accounts().isEmpty())
            return Status::denied;
    }
    return Status::notDetermined;
}

int PermissionsOnboardingModel::grantedCount() const
{
    int count = 0;
    for (const OnboardingPermissionItem& item : catalog()) {
        if (status(item.id) == Status::granted)
            ++count;
    }
    return count;
}

bool PermissionsOnboardingModel::recommendedComplete() const
{
    return m_fullDiskStatus == Status::granted && m_accessibilityStatus == Status::granted && m_trackpadGestureStatus == Status::granted;
}

QString PermissionsOnboardingModel::progressText() const
{
    return QCoreApplication::translate("Onboarding", "%1 of %2 set up").arg(grantedCount()).arg(itemCount());
}

QVariantList PermissionsOnboardingModel::items() const
{
    QVariantList rows;
    const QList<OnboardingPermissionItem> items = catalog();
    bool widgetsHeaderShown = false;
    for (int index = 0; index < items.size(); ++index) {
        const OnboardingPermissionItem& item = items[index];
        const bool startsWidgets = OnboardingItems::isWidgetsItem(item.id) && !widgetsHeaderShown;
        widgetsHeaderShown = widgetsHeaderShown || startsWidgets;
        rows.append(QVariantMap {
            { QStringLiteral("id"), OnboardingItems::rawValue(item.id) },
            { QStringLiteral("title"), item.title },
            { QStringLiteral("number"), index + 1 },
            { QStringLiteral("status"), statusName(status(item.id)) },
            { QStringLiteral("isSelected"), item.id == m_selectedItem },
            { QStringLiteral("startsWidgetsSection"), startsWidgets },
        });
    }
    return rows;
}

QVariantMap PermissionsOnboardingModel::selected() const
{
    const OnboardingPermissionItem item = selectedCatalogItem();
    const Status itemStatus = status(item.id);
    QStringList connectedNames;
    if (item.id == OnboardingItemID::apps) {
        for (AppConnector* connector : m_hooks.installedConnectors()) {
            if (connector->isConnected())
                connectedNames.append(connector->appName());
        }
    }
    const OnboardingImportance importance = OnboardingItems::importance(item.id);
    const OnboardingDetail::HeaderAction action = OnboardingDetail::headerAction(item.id, itemStatus);
    return QVariantMap {
        { QStringLiteral("id"), OnboardingItems::rawValue(item.id) },
        { QStringLiteral("icon"), item.icon },
        { QStringLiteral("title"), item.title },
        { QStringLiteral("whyTitle"), item.whyTitle },
        { QStringLiteral("whyBody"), item.whyBody },
        { QStringLiteral("howTitle"), item.howTitle },
        { QStringLiteral("howBody"), item.howBody },
        { QStringLiteral("settingsPath"), item.settingsPath },
        { QStringLiteral("relatedApps"), installedApps(item.relatedAppBundleIDs) },
        { QStringLiteral("status"), statusName(itemStatus) },
        { QStringLiteral("statusTint"), tintName(OnboardingDetail::statusTint(itemStatus)) },
        { QStringLiteral("statusLabel"), OnboardingDetail::statusLabel(item.id, itemStatus, connectedNames) },
        { QStringLiteral("sectionCaption"), OnboardingDetail::sectionCaption(item.id) },
        { QStringLiteral("importanceLabel"), OnboardingDetail::importanceLabel(importance) },
        { QStringLiteral("importanceTint"), tintName(OnboardingDetail::importanceTint(importance, itemStatus)) },
        { QStringLiteral("showsAction"), action.shown },
        { QStringLiteral("actionLabel"), action.label },
        { QStringLiteral("actionSymbol"), action.symbol },
        { QStringLiteral("actionDestructive"), action.style == OnboardingDetail::HeaderAction::Style::destructive },
        { QStringLiteral("deniedText"), OnboardingDetail::deniedText(item.id, itemStatus) },
        { QStringLiteral("isApps"), item.id == OnboardingItemID::apps },
    };
}

void PermissionsOnboardingModel::setRefreshing(bool refreshing)
{
    if (refreshing == m_refreshTimer.isActive())
        return;
    if (refreshing)
        m_refreshTimer.start();
    else
        m_refreshTimer.stop();
}

void PermissionsOnboardingModel::setStatus(Status& field, Status value)
{
    if (field == value)
        return;
    field = value;
    emit changed();
}

void PermissionsOnboardingModel::checkAllPermissions()
{
    PermissionProbes& probes = PermissionProbes::shared();
    setStatus(m_fullDiskStatus, OnboardingItems::fromFullDiskAccess(probes.fullDiskAccess()));
    setStatus(m_accessibilityStatus, OnboardingItems::fromAccessibility(probes.accessibility()));
    setStatus(m_trackpadGestureStatus, OnboardingItems::fromSystemGesture(probes.systemNotificationCenterGestureOn()));
    setStatus(m_microphoneStatus, OnboardingItems::fromPermission(probes.microphone()));
    setStatus(m_speechStatus, OnboardingItems::fromPermission(probes.speechRecognition()));
    startAutomationCheck();
    setStatus(m_widgetsPanelCalendarStatus, OnboardingItems::fromWidgetsStatus(WidgetsPanelPermissions::calendar()));
    setStatus(m_widgetsPanelBluetoothStatus, OnboardingItems::fromWidgetsStatus(WidgetsPanelPermissions::bluetooth()));
}

void PermissionsOnboardingModel::startAutomationCheck()
{
    // A check that has not answered yet is not repeated: checks would pile up behind a slow
    // answer, and a late one could overwrite a newer answer.
    if (m_automationCheckInFlight)
        return;
    m_automationCheckInFlight = true;
    const int requestsAtStart = m_automationRequests;
    // The answer may come (or be dropped) after the model is gone: the hand-off ends with it.
    handOff(
        m_hooks.automationStatus(), this,
        [this, requestsAtStart](AutomationStatus answer) {
            m_automationCheckInFlight = false;
            // A request answered since this check began knows better.
            if (requestsAtStart != m_automationRequests)
                return;
            if (const auto mapped = OnboardingItems::fromAutomation(answer))
                setStatus(m_automationStatus, *mapped);
        },
        // A check that ended without an answer lets the next one start.
        [this] { m_automationCheckInFlight = false; });
}

void PermissionsOnboardingModel::select(const QString& itemID)
{
    if (const auto id = OnboardingItems::fromRawValue(itemID))
        select(*id);
}

void PermissionsOnboardingModel::select(OnboardingItemID id)
{
    if (m_selectedItem == id)
        return;
    m_selectedItem = id;
    m_actionProblem.clear();
    emit changed();
}

void PermissionsOnboardingModel::setOpensOnWidgetsPanelSection(bool opens)
{
    opensOnWidgetsSection = opens;
}

bool PermissionsOnboardingModel::opensOnWidgetsPanelSection()
{
    return opensOnWidgetsSection;
}

void PermissionsOnboardingModel::appear()
{
    checkAllPermissions();
    if (opensOnWidgetsSection) {
        opensOnWidgetsSection = false;
        select(OnboardingItemID::widgetsPanelCalendar);
    }
}

void PermissionsOnboardingModel::showWidgetsPanelSection()
{
    select(OnboardingItemID::widgetsPanelCalendar);
    emit widgetsSectionShown();
}

void PermissionsOnboardingModel::performAction(const QString& itemID)
{
    if (const auto id = OnboardingItems::fromRawValue(itemID))
        performAction(*id);
}

void PermissionsOnboardingModel::performAction(OnboardingItemID id)
{
    if (act(id))
        setActionProblem({});
    else
        reportNothingOpened(OnboardingItems::permissionType(id));
}

bool PermissionsOnboardingModel::act(OnboardingItemID id)
{
    if (id == OnboardingItemID::apps)
        return true;
    const Status itemStatus = status(id);
    if (itemStatus == Status::denied)
        return openSystemSettings(OnboardingItems::permissionType(id));
    switch (id) {
    case OnboardingItemID::fullDiskAccess:
    case OnboardingItemID::accessibility:
        // Already granted: the guide would close 1.2 s later and pull the user back out of
        // System Settings, so the pane opens by itself.
        if (itemStatus == Status::granted)
            return Workspace::shared().openURL(QUrl(OnboardingItems::settingsLink(OnboardingItems::permissionType(id))));
        if (id == OnboardingItemID::accessibility) {
            AccessibilityPermission::requestIfNeeded();
            PermissionGuide::shared().show(PermissionGuide::Kind::controlOtherApps);
        } else {
            PermissionGuide::shared().show(PermissionGuide::Kind::fullDiskAccess);
        }
        return true;
    case OnboardingItemID::trackpadGesture:
        return TrackpadGestureSetting::openTrackpadSettings();
    case OnboardingItemID::automation:
        requestAutomation();
        return true;
    case OnboardingItemID::microphone:
        requestMicrophone();
        return true;
    case OnboardingItemID::speechRecognition:
        requestSpeech();
        return true;
    case OnboardingItemID::widgetsPanelCalendar:
        requestCalendar();
        return true;
    case OnboardingItemID::widgetsPanelBluetooth:
        requestBluetooth();
        return true;
    case OnboardingItemID::apps:
        break;
    }
    return true;
}

bool PermissionsOnboardingModel::openSystemSettings(std::optional<OnboardingPermissionType> type)
{
    if (type == OnboardingPermissionType::fullDiskAccess) {
        PermissionGuide::shared().show(PermissionGuide::Kind::fullDiskAccess);
        return true;
    }
    if (type == OnboardingPermissionType::accessibility) {
        PermissionGuide::shared().show(PermissionGuide::Kind::controlOtherApps);
        return true;
    }
    if (type == OnboardingPermissionType::trackpadGesture)
        return TrackpadGestureSetting::openTrackpadSettings();
    const QUrl url(OnboardingItems::settingsLink(type));
    return url.isValid() && Workspace::shared().openURL(url);
}

void PermissionsOnboardingModel::reportNothingOpened(std::optional<OnboardingPermissionType> type)
{
    QString title;
    for (const OnboardingPermissionItem& item : catalog()) {
        if (type && OnboardingItems::permissionType(item.id) == type)
            title = item.title;
    }
    setActionProblem(title.isEmpty()
                         ? QCoreApplication::translate("Onboarding", "Nothing opened: this desktop has no settings panel for it.")
                         : QCoreApplication::translate("Onboarding", "Nothing opened: this desktop has no settings panel for %1.").arg(title));
}

void PermissionsOnboardingModel::setActionProblem(const QString& problem)
{
    if (m_actionProblem == problem)
        return;
    m_actionProblem = problem;
    emit changed();
}

void PermissionsOnboardingModel::openPendingSettings()
{
    m_showingSettingsAlert = false;
    emit changed();
    if (openSystemSettings(m_pendingPermissionType))
        setActionProblem({});
    else
        reportNothingOpened(m_pendingPermissionType);
}

void PermissionsOnboardingModel::dismissSettingsAlert()
{
    if (!m_showingSettingsAlert)
        return;
    m_showingSettingsAlert = false;
    emit changed();
}

void PermissionsOnboardingModel::raiseSettingsAlert(OnboardingPermissionType type)
{
    m_pendingPermissionType = type;
    m_showingSettingsAlert = true;
    emit changed();
}

void PermissionsOnboardingModel::requestAutomation()
{
    ++m_automationRequests;
    const int request = m_automationRequests;
    handOff(m_hooks.requestAutomation(), this, [this, request](AutomationStatus answer) {
        // A later request's answer wins over this one.
        if (request == m_automationRequests) {
            if (const auto mapped = OnboardingItems::fromAutomation(answer))
                setStatus(m_automationStatus, *mapped);
        }
        reactivateApp();
    });
}

void PermissionsOnboardingModel::requestMicrophone()
{
    handOff(Permissions::shared().request(PermissionKind::microphone), this, [this](bool granted) {
        const PermissionStatus now = PermissionProbes::shared().microphone();
        setStatus(m_microphoneStatus, OnboardingItems::fromPermission(now));
        if (now == PermissionStatus::denied && !granted)
            raiseSettingsAlert(OnboardingPermissionType::microphone);
        reactivateApp();
    });
}

void PermissionsOnboardingModel::requestSpeech()
{
    handOff(Permissions::shared().request(PermissionKind::speechRecognition), this, [this](bool) {
        const PermissionStatus now = PermissionProbes::shared().speechRecognition();
        setStatus(m_speechStatus, OnboardingItems::fromPermission(now));
        if (now == PermissionStatus::denied || now == PermissionStatus::restricted)
            raiseSettingsAlert(OnboardingPermissionType::speechRecognition);
        reactivateApp();
    });
}

void PermissionsOnboardingModel::requestCalendar()
{
    std::weak_ptr<bool> alive = m_alive;
    QCoro::connect(onboardingCalendarRequest(), this, [this, alive](WidgetsPanelPermissions::Status answer) {
        if (alive.expired())
            return;
        setStatus(m_widgetsPanelCalendarStatus, OnboardingItems::fromWidgetsStatus(answer));
        if (answer == WidgetsPanelPermissions::Status::denied)
            raiseSettingsAlert(OnboardingPermissionType::calendar);
        reactivateApp();
    });
}

void PermissionsOnboardingModel::requestBluetooth()
{
    std::weak_ptr<bool> alive = m_alive;
    WidgetsPanelPermissions::requestBluetooth([this, alive](WidgetsPanelPermissions::Status answer) {
        if (alive.expired())
            return;
        setStatus(m_widgetsPanelBluetoothStatus, OnboardingItems::fromWidgetsStatus(answer));
        if (answer == WidgetsPanelPermissions::Status::denied)
            raiseSettingsAlert(OnboardingPermissionType::bluetooth);
        reactivateApp();
    });
}

void PermissionsOnboardingModel::reactivateApp()
{
    std::weak_ptr<bool> alive = m_alive;
    const quint64 key = m_nextReactivation++;
    m_reactivations[key] = m_scheduler.after(0.3, [this, alive, key] {
        if (alive.expired())
            return;
        // Its handle has served: dropping it here is allowed by the scheduler.
        m_reactivations.erase(key);
        m_hooks.activate();
        checkAllPermissions();
    });
}

void PermissionsOnboardingModel::skip()
{
    m_preferences.setHasCompletedPermissionsOnboarding(true);
    emit completed();
}

void PermissionsOnboardingModel::finish()
{
    m_preferences.setHasCompletedPermissionsOnboarding(true);
    emit continued();
}

QList<QObject*> PermissionsOnboardingModel::connectors() const
{
    QList<QObject*> list;
    for (AppConnector* connector : m_hooks.installedConnectors())
        list.append(connector);
    return list;
}

AppConnector* PermissionsOnboardingModel::installedConnector(const QString& connectorID) const
{
    for (AppConnector* candidate : m_hooks.installedConnectors()) {
        if (candidate->id() == connectorID)
            return candidate;
    }
    return nullptr;
}

QString PermissionsOnboardingModel::connectorStatusText(const QString& connectorID, const QVariant&) const
{
    AppConnector* connector = installedConnector(connectorID);
    if (!connector)
        return {};
    QStringList connected;
    for (const ConnectedAccount& account : connector->accounts()) {
        if (!account.needsReconnect)
            connected.append(account.name);
    }
    if (!connected.isEmpty())
        return QCoreApplication::translate("Onboarding", "Connected · %1").arg(OnboardingDetail::conjunctionList(connected));
    if (!connector->accounts().isEmpty())
        return QCoreApplication::translate("Onboarding", "Signed out. Connect again.");
    return connector->benefitSummary();
}

QString PermissionsOnboardingModel::connectorStatusTint(const QString& connectorID, const QVariant&) const
{
    AppConnector* connector = installedConnector(connectorID);
    if (!connector)
        return QStringLiteral("textSecondary");
    if (connector->isConnected())
        return QStringLiteral("success");
    return connector->accounts().isEmpty() ? QStringLiteral("textSecondary") : QStringLiteral("error");
}

void PermissionsOnboardingModel::connectApp(const QString& connectorID)
{
    AppConnector* connector = installedConnector(connectorID);
    if (!connector)
        return;
    std::weak_ptr<bool> alive = m_alive;
    QCoro::connect(connector->connect(), this, [this, alive] {
        if (!alive.expired())
            reactivateApp();
    });
}

PreferencesFileStatus* PermissionsOnboardingModel::preferencesFile() const
{
    return m_preferences.file();
}
