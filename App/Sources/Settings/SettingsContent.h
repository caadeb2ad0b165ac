#pragma once

#include "Settings/FeedbackPageModel.h"
#include "Settings/SettingsEnvironment.h"

#include <QList>
#include <QObject>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class LanguageRelaunchPrompt;

// The state and actions behind the settings window's content: the page list, the pages'
// own state (picture error, drop highlight, the system gesture, the login item's approval,
// the widgets' permissions), every page's defaults test and reset, and the actions that reach
// outside the window. The views bind it and the shared preference objects it hands out.
// GUI thread.
class SettingsContent final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the settings window")
    Q_PROPERTY(QVariantList pages READ pages CONSTANT)
    Q_PROPERTY(QObject* navigation READ navigation CONSTANT)
    Q_PROPERTY(QObject* preferences READ preferences CONSTANT)
    Q_PROPERTY(QObject* language READ language CONSTANT)
    Q_PROPERTY(QObject* updater READ updater CONSTANT)
    Q_PROPERTY(QObject* widgetsPanel READ widgetsPanel CONSTANT)
    Q_PROPERTY(QObject* slack READ slack CONSTANT)
    Q_PROPERTY(QVariantList connectors READ connectors CONSTANT)
    Q_PROPERTY(QVariantList languages READ languages CONSTANT)
    Q_PROPERTY(bool hasPicture READ hasPicture NOTIFY pictureChanged)
    Q_PROPERTY(QUrl pictureSource READ pictureSource NOTIFY pictureChanged)
    Q_PROPERTY(bool pictureError READ pictureError NOTIFY pictureErrorChanged)
    Q_PROPERTY(bool isDropTargeted READ isDropTargeted WRITE setDropTargeted NOTIFY isDropTargetedChanged)
    Q_PROPERTY(bool languageDiffers READ languageDiffers NOTIFY languageChanged)
    Q_PROPERTY(bool launchAtLoginEnabled READ launchAtLoginEnabled WRITE setLaunchAtLoginEnabled NOTIFY loginItemChanged)
    Q_PROPERTY(bool loginItemNeedsApproval READ loginItemNeedsApproval NOTIFY loginItemChanged)
    // Why the last change of the switch failed, in the user's words; empty once one succeeded.
    Q_PROPERTY(QString loginItemFailure READ loginItemFailure NOTIFY loginItemChanged)
    // The login item's entry, named beside a failure.
    Q_PROPERTY(QString loginItemEntry READ loginItemEntry NOTIFY loginItemChanged)
    Q_PROPERTY(bool systemGestureOn READ systemGestureOn NOTIFY systemGestureOnChanged)
    Q_PROPERTY(bool trackpadSwipeAvailable READ trackpadSwipeAvailable CONSTANT)
    // Why both trackpad swipe switches are off and take no click; empty where the swipes work.
    Q_PROPERTY(QString trackpadSwipeProblem READ trackpadSwipeProblem CONSTANT)
    Q_PROPERTY(bool showsMaterialCard READ showsMaterialCard CONSTANT)
    Q_PROPERTY(QString panelHandlePosition READ panelHandlePosition WRITE setPanelHandlePosition NOTIFY defaultsChanged)
    Q_PROPERTY(QString calendarAccess READ calendarAccess NOTIFY calendarAccessChanged)
    Q_PROPERTY(QVariantList leadMinuteOptions READ leadMinuteOptions CONSTANT)
    Q_PROPERTY(bool isGeneralAtDefaults READ isGeneralAtDefaults NOTIFY defaultsChanged)
    Q_PROPERTY(bool isAppearanceAtDefaults READ isAppearanceAtDefaults NOTIFY defaultsChanged)
    Q_PROPERTY(bool isNotificationsAtDefaults READ isNotificationsAtDefaults NOTIFY defaultsChanged)
    Q_PROPERTY(bool isOpeningAtDefaults READ isOpeningAtDefaults NOTIFY defaultsChanged)
    Q_PROPERTY(bool isAppsTabAtDefaults READ isAppsTabAtDefaults NOTIFY defaultsChanged)
    Q_PROPERTY(QString widgetsLayout READ widgetsLayout WRITE setWidgetsLayout NOTIFY widgetsPanelChanged)
    Q_PROPERTY(QString widgetsHandlePosition READ widgetsHandlePosition WRITE setWidgetsHandlePosition NOTIFY widgetsPanelChanged)
    Q_PROPERTY(bool isWidgetsPanelAtDefaults READ isWidgetsPanelAtDefaults NOTIFY widgetsPanelChanged)
    Q_PROPERTY(QString widgetsCalendarStatus READ widgetsCalendarStatus NOTIFY widgetsPermissionsChanged)
    Q_PROPERTY(QString widgetsBluetoothStatus READ widgetsBluetoothStatus NOTIFY widgetsPermissionsChanged)
    Q_PROPERTY(QString widgetsLocationStatus READ widgetsLocationStatus NOTIFY widgetsPermissionsChanged)
    Q_PROPERTY(bool canCheckForUpdates READ canCheckForUpdates CONSTANT)
    Q_PROPERTY(QString versionLine READ versionLine CONSTANT)
    Q_PROPERTY(QString lastCheckedText READ lastCheckedText NOTIFY updaterChanged)
    Q_PROPERTY(QVariantList aboutLinks READ aboutLinks CONSTANT)
    Q_PROPERTY(int currentYear READ currentYear CONSTANT)
    // Why the link chosen last did not open; empty once one did.
    Q_PROPERTY(QString linkProblem READ linkProblem NOTIFY linkProblemChanged)
    // The Feedback page's form, kept while the window lives: what was typed there waits for
    // the page to be shown again.
    Q_PROPERTY(FeedbackPageModel* feedbackForm READ feedbackForm CONSTANT)

public:
    explicit SettingsContent(SettingsEnvironment environment, LanguageRelaunchPrompt* relaunchPrompt = nullptr,
                             QObject* parent = nullptr);
    ~SettingsContent() override;

    // The pages in sidebar order as {id, title, subtitle, icon}, texts translated.
    QVariantList pages() const;
    QObject* navigation() const;
    QObject* preferences() const;
    QObject* language() const;
    QObject* updater() const;
    QObject* widgetsPanel() const;
    // The Slack connector among the connectors, or nullptr.
    QObject* slack() const;
    QVariantList connectors() const;
    // Every language choice as {id, label}, in the picker's order.
    QVariantList languages() const;

    // General.
    bool hasPicture() const;
    QUrl pictureSource() const;
    bool pictureError() const { return m_pictureError; }
    bool isDropTargeted() const { return m_isDropTargeted; }
    void setDropTargeted(bool targeted);
    Q_INVOKABLE void choosePicture();
    // Uses the first of the dropped links; only a local file can be a picture. Whether the
    // drop was taken.
    Q_INVOKABLE bool dropPicture(const QList<QUrl>& urls);
    Q_INVOKABLE void removePicture();
    // Stores the chosen language; shows the relaunch prompt, or closes it when the choice is
    // the running language again.
    Q_INVOKABLE void chooseLanguage(const QString& raw);
    bool languageDiffers() const;
    Q_INVOKABLE void relaunch();
    bool launchAtLoginEnabled() const;
    void setLaunchAtLoginEnabled(bool enabled);
    bool loginItemNeedsApproval() const { return m_loginStatus == LaunchAtLogin::Status::requiresApproval; }
    QString loginItemFailure() const { return m_environment.launchAtLogin.lastProblem(); }
    QString loginItemEntry() const { return LaunchAtLogin::entryPath(); }
    // Reads the login item's status again: each time the window shows and the General page
    // comes into view, so the switch shows what is there now and a click means what it shows.
    Q_INVOKABLE void refreshLoginItem();
    Q_INVOKABLE void openLoginItems();
    Q_INVOKABLE void resetGeneral();

    // Appearance.
    bool showsMaterialCard() const { return m_environment.systemMajorVersion >= 26; }
    // The darkness as a whole percentage of the range, truncated ("76" for the default).
    Q_INVOKABLE int darknessPercent(double darkness) const;
    Q_INVOKABLE bool isDarknessAtDefault(double darkness) const;
    Q_INVOKABLE void resetAppearance();

    // Notifications.
    QVariantList leadMinuteOptions() const;
    Q_INVOKABLE QString eventAlertLeadTitle(int minutes) const;
    Q_INVOKABLE QString filterLimitTitle(int limit) const;
    QString calendarAccess() const;
    Q_INVOKABLE void requestCalendarAccess();
    Q_INVOKABLE void openCalendarSettings();
    Q_INVOKABLE void resetNotifications();

    // Opening.
    QString panelHandlePosition() const;
    void setPanelHandlePosition(const QString& raw);
    bool systemGestureOn() const { return m_systemGestureOn; }
    bool trackpadSwipeAvailable() const { return m_trackpadSwipeAvailable; }
    QString trackpadSwipeProblem() const;
    Q_INVOKABLE void openTrackpadSettings();
    Q_INVOKABLE void resetOpening();

    // Widgets.
    QString widgetsLayout() const;
    void setWidgetsLayout(const QString& raw);
    QString widgetsHandlePosition() const;
    void setWidgetsHandlePosition(const QString& raw);
    bool isWidgetsPanelAtDefaults() const;
    Q_INVOKABLE void resetWidgetsPanel();
    // Opens the widgets panel's editor, only while the panel is on.
    Q_INVOKABLE void editWidgets();
    QString widgetsCalendarStatus() const { return m_widgetsStatuses[0]; }
    QString widgetsBluetoothStatus() const { return m_widgetsStatuses[1]; }
    QString widgetsLocationStatus() const { return m_widgetsStatuses[2]; }
    // Reads the three permissions again.
    Q_INVOKABLE void refreshWidgetsPermissions();
    Q_INVOKABLE void requestWidgetsPermission(const QString& which);
    Q_INVOKABLE void openWidgetsPermissionSettings(const QString& which);
    // Whether a settings panel here can change the permission (else the page says so).
    Q_INVOKABLE bool canOpenWidgetsPermissionSettings(const QString& which) const;

    // Apps.
    bool isAppsTabAtDefaults() const;
    Q_INVOKABLE void resetApps();
    Q_INVOKABLE QString connectedLine(QObject* connector) const;
    Q_INVOKABLE bool isSlackDefaultReactions() const;
    Q_INVOKABLE void setSlackDefaultReactions();

    // About.
    bool canCheckForUpdates() const;
    QString versionLine() const;
    QString lastCheckedText() const;
    Q_INVOKABLE void openLink(const QString& url);
    QString linkProblem() const { return m_linkProblem; }
    // The Resources card: {icon, title, caption, url} for the web site, the community chat,
    // support mail, privacy policy and terms.
    QVariantList aboutLinks() const;
    int currentYear() const;

    // Feedback.
    FeedbackPageModel* feedbackForm() const { return m_feedbackForm; }

    // Permissions setup.
    Q_INVOKABLE void openSetup();

    bool isGeneralAtDefaults() const;
    bool isAppearanceAtDefaults() const;
    bool isNotificationsAtDefaults() const;
    bool isOpeningAtDefaults() const;

    // What the program re-reads each time it becomes active: the system gesture, the login
    // item's status and the widgets' permissions.
    void applicationBecameActive();

signals:
    void pictureChanged();
    void pictureErrorChanged();
    void isDropTargetedChanged();
    void languageChanged();
    void loginItemChanged();
    void systemGestureOnChanged();
    void calendarAccessChanged();
    void defaultsChanged();
    void widgetsPanelChanged();
    void widgetsPermissionsChanged();
    void updaterChanged();
    void linkProblemChanged();

private:
    void setPictureError(bool error);
    void setWidgetsStatus(int index, const QString& status);

    SettingsEnvironment m_environment;
    LanguageRelaunchPrompt* m_relaunchPrompt;
    bool m_pictureError = false;
    bool m_isDropTargeted = false;
    bool m_systemGestureOn = false;
    bool m_trackpadSwipeAvailable = false;
    LaunchAtLogin::Status m_loginStatus = LaunchAtLogin::Status::notRegistered;
    QString m_widgetsStatuses[3];
    QString m_linkProblem;
    FeedbackPageModel* m_feedbackForm = new FeedbackPageModel(this);
};
