#include "Speech/DictationModule.h"

#include "Speech/DictationInterface.h"
#include "Logging/Log.h"
#include "Paths/CompanionFiles.h"

#include <QLibrary>
#include <QMutex>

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
    const std::optional<QString> found = Paths::firstExisting(paths);
    if (!found) {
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
#ifdef Q_OS_MACOS
    const QStringList bundleFolders { QStringLiteral("../PlugIns") };
#else
    const QStringList bundleFolders;
#endif
#ifdef KESTOVAN_DICTATION_BUILD_DIR
    const QString buildFolder = QStringLiteral(KESTOVAN_DICTATION_BUILD_DIR);
#else
    const QString buildFolder;
#endif
    return Paths::companionCandidates(QStringLiteral(KESTOVAN_DICTATION_FILE), bundleFolders, buildFolder);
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
