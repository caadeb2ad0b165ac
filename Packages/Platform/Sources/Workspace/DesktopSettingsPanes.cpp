#include "Workspace/DesktopSettingsPanes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace DesktopSettingsPanes {

std::optional<Pane> pane(const QUrl& link)
{
    if (link.scheme() != QLatin1String("x-apple.systempreferences"))
        return std::nullopt;
    // "com.apple.preference.security?Privacy_Bluetooth": the path names the pane, the query
    // the privacy list; "com.apple.Notifications-Settings.extension?id=…" the app.
    const QString path = link.path();
    const QString privacy = path == QLatin1String("com.apple.preference.security") ? link.query() : QString();
    if (privacy == QLatin1String("Privacy_Bluetooth") || path == QLatin1String("com.apple.BluetoothSettings"))
        return Pane::bluetooth;
    if (privacy == QLatin1String("Privacy_LocationServices"))
        return Pane::location;
    if (privacy == QLatin1String("Privacy_Microphone"))
        return Pane::microphone;
    if (path == QLatin1String("com.apple.Notifications-Settings.extension") || path == QLatin1String("com.apple.preference.notifications"))
        return Pane::notifications;
    if (path == QLatin1String("com.apple.Trackpad-Settings.extension") || path == QLatin1String("com.apple.preference.trackpad"))
        return Pane::trackpad;
    if (path == QLatin1String("com.apple.Displays-Settings.extension") || path == QLatin1String("com.apple.preference.displays"))
        return Pane::displays;
    return std::nullopt;
}

Desktop desktop(const QString& currentDesktop)
{
    for (const QString& name : currentDesktop.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        const QString upper = name.trimmed().toUpper();
        if (upper == QLatin1String("GNOME") || upper == QLatin1String("UNITY") || upper == QLatin1String("GNOME-CLASSIC")
            || upper == QLatin1String("GNOME-FLASHBACK"))
            return Desktop::gnome;
        if (upper == QLatin1String("KDE"))
            return Desktop::kde;
    }
    return Desktop::other;
}

QString gnomePanel(Pane pane)
{
    switch (pane) {
    case Pane::bluetooth: return QStringLiteral("bluetooth");
    case Pane::location: return QStringLiteral("location");
    case Pane::microphone: return QStringLiteral("microphone");
    case Pane::notifications: return QStringLiteral("notifications");
    case Pane::trackpad: return QStringLiteral("mouse");
    case Pane::displays: return QStringLiteral("display");
    }
    return {};
}

QString kdeModule(Pane pane)
{
    switch (pane) {
    case Pane::bluetooth: return QStringLiteral("kcm_bluetooth");
    case Pane::location: return {}; // Plasma has no location module
    case Pane::microphone: return QStringLiteral("kcm_pulseaudio");
    case Pane::notifications: return QStringLiteral("kcm_notifications");
    case Pane::trackpad: return QStringLiteral("kcm_touchpad");
    case Pane::displays: return QStringLiteral("kcm_kscreen");
    }
    return {};
}

QUrl handlerLink(Pane pane)
{
    switch (pane) {
    case Pane::bluetooth: return QUrl(QStringLiteral("settings://network/bluetooth"));
    case Pane::location: return QUrl(QStringLiteral("settings://privacy/location"));
    case Pane::microphone: return QUrl(QStringLiteral("settings://sound/input"));
    case Pane::notifications: return QUrl(QStringLiteral("settings://notifications"));
    case Pane::trackpad: return QUrl(QStringLiteral("settings://input/pointing/touch"));
    case Pane::displays: return QUrl(QStringLiteral("settings://display"));
    }
    return {};
}

std::optional<Command> command(const QUrl& link, const Environment& environment)
{
    const std::optional<Pane> named = pane(link);
    if (!named)
        return std::nullopt;
    if (environment.desktop == Desktop::gnome && !environment.gnomeSettings.isEmpty())
        return Command { environment.gnomeSettings, { gnomePanel(*named) }, {} };
    if (environment.desktop == Desktop::kde && !environment.kdeSettings.isEmpty() && !kdeModule(*named).isEmpty())
        return Command { environment.kdeSettings, { kdeModule(*named) }, {} };
    if (environment.hasSettingsHandler)
        return Command { {}, {}, handlerLink(*named) };
    return std::nullopt;
}

QString describe(const Command& command)
{
    if (command.link.isValid())
        return command.link.toString();
    return (QFileInfo(command.program).fileName() + QLatin1Char(' ') + command.arguments.join(QLatin1Char(' '))).trimmed();
}

namespace {

bool declaresSettingsHandler(const QString& desktopFile)
{
    QFile file(desktopFile);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.startsWith("MimeType=") && line.mid(9).trimmed().split(';').contains("x-scheme-handler/settings"))
            return true;
    }
    return false;
}

}

Environment current()
{
    Environment environment;
    environment.desktop = desktop(qEnvironmentVariable("XDG_CURRENT_DESKTOP"));
    environment.gnomeSettings = QStandardPaths::findExecutable(QStringLiteral("gnome-control-center"));
    environment.kdeSettings = QStandardPaths::findExecutable(QStringLiteral("systemsettings"));
    if (environment.kdeSettings.isEmpty())
        environment.kdeSettings = QStandardPaths::findExecutable(QStringLiteral("systemsettings5"));
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation)) {
        const QDir applications(folder);
        for (const QString& name : applications.entryList({ QStringLiteral("*.desktop") }, QDir::Files)) {
            if (declaresSettingsHandler(applications.filePath(name))) {
                environment.hasSettingsHandler = true;
                return environment;
            }
        }
    }
    return environment;
}

}
