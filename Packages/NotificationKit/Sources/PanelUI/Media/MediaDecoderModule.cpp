#include "PanelUI/Media/MediaDecoderModule.h"

#include "Logging/Log.h"
#include "MediaDecoder/MediaDecoderInterface.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLibrary>
#include <QMutex>

#include <algorithm>
#include <optional>

namespace MediaDecoderModule {

namespace {

const QLoggingCategory& mediaDecoderModuleLog()
{
    return Log::category(QStringLiteral("Media"));
}

struct State {
    QMutex mutex;
    QString path;                                        // set by setPath(); empty: the candidates
    std::optional<QString> found;                        // the first candidate that exists, looked up once
    QHash<QString, const KestovanMediaDecoder*> decoders; // by path; null once a load failed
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

const KestovanMediaDecoder* load(const QString& path)
{
    if (path.isEmpty()) {
        qCWarning(mediaDecoderModuleLog).noquote() << "No media decoder module at" << candidates().join(QStringLiteral(", "))
                                 << "- videos and voice messages show no length and no frame";
        return nullptr;
    }
    // Never unloaded: the decoder's code runs on any pool thread at any time.
    auto* library = new QLibrary(path);
    library->setLoadHints(QLibrary::ResolveAllSymbolsHint); // a missing dependency fails here, not mid-probe
    const auto entry = reinterpret_cast<KestovanMediaDecoderEntry>(library->resolve(KESTOVAN_MEDIA_DECODER_ENTRY));
    const KestovanMediaDecoder* table = entry ? entry() : nullptr;
    if (table && isComplete(*table)) {
        qCDebug(mediaDecoderModuleLog).noquote() << "Loaded the media decoder module" << path;
        return table;
    }
    const QString reason = !entry ? library->errorString() : QStringLiteral("it is of another version");
    qCWarning(mediaDecoderModuleLog).noquote() << "The media decoder module at" << path << "cannot be used (" + reason + ")"
                             << "- videos and voice messages show no length and no frame";
    library->unload();
    delete library;
    return nullptr;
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

const KestovanMediaDecoder* decoder()
{
    State& shared = state();
    QMutexLocker locker(&shared.mutex);
    if (shared.path.isEmpty() && !shared.found) {
        const QStringList paths = candidates();
        const auto first = std::find_if(paths.begin(), paths.end(), [](const QString& path) { return QFileInfo::exists(path); });
        shared.found = first != paths.end() ? *first : QString();
    }
    const QString path = shared.path.isEmpty() ? *shared.found : shared.path;
    const auto known = shared.decoders.constFind(path);
    if (known != shared.decoders.constEnd())
        return *known;
    // Held while loading, so probes that start together wait for one load.
    const KestovanMediaDecoder* table = load(path);
    shared.decoders.insert(path, table);
    return table;
}

}
