#pragma once

#include "Workspace/DesktopSettingsPanes.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

// An application the workspace reports as running. Here the list is scripted (tests and
// the sample run set it); Linux has no notion of bundle applications.
struct RunningApplication {
    QString bundleIdentifier;   // empty when the app has none
    QString localizedName;
    QString iconPath;           // empty when unknown
    qint64 processIdentifier = 0; // 0 when unknown
    friend bool operator==(const RunningApplication&, const RunningApplication&) = default;
};

// The process-wide workspace: where applications are, which are running, their icons,
// and opening links. Safe to use from any thread.
class Workspace {
public:
    static Workspace& shared();

    // The folders scanned for applications, mapped through Paths:
    // /Applications, /Applications/Utilities, /System/Applications,
    // /System/Applications/Utilities and ~/Applications.
    static QStringList applicationDirectories();

    // The ".app" folder whose Info.plist "CFBundleIdentifier" equals `bundleID` ignoring
    // case; the first found in applicationDirectories() order. The folders are scanned
    // once and remembered until refresh().
    std::optional<QUrl> appURL(const QString& bundleID);
    void refresh();

    QList<RunningApplication> runningApplications() const;
    void setRunningApplications(const QList<RunningApplication>& applications);

    // The icon file of a file: for an application bundle its "CFBundleIconFile" (".icns"
    // added when missing) in its resources, else its "CFBundleIconName" asset; nothing for
    // anything else.
    std::optional<QString> iconPathForFile(const QString& path) const;
    // The icon file of an application by its identifier: its bundle's icon, else the icon
    // of the desktop entry of that id (DesktopEntryIcons); nothing when neither has one.
    std::optional<QString> iconPathForApplication(const QString& applicationID);
    // The icon-theme name that stands for any application ("application-x-executable").
    static QString genericApplicationIconName();

    // Records the request (every call, in order) and opens it through the installed opener,
    // answering whether something took the link. A settings link opens the desktop's own
    // panel where the pane has one (DesktopSettingsPanes), through the settings launcher;
    // other settings links, app schemes and missing files have no handler on this platform
    // and are never handed on (false). Without an opener or launcher (tests) nothing is
    // launched and the answer is scripted.
    bool openURL(const QUrl& url);
    // Whether a settings link would open anything here, so a view can say where it cannot.
    bool canOpenSettings(const QUrl& link);
    QList<QUrl> openedURLs() const;
    void clearOpenedURLs();
    // What opens links: the desktop's handler in the program (kept out of Platform, which
    // has no Qt Gui); empty: nothing is launched and `setScriptedOpenAnswer` decides.
    using URLOpener = std::function<bool(const QUrl&)>;
    void setURLOpener(URLOpener opener);
    // The answer without an opener, for links this platform could take (default: taken).
    void setScriptedOpenAnswer(std::function<bool(const QUrl&)> answer);
    // What runs a settings panel's program (the desktop's launcher in the program); empty:
    // the scripted answer decides, for the command's link.
    using SettingsLauncher = std::function<bool(const DesktopSettingsPanes::Command&)>;
    void setSettingsLauncher(SettingsLauncher launcher);
    // The desktop the settings links are mapped for; read from this session when first needed
    // unless set (tests set their own; none reads it again).
    void setSettingsEnvironment(std::optional<DesktopSettingsPanes::Environment> environment);

private:
    Workspace() = default;

    mutable QMutex m_mutex;
    std::optional<QHash<QString, QString>> m_appsByLowercasedID; // id -> .app path
    QList<RunningApplication> m_running;
    QList<QUrl> m_opened;
    URLOpener m_opener;
    std::function<bool(const QUrl&)> m_scriptedAnswer;
    SettingsLauncher m_settingsLauncher;
    std::optional<DesktopSettingsPanes::Environment> m_settingsEnvironment;

    std::optional<DesktopSettingsPanes::Command> settingsCommand(const QUrl& link);
    bool openSettings(const QUrl& link);
};
