/*
 * Keeps the note list in memory and carries its changes to the user defaults. Typing gathers in
 * one pending edit, mirrored in m_unwritten, with body changes also recorded for undo; the pause
 * timer or another operation flushes it into the list. A changed list is sorted, announced and
 * persisted, directly when short and through a pool thread when long, where a newer save makes an
 * older encode void. load() fills the list once and sets unreadable text aside before a save can
 * replace it.
 */
#include "WidgetsPanel/Notes/DefaultsNotesStore.h"

#include "Clock/Clock.h"
#include "Defaults/FileReplacement.h"
#include "Defaults/UserDefaults.h"
#include "Files/RegularFile.h"
#include "Logging/Log.h"
#include "PanelUI/Preferences/PreferencesFileStatus.h"
#include "Paths/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QThreadPool>
#include <QtConcurrent>

#include <algorithm>

namespace {

const QLoggingCategory& notesLog()
{
    return Log::category(QStringLiteral("Notes"));
}

// Counts the UTF-16 code units of titles and bodies, without the JSON around them: a cheap measure
// by which persist() chooses where to encode.
qsizetype textSize(const QList<NoteItem>& notes)
{
    qsizetype size = 0;
    for (const NoteItem& note : notes)
        size += note.title.size() + note.body.size();
    return size;
}

// The body stays out: the views read it through their editors, and a note of megabytes would
// be copied into every row.
QVariantMap noteMap(const NoteItem& note)
{
    return {{QStringLiteral("id"), NoteItem::idText(note.id)},
            {QStringLiteral("title"), note.title},
            {QStringLiteral("displayTitle"), note.displayTitle()},
            {QStringLiteral("snippet"), note.snippet()},
            {QStringLiteral("updatedAt"), note.updatedAt.secondsSinceReferenceDate}};
}

}

namespace NoteIds {

// fromString() gives the null id for text that is no UUID, so such text and the null UUID itself
// both read as none.
std::optional<QUuid> parse(const QString& text)
{
    const QUuid id = QUuid::fromString(text);
    return id.isNull() ? std::nullopt : std::optional<QUuid>(id);
}

}

// The registration's callback reads m_unwritten. It is the last member declared, so it is built
// after m_unwritten and destroyed before it; keep that order.
DefaultsNotesStore::DefaultsNotesStore(UserDefaults& defaults, const Clock& clock, std::chrono::milliseconds saveDelay,
                                       QObject* parent)
    : m_defaults(defaults)
    , m_clock(clock)
    , m_offThreadSave([this] { m_unwritten.writeTo(m_defaults, notesKey); })
{
    setParent(parent);
    // Each edit restarts this timer, so the delay counts from the last one: with 800 ms, keys at
    // 0, 500 and 900 ms are saved at 1700 ms.
    m_autoSave.setSingleShot(true);
    m_autoSave.setInterval(saveDelay);
    connect(&m_autoSave, &QTimer::timeout, this, &DefaultsNotesStore::flushPendingSave);
    connect(&m_encoding, &QFutureWatcher<QString>::finished, this, &DefaultsNotesStore::storeEncoded);
    // The defaults tell from their writing thread: the state is read again on this one.
    connect(&m_defaults, &UserDefaults::saveProblemChanged, this, &DefaultsNotesStore::readSaveProblem, Qt::QueuedConnection);
    // A problem that arose before the connection sends no signal here, so the state is read once
    // at the start.
    readSaveProblem();
}

void DefaultsNotesStore::readSaveProblem()
{
    const QString why = PreferencesFileStatus::reason(m_defaults.saveProblem());
    const QString text = why.isEmpty() ? QString() : tr("Notes can't be saved: %1.").arg(why);
    // Several queued signals may arrive for one change; each reads the current state, so the
    // repeats find the same text and stay silent.
    if (text == m_saveProblem)
        return;
    m_saveProblem = text;
    emit saveProblemChanged();
}

DefaultsNotesStore::~DefaultsNotesStore()
{
    finishSaving();
}

// Stays true after the pool thread is done, until storeEncoded() has put the result in the
// defaults or a later save has superseded it.
bool DefaultsNotesStore::isEncoding() const
{
    return !m_encodingSuperseded;
}

// Completes only a save already being encoded. A pending edit is not part of it:
// flushPendingSave() has to come first, and may itself start the encode that is waited for here.
void DefaultsNotesStore::finishSaving()
{
    if (m_encodingSuperseded)
        return;
    // The watcher's finished signal comes through the event loop, so waiting alone would store
    // nothing; the result is taken directly.
    m_encoding.waitForFinished();
    storeEncoded();
}

void DefaultsNotesStore::storeEncoded()
{
    // The watcher reports only its latest future; a finish after a later synchronous save or
    // after finishSaving() stored it finds it superseded.
    if (std::exchange(m_encodingSuperseded, true))
        return;
    // The defaults take the text before m_unwritten is told, so at no point between the two do the
    // notes count as stored too early.
    m_defaults.setValue(notesKey, m_encoding.result());
    m_unwritten.encodedStored();
}

// Returns a copy, which outlives a later sort or change of the list, unlike the pointer from
// find().
std::optional<NoteItem> DefaultsNotesStore::selectedNote() const
{
    if (!m_selectedNoteId)
        return std::nullopt;
    for (const NoteItem& note : m_notes) {
        if (note.id == *m_selectedNoteId)
            return note;
    }
    return std::nullopt;
}

void DefaultsNotesStore::load()
{
    if (m_loaded)
        return;
    m_loaded = true;

    const QVariant stored = m_defaults.value(notesKey);
    if (stored.isValid()) {
        // Each note is read on its own: a damaged one is skipped, never the whole list, and
        // the stored text is kept aside once before the next save replaces it.
        const QString text = stored.toString();
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
        QList<NoteItem> decoded;
        QStringList problems;
        // Broken JSON parses to a null document, which is no array, so it ends here together with
        // a JSON object and a value of another type: one problem and no notes.
        if (stored.typeId() != QMetaType::QString || !document.isArray()) {
            problems.append(QStringLiteral("not a JSON array"));
        } else {
            const QJsonArray array = document.array();
            for (qsizetype index = 0; index < array.size(); ++index) {
                // The index logged is the place in the stored array: a damaged second entry of
                // three is reported as "note 1", and the other two are kept.
                auto note = NoteItem::fromJson(array.at(index));
                if (note)
                    decoded.append(std::move(note).value());
                else
                    problems.append(QStringLiteral("note %1: %2").arg(index).arg(note.error().description));
            }
        }
        // Has to precede the migration below, which persists in this same call when no note was
        // readable and would replace the stored text.
        if (!problems.isEmpty())
            setAside(stored.toString(), problems.join(QStringLiteral("; ")));
        m_notes = decoded;
        sortNewestFirst(m_notes);
        if (!m_notes.isEmpty())
            emit notesChanged();
    }
    // Runs for any empty list, also one the user emptied. A migration removes the legacy key, so
    // the same quick note is not brought in twice.
    if (m_notes.isEmpty())
        migrateLegacyQuickNoteIfNeeded();

    // A missing, malformed or no longer listed id falls back to the first note, the newest one,
    // and the assignment below writes that choice over the stale key.
    const auto saved = NoteIds::parse(m_defaults.stringValue(selectionKey).value_or(QString()));
    const bool listed = saved && std::any_of(m_notes.begin(), m_notes.end(),
                                             [&](const NoteItem& note) { return note.id == *saved; });
    if (listed)
        setSelectedNoteId(saved);
    else
        setSelectedNoteId(m_notes.isEmpty() ? std::nullopt : std::optional<QUuid>(m_notes.first().id));
}

namespace {

// Whether a copy set aside earlier (`base`.unreadable-…) already holds exactly `bytes`: the
// same damaged value found at a later launch is not copied again.
bool alreadyKeptAside(const QString& base, const QByteArray& bytes)
{
    const QFileInfo info(base);
    const QDir folder = info.dir();
    // A missing folder lists nothing, and a copy that cannot be read counts as different: the cost
    // is one more copy, not a lost one.
    const QStringList copies = folder.entryList({ info.fileName() + QStringLiteral(".unreadable-*") }, QDir::Files);
    for (const QString& name : copies) {
        // Only a copy of the program's own: never another file read through a link.
        const std::optional<QByteArray> copy = RegularFile::readAllAsWritten(folder.filePath(name), bytes.size(), PrivateFiles::LinkInPlace::setAside);
        if (copy && *copy == bytes)
            return true;
    }
    return false;
}

}

void DefaultsNotesStore::setAside(const QString& stored, const QString& why)
{
    const QString base = Paths::join(Paths::applicationSupport(), QStringLiteral("widgetsPanel.notes.json"));
    if (alreadyKeptAside(base, stored.toUtf8())) {
        qCInfo(notesLog) << "Stored notes partly unreadable (" << why << "); a copy was kept aside before";
        return;
    }
    // replacePrivate() gives a true value on failure, so the negated test is the success branch.
    // Either way load() goes on with the notes it could read.
    const QString path = Paths::unusedAsidePath(base, QStringLiteral("unreadable"));
    // As private as the preferences the notes come from.
    if (!FileReplacement::replacePrivate(path, stored.toUtf8()))
        qCWarning(notesLog) << "Stored notes partly unreadable (" << why << "); the stored value was kept in" << path;
    else
        qCWarning(notesLog) << "Stored notes partly unreadable (" << why << "); could not keep a copy in" << path;
}

void DefaultsNotesStore::migrateLegacyQuickNoteIfNeeded()
{
    // Text of nothing but white space counts as no note; the legacy key is then left as it is.
    const QString text = NoteText::trimmed(m_defaults.stringValue(legacyKey).value_or(QString()));
    if (text.isEmpty())
        return;
    NoteItem note;
    note.id = QUuid::createUuid();
    note.title = titleHint(text);
    note.body = text;
    note.createdAt = m_clock.now();
    note.updatedAt = m_clock.now();
    setNotes({note});
    persist();
    // Comes last: removing the key before the list is handed to persist() could leave the text in
    // neither place if the program ended in between.
    m_defaults.remove(legacyKey);
}

QString DefaultsNotesStore::titleHint(const QString& text)
{
    // Every line end: LF, VT, FF, CR (CR LF is one), NEL, LS, PS.
    static const QRegularExpression lineEnds(QStringLiteral("\r\n|[\n\v\f\r\u0085\u2028\u2029]"));
    // Empty pieces are skipped by the split, blank ones by the trimming below: an empty line, a
    // line of three spaces, "  Milk " and "Eggs" give "Milk".
    for (const QString& piece : text.split(lineEnds, Qt::SkipEmptyParts)) {
        qsizetype start = 0;
        qsizetype end = piece.size();
        // Unicode classes a tab as a control character, not as a space separator, so it needs its
        // own test.
        while (start < end && (piece.at(start) == QLatin1Char(' ') || piece.at(start) == QLatin1Char('\t')
                               || piece.at(start).category() == QChar::Separator_Space))
            ++start;
        while (end > start && (piece.at(end - 1) == QLatin1Char(' ') || piece.at(end - 1) == QLatin1Char('\t')
                               || piece.at(end - 1).category() == QChar::Separator_Space))
            --end;
        if (end > start)
            return NoteText::truncated(piece.mid(start, end - start), 40);
    }
    return {};
}

QUuid DefaultsNotesStore::addNote(const QString& title, const QString& body)
{
    // Another note's typing is saved before the new note goes in, so its save cannot sort it above
    // the new one later.
    flushPendingSave();
    NoteItem note;
    note.id = QUuid::createUuid();
    note.title = title;
    note.body = body;
    note.createdAt = m_clock.now();
    note.updatedAt = m_clock.now();
    m_notes.prepend(note);
    // Announced before the selection changes, so an observer of the selection already finds the
    // new note in the list.
    emit notesChanged();
    setSelectedNoteId(note.id);
    persist();
    return note.id;
}

// The pointer leads into m_notes and holds only until the list is next changed, sorted or
// detached; do not keep it across a flush.
const NoteItem* DefaultsNotesStore::find(const QUuid& id) const
{
    const auto found = std::find_if(m_notes.begin(), m_notes.end(), [&](const NoteItem& note) { return note.id == id; });
    return found == m_notes.end() ? nullptr : &*found;
}

QString DefaultsNotesStore::currentBody(const QUuid& id) const
{
    // A pending edit may hold a title alone; its body is then unset and the stored body is still
    // the current one.
    if (m_pendingEdit && m_pendingEdit->id == id && m_pendingEdit->body)
        return *m_pendingEdit->body;
    const NoteItem* note = find(id);
    return note ? note->body : QString();
}

QString DefaultsNotesStore::currentTitle(const QUuid& id) const
{
    if (m_pendingEdit && m_pendingEdit->id == id && m_pendingEdit->title)
        return *m_pendingEdit->title;
    const NoteItem* note = find(id);
    return note ? note->title : QString();
}

DefaultsNotesStore::PendingEdit& DefaultsNotesStore::pendingEditOf(const QUuid& id)
{
    if (m_pendingEdit && m_pendingEdit->id != id)
        flushPendingSave();
    // Both fields start unset, and applyEdit() leaves an unset field alone, so typing in the title
    // never writes the body.
    if (!m_pendingEdit)
        m_pendingEdit = PendingEdit{ id, std::nullopt, std::nullopt };
    m_autoSave.start(); // restarts a running pause
    return *m_pendingEdit;
}

bool DefaultsNotesStore::editBody(const QUuid& id, const NoteTextSplice& splice, const QObject* origin,
                                  NoteEditHistory::Made made)
{
    if (!find(id))
        return false;
    QString removed;
    {
        // Let go before the splice: a body still shared here would be copied whole by it.
        const QString current = currentBody(id);
        if (!splice.fits(current.size())) {
            qCWarning(notesLog) << "An edit past the end of the note's text was not applied";
            return false;
        }
        // This is the text an undo puts back, so it must be read before spliceBody() changes the
        // body. Recording waits for the fit test, so a refused splice leaves no step in the
        // history.
        removed = current.sliced(splice.position, splice.removed);
    }
    m_histories.record(id, { splice, removed, origin, made }, m_clock.now());
    spliceBody(id, splice, origin);
    return true;
}

// Expects a listed note and a splice that fits its current body; editBody() and stepHistory()
// check both first, and the pointer from find() is used here untested.
void DefaultsNotesStore::spliceBody(const QUuid& id, const NoteTextSplice& splice, const QObject* origin)
{
    PendingEdit& edit = pendingEditOf(id);
    // Looked up after pendingEditOf(), which may flush another note's edit and thereby reorder
    // m_notes; a reference taken earlier could then point at a different note.
    const QString& stored = find(id)->body;
    if (!edit.body)
        edit.body = stored;
    // In place: a long note is copied once, at its first keystroke, not at every one.
    splice.applyTo(*edit.body);
    m_unwritten.bodySpliced(m_notes, id, stored, splice, *edit.body, m_clock.now());
    emit bodyEdited(id, splice, origin);
}

std::optional<NoteTextSplice> DefaultsNotesStore::undoBody(const QUuid& id)
{
    return stepHistory(id, true);
}

std::optional<NoteTextSplice> DefaultsNotesStore::redoBody(const QUuid& id)
{
    return stepHistory(id, false);
}

// Undo and redo differ only in the direction asked of the history; the splice that comes back is
// applied like typing, so it too waits in the pending edit for the save pause.
std::optional<NoteTextSplice> DefaultsNotesStore::stepHistory(const QUuid& id, bool back)
{
    if (!find(id))
        return std::nullopt;
    const auto splice = back ? m_histories.undo(id) : m_histories.redo(id);
    if (!splice)
        return std::nullopt;
    // Every change of the body goes through the history or ends it, so a step always fits.
    if (!splice->fits(currentBody(id).size())) {
        qCWarning(notesLog) << "A note's undo history no longer fitted its text and was dropped";
        m_histories.remove(id);
        return std::nullopt;
    }
    // Goes past editBody(), which would record the undo as a new step of its own.
    spliceBody(id, *splice, nullptr);
    return splice;
}

void DefaultsNotesStore::editTitle(const QUuid& id, const QString& title)
{
    if (!find(id))
        return;
    // Kept as typed, blanks included, so currentTitle() does not change under the cursor;
    // applyEdit() trims it when saving. Titles have no undo history.
    pendingEditOf(id).title = title;
    m_unwritten.titleEdited(m_notes, id, title, m_clock.now());
}

void DefaultsNotesStore::scheduleUpdate(const QUuid& id, const QString& title, const QString& body)
{
    editTitle(id, title);
    // Passing the body as a splice gives it an undo step, which updateNote() would not; without a
    // splice only the title is edited.
    if (const auto splice = NoteTextSplice::between(currentBody(id), body))
        editBody(id, *splice);
}

void DefaultsNotesStore::flushPendingSave()
{
    m_autoSave.stop();
    // The pending edit is emptied before it is applied: applyEdit() emits signals, and an observer
    // that flushes again or reads the current body must not meet the same edit twice.
    if (m_pendingEdit)
        applyEdit(*std::exchange(m_pendingEdit, std::nullopt));
    // Told after the list was handed over, and also when the edit changed nothing or there was
    // none, so m_unwritten does not go on holding ended typing.
    m_unwritten.editEnded();
}

// After the flush the current body is the stored one, so the comparison below is with what the
// list holds. Passing an equal body keeps the undo history.
void DefaultsNotesStore::updateNote(const QUuid& id, const std::optional<QString>& title,
                                    const std::optional<QString>& body)
{
    // Typing still waiting goes in first: this change comes after it.
    if (m_pendingEdit && m_pendingEdit->id == id)
        flushPendingSave();
    // The steps recorded were made to another text.
    if (body && *body != currentBody(id))
        m_histories.remove(id);
    applyEdit({ id, title, body });
}

void DefaultsNotesStore::applyEdit(const PendingEdit& edit)
{
    // The non-const begin() detaches m_notes from a list still being encoded, so writing through
    // the iterator cannot reach the encoder's copy.
    const auto found = std::find_if(m_notes.begin(), m_notes.end(), [&](const NoteItem& note) { return note.id == edit.id; });
    if (found == m_notes.end())
        return;
    NoteItem note = *found;
    bool changed = false;
    if (edit.title) {
        const QString trimmed = NoteText::trimmed(*edit.title);
        if (trimmed != note.title) {
            note.title = trimmed;
            changed = true;
        }
    }
    if (edit.body && *edit.body != note.body) {
        note.body = *edit.body;
        changed = true;
    }
    // Typing that was taken back before the pause ended stops here: the note keeps its change time
    // and its place, and nothing is saved.
    if (!changed)
        return;
    note.updatedAt = m_clock.now();
    *found = note;
    // After the sort the iterator may stand on another note, so the code below goes by the edit's
    // id.
    sortNewestFirst(m_notes);
    emit notesChanged();
    if (m_selectedNoteId == edit.id)
        emit selectedNoteChanged();
    persist();
}

void DefaultsNotesStore::select(const std::optional<QUuid>& id)
{
    flushPendingSave();
    if (id == m_selectedNoteId)
        return;
    if (!id) {
        setSelectedNoteId(std::nullopt);
        return;
    }
    if (std::any_of(m_notes.begin(), m_notes.end(), [&](const NoteItem& note) { return note.id == *id; }))
        setSelectedNoteId(id);
}

void DefaultsNotesStore::deleteNote(const QUuid& id)
{
    // Also ends a pending edit of the note being deleted, so the timer does not fire later for a
    // note that is gone.
    flushPendingSave();
    const auto removed = m_notes.removeIf([&](const NoteItem& note) { return note.id == id; });
    m_histories.remove(id);
    if (removed > 0)
        emit notesChanged();
    if (m_selectedNoteId == id)
        setSelectedNoteId(m_notes.isEmpty() ? std::nullopt : std::optional<QUuid>(m_notes.first().id));
    persist();
}

void DefaultsNotesStore::setNotes(QList<NoteItem> notes)
{
    if (notes == m_notes)
        return;
    m_notes = std::move(notes);
    emit notesChanged();
}

// Does not check the id against the list: load(), addNote(), select() and deleteNote() pass a
// listed note's id or none, and new callers must do the same.
void DefaultsNotesStore::setSelectedNoteId(const std::optional<QUuid>& id)
{
    // The key is written on every assignment; observers hear only of a change.
    if (id)
        m_defaults.setValue(selectionKey, NoteItem::idText(*id));
    else
        m_defaults.remove(selectionKey);
    if (id == m_selectedNoteId)
        return;
    m_selectedNoteId = id;
    emit selectedNoteIdChanged();
    emit selectedNoteChanged();
}

void DefaultsNotesStore::persist()
{
    // The limit is 262144 code units, and a list of exactly that size is still encoded here, on
    // the calling thread.
    if (textSize(m_notes) <= backgroundEncodingAbove) {
        // Voids an encode still running, whose finish would otherwise store an older list over
        // this one.
        m_encodingSuperseded = true;
        m_defaults.setValue(notesKey, encodedNoteList(m_notes));
        m_unwritten.listHandedOver(m_notes, true);
        return;
    }
    // The list is shared with the encoder, not copied; the next change detaches it here. Only
    // the latest encode is stored, so encodes may finish in any order.
    m_encodingSuperseded = false;
    m_unwritten.listHandedOver(m_notes, false);
    // The job holds its own share of the list and not this object, so it touches no member from
    // the pool thread.
    m_encoding.setFuture(QtConcurrent::run(QThreadPool::globalInstance(), [notes = m_notes] { return encodedNoteList(notes); }));
}

QString DefaultsNotesStore::addEmptyNote()
{
    return NoteItem::idText(addNote({}, {}));
}

void DefaultsNotesStore::updateBody(const QString& id, const QString& body)
{
    if (const auto parsed = NoteIds::parse(id))
        updateNote(*parsed, std::nullopt, body);
}

void DefaultsNotesStore::updateTitleAndBody(const QString& id, const QString& title, const QString& body)
{
    if (const auto parsed = NoteIds::parse(id))
        updateNote(*parsed, title, body);
}

void DefaultsNotesStore::selectNote(const QString& id)
{
    // Text that is no UUID parses to none and clears the selection, while a valid id that is not
    // listed leaves it unchanged.
    select(NoteIds::parse(id));
}

void DefaultsNotesStore::deleteNoteWithId(const QString& id)
{
    if (const auto parsed = NoteIds::parse(id))
        deleteNote(*parsed);
}

QVariantList DefaultsNotesStore::noteMaps() const
{
    // Built anew on every read, in list order. A saved edit can move a note, so its id identifies
    // it, not its row.
    QVariantList maps;
    for (const NoteItem& note : m_notes)
        maps.append(noteMap(note));
    return maps;
}

QString DefaultsNotesStore::selectedNoteIdText() const
{
    return m_selectedNoteId ? NoteItem::idText(*m_selectedNoteId) : QString();
}

QVariantMap DefaultsNotesStore::selectedNoteMap() const
{
    const auto note = selectedNote();
    return note ? noteMap(*note) : QVariantMap();
}
