/*
 * Keeps the card's and the detail panel's fields in step with the one notes store they share. Each
 * editor remembers the id of the note it shows, and loading a note saves pending typing first,
 * then reads the selection, then the text. The panel's add, select, delete and part steps follow
 * the same path: flush the typing, act on the store or the part, fill the fields again. Changes in
 * the store come back through the follow methods, which leave alone an editor whose note is not
 * the selected one.
 */
#include "WidgetsPanel/Notes/NoteEditors.h"

#include "WidgetsPanel/Notes/DefaultsNotesStore.h"
#include "WidgetsPanel/Notes/NoteItem.h"

#include <QCoreApplication>
#include <QLocale>

// MARK: card

NoteCardEditor::NoteCardEditor(QObject* parent)
    : NoteBodyEditor(shownLimit, parent)
{
}

QString NoteCardEditor::noteIdText() const
{
    return m_noteId ? NoteItem::idText(*m_noteId) : QString();
}

std::optional<QUuid> NoteCardEditor::editedNote() const
{
    // With no note held, the store's selection stands in, so typing still has a note to go to.
    if (m_noteId)
        return m_noteId;
    return notesStore() ? notesStore()->selectedNoteId() : std::nullopt;
}

void NoteCardEditor::syncFromSelection()
{
    DefaultsNotesStore* store = notesStore();
    if (!store)
        return;
    store->flushPendingSave();
    const auto id = store->selectedNoteId();
    if (id != m_noteId) {
        m_noteId = id;
        emit noteIdChanged();
    }
    showPart(id ? store->currentBody(*id) : QString(), 0);
}

void NoteCardEditor::followSelectedNote()
{
    const auto selected = notesStore() ? notesStore()->selectedNoteId() : std::nullopt;
    // Two empty optionals compare equal, so `selected` is tested first to keep "no note" from
    // counting as a match.
    if (selected && selected == m_noteId)
        followCurrentBody();
}

void NoteCardEditor::addNote()
{
    if (!notesStore())
        return;
    notesStore()->addNote({}, {});
    syncFromSelection();
}

// MARK: panel

NotesPanelEditor::NotesPanelEditor(QObject* parent)
    : NoteBodyEditor(partLimit, parent)
{
    connect(this, &NoteBodyEditor::storeChanged, this, &NotesPanelEditor::followStore);
}

void NotesPanelEditor::followStore()
{
    if (DefaultsNotesStore* store = notesStore()) {
        connect(store, &DefaultsNotesStore::notesChanged, this, &NotesPanelEditor::arrangeRows);
        connect(store, &DefaultsNotesStore::bodyEdited, this, [this] { m_order.noteTyped(); });
    }
    arrangeRows();
}

// Pairs `noteMaps()` with `notes()` by index, so both must list the same notes in the same order.
// With A, B, C shown and the order held, a stored order of D, C, A, B gives D, A, B, C. Without a
// store the rows become empty.
void NotesPanelEditor::arrangeRows()
{
    DefaultsNotesStore* store = notesStore();
    QList<QUuid> stored;
    QHash<QUuid, QVariant> maps;
    if (store) {
        const QVariantList storedMaps = store->noteMaps();
        for (qsizetype index = 0; index < storedMaps.size(); ++index) {
            const QUuid id = store->notes().at(index).id;
            stored.append(id);
            maps.insert(id, storedMaps.at(index));
        }
    }
    QVariantList rows;
    for (const QUuid& id : m_order.arrange(stored))
        rows.append(maps.value(id));
    if (rows == m_rows)
        return;
    m_rows = rows;
    emit rowsChanged();
}

void NotesPanelEditor::setPointerOverList(bool over)
{
    if (over == m_pointerOverList)
        return;
    m_pointerOverList = over;
    // The order must learn of the pointer before `arrangeRows` asks it, or leaving the list would
    // keep the held order.
    m_order.setPointerInside(over);
    emit pointerOverListChanged();
    arrangeRows();
}

void NotesPanelEditor::setTitle(const QString& title)
{
    if (title == m_title)
        return;
    m_title = title;
    emit titleChanged();
    if (notesStore() && m_syncedId) {
        // Holds the row order before the store hears of the edit. `m_syncedTitle` stays as it was,
        // which is how `followSelectedNote` tells typed text from filled text.
        m_order.noteTyped();
        notesStore()->editTitle(*m_syncedId, title);
    }
}

void NotesPanelEditor::fill(const QString& title, const QString& body)
{
    // Sets the members directly, as `setTitle` would send the filled title back to the store as an
    // edit.
    m_syncedTitle = title;
    if (title != m_title) {
        m_title = title;
        emit titleChanged();
    }
    m_previousStarts.clear();
    showPart(body, 0);
}

// Starts count from zero and ends are exclusive, so only the start gets one added: 16384 to 32768
// reads as characters 16,385 to 32,768.
QString NotesPanelEditor::partText() const
{
    if (text().isWhole())
        return {};
    const QLocale locale;
    //: Where the shown part of a long note lies: first and last character, of how many.
    return QCoreApplication::translate("Notes", "%1–%2 of %3")
        .arg(locale.toString(text().start() + 1), locale.toString(text().end()), locale.toString(text().total()));
}

void NotesPanelEditor::partCutAgain(qsizetype oldStart)
{
    // The previous step goes back to where the part started before it moved on.
    if (text().start() == 0)
        m_previousStarts.clear();
    else if (text().start() > oldStart)
        m_previousStarts.append(oldStart);
}

void NotesPanelEditor::showPreviousPart()
{
    if (!notesStore() || !m_syncedId || m_previousStarts.isEmpty())
        return;
    flushEditing();
    showPart(notesStore()->currentBody(*m_syncedId), m_previousStarts.takeLast());
    if (text().start() == 0)
        m_previousStarts.clear();
}

void NotesPanelEditor::showNextPart()
{
    if (!notesStore() || !m_syncedId || !text().hasAfter())
        return;
    flushEditing();
    // The old start is kept before `showPart` replaces the part; the next one begins exactly where
    // this one ends.
    m_previousStarts.append(text().start());
    showPart(notesStore()->currentBody(*m_syncedId), text().end());
}

void NotesPanelEditor::syncFromSelection()
{
    DefaultsNotesStore* store = notesStore();
    if (!store)
        return;
    store->flushPendingSave();
    m_syncedId = store->selectedNoteId();
    fill(m_syncedId ? store->currentTitle(*m_syncedId) : QString(), m_syncedId ? store->currentBody(*m_syncedId) : QString());
}

void NotesPanelEditor::followSelectedNote()
{
    DefaultsNotesStore* store = notesStore();
    if (!store || !m_syncedId || store->selectedNoteId() != m_syncedId)
        return;
    // A title saved elsewhere shows in a field that holds nothing typed since its last fill;
    // a field whose typing is saved (trimmed: its spaces stay while the user types on) is in
    // step with the store again.
    const QString current = store->currentTitle(*m_syncedId);
    // With "Plan" stored, a field holding "Plan " counts as saved, while "Plans" typed over a
    // filled "Plan" matches neither branch and stays.
    if (m_title == current || NoteText::trimmed(m_title) == current) {
        m_syncedTitle = m_title;
    } else if (m_title == m_syncedTitle) {
        m_title = m_syncedTitle = current;
        emit titleChanged();
    }
    followCurrentBody();
}

void NotesPanelEditor::addNote()
{
    if (!notesStore())
        return;
    flushEditing();
    notesStore()->addNote({}, {});
    syncFromSelection();
}

void NotesPanelEditor::selectNote(const QString& id)
{
    if (!notesStore())
        return;
    flushEditing();
    notesStore()->select(NoteIds::parse(id));
    syncFromSelection();
}

void NotesPanelEditor::deleteNote(const QString& id)
{
    if (!notesStore())
        return;
    flushEditing();
    // An id that does not parse becomes the null UUID, which `NoteItem::fromJson` accepts for no
    // note.
    notesStore()->deleteNote(NoteIds::parse(id).value_or(QUuid()));
    syncFromSelection();
}
