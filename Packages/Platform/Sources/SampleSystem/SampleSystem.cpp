#include "SampleSystem/SampleSystem.h"

#include "Defaults/FileReplacement.h"
#include "Logging/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QPromise>

namespace {

const QLoggingCategory& sampleSystemLog()
{
    return Log::category(QStringLiteral("SampleSystem"));
}

// The future is already finished when returned, so a caller gets the answer without waiting. It
// shares the promise's state and stays valid after the local promise is gone.
QFuture<bool> sampleSystemAnswer(bool granted)
{
    QPromise<bool> promise;
    promise.start();
    promise.addResult(granted);
    promise.finish();
    return promise.future();
}

QString permissionKey(PermissionKind kind)
{
    return kind == PermissionKind::microphone ? QStringLiteral("microphone") : QStringLiteral("speechRecognition");
}

}

SampleSystem::SampleSystem(QString path, QObject* parent)
    : QObject(parent)
    , m_path(std::move(path))
{
    // Loaded before anything is connected, so the changed() this may emit reaches no listener;
    // users read the first state through entry().
    reload();
    // The folder too: a file replaced by a rename is a new file the watcher would lose.
    m_watcher.addPath(QFileInfo(m_path).absolutePath());
    if (QFileInfo::exists(m_path))
        m_watcher.addPath(m_path);
    const auto onChange = [this] {
        // A file replaced by a rename drops out of the watched files, and one created later was
        // not among them. The folder's signal brings both here to be added.
        if (QFileInfo::exists(m_path) && !m_watcher.files().contains(m_path))
            m_watcher.addPath(m_path);
        reload();
    };
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, onChange);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, onChange);
}

QJsonObject SampleSystem::defaultEntries()
{
    // With these entries the first microphone request finds "notDetermined", is allowed by
    // "prompts" and stores "authorized", while a speech request is refused at once.
    return QJsonObject {
        { QStringLiteral("fullDiskAccess"), QStringLiteral("granted") },
        { QStringLiteral("accessibility"), QStringLiteral("granted") },
        { QStringLiteral("automation"), QStringLiteral("notDetermined") },
        { QStringLiteral("microphone"), QStringLiteral("notDetermined") },
        { QStringLiteral("speechRecognition"), QStringLiteral("denied") },
        { QStringLiteral("bluetooth"), QStringLiteral("allowed") },
        { QStringLiteral("trackpadGesture"), QStringLiteral("on") },
        { QStringLiteral("prompts"), QStringLiteral("allow") },
    };
}

QString SampleSystem::pathInHome(const QString& home)
{
    return QDir(home).filePath(fileName);
}

bool SampleSystem::write(const QString& path, const QJsonObject& entries)
{
    // The result of replacePrivate tests true on failure, hence the negation.
    return !FileReplacement::replacePrivate(path, QJsonDocument(entries).toJson(QJsonDocument::Indented));
}

bool SampleSystem::isLoaded() const
{
    QMutexLocker lock(&m_mutex);
    return m_entries.has_value();
}

QString SampleSystem::entry(const QString& key) const
{
    QMutexLocker lock(&m_mutex);
    // A value that is not a text, such as a JSON true, also comes back empty.
    return m_entries ? m_entries->value(key).toString() : QString();
}

void SampleSystem::setEntry(const QString& key, const QString& value)
{
    QJsonObject entries;
    {
        QMutexLocker lock(&m_mutex);
        // Without loaded entries nothing is written, so a file that could not be parsed is not
        // overwritten.
        if (!m_entries)
            return;
        if (m_entries->value(key).toString() == value)
            return;
        m_entries->insert(key, value);
        // Copied so that the file is written with the mutex released and readers do not wait for
        // the disk.
        entries = *m_entries;
    }
    if (!write(m_path, entries))
        qCWarning(sampleSystemLog) << "could not write the sample system file" << m_path;
    // Emitted outside the lock: the mutex is not recursive, and a directly connected slot that
    // calls entry() would block for good.
    emit changed();
}

void SampleSystem::reload()
{
    QFile file(m_path);
    // Stays empty when the file does not open or holds no JSON object. Entries loaded earlier are
    // then dropped, and isLoaded() turns false.
    std::optional<QJsonObject> read;
    if (file.open(QIODevice::ReadOnly)) {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
        if (error.error == QJsonParseError::NoError && document.isObject())
            read = document.object();
        else
            qCWarning(sampleSystemLog) << "the sample system file is not a JSON object, so this machine's own answers apply:" << m_path;
    }
    {
        QMutexLocker lock(&m_mutex);
        // One edit can raise both the file's and the folder's signal, and setEntry's own write
        // comes back through the watcher as well. Equal content ends here, so changed() is not
        // repeated.
        if (read == m_entries)
            return;
        m_entries = read;
    }
    emit changed();
}

PermissionStatus SampleSystemPermissions::status(PermissionKind kind) const
{
    const QString value = m_system.entry(permissionKey(kind));
    if (value == QStringLiteral("granted"))
        return PermissionStatus::authorized;
    // A missing entry or an unknown name takes the fallback's status. The fallback is asked in any
    // case, as value_or evaluates its argument first.
    return permissionStatusFromName(value).value_or(m_fallback.status(kind));
}

QFuture<bool> SampleSystemPermissions::request(PermissionKind kind)
{
    if (!m_system.isLoaded())
        return m_fallback.request(kind);
    const PermissionStatus now = status(kind);
    // A decided permission is answered without a prompt; "restricted" counts as a refusal.
    if (now != PermissionStatus::notDetermined)
        return sampleSystemAnswer(now == PermissionStatus::authorized);
    const bool allow = m_system.promptsAllow();
    m_system.setEntry(permissionKey(kind), allow ? QStringLiteral("authorized") : QStringLiteral("denied"));
    return sampleSystemAnswer(allow);
}

int SampleSystemAppleEvents::determine(const QString&, bool prompt)
{
    const QString value = m_system.entry(QStringLiteral("automation"));
    if (value == QStringLiteral("granted"))
        return allowed;
    if (value == QStringLiteral("denied"))
        return notPermitted;
    // A missing entry, an unknown text and a file that is not loaded all end here.
    if (value != QStringLiteral("notDetermined"))
        return applicationNotFound;
    if (!prompt)
        return wouldRequireConsent;
    // Read once, so that the stored answer and the returned one agree. On another thread the store
    // is queued and may run after this call has returned.
    const bool allow = m_system.promptsAllow();
    // The prompt's answer is stored from the GUI thread, which owns the watcher.
    QMetaObject::invokeMethod(&m_system, [system = &m_system, allow] {
        system->setEntry(QStringLiteral("automation"), allow ? QStringLiteral("granted") : QStringLiteral("denied"));
    });
    return allow ? allowed : notPermitted;
}

BluetoothCentrals::Authorization SampleSystemBluetooth::authorization() const
{
    const QString value = m_system.entry(QStringLiteral("bluetooth"));
    if (value == QStringLiteral("allowed"))
        return Authorization::allowedAlways;
    if (value == QStringLiteral("denied"))
        return Authorization::denied;
    if (value == QStringLiteral("restricted"))
        return Authorization::restricted;
    if (value == QStringLiteral("notDetermined"))
        return Authorization::notDetermined;
    return m_fallback.authorization();
}

std::unique_ptr<BluetoothCentral> SampleSystemBluetooth::makeCentral()
{
    if (!m_system.isLoaded())
        return m_fallback.makeCentral();
    // The prompt's answer is stored before the central is made, so authorization() is already
    // decided when the caller receives it.
    if (authorization() == Authorization::notDetermined)
        m_system.setEntry(QStringLiteral("bluetooth"), m_system.promptsAllow() ? QStringLiteral("allowed") : QStringLiteral("denied"));
    // Set whichever way the permission went; a refusal shows through authorization(), not through
    // this state.
    m_centrals.answer = BluetoothCentral::State::poweredOn;
    return m_centrals.makeCentral();
}

bool SampleSystemTrackpad::hasSystemGestures() const
{
    const QString value = m_system.entry(QStringLiteral("trackpadGesture"));
    return value == QStringLiteral("on") || value == QStringLiteral("off");
}

std::optional<QVariant> SampleSystemTrackpad::value(const QString&, const QString&) const
{
    // The domain and key are ignored. Anything but "off" gives 1, a missing entry included, for
    // which hasSystemGestures() is false.
    return QVariant(m_system.entry(QStringLiteral("trackpadGesture")) == QStringLiteral("off") ? 0 : 1);
}
