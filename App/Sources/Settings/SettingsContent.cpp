#include "Settings/SettingsContent.h"

#include "CalendarKit/CalendarService.h"
#include "Connectors/Slack/SlackConnector.h"
#include "Connectors/Slack/SlackReactionCatalog.h"
#include "Connectors/Support/AppConnectors.h"
#include "Location/LocationManager.h"
#include "Neighbours/Onboarding.h"
#include "PanelUI/Preferences/PanelPreferences.h"
#include "PanelUI/Settings/PermissionProbes.h"
#include "PanelUI/UserProfilePicture.h"
#include "Services/AppLanguageService.h"
#include "Multitouch/MultitouchLibrary.h"
#include "Services/FeedbackService.h"
#include "Services/LinkOpening.h"
#include "Settings/LanguageRelaunchPrompt.h"
#include "Settings/SettingsNavigation.h"
#include "Settings/WidgetsPanelPermissionAccess.h"
#include "Sounds/NotificationSounds.h"
#include "System/AppUpdater.h"
#include "WidgetsPanel/Panel/WidgetsPanelSettings.h"
#include "Workspace/Workspace.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLocale>
#include <QPointer>
#include <QVariantMap>

#include <qcoro/qcorotask.h>

#include <cmath>

namespace {

const char* const settingsContext = "Settings";

QString settingsText(const char* text)
{
    return QCoreApplication::translate(settingsContext, text);
}

QCoro::Task<> requestCalendarAccessOnce(QPointer<CalendarService> calendar)
{
    if (calendar)
        co_await calendar->requestAccess();
}

std::optional<QString> chooseImageFile()
{
    const QString file = QFileDialog::getOpenFileName(nullptr, QCoreApplication::translate("Settings", "Choose a picture for your profile"), {},
                                                      QCoreApplication::translate("Settings", "Images (*.png *.jpg *.jpeg *.gif *.bmp *.webp *.tif *.tiff *.heic)"));
    if (file.isEmpty())
        return std::nullopt;
    return file;
}

SlackConnector* slackAmongConnectors(const QList<AppConnector*>& connectors)
{
    for (AppConnector* connector : connectors) {
        if (auto* slack = qobject_cast<SlackConnector*>(connector))
            return slack;
    }
    return nullptr;
}

}

SettingsContent::SettingsContent(SettingsEnvironment environment, LanguageRelaunchPrompt* relaunchPrompt, QObject* parent)
    : QObject(parent)
    , m_environment(std::move(environment))
    , m_relaunchPrompt(relaunchPrompt)
    , m_systemGestureOn(PermissionProbes::shared().systemNotificationCenterGestureOn())
{
    if (m_environment.trackpadSwipeAvailable) {
        m_trackpadSwipeAvailable = m_environment.trackpadSwipeAvailable();
    } else {
        const Multitouch::Library library = Multitouch::open(Multitouch::libraryPath());
        m_trackpadSwipeAvailable = library.isOpen && library.createList && library.registerCallback && library.startDevice;
    }
    if (!m_environment.loginItemStatus) {
        LaunchAtLogin& launchAtLogin = m_environment.launchAtLogin;
        m_environment.loginItemStatus = [&launchAtLogin] {
            launchAtLogin.refresh();
            return launchAtLogin.status();
        };
    }
    if (!m_environment.choosePicture)
        m_environment.choosePicture = chooseImageFile;
    if (!m_environment.connectors)
        m_environment.connectors = AppConnectors::all;
    m_loginStatus = m_environment.launchAtLogin.status();
    // Location access is told as the weather meets it: once the system's location service
    // is found missing (or there), the shown status follows.
    connect(&LocationServiceAvailability::shared(), &LocationServiceAvailability::stateChanged, this,
            &SettingsContent::refreshWidgetsPermissions);

    PanelPreferences& preferences = m_environment.preferences;
    for (auto changed : { &PanelPreferences::showsMenuBarIconChanged, &PanelPreferences::designModeChanged,
                          &PanelPreferences::usesLiquidGlassChanged, &PanelPreferences::liquidGlassDarknessChanged,
                          &PanelPreferences::showsKestovanBannersChanged, &PanelPreferences::showsEventAlertsChanged,
                          &PanelPreferences::eventAlertLeadMinutesChanged, &PanelPreferences::groupSameAppMessagesChanged,
                          &PanelPreferences::collapseOtherGroupsOnExpandChanged, &PanelPreferences::filterBarVisibleAppLimitChanged,
                          &PanelPreferences::iMessageThreadBubblesChanged, &PanelPreferences::useSampleDataChanged,
                          &PanelPreferences::showsEdgeHandleChanged, &PanelPreferences::edgeHandlePositionChanged,
                          &PanelPreferences::trackpadSwipeChanged, &PanelPreferences::slackQuickReactionsChanged })
        connect(&preferences, changed, this, &SettingsContent::defaultsChanged);
    connect(&m_environment.sounds, &NotificationSounds::allAppsSoundChanged, this, &SettingsContent::defaultsChanged);
    connect(&m_environment.sounds, &NotificationSounds::soundsChanged, this, &SettingsContent::defaultsChanged);
    if (SlackConnector* slack = slackAmongConnectors(m_environment.connectors()))
        connect(slack, &SlackConnector::repliesInThreadChanged, this, &SettingsContent::defaultsChanged);

    connect(&m_environment.profilePicture, &UserProfilePicture::imageChanged, this, &SettingsContent::pictureChanged);
    connect(&m_environment.language, &AppLanguageService::selectionChanged, this, &SettingsContent::languageChanged);
    connect(&m_environment.launchAtLogin, &LaunchAtLogin::statusChanged, this, [this] {
        m_loginStatus = m_environment.launchAtLogin.status();
        emit loginItemChanged();
    });
    connect(&m_environment.launchAtLogin, &LaunchAtLogin::lastProblemChanged, this, &SettingsContent::loginItemChanged);
    connect(&m_environment.calendar, &CalendarService::accessChanged, this, &SettingsContent::calendarAccessChanged);

    WidgetsPanelSettings& widgets = m_environment.widgetsPanel;
    for (auto changed : { &WidgetsPanelSettings::isEnabledChanged, &WidgetsPanelSettings::layoutChanged,
                          &WidgetsPanelSettings::trackpadSwipeChanged, &WidgetsPanelSettings::edgeHoverChanged,
                          &WidgetsPanelSettings::showsEdgeHandleChanged, &WidgetsPanelSettings::edgeHandlePositionChanged })
        connect(&widgets, changed, this, &SettingsContent::widgetsPanelChanged);

    AppUpdater& updater = m_environment.updater;
    connect(&updater, &AppUpdater::lastCheckDateChanged, this, &SettingsContent::updaterChanged);

    for (int index = 0; index < 3; ++index)
        m_widgetsStatuses[index] = QStringLiteral("notDetermined");
    refreshWidgetsPermissions();

    // Nothing polls: what the user may have changed in the system is read again when they
    // come back to the program.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            applicationBecameActive();
    });
}

SettingsContent::~SettingsContent() = default;

QVariantList SettingsContent::pages() const
{
    struct PageText {
        SettingsPage page;
        const char* title;
        const char* subtitle;
        const char* icon;
    };
    static const PageText texts[] = {
        { SettingsPage::general, QT_TRANSLATE_NOOP("Settings", "General"),
          QT_TRANSLATE_NOOP("Settings", "Your profile and where Kestovan lives on your Mac."), "gearshape.fill" },
        { SettingsPage::appearance, QT_TRANSLATE_NOOP("Settings", "Appearance"),
          QT_TRANSLATE_NOOP("Settings", "Choose how the notification panel looks."), "paintbrush.fill" },
        { SettingsPage::notifications, QT_TRANSLATE_NOOP("Settings", "Notifications"),
          QT_TRANSLATE_NOOP("Settings", "How notifications are grouped, filtered and threaded."), "bell.badge.fill" },
        { SettingsPage::opening, QT_TRANSLATE_NOOP("Settings", "Opening Kestovan"),
          QT_TRANSLATE_NOOP("Settings", "The ways to bring up the panel."), "rectangle.righthalf.inset.filled.arrow.right" },
        { SettingsPage::widgetsPanel, QT_TRANSLATE_NOOP("Settings", "Widgets"),
          QT_TRANSLATE_NOOP("Settings", "A panel of widgets on the left edge of your screen, with its own layout."),
          "rectangle.lefthalf.inset.filled" },
        { SettingsPage::apps, QT_TRANSLATE_NOOP("Settings", "Apps"),
          QT_TRANSLATE_NOOP("Settings", "Connect apps so Kestovan can reply and act on them directly."), "square.grid.2x2.fill" },
        { SettingsPage::permissions, QT_TRANSLATE_NOOP("Settings", "Permissions"),
          QT_TRANSLATE_NOOP("Settings", "What Kestovan can access. Everything stays on your Mac."), "lock.shield.fill" },
        { SettingsPage::feedback, QT_TRANSLATE_NOOP("Settings", "Feedback"),
          QT_TRANSLATE_NOOP("Settings", "Report a bug, suggest a feature or join the community."),
          "bubble.left.and.text.bubble.right.fill" },
        { SettingsPage::about, QT_TRANSLATE_NOOP("Settings", "About & Updates"),
          QT_TRANSLATE_NOOP("Settings", "Your version of Kestovan, software updates and helpful links."), "info.circle.fill" },
    };
    QVariantList pages;
    for (const PageText& text : texts)
        pages.append(QVariantMap { { QStringLiteral("id"), SettingsPages::rawValue(text.page) },
                                   { QStringLiteral("title"), settingsText(text.title) },
                                   { QStringLiteral("subtitle"), settingsText(text.subtitle) },
                                   { QStringLiteral("icon"), QString::fromLatin1(text.icon) } });
    return pages;
}

QObject* SettingsContent::navigation() const { return &m_environment.navigation; }
QObject* SettingsContent::preferences() const { return &m_environment.preferences; }
QObject* SettingsContent::language() const { return &m_environment.language; }
QObject* SettingsContent::updater() const { return &m_environment.updater; }
QObject* SettingsContent::widgetsPanel() const { return &m_environment.widgetsPanel; }
QObject* SettingsContent::slack() const { return slackAmongConnectors(m_environment.connectors()); }

QVariantList SettingsContent::connectors() const
{
    QVariantList list;
    for (AppConnector* connector : m_environment.connectors())
        list.append(QVariant::fromValue<QObject*>(connector));
    return list;
}

QVariantList SettingsContent::languages() const
{
    QVariantList list;
    for (AppLanguage language : AppLanguages::allCases())
        list.append(QVariantMap { { QStringLiteral("id"), AppLanguages::rawValue(language) },
                                  { QStringLiteral("label"), AppLanguages::pickerLabel(language) } });
    return list;
}

// General

bool SettingsContent::hasPicture() const { return m_environment.profilePicture.hasImage(); }
QUrl SettingsContent::pictureSource() const { return m_environment.profilePicture.imageSource(); }

void SettingsContent::setPictureError(bool error)
{
    if (error == m_pictureError)
        return;
    m_pictureError = error;
    emit pictureErrorChanged();
}

void SettingsContent::setDropTargeted(bool targeted)
{
    if (targeted == m_isDropTargeted)
        return;
    m_isDropTargeted = targeted;
    emit isDropTargetedChanged();
}

void SettingsContent::choosePicture()
{
    const std::optional<QString> file = m_environment.choosePicture();
    // Cancelling changes nothing, an earlier error included.
    if (!file)
        return;
    setPictureError(!m_environment.profilePicture.setImageFromFile(*file));
}

bool SettingsContent::dropPicture(const QList<QUrl>& urls)
{
    setDropTargeted(false);
    if (urls.isEmpty())
        return false;
    // Only a file on this machine: a web link would be fetched from the picture loader.
    const QUrl& first = urls.first();
    const bool ok = first.isLocalFile() && m_environment.profilePicture.setImageFromFile(first.toLocalFile());
    setPictureError(!ok);
    return ok;
}

void SettingsContent::removePicture()
{
    m_environment.profilePicture.remove();
    setPictureError(false);
}

void SettingsContent::chooseLanguage(const QString& raw)
{
    const AppLanguage language = AppLanguages::fromRawValue(raw).value_or(AppLanguage::system);
    AppLanguageService& service = m_environment.language;
    if (language == service.selection())
        return;
    service.setSelection(language);
    if (!m_relaunchPrompt)
        return;
    if (language == service.launchedWith())
        m_relaunchPrompt->dismiss();
    else
        m_relaunchPrompt->show();
}

bool SettingsContent::languageDiffers() const
{
    return m_environment.language.selection() != m_environment.language.launchedWith();
}

void SettingsContent::relaunch()
{
    if (m_environment.relaunch)
        m_environment.relaunch();
    else
        m_environment.language.relaunch();
}

bool SettingsContent::launchAtLoginEnabled() const
{
    return m_loginStatus == LaunchAtLogin::Status::enabled || m_loginStatus == LaunchAtLogin::Status::requiresApproval;
}

void SettingsContent::setLaunchAtLoginEnabled(bool enabled)
{
    // `enabled` is the opposite of what the switch showed: the state the user asks for, set
    // against the entry as it is now. The switch then shows the status read afterwards, and a
    // failure says why beside it.
    m_environment.launchAtLogin.setEnabled(enabled);
    m_loginStatus = m_environment.launchAtLogin.status();
    emit loginItemChanged();
}

void SettingsContent::refreshLoginItem()
{
    const LaunchAtLogin::Status status = m_environment.loginItemStatus();
    if (status == m_loginStatus)
        return;
    m_loginStatus = status;
    emit loginItemChanged();
}

void SettingsContent::openLoginItems()
{
    Workspace::shared().openURL(QUrl(QStringLiteral("x-apple.systempreferences:com.apple.LoginItems-Settings.extension")));
}

bool SettingsContent::isGeneralAtDefaults() const
{
    return m_environment.preferences.isGeneralAtDefaults();
}

void SettingsContent::resetGeneral()
{
    // Picture, language and login item are not part of the page's reset.
    m_environment.preferences.setShowsMenuBarIcon(true);
}

// Appearance

int SettingsContent::darknessPercent(double darkness) const
{
    return int(std::trunc(darkness / PanelPreferences::maximumLiquidGlassDarkness * 100));
}

bool SettingsContent::isDarknessAtDefault(double darkness) const
{
    return std::abs(darkness - PanelPreferences::defaultLiquidGlassDarkness) < 0.005;
}

bool SettingsContent::isAppearanceAtDefaults() const
{
    return m_environment.preferences.isAppearanceAtDefaults();
}

void SettingsContent::resetAppearance()
{
    m_environment.preferences.resetAppearanceDefaults();
}

// Notifications

QVariantList SettingsContent::leadMinuteOptions() const
{
    QVariantList options;
    for (int minutes : PanelPreferences::eventAlertLeadMinuteOptions)
        options.append(QVariantMap { { QStringLiteral("minutes"), minutes }, { QStringLiteral("title"), eventAlertLeadTitle(minutes) } });
    return options;
}

QString SettingsContent::eventAlertLeadTitle(int minutes) const
{
    if (minutes == 0)
        return QCoreApplication::translate("Settings", "When the event starts");
    return QCoreApplication::translate("Settings", "%n minutes before", nullptr, minutes);
}

QString SettingsContent::filterLimitTitle(int limit) const
{
    return QCoreApplication::translate("Settings", "Filter apps shown: %1").arg(limit);
}

QString SettingsContent::calendarAccess() const
{
    switch (m_environment.calendar.access()) {
    case CalendarService::Access::granted:
        return QStringLiteral("granted");
    case CalendarService::Access::denied:
        return QStringLiteral("denied");
    case CalendarService::Access::notDetermined:
        break;
    }
    return QStringLiteral("notDetermined");
}

void SettingsContent::requestCalendarAccess()
{
    requestCalendarAccessOnce(&m_environment.calendar);
}

void SettingsContent::openCalendarSettings()
{
    Workspace::shared().openURL(QUrl(QStringLiteral("x-apple.systempreferences:com.apple.preference.security?Privacy_Calendars")));
}

bool SettingsContent::isNotificationsAtDefaults() const
{
    const NotificationSounds& sounds = m_environment.sounds;
    return m_environment.preferences.isNotificationsAtDefaults() && sounds.allAppsSound().isAppleDefault() && sounds.sounds().isEmpty();
}

void SettingsContent::resetNotifications()
{
    m_environment.preferences.resetNotificationsDefaults();
    m_environment.sounds.resetToDefaults();
}

// Opening

QString SettingsContent::panelHandlePosition() const
{
    return EdgeHandlePositions::rawValue(m_environment.preferences.edgeHandlePosition());
}

void SettingsContent::setPanelHandlePosition(const QString& raw)
{
    if (const std::optional<EdgeHandlePosition> position = EdgeHandlePositions::fromRawValue(raw))
        m_environment.preferences.setEdgeHandlePosition(*position);
}

QString SettingsContent::trackpadSwipeProblem() const
{
    if (m_trackpadSwipeAvailable)
        return {};
    return QCoreApplication::translate("Settings", "This computer has no multitouch trackpad support, so the swipe stays off.");
}

void SettingsContent::openTrackpadSettings()
{
    Workspace::shared().openURL(QUrl(QStringLiteral("x-apple.systempreferences:com.apple.Trackpad-Settings.extension")));
}

bool SettingsContent::isOpeningAtDefaults() const
{
    return m_environment.preferences.isOpeningAtDefaults();
}

void SettingsContent::resetOpening()
{
    PanelPreferences& preferences = m_environment.preferences;
    preferences.setShowsEdgeHandle(true);
    preferences.setEdgeHandlePosition(EdgeHandlePosition::middle);
    preferences.setTrackpadSwipe(true);
}

// Widgets

QString SettingsContent::widgetsLayout() const
{
    return m_environment.widgetsPanel.layout() == WidgetsPanelLayout::panel ? QStringLiteral("panel") : QStringLiteral("floating");
}

void SettingsContent::setWidgetsLayout(const QString& raw)
{
    if (raw == QLatin1String("panel"))
        m_environment.widgetsPanel.setLayout(WidgetsPanelLayout::panel);
    else if (raw == QLatin1String("floating"))
        m_environment.widgetsPanel.setLayout(WidgetsPanelLayout::floating);
}

QString SettingsContent::widgetsHandlePosition() const
{
    return EdgeHandlePositions::rawValue(m_environment.widgetsPanel.edgeHandlePosition());
}

void SettingsContent::setWidgetsHandlePosition(const QString& raw)
{
    if (const std::optional<EdgeHandlePosition> position = EdgeHandlePositions::fromRawValue(raw))
        m_environment.widgetsPanel.setEdgeHandlePosition(*position);
}

bool SettingsContent::isWidgetsPanelAtDefaults() const
{
    return m_environment.widgetsPanel.isAtDefaults();
}

void SettingsContent::resetWidgetsPanel()
{
    m_environment.widgetsPanel.resetToDefaults();
}

void SettingsContent::editWidgets()
{
    if (m_environment.widgetsPanel.isEnabled() && m_environment.editWidgets)
        m_environment.editWidgets();
}

void SettingsContent::setWidgetsStatus(int index, const QString& status)
{
    if (m_widgetsStatuses[index] == status)
        return;
    m_widgetsStatuses[index] = status;
    emit widgetsPermissionsChanged();
}

void SettingsContent::refreshWidgetsPermissions()
{
    WidgetsPanelPermissionAccess& permissions = m_environment.widgetsPermissions;
    setWidgetsStatus(0, WidgetsPanelPermissionAccess::rawValue(permissions.calendar()));
    setWidgetsStatus(1, WidgetsPanelPermissionAccess::rawValue(permissions.bluetooth()));
    setWidgetsStatus(2, WidgetsPanelPermissionAccess::rawValue(permissions.location()));
}

void SettingsContent::requestWidgetsPermission(const QString& which)
{
    WidgetsPanelPermissionAccess& permissions = m_environment.widgetsPermissions;
    QPointer<SettingsContent> self(this);
    auto storeAt = [self](int index) {
        return [self, index](WidgetsPanelPermissionAccess::Status status) {
            if (self)
                self->setWidgetsStatus(index, WidgetsPanelPermissionAccess::rawValue(status));
        };
    };
    if (which == QLatin1String("calendar"))
        permissions.requestCalendar(storeAt(0));
    else if (which == QLatin1String("bluetooth"))
        permissions.requestBluetooth(storeAt(1));
    else if (which == QLatin1String("location"))
        permissions.requestLocation(storeAt(2));
}

void SettingsContent::openWidgetsPermissionSettings(const QString& which)
{
    WidgetsPanelPermissionAccess& permissions = m_environment.widgetsPermissions;
    if (which == QLatin1String("calendar"))
        permissions.openCalendarSettings();
    else if (which == QLatin1String("bluetooth"))
        permissions.openBluetoothSettings();
    else if (which == QLatin1String("location"))
        permissions.openLocationSettings();
}

bool SettingsContent::canOpenWidgetsPermissionSettings(const QString& which) const
{
    return m_environment.widgetsPermissions.canOpenSettings(which);
}

// Apps

bool SettingsContent::isAppsTabAtDefaults() const
{
    const SlackConnector* slack = slackAmongConnectors(m_environment.connectors());
    const bool threadAtDefault = slack ? !slack->repliesInThread() : true;
    const bool reactionsAtDefault = m_environment.preferences.isAppsAtDefaults();
    return threadAtDefault && reactionsAtDefault;
}

void SettingsContent::resetApps()
{
    m_environment.preferences.setSlackQuickReactions(SlackReactionCatalog::defaultSlackNames());
    if (SlackConnector* slack = slackAmongConnectors(m_environment.connectors()))
        slack->setRepliesInThread(false);
}

QString SettingsContent::connectedLine(QObject* object) const
{
    auto* connector = qobject_cast<AppConnector*>(object);
    if (!connector)
        return {};
    QStringList names;
    for (const ConnectedAccount& account : connector->connectedAccounts())
        names.append(account.name);
    if (names.isEmpty())
        return {};
    return QCoreApplication::translate("Settings", "Connected · %1").arg(QLocale().createSeparatedList(names));
}

bool SettingsContent::isSlackDefaultReactions() const
{
    return m_environment.preferences.isAppsAtDefaults();
}

void SettingsContent::setSlackDefaultReactions()
{
    m_environment.preferences.setSlackQuickReactions(SlackReactionCatalog::defaultSlackNames());
}

// About

bool SettingsContent::canCheckForUpdates() const
{
    return m_environment.updater.canCheck();
}

QString SettingsContent::versionLine() const
{
    // A missing number leaves its place empty.
    return QCoreApplication::translate("Settings", "Version %1 (Build %2)").arg(FeedbackService::programVersion(), FeedbackService::buildNumber());
}

QString SettingsContent::lastCheckedText() const
{
    const std::optional<Date>& last = m_environment.updater.lastCheckDate();
    if (!last)
        return QCoreApplication::translate("Settings", "Not checked yet");
    const qint64 seconds = qint64(QDateTime::currentSecsSinceEpoch() - last->unixSeconds());
    const int minutes = int(seconds / 60);
    const int hours = int(seconds / 3600);
    const int days = int(seconds / 86400);
    QString ago;
    if (seconds < 60)
        ago = QCoreApplication::translate("Settings", "just now");
    else if (seconds < 3600)
        ago = QCoreApplication::translate("Settings", "%n minutes ago", nullptr, minutes);
    else if (seconds < 86400)
        ago = QCoreApplication::translate("Settings", "%n hours ago", nullptr, hours);
    else
        ago = QCoreApplication::translate("Settings", "%n days ago", nullptr, days);
    return QCoreApplication::translate("Settings", "Last checked %1").arg(ago);
}

QVariantList SettingsContent::aboutLinks() const
{
    QString domain = QCoreApplication::organizationDomain();
    if (domain.isEmpty())
        domain = QStringLiteral("kestovan.com");
    const QString website = QStringLiteral("https://") + domain;
    const QString support = FeedbackService::supportAddress();
    const auto link = [](const char* icon, const char* title, const QString& caption, const QString& url) {
        return QVariantMap { { QStringLiteral("icon"), QString::fromLatin1(icon) },
                             { QStringLiteral("title"), settingsText(title) },
                             { QStringLiteral("caption"), caption },
                             { QStringLiteral("url"), url } };
    };
    QVariantList links;
    links.append(link("globe", QT_TRANSLATE_NOOP("Settings", "Website"), domain, website));
    if (const std::optional<QUrl> community = FeedbackService::communityLink())
        links.append(link("bubble.left.and.bubble.right.fill", QT_TRANSLATE_NOOP("Settings", "Community Discord"),
                          QCoreApplication::translate("Settings", "Chat with the team and test beta builds."), community->toString()));
    links.append(link("envelope.fill", QT_TRANSLATE_NOOP("Settings", "Email support"), support, QStringLiteral("mailto:") + support));
    links.append(link("hand.raised.fill", QT_TRANSLATE_NOOP("Settings", "Privacy Policy"), {}, website + QStringLiteral("/privacy")));
    links.append(link("doc.text.fill", QT_TRANSLATE_NOOP("Settings", "Terms of Service"), {}, website + QStringLiteral("/terms")));
    return links;
}

int SettingsContent::currentYear() const
{
    return QDate::currentDate().year();
}

void SettingsContent::openLink(const QString& url)
{
    const QString problem = LinkOpening::open(QUrl(url)).value_or(QString());
    if (problem == m_linkProblem)
        return;
    m_linkProblem = problem;
    emit linkProblemChanged();
}

void SettingsContent::openSetup()
{
    m_environment.onboarding.showOnboarding();
}

void SettingsContent::applicationBecameActive()
{
    const bool gestureOn = PermissionProbes::shared().systemNotificationCenterGestureOn();
    if (gestureOn != m_systemGestureOn) {
        m_systemGestureOn = gestureOn;
        emit systemGestureOnChanged();
    }
    refreshLoginItem();
    refreshWidgetsPermissions();
}
