#include "PanelUI/Media/MediaDecoderModule.h"

#include "Logging/Log.h"
#include "MediaDecoder/MediaDecoderInterface.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLibrary>
#include <QMutex>
#include <QSet>

#include <algorithm>
#include <optional>

namespace MediaDecoderModule {

namespace {

const QLoggingCategory& mediaDecoderModuleLog()
{
    return Log::category(QStringLiteral("Media"));
}

struct Loaded {
    QLibrary* library = nullptr;
    const KestovanMediaDecoder* decoder = nullptr;
    int leases = 0;
};

struct State {
    QMutex mutex;
    QString path;                   // set by setPath(); empty: the candidates
    std::optional<QString> found;   // the first candidate that exists, looked up once
    QHash<QString, Loaded> loaded;  // by path
    QSet<QString> failed;           // paths whose load failed (logged once)
    bool releaseRequested = false;  // unload once the last lease ends
};

State& state()
{
    static State shared;
    return shared;
}

// The program's folder, read on the GUI thread while the application object is made: Qt's
// look-up keeps a cache that is not meant for the pool threads the probes run on.
QString& programFolder()
{
    static QString folder;
    return folder;
}

void rememberProgramFolder()
{
    programFolder() = QCoreApplication::applicationDirPath();
}

}

Q_COREAPP_STARTUP_FUNCTION(rememberProgramFolder)

namespace {

bool isComplete(const KestovanMediaDecoder& table)
{
    return table.version == KESTOVAN_MEDIA_DECODER_VERSION && table.open && table.close && table.duration
        && table.videoStream && table.decodeFrame && table.hasAudioStream;
}

std::optional<Loaded> load(const QString& path)
{
    if (path.isEmpty()) {
        qCWarning(mediaDecoderModuleLog).noquote() << "No media decoder module at" << candidates().join(QStringLiteral(", "))
                                 << "- videos and voice messages show no length and no frame";
        return std::nullopt;
    }
    auto* library = new QLibrary(path);
    library->setLoadHints(QLibrary::ResolveAllSymbolsHint); // a missing dependency fails here, not mid-probe
    const auto entry = reinterpret_cast<KestovanMediaDecoderEntry>(library->resolve(KESTOVAN_MEDIA_DECODER_ENTRY));
    const KestovanMediaDecoder* table = entry ? entry() : nullptr;
    if (table && isComplete(*table)) {
        qCDebug(mediaDecoderModuleLog).noquote() << "Loaded the media decoder module" << path;
        return Loaded { library, table, 0 };
    }
    const QString reason = !entry ? library->errorString() : QStringLiteral("it is of another version");
    qCWarning(mediaDecoderModuleLog).noquote() << "The media decoder module at" << path << "cannot be used (" + reason + ")"
                             << "- videos and voice messages show no length and no frame";
    library->unload();
    delete library;
    return std::nullopt;
}

// Called with the state's lock held and no lease on the module: none of its code runs.
void unload(State& shared, const QString& path)
{
    const Loaded module = shared.loaded.take(path);
    module.library->unload();
    delete module.library;
    qCDebug(mediaDecoderModuleLog).noquote() << "Unloaded the media decoder module" << path;
}

}

QStringList candidates()
{
    QStringList paths;
    if (const QString& folder = programFolder(); !folder.isEmpty()) {
        paths.append(QDir(folder).filePath(QStringLiteral(KESTOVAN_MEDIA_DECODER_FILE)));
#ifdef Q_OS_MACOS
        paths.append(QDir(folder).filePath(QStringLiteral("../PlugIns/" KESTOVAN_MEDIA_DECODER_FILE)));
#endif
    }
#ifdef KESTOVAN_MEDIA_DECODER_BUILD_DIR
    paths.append(QDir(QStringLiteral(KESTOVAN_MEDIA_DECODER_BUILD_DIR)).filePath(QStringLiteral(KESTOVAN_MEDIA_DECODER_FILE)));
#endif
    paths.removeDuplicates();
    return paths;
}

void setPath(const QString& path)
{
    QMutexLocker locker(&state().mutex);
    state().path = path;
}

Lease::Lease()
{
    State& shared = state();
    QMutexLocker locker(&shared.mutex);
    if (shared.path.isEmpty() && !shared.found) {
        const QStringList paths = candidates();
        const auto first = std::find_if(paths.begin(), paths.end(), [](const QString& path) { return QFileInfo::exists(path); });
        shared.found = first != paths.end() ? *first : QString();
    }
    const QString path = shared.path.isEmpty() ? *shared.found : shared.path;
    if (shared.failed.contains(path))
        return;
    // Media is shown again: what was let go of loads again and stays until the next release.
    shared.releaseRequested = false;
    auto known = shared.loaded.find(path);
    if (known == shared.loaded.end()) {
        // Held while loading, so probes that start together wait for one load.
        std::optional<Loaded> module = load(path);
        if (!module) {
            shared.failed.insert(path);
            return;
        }
        known = shared.loaded.insert(path, *module);
    }
    ++known->leases;
    m_path = path;
    m_decoder = known->decoder;
}

Lease::~Lease()
{
    if (!m_decoder)
        return;
    State& shared = state();
    QMutexLocker locker(&shared.mutex);
    const auto module = shared.loaded.find(m_path);
    if (module == shared.loaded.end() || --module->leases > 0 || !shared.releaseRequested)
        return;
    unload(shared, m_path);
    if (shared.loaded.isEmpty())
        shared.releaseRequested = false;
}

void release()
{
    State& shared = state();
    QMutexLocker locker(&shared.mutex);
    const QStringList paths = shared.loaded.keys();
    for (const QString& path : paths) {
        if (shared.loaded.value(path).leases == 0)
            unload(shared, path);
    }
    // Probes still running: the last one to end unloads.
    shared.releaseRequested = !shared.loaded.isEmpty();
}

bool isLoaded()
{
    State& shared = state();
    QMutexLocker locker(&shared.mutex);
    return !shared.loaded.isEmpty();
}

}
