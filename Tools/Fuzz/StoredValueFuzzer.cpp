// Feeds arbitrary bytes to the readers of what the program stored earlier; the first byte
// picks which: the whole preferences file, the notes store's value, the pomodoro timers'
// values or the widget layout's value. Each reader's result is then shown the way the views
// read it (every property of its model), so out-of-range values reach the code that turns
// them into texts and figures.
//
// With KESTOVAN_FUZZ_SEEDS set to a folder, it writes the sample home's stored values there as
// seed inputs instead (selector byte + bytes) and exits.
#include "Clock/Clock.h"
#include "Defaults/UserDefaults.h"
#include "FixtureBuilder/SampleHome.h"
#include "Paths/Paths.h"
#include "Scheduler/Scheduler.h"
#include "WidgetsPanel/Notes/DefaultsNotesStore.h"
#include "WidgetsPanel/Pomodoro/Data/PomodoroEngine.h"
#include "WidgetsPanel/Store/WidgetLayout.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaProperty>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

enum StoredValue : uint8_t { preferencesFile, notesValue, pomodoroValues, layoutValue, storedValueCount };

const Date storedFuzzNow { 800'000'000.0 };
QString fuzzRoot;
QString preferencesPath;

// The preferences file's keys a reader uses, with their values.
QJsonObject sampleValues(const QString& prefix)
{
    QFile file(preferencesPath);
    QJsonObject picked;
    if (!file.open(QIODevice::ReadOnly))
        return picked;
    const QJsonObject all = QJsonDocument::fromJson(file.readAll()).object();
    for (auto it = all.begin(); it != all.end(); ++it) {
        if (it.key().startsWith(prefix))
            picked.insert(it.key(), it.value());
    }
    return picked;
}

void writeStoredSeeds(const QString& folder)
{
    QDir().mkpath(folder);
    const auto write = [&folder](const QString& name, StoredValue which, const QByteArray& bytes) {
        QFile file(QStringLiteral("%1/%2").arg(folder, name));
        if (file.open(QIODevice::WriteOnly))
            file.write(char(which) + bytes);
    };
    QFile preferences(preferencesPath);
    if (preferences.open(QIODevice::ReadOnly))
        write(QStringLiteral("preferences"), preferencesFile, preferences.readAll());
    write(QStringLiteral("notes"), notesValue,
          sampleValues(DefaultsNotesStore::notesKey).value(DefaultsNotesStore::notesKey).toString().toUtf8());
    // The timers' lists are stored as JSON text; a seed holds them as JSON, the reader
    // turns them back into text.
    QJsonObject pomodoro = sampleValues(QStringLiteral("pomodoro."));
    for (auto it = pomodoro.begin(); it != pomodoro.end(); ++it) {
        if (it.value().isString()) {
            const QJsonDocument inner = QJsonDocument::fromJson(it.value().toString().toUtf8());
            if (inner.isArray())
                it.value() = inner.array();
        }
    }
    pomodoro.insert(PomodoroEngine::durationKey(PomodoroSession::work), 1500);
    write(QStringLiteral("pomodoro"), pomodoroValues, QJsonDocument(pomodoro).toJson(QJsonDocument::Compact));
    write(QStringLiteral("layout"), layoutValue,
          QJsonDocument(sampleValues(WidgetLayout::key).value(WidgetLayout::key).toArray()).toJson(QJsonDocument::Compact));
}

// Reads every property of `object` as a view binding to it would.
void readProperties(const QObject& object)
{
    const QMetaObject* meta = object.metaObject();
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
        (void)meta->property(i).read(&object).toString();
}

// Any JSON value, not only an object or an array.
std::optional<QJsonValue> jsonValue(const QByteArray& bytes)
{
    const QJsonDocument document = QJsonDocument::fromJson('[' + bytes + ']');
    if (!document.isArray() || document.array().size() != 1)
        return std::nullopt;
    return document.array().first();
}

void showLayout(UserDefaults& defaults)
{
    const QList<WidgetKind> kinds = WidgetLayout::decode(defaults.value(WidgetLayout::key));
    // Each kind at most once, whatever was stored.
    for (qsizetype i = 0; i < kinds.size(); ++i) {
        if (kinds.indexOf(kinds[i], i + 1) != -1)
            __builtin_trap();
    }
    WidgetLayout layout(defaults);
    readProperties(layout);
    if (!layout.widgets().isEmpty())
        layout.move(layout.widgets().first(), 1);
}

void showNotes(UserDefaults& defaults)
{
    const FixedClock clock(storedFuzzNow);
    DefaultsNotesStore store(defaults, clock, std::chrono::milliseconds(0));
    store.load();
    readProperties(store);
    // The list is newest change first.
    const QList<NoteItem>& notes = store.notes();
    for (qsizetype i = 1; i < notes.size(); ++i) {
        if (notes[i - 1].updatedAt.secondsSinceReferenceDate < notes[i].updatedAt.secondsSinceReferenceDate)
            __builtin_trap();
    }
    for (const NoteItem& note : notes)
        (void)note.snippet();
}

void showPomodoro(UserDefaults& defaults)
{
    const FixedClock clock(storedFuzzNow);
    ScriptedScheduler scheduler;
    PomodoroEngine engine(defaults, clock, scheduler, [] {});
    readProperties(engine);
    for (const PomodoroListItem& item : engine.visibleListItems()) {
        engine.selectItem(item.id());
        // A length the ring can draw, whatever was stored.
        const double duration = engine.fullDuration();
        if (!(duration > 0 && duration <= PomodoroEngine::maximumDuration))
            __builtin_trap();
        engine.start();
        readProperties(engine);
        (void)engine.progressAt(storedFuzzNow.secondsSinceReferenceDate + 30);
        engine.reset();
    }
}

void showEverything(UserDefaults& defaults)
{
    showLayout(defaults);
    showNotes(defaults);
    showPomodoro(defaults);
}

// What a reader set aside goes before the next input, so every input meets the same folder.
void removeKeptAside()
{
    QDir folder(QFileInfo(preferencesPath).absolutePath());
    for (const QString& name : folder.entryList(QDir::Files))
        folder.remove(name);
    QDir(Paths::applicationSupport()).removeRecursively();
}

}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    static QTemporaryDir home;
    fuzzRoot = home.path();
    Paths::setRoot(fuzzRoot);
    (void)SampleHome::write(fuzzRoot, storedFuzzNow);
    preferencesPath = Paths::preferencesFile();
    if (qEnvironmentVariableIsSet("KESTOVAN_FUZZ_SEEDS")) {
        writeStoredSeeds(qEnvironmentVariable("KESTOVAN_FUZZ_SEEDS"));
        std::exit(0);
    }
    removeKeptAside();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    switch (StoredValue(data[0] % storedValueCount)) {
    case preferencesFile: {
        QFile file(preferencesPath);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(bytes);
        file.close();
        UserDefaults defaults(preferencesPath);
        // Every key through every typed reader.
        for (const QString& key : QJsonDocument::fromJson(bytes).object().keys()) {
            (void)defaults.boolValue(key);
            (void)defaults.doubleValue(key);
            (void)defaults.integerValue(key);
            (void)defaults.stringValue(key);
            (void)defaults.stringListValue(key);
            (void)defaults.mapValue(key);
            (void)defaults.dataValue(key);
        }
        showEverything(defaults);
        break;
    }
    case notesValue: {
        UserDefaults defaults;
        defaults.setValue(DefaultsNotesStore::notesKey, QString::fromUtf8(bytes));
        showNotes(defaults);
        break;
    }
    case pomodoroValues: {
        UserDefaults defaults;
        const std::optional<QJsonValue> value = jsonValue(bytes);
        if (value && value->isObject()) {
            const QJsonObject object = value->toObject();
            for (auto it = object.begin(); it != object.end(); ++it) {
                // The timers' lists are kept as JSON text.
                const QJsonValue stored = it.value();
                if (stored.isArray())
                    defaults.setValue(it.key(), QString::fromUtf8(QJsonDocument(stored.toArray()).toJson(QJsonDocument::Compact)));
                else
                    defaults.setValue(it.key(), stored.toVariant());
            }
        } else {
            defaults.setValue(QLatin1String(PomodoroEngine::customCategoriesKey), QString::fromUtf8(bytes));
            defaults.setValue(QLatin1String(PomodoroEngine::listOrderKey), QString::fromUtf8(bytes));
        }
        showPomodoro(defaults);
        break;
    }
    case layoutValue: {
        UserDefaults defaults;
        if (const std::optional<QJsonValue> value = jsonValue(bytes))
            defaults.setValue(WidgetLayout::key, value->toVariant());
        showLayout(defaults);
        break;
    }
    case storedValueCount:
        break;
    }
    removeKeptAside();
    // What the readers posted (deferred deletions, queued signals) runs as the program's
    // event loop would run it, instead of piling up over the inputs.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
