#include "Workspace/Workspace.h"

#include "Bundle/Bundle.h"
#include "Logging/Log.h"
#include "Paths/Paths.h"
#include "Workspace/DesktopEntryIcons.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QLoggingCategory& workspaceLog()
{
    return Log::category(QStringLiteral("Workspace"));
}

// Schemes some program on this machine could take. Everything else (settings deep links,
// app schemes such as "slack:" or "whatsapp:") has no handler here.
bool canOpenHere(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == u"http" || scheme == u"https" || scheme == u"mailto"
        || (scheme == u"file" && QFileInfo::exists(url.toLocalFile()));
}

QHash<QString, QString> scanApplications()
{
    QHash<QString, QString> apps;
    for (const QString& directory : Workspace::applicationDirectories()) {
        const QDir folder(directory);
        for (const QString& name : folder.entryList({ QStringLiteral("*.app") }, QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
            const QString path = folder.filePath(name);
            const auto bundle = Bundle::open(path);
            const auto identifier = bundle ? bundle->bundleIdentifier() : std::nullopt;
            if (identifier && !apps.contains(identifier->toLower()))
                apps.insert(identifier->toLower(), path);
        }
    }
    qCDebug(workspaceLog) << "found" << apps.size() << "applications";
    return apps;
}

}

Workspace& Workspace::shared()
{
    static Workspace workspace;
    return workspace;
}

QStringList Workspace::applicationDirectories()
{
    return {
        Paths::system(QStringLiteral("/Applications")),
        Paths::system(QStringLiteral("/Applications/Utilities")),
        Paths::system(QStringLiteral("/System/Applications")),
        Paths::system(QStringLiteral("/System/Applications/Utilities")),
        Paths::inHome(QStringLiteral("Applications")),
    };
}

std::optional<QUrl> Workspace::appURL(const QString& bundleID)
{
    if (bundleID.isEmpty())
        return std::nullopt;
    QMutexLocker lock(&m_mutex);
    if (!m_appsByLowercasedID)
        m_appsByLowercasedID = scanApplications();
    const auto it = m_appsByLowercasedID->constFind(bundleID.toLower());
    if (it == m_appsByLowercasedID->cend())
        return std::nullopt;
    return QUrl::fromLocalFile(it.value());
}

void Workspace::refresh()
{
    QMutexLocker lock(&m_mutex);
    m_appsByLowercasedID.reset();
}

QList<RunningApplication> Workspace::runningApplications() const
{
    QMutexLocker lock(&m_mutex);
    return m_running;
}

void Workspace::setRunningApplications(const QList<RunningApplication>& applications)
{
    QMutexLocker lock(&m_mutex);
    m_running = applications;
}

std::optional<QString> Workspace::iconPathForFile(const QString& path) const
{
    const auto bundle = Bundle::open(path);
    if (!bundle)
        return std::nullopt;
    const QVariantMap& info = bundle->infoDictionary();
    const QString iconFile = info.value(QStringLiteral("CFBundleIconFile")).toString();
    if (!iconFile.isEmpty()) {
        const bool hasExtension = iconFile.endsWith(QStringLiteral(".icns"), Qt::CaseInsensitive);
        const auto url = bundle->urlForResource(iconFile, hasExtension ? QString() : QStringLiteral("icns"));
        if (url)
            return url->toLocalFile();
    }
    const QString iconName = info.value(QStringLiteral("CFBundleIconName")).toString();
    if (!iconName.isEmpty())
        return bundle->assetImagePath(iconName);
    return std::nullopt;
}

std::optional<QString> Workspace::iconPathForApplication(const QString& applicationID)
{
    if (applicationID.isEmpty())
        return std::nullopt;
    if (const auto url = appURL(applicationID))
        if (auto bundleIcon = iconPathForFile(url->toLocalFile()))
            return bundleIcon;
    return DesktopEntryIcons::iconPath(applicationID);
}

QString Workspace::genericApplicationIconName()
{
    return QStringLiteral("application-x-executable");
}

bool Workspace::openURL(const QUrl& url)
{
    URLOpener open;
    {
        QMutexLocker lock(&m_mutex);
        m_opened.append(url);
        open = m_opener ? m_opener : m_scriptedAnswer;
    }
    if (url.scheme() == QLatin1String("x-apple.systempreferences") && settingsCommand(url))
        return openSettings(url);
    if (!canOpenHere(url)) {
        qCInfo(workspaceLog) << "open" << url.scheme() << "link:" << Log::redacted(workspaceLog(), url.toString())
                            << "no handler on this platform";
        return false;
    }
    // Called outside the lock: the desktop's handler may take a moment.
    const bool opened = !open || open(url);
    qCInfo(workspaceLog) << "open" << url.scheme() << "link:" << Log::redacted(workspaceLog(), url.toString())
                        << (opened ? "taken" : "nothing took it");
    return opened;
}

std::optional<DesktopSettingsPanes::Command> Workspace::settingsCommand(const QUrl& link)
{
    if (!DesktopSettingsPanes::pane(link))
        return std::nullopt;
    DesktopSettingsPanes::Environment environment;
    {
        QMutexLocker lock(&m_mutex);
        if (!m_settingsEnvironment)
            m_settingsEnvironment = DesktopSettingsPanes::current();
        environment = *m_settingsEnvironment;
    }
    return DesktopSettingsPanes::command(link, environment);
}

bool Workspace::canOpenSettings(const QUrl& link)
{
    return settingsCommand(link).has_value();
}

bool Workspace::openSettings(const QUrl& link)
{
    const std::optional<DesktopSettingsPanes::Command> command = settingsCommand(link);
    if (!command)
        return false;
    URLOpener open;
    SettingsLauncher launch;
    {
        QMutexLocker lock(&m_mutex);
        open = m_opener ? m_opener : m_scriptedAnswer;
        launch = m_settingsLauncher;
    }
    bool opened = false;
    if (command->link.isValid())
        opened = !open || open(command->link); // the settings handler's page, through the link opener
    else if (launch)
        opened = launch(*command);
    else
        opened = !open || open(link);
    qCInfo(workspaceLog) << "open" << link.scheme() << "link:" << Log::redacted(workspaceLog(), link.toString()) << "as"
                        << DesktopSettingsPanes::describe(*command) << (opened ? "taken" : "nothing took it");
    return opened;
}

void Workspace::setSettingsLauncher(SettingsLauncher launcher)
{
    QMutexLocker lock(&m_mutex);
    m_settingsLauncher = std::move(launcher);
}

void Workspace::setSettingsEnvironment(std::optional<DesktopSettingsPanes::Environment> environment)
{
    QMutexLocker lock(&m_mutex);
    m_settingsEnvironment = std::move(environment);
}

void Workspace::setURLOpener(URLOpener opener)
{
    QMutexLocker lock(&m_mutex);
    m_opener = std::move(opener);
}

void Workspace::setScriptedOpenAnswer(std::function<bool(const QUrl&)> answer)
{
    QMutexLocker lock(&m_mutex);
    m_scriptedAnswer = std::move(answer);
}

QList<QUrl> Workspace::openedURLs() const
{
    QMutexLocker lock(&m_mutex);
    return m_opened;
}

void Workspace::clearOpenedURLs()
{
    QMutexLocker lock(&m_mutex);
    m_opened.clear();
}
