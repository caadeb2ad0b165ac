#include "Speech/DictationModule.h"

#include "Speech/DictationInterface.h"
#include "Logging/Log.h"
#include "Paths/Paths.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QMutex>

#include <algorithm>
#include <optional>

namespace DictationModule {

namespace {

const QLoggingCategory& dictationModuleLog()
{
    return Log::category(QStringLiteral("Dictation"));
}

struct Loaded {
    QMutex mutex;
    // Set once the first load was tried: the module's table, or null when it failed.
    std::optional<const KestovanDictation*> functions;
};

Loaded& loaded()
{
    static Loaded shared;
    return shared;
}

const KestovanDictation* load()
{
    const QStringList paths = candidates();
    const auto found = std::find_if(paths.begin(), paths.end(), [](const QString& path) { return QFileInfo::exists(path); });
    if (found == paths.end()) {
        qCWarning(dictationModuleLog).noquote() << "No dictation module at" << paths.join(QStringLiteral(", "))
                                                << "- dictation cannot start";
        return nullptr;
    }
    // Never unloaded: the numeric libraries it pulls in stay mapped anyway.
    QLibrary library(*found);
    library.setLoadHints(QLibrary::ResolveAllSymbolsHint); // a missing dependency fails here, not mid-dictation
    const auto entry = reinterpret_cast<KestovanDictationEntry>(library.resolve(KESTOVAN_DICTATION_ENTRY));
    const KestovanDictation* table = entry ? entry() : nullptr;
    if (table && table->version == KESTOVAN_DICTATION_VERSION && table->open && table->process && table->finish && table->close) {
        qCDebug(dictationModuleLog).noquote() << "Loaded the dictation module" << *found;
        return table;
    }
    const QString reason = !entry ? library.errorString() : QStringLiteral("it is of another version");
    qCWarning(dictationModuleLog).noquote() << "The dictation module at" << *found << "cannot be used (" + reason + ")"
                                            << "- dictation cannot start";
    library.unload();
    return nullptr;
}

}

QStringList candidates()
{
    QStringList paths;
    if (const QString folder = Paths::programFolder(); !folder.isEmpty()) {
        paths.append(QDir(folder).filePath(QStringLiteral(KESTOVAN_DICTATION_FILE)));
#ifdef Q_OS_MACOS
        paths.append(QDir(folder).filePath(QStringLiteral("../PlugIns/" KESTOVAN_DICTATION_FILE)));
#endif
    }
#ifdef KESTOVAN_DICTATION_BUILD_DIR
    paths.append(QDir(QStringLiteral(KESTOVAN_DICTATION_BUILD_DIR)).filePath(QStringLiteral(KESTOVAN_DICTATION_FILE)));
#endif
    paths.removeDuplicates();
    return paths;
}

const KestovanDictation* functions()
{
    Loaded& shared = loaded();
    QMutexLocker locker(&shared.mutex);
    if (!shared.functions)
        shared.functions = load();
    return *shared.functions;
}

bool isLoaded()
{
    Loaded& shared = loaded();
    QMutexLocker locker(&shared.mutex);
    return shared.functions && *shared.functions;
}

}
