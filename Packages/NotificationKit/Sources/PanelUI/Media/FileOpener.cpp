/*
 * Hands local pictures and videos to the desktop's default application and shows files in the file
 * manager. Both actions run through replaceable handlers: open() checks the content before calling
 * its handler, while reveal() only needs the file to exist. The built-in reveal asks the file
 * manager over D-Bus and falls back to opening the folder.
 */
#include "PanelUI/Media/FileOpener.h"

#include "Logging/Log.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QQmlEngine>

namespace {

const QLoggingCategory& fileOpenerLog()
{
    return Log::category(QStringLiteral("Panel"));
}

// Asks the file manager to show the file selected, without waiting for it; when no file
// manager answers, `fallback` runs.
bool showInFileManager(const QString& path, QObject* context, std::function<void()> fallback)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.FileManager1"),
        QStringLiteral("/org/freedesktop/FileManager1"), QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    call << QStringList { QUrl::fromLocalFile(path).toString() } << QString();
    // The call is given up after 2000 milliseconds, which counts as an error and runs the
    // fallback. As a child of the context, the watcher goes away with it.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, 2000), context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context, [watcher, fallback] {
        watcher->deleteLater();
        if (watcher->isError())
            fallback();
    });
    // True means only that the request was sent; a later failure is handled by the fallback.
    return true;
}

}

FileOpener& FileOpener::shared()
{
    static FileOpener* opener = [] {
        auto* created = new FileOpener({}, {}, QCoreApplication::instance());
        QQmlEngine::setObjectOwnership(created, QQmlEngine::CppOwnership);
        return created;
    }();
    return *opener;
}

FileOpener* FileOpener::create(QQmlEngine*, QJSEngine*)
{
    return &shared();
}

FileOpener::FileOpener(UrlHandler open, Reveal reveal, QObject* parent)
    : QObject(parent)
{
    setHandlers(std::move(open), std::move(reveal));
}

void FileOpener::setHandlers(UrlHandler open, Reveal reveal)
{
    // An empty handler stands for the desktop's own.
    m_open = open ? std::move(open) : UrlHandler([](const QUrl& url) { return QDesktopServices::openUrl(url); });
    if (reveal) {
        m_reveal = std::move(reveal);
        return;
    }
    m_reveal = [this](const QString& path) {
        const QUrl folder = QUrl::fromLocalFile(QFileInfo(path).absolutePath());
        // The folder opens at once when there is no session bus, or later from the callback when
        // the call fails. It uses m_open directly because open() would refuse a folder.
        return showInFileManager(path, this, [this, folder] { m_open(folder); }) || m_open(folder);
    };
}

bool FileOpener::isMedia(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return false;
    // MatchContent leaves the file name out of the decision, so a script named "photo.png" is
    // still seen as a script.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchContent);
    const QString name = type.name();
    return name.startsWith(QLatin1String("image/")) || name.startsWith(QLatin1String("video/"));
}

bool FileOpener::open(const QUrl& url)
{
    if (!url.isLocalFile() || !isMedia(url.toLocalFile())) {
        qCWarning(fileOpenerLog()).noquote() << "not opening a file that is not a picture or video:" << Log::redacted(fileOpenerLog(), url.fileName());
        return false;
    }
    return m_open(url);
}

bool FileOpener::reveal(const QUrl& url)
{
    if (!url.isLocalFile() || !QFileInfo::exists(url.toLocalFile()))
        return false;
    return m_reveal(url.toLocalFile());
}
