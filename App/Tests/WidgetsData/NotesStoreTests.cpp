#include "Clock/PlausibleDate.h"
#include "Clock/Clock.h"
#include "Paths/Paths.h"
#include "Session/OffThreadSave.h"
#include "TestSupport/FullDiskWriter.h"
#include "TestSupport/TemporaryHome.h"
#include "TestSupport/Waiting.h"
#include "WidgetsPanel/Notes/DefaultsNotesStore.h"

#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>
#include <QCoreApplication>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <thread>

using namespace std::chrono_literals;

namespace {

const QString A = QStringLiteral("AAAAAAAA-0000-4000-8000-000000000001");
const QString B = QStringLiteral("BBBBBBBB-0000-4000-8000-000000000002");
const QString C = QStringLiteral("CCCCCCCC-0000-4000-8000-000000000003");

QUuid uuid(const QString& text)
{
    return QUuid::fromString(text);
}

QJsonObject noteJson(const QString& id, const QString& title, const QString& body, double updatedAt)
{
    return {{"id", id}, {"title", title}, {"body", body}, {"createdAt", 1.0}, {"updatedAt", updatedAt}};
}

QString arrayText(const QJsonArray& array)
{
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

class NotesStoreTest : public ::testing::Test {
protected:
    std::unique_ptr<DefaultsNotesStore> make(std::chrono::milliseconds delay = 60ms)
    {
        auto store = std::make_unique<DefaultsNotesStore>(home.defaults(), clock, delay);
        store->load();
        return store;
    }
    void storeNotes(const QJsonArray& array) { home.defaults().setValue(DefaultsNotesStore::notesKey, arrayText(array)); }
    QJsonArray storedNotes() const
    {
        return QJsonDocument::fromJson(home_defaults().stringValue(DefaultsNotesStore::notesKey).value_or("").toUtf8()).array();
    }
    const UserDefaults& home_defaults() const { return const_cast<TemporaryHome&>(home).defaults(); }
    // The first note's body in the preferences file at `path`, as the disk holds it.
    static QString firstBodyOnDisk(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return QStringLiteral("<no file>");
        const QString notes = QJsonDocument::fromJson(file.readAll()).object().value(DefaultsNotesStore::notesKey).toString();
        return QJsonDocument::fromJson(notes.toUtf8()).array().at(0)["body"].toString();
    }
    QStringList order(const DefaultsNotesStore& store) const
    {
        QStringList ids;
        for (const NoteItem& note : store.notes())
            ids.append(NoteItem::idText(note.id));
        return ids;
    }
    void threeNotes() // A newest, then B, then C
    {
        storeNotes({noteJson(C, "c", "third", 100), noteJson(A, "a", "first", 300), noteJson(B, "b", "second", 200)});
    }

    TemporaryHome home;
    FixedClock clock{Date{1000}};
};

}

TEST_F(NotesStoreTest, LoadsSortedAndSelectsTheSavedOrFirstNote)
{
    threeNotes();
    home.defaults().setValue(DefaultsNotesStore::selectionKey, B);
    auto store = make();
    EXPECT_EQ(order(*store), QStringList({A, B, C}));
    EXPECT_EQ(store->selectedNoteIdText(), B);

    // A selection naming a deleted note, or no UUID at all, selects the first note.
    for (const QString& saved : {QStringLiteral("DDDDDDDD-0000-4000-8000-000000000004"), QStringLiteral("nonsense")}) {
        home.defaults().setValue(DefaultsNotesStore::selectionKey, saved);
        EXPECT_EQ(make()->selectedNoteIdText(), A) << saved.toStdString();
    }
}

TEST_F(NotesStoreTest, ABadNoteIsSkippedAndTheStoredValueKeptAside)
{
    QJsonObject withoutUpdatedAt = noteJson(B, "b", "lost key", 200);
    withoutUpdatedAt.remove("updatedAt");
    storeNotes({noteJson(A, "a", "first", 300), withoutUpdatedAt, noteJson(C, "c", "third", 100), QJsonValue(42)});
    const QString original = home.defaults().stringValue(DefaultsNotesStore::notesKey).value();
    auto store = make();
    EXPECT_EQ(order(*store), QStringList({A, C}));

    const QStringList aside = QDir(Paths::applicationSupport()).entryList({"widgetsPanel.notes.json.unreadable-*"});
    ASSERT_EQ(aside.size(), 1);
    QFile file(Paths::join(Paths::applicationSupport(), aside.first()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()), original);

    // The next save keeps the good notes, and a clean list is not set aside again.
    store->updateNote(uuid(A), std::nullopt, "changed");
    EXPECT_EQ(storedNotes().size(), 2);
    make();
    EXPECT_EQ(QDir(Paths::applicationSupport()).entryList({"widgetsPanel.notes.json.unreadable-*"}).size(), 1);
}

TEST_F(NotesStoreTest, TheSameBadValueIsKeptAsideOnceAcrossLaunches)
{
    storeNotes({noteJson(A, "a", "first", 300), QJsonValue(42)});
    const QStringList filter{"widgetsPanel.notes.json.unreadable-*"};
    for (int launch = 0; launch < 3; ++launch)
        EXPECT_EQ(order(*make()), QStringList({A})) << launch;
    EXPECT_EQ(QDir(Paths::applicationSupport()).entryList(filter).size(), 1) << "one copy, not one a launch";

    // A different damaged value is a new copy.
    storeNotes({noteJson(B, "b", "second", 300), QJsonValue("x")});
    make();
    EXPECT_EQ(QDir(Paths::applicationSupport()).entryList(filter).size(), 2);
}

TEST_F(NotesStoreTest, DatesOutOfASaneWindowKeepTheNoteButNotItsPlace)
{
    struct Case {
        const char* name;
        double updatedAt;
        QStringList order; // X is the note with that date; A at 300, C at 100
    };
    const QList<Case> cases = {
        {"a plausible date", 200, {A, B, C}},
        {"1e308", 1e308, {A, C, B}},
        {"-1e308", -1e308, {A, C, B}},
        {"beyond three centuries", 1e10, {A, C, B}},
        {"before 2001, plausible", -86400, {A, C, B}},
    };
    for (const Case& c : cases) {
        storeNotes({noteJson(A, "a", "first", 300), noteJson(B, "b", "damaged", c.updatedAt), noteJson(C, "c", "third", 100)});
        auto store = make();
        EXPECT_EQ(order(*store), c.order) << c.name;
        EXPECT_EQ(store->selectedNoteIdText(), A) << c.name << ": the newest plausible note is selected";
        for (const NoteItem& note : store->notes())
            EXPECT_TRUE(PlausibleDate::contains(note.updatedAt) && PlausibleDate::contains(note.createdAt)) << c.name;
    }
    // The damaged note's next change dates it anew.
    storeNotes({noteJson(A, "a", "first", 300), noteJson(B, "b", "damaged", 1e308)});
    auto store = make();
    store->updateNote(uuid(B), std::nullopt, "mended");
    EXPECT_EQ(order(*store), QStringList({B, A}));
    EXPECT_EQ(storedNotes().first().toObject().value("updatedAt").toDouble(), 1000);
}

TEST_F(NotesStoreTest, SavesTheWrittenFormat)
{
    auto store = make();
    clock.set(Date{12.5});
    const QUuid id = store->addNote("T", "B");
    const QString text = home.defaults().stringValue(DefaultsNotesStore::notesKey).value();
    EXPECT_EQ(text, QStringLiteral(R"([{"id":"%1","title":"T","body":"B","createdAt":12.5,"updatedAt":12.5}])")
                        .arg(NoteItem::idText(id)));
    EXPECT_EQ(home.defaults().stringValue(DefaultsNotesStore::selectionKey), NoteItem::idText(id));
}

TEST_F(NotesStoreTest, UpdatesTrimTitlesAndReorderOnlyOnChange)
{
    threeNotes();
    auto store = make();
    const QString before = home.defaults().stringValue(DefaultsNotesStore::notesKey).value_or("");

    store->updateNote(uuid(C), "  c \n", "third"); // equal once trimmed: nothing happens
    EXPECT_EQ(order(*store), QStringList({A, B, C}));
    EXPECT_EQ(home.defaults().stringValue(DefaultsNotesStore::notesKey).value_or(""), before);

    clock.set(Date{5000});
    store->updateNote(uuid(C), "  word \n", "  body keeps its spaces");
    EXPECT_EQ(order(*store), QStringList({C, A, B}));
    EXPECT_EQ(store->notes().first().title, "word");
    EXPECT_EQ(store->notes().first().body, "  body keeps its spaces");
    EXPECT_EQ(store->notes().first().updatedAt, Date{5000});
    EXPECT_EQ(storedNotes().first().toObject().value("title").toString(), "word");

    // Equal updatedAt keeps the previous relative order through every sort.
    store->updateNote(uuid(A), std::nullopt, "first!");
    EXPECT_EQ(order(*store), QStringList({C, A, B}));
    store->updateNote(uuid(B), std::nullopt, "second!");
    EXPECT_EQ(order(*store), QStringList({C, A, B}));
}

TEST_F(NotesStoreTest, ABurstOfEditsSavesOnceWithTheLastValues)
{
    threeNotes();
    auto store = make(150ms);
    QSignalSpy saves(&home.defaults(), &UserDefaults::changed);
    for (const char* body : {"one", "two", "three"})
        store->scheduleUpdate(uuid(B), "b", body);
    EXPECT_TRUE(saves.isEmpty());
    QElapsedTimer waited;
    waited.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !store->hasPendingEdit(); }, 10000));
    EXPECT_GE(waited.elapsed(), 140);
    EXPECT_EQ(saves.count(), 1);
    EXPECT_EQ(store->notes().first().body, "three");
}

TEST_F(NotesStoreTest, SelectingAddingAndDeletingFlushFirst)
{
    threeNotes();
    auto store = make(10s);
    const QString D = QStringLiteral("DDDDDDDD-0000-4000-8000-000000000004");

    clock.advance(1);
    store->scheduleUpdate(uuid(C), "c", "typed");
    store->select(uuid(B));
    EXPECT_FALSE(store->hasPendingEdit());
    EXPECT_EQ(store->notes().first().body, "typed");
    EXPECT_EQ(store->selectedNoteIdText(), B);

    store->select(uuid(D)); // names no note
    EXPECT_EQ(store->selectedNoteIdText(), B);
    store->select(std::nullopt);
    EXPECT_EQ(store->selectedNoteIdText(), "");
    EXPECT_FALSE(home.defaults().contains(DefaultsNotesStore::selectionKey));

    clock.advance(1);
    store->scheduleUpdate(uuid(A), "a", "typed too");
    const QUuid added = store->addNote("", "");
    EXPECT_EQ(store->notes().first().id, added);
    EXPECT_EQ(store->notes().first().displayTitle(), "Untitled");
    EXPECT_EQ(store->notes().at(1).body, "typed too");
    EXPECT_EQ(store->selectedNote()->id, added);

    store->deleteNote(uuid(D)); // unknown: nothing changes, the list is still saved
    EXPECT_EQ(store->count(), 4);
    store->deleteNote(added);
    EXPECT_EQ(store->selectedNoteIdText(), order(*store).first());
    for (const QString& id : order(*store))
        store->deleteNote(uuid(id));
    EXPECT_EQ(store->selectedNoteIdText(), "");
    EXPECT_FALSE(home.defaults().contains(DefaultsNotesStore::selectionKey));
    EXPECT_EQ(storedNotes().size(), 0);
}

TEST_F(NotesStoreTest, ViewsEditOneCurrentTextAndAnotherNotesEditIsSavedFirst)
{
    threeNotes();
    auto store = make(10s);
    QSignalSpy edits(store.get(), &DefaultsNotesStore::bodyEdited);
    const QObject card;
    const QObject panel;

    // Two views type into note A within one pause: each edit lands in the current text, which
    // the store keeps until the save.
    store->editTitle(uuid(A), "New title");
    ASSERT_TRUE(store->editBody(uuid(A), { 5, 0, " card" }, &card));
    ASSERT_TRUE(store->editBody(uuid(A), { 0, 0, "panel " }, &panel));
    EXPECT_EQ(store->currentBody(uuid(A)), "panel first card");
    EXPECT_EQ(store->currentTitle(uuid(A)), "New title");
    EXPECT_EQ(store->notes().first().body, "first") << "saved only after the pause";
    ASSERT_EQ(edits.count(), 2);
    EXPECT_EQ(edits.at(1).at(2).value<const QObject*>(), &panel) << "the other views hear who typed";

    // A splice past the end of the current text changes nothing and is not told.
    EXPECT_FALSE(store->editBody(uuid(A), { 17, 0, "x" }, &card));
    EXPECT_FALSE(store->editBody(uuid(A), { 10, 7, "" }, &card));
    EXPECT_EQ(edits.count(), 2);
    EXPECT_EQ(store->currentBody(uuid(A)), "panel first card");

    // A change made directly comes after the typing still waiting.
    store->updateNote(uuid(A), std::nullopt, std::nullopt);
    EXPECT_EQ(store->notes().first().body, "panel first card");
    EXPECT_EQ(store->notes().first().title, "New title");
    EXPECT_FALSE(store->hasPendingEdit());

    // Another note's edit saves the first note's before it begins.
    clock.advance(1);
    store->scheduleUpdate(uuid(B), "b", "for B");
    clock.advance(1);
    store->scheduleUpdate(uuid(C), "c", "for C");
    EXPECT_EQ(order(*store).first(), B);
    clock.advance(1);
    store->flushPendingSave();
    EXPECT_EQ(order(*store).mid(0, 2), QStringList({ C, B }));
}

TEST_F(NotesStoreTest, LegacyQuickNoteMigration)
{
    const QString first52 = QString(52, QLatin1Char('x'));
    const QString first40 = QString(40, QLatin1Char('y'));
    struct Case {
        QString legacy;
        QString title; // empty: not migrated
        QString body;
    };
    const QList<Case> cases = {
        {"\n\n   " + first52 + "\nsecond", QString(40, QLatin1Char('x')) + QChar(0x2026), first52 + "\nsecond"},
        {first40 + "\r\nrest", first40, first40 + "\r\nrest"},
        {"\t  \u2028  heading  \u2029more", "heading", "heading  \u2029more"},
        {"   ", {}, {}},
    };
    for (const Case& c : cases) {
        home.defaults().remove(DefaultsNotesStore::notesKey);
        home.defaults().setValue(DefaultsNotesStore::legacyKey, c.legacy);
        auto store = make();
        if (c.title.isEmpty()) {
            EXPECT_EQ(store->count(), 0);
            EXPECT_TRUE(home.defaults().contains(DefaultsNotesStore::legacyKey));
            continue;
        }
        ASSERT_EQ(store->count(), 1);
        EXPECT_EQ(store->notes().first().title, c.title);
        EXPECT_EQ(store->notes().first().body, c.body);
        EXPECT_EQ(store->selectedNoteId(), store->notes().first().id);
        EXPECT_FALSE(home.defaults().contains(DefaultsNotesStore::legacyKey));
    }

    // Not when stored notes were loaded.
    threeNotes();
    home.defaults().setValue(DefaultsNotesStore::legacyKey, "old text");
    EXPECT_EQ(make()->count(), 3);
    EXPECT_TRUE(home.defaults().contains(DefaultsNotesStore::legacyKey));
}

TEST_F(NotesStoreTest, ALongListIsEncodedOffTheGuiThreadAndNeverLandsOverALaterSave)
{
    auto store = make();
    const QString longBody(DefaultsNotesStore::backgroundEncodingAbove + 1, QLatin1Char('x'));
    const QUuid big = store->addNote("Big", longBody);
    EXPECT_TRUE(store->isEncoding());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !store->isEncoding(); }, 10000));
    ASSERT_EQ(storedNotes().size(), 1);
    EXPECT_EQ(storedNotes().at(0)["body"].toString(), longBody);

    // An edit still being encoded when the note is deleted (a small list, stored at once).
    store->updateNote(big, std::nullopt, longBody + "y");
    ASSERT_TRUE(store->isEncoding());
    store->deleteNote(big);
    EXPECT_TRUE(storedNotes().isEmpty());
    ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(10000));
    QCoreApplication::processEvents();
    EXPECT_TRUE(storedNotes().isEmpty()) << "the older encode brought the deleted note back";

    // The quit path and the store's end store an encode still on its way.
    const QUuid again = store->addNote("Big", longBody);
    ASSERT_TRUE(store->isEncoding());
    store->finishSaving();
    EXPECT_FALSE(store->isEncoding());
    ASSERT_EQ(storedNotes().size(), 1);
    EXPECT_EQ(storedNotes().at(0)["body"].toString(), longBody);
    store->updateNote(again, std::nullopt, longBody + "z");
    store.reset();
    ASSERT_EQ(storedNotes().size(), 1);
    EXPECT_EQ(storedNotes().at(0)["body"].toString(), longBody + "z");
}

TEST(NotesText, TitleHintsAndSnippets)
{
    const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467"); // one character
    EXPECT_EQ(DefaultsNotesStore::titleHint(QString(39, 'a') + family + "b"),
              QString(39, 'a') + family + QChar(0x2026));
    EXPECT_EQ(DefaultsNotesStore::titleHint(QString("\v\f line ") + QChar(0x85) + "next"), "line");
    EXPECT_EQ(DefaultsNotesStore::titleHint(" \n\t"), "");

    NoteItem note;
    note.body = " \n \n ";
    EXPECT_EQ(note.snippet(), "No content");
    EXPECT_EQ(note.displayTitle(), "Untitled");
    note.body = QString(130, 'z');
    EXPECT_EQ(note.snippet(), QString(120, 'z') + QChar(0x2026));
    note.body = "  one\ntwo  ";
    EXPECT_EQ(note.snippet(), "one two");
    note.body = QString(120, 'q');
    EXPECT_EQ(note.snippet(), QString(120, 'q'));
}

// For an end the GUI thread does not reach (a display that does not answer): what the defaults
// do not hold yet is written from another thread, as the store would have written it.
TEST_F(NotesStoreTest, WhatIsNotStoredYetIsWrittenFromAnotherThreadAsTheStoreWouldHave)
{
    const auto saveWithoutTheGuiThread = [] { std::thread([] { OffThreadSave::runAll(); }).join(); };
    threeNotes();
    auto store = make(60s);

    // Nothing unwritten: nothing is written.
    QSignalSpy writes(&home.defaults(), &UserDefaults::changed);
    saveWithoutTheGuiThread();
    EXPECT_TRUE(writes.isEmpty());

    // Typing and a title still in the save pause: B with both, newest first.
    ASSERT_TRUE(store->editBody(uuid(B), NoteTextSplice{ 6, 0, " more" }));
    ASSERT_TRUE(store->editBody(uuid(B), NoteTextSplice{ 0, 1, "S" }));
    store->editTitle(uuid(B), "  Bee ");
    clock.advance(5);
    saveWithoutTheGuiThread();
    ASSERT_TRUE(store->hasPendingEdit());
    QJsonArray stored = storedNotes();
    ASSERT_EQ(stored.size(), 3);
    EXPECT_EQ(stored.at(0)["id"].toString(), B);
    EXPECT_EQ(stored.at(0)["body"].toString(), "Second more");
    EXPECT_EQ(stored.at(0)["title"].toString(), "Bee");
    EXPECT_EQ(stored.at(1)["id"].toString(), A);

    // The same once the pause ends on the GUI thread.
    store->flushPendingSave();
    const QString savedHere = home.defaults().stringValue(DefaultsNotesStore::notesKey).value_or("");
    EXPECT_EQ(QJsonDocument::fromJson(savedHere.toUtf8()).array().at(0)["body"].toString(), "Second more");

    // A long list still being encoded off the GUI thread, its result not yet taken in.
    const QString longBody(DefaultsNotesStore::backgroundEncodingAbove + 1, QLatin1Char('x'));
    store->addNote("Big", longBody);
    ASSERT_TRUE(store->isEncoding());
    saveWithoutTheGuiThread();
    stored = storedNotes();
    ASSERT_EQ(stored.size(), 4);
    EXPECT_EQ(stored.at(0)["body"].toString(), longBody);
}

// A run of long pastes in one save pause: what is kept for the save without the GUI thread stays
// as written, however many there were.
TEST_F(NotesStoreTest, LongPastesInOnePauseAreWrittenFromAnotherThreadAsTheLast)
{
    threeNotes();
    auto store = make(60s);
    const qsizetype pasted = UnwrittenNotes::keptSplicesAbove / 3;
    QString last;
    for (int paste = 0; paste < 10; ++paste) {
        last = QString(pasted, QLatin1Char('a' + paste));
        ASSERT_TRUE(store->editBody(uuid(B), NoteTextSplice{ 0, store->currentBody(uuid(B)).size(), last }));
        ASSERT_TRUE(store->editBody(uuid(B), NoteTextSplice{ pasted, 0, QStringLiteral("!") }));
    }
    std::thread([] { OffThreadSave::runAll(); }).join();
    const QJsonArray stored = storedNotes();
    ASSERT_EQ(stored.size(), 3);
    EXPECT_EQ(stored.at(0)["body"].toString(), last + QStringLiteral("!"));
}

// The notes kept aside hold what the user wrote, as the preferences do: 0600 whatever the
// umask, in folders made 0700.
TEST_F(NotesStoreTest, TheCopyKeptAsideIsTheUsersAlone)
{
    const mode_t previousUmask = ::umask(022);
    storeNotes({noteJson(A, "a", "first", 300), QJsonValue(42)});
    make();
    ::umask(previousUmask);
    const QStringList aside = QDir(Paths::applicationSupport()).entryList({"widgetsPanel.notes.json.unreadable-*"});
    ASSERT_EQ(aside.size(), 1);
    const auto modeOf = [](const QString& path) {
        struct stat info {};
        return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? (info.st_mode & 07777) : 0;
    };
    EXPECT_EQ(modeOf(Paths::join(Paths::applicationSupport(), aside.first())), 0600u);
    EXPECT_EQ(modeOf(Paths::applicationSupport()), 0700u);
}

// Words typed while the disk takes no write stay in memory and say so, in one line however
// many writes fail; once the disk has room, the end's save (the notes flushed, then the
// preferences) writes them with nothing typed since, and the line goes.
TEST_F(NotesStoreTest, WordsTypedOnAFullDiskAreWrittenByTheEndsSaveOnceItHasRoom)
{
    const QString path = home.root() + "/Preferences/prefs.json";
    FullDiskWriter disk;
    UserDefaults defaults(path, disk.writer());
    const auto bodyOnDisk = [&] { return firstBodyOnDisk(path); };
    DefaultsNotesStore store(defaults, clock, 60ms);
    store.load();
    const QUuid id = store.addNote("Groceries", "Milk");
    defaults.flush();
    ASSERT_EQ(bodyOnDisk(), "Milk");
    EXPECT_EQ(store.saveProblem(), QString());
    QSignalSpy lines(&store, &DefaultsNotesStore::saveProblemChanged);

    disk.full = true;
    for (const QString& typed : { QStringLiteral(" and"), QStringLiteral(" eggs") }) {
        ASSERT_TRUE(store.editBody(id, NoteTextSplice{ store.currentBody(id).size(), 0, typed }));
        ASSERT_TRUE(Waiting::until([&] { return !store.hasPendingEdit(); })) << "saved after the pause";
        defaults.flush();
    }
    ASSERT_TRUE(Waiting::until([&] { return !store.saveProblem().isEmpty(); }));
    EXPECT_EQ(store.saveProblem(), "Notes can't be saved: the disk is full.");
    Waiting::queuedWorkRun();
    EXPECT_EQ(lines.count(), 1) << "one line, not one per failed write";
    EXPECT_EQ(bodyOnDisk(), "Milk");

    disk.full = false;
    store.flushPendingSave();
    defaults.flush();
    EXPECT_EQ(bodyOnDisk(), "Milk and eggs") << "the end's save tries the disk again";
    EXPECT_TRUE(Waiting::until([&] { return store.saveProblem().isEmpty(); }));
    EXPECT_EQ(lines.count(), 2);
}

// Words typed while the disk takes no write are tried again on their own: once the disk has
// room, they are on it with nothing typed, flushed or ended since, and the line goes.
TEST_F(NotesStoreTest, WordsTypedOnAFullDiskAreWrittenOnTheirOwnOnceItHasRoomAndTheLineGoes)
{
    const QString path = home.root() + "/Preferences/prefs.json";
    FullDiskWriter disk;
    UserDefaults defaults(path, disk.writer());
    defaults.setSaveRetry({ 100ms, 400ms });
    const auto bodyOnDisk = [&] { return firstBodyOnDisk(path); };
    DefaultsNotesStore store(defaults, clock, 60ms);
    store.load();
    const QUuid id = store.addNote("Groceries", "Milk");
    defaults.flush();
    ASSERT_EQ(bodyOnDisk(), "Milk");

    disk.full = true;
    ASSERT_TRUE(store.editBody(id, NoteTextSplice{ store.currentBody(id).size(), 0, QStringLiteral(" and eggs") }));
    ASSERT_TRUE(Waiting::until([&] { return store.saveProblem() == "Notes can't be saved: the disk is full."; }));
    // Tried again while full, and refused again.
    const int refusedOnce = disk.refused.load();
    ASSERT_TRUE(Waiting::until([&] { return disk.refused.load() > refusedOnce; }));
    EXPECT_EQ(bodyOnDisk(), "Milk");
    EXPECT_FALSE(store.saveProblem().isEmpty());

    disk.full = false;
    EXPECT_TRUE(Waiting::until([&] { return bodyOnDisk() == "Milk and eggs"; })) << bodyOnDisk().toStdString();
    EXPECT_TRUE(Waiting::until([&] { return store.saveProblem().isEmpty(); }));
    EXPECT_FALSE(defaults.armedRetry()) << "no try armed once written";
}
