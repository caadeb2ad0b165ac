#include "WidgetsPanel/Notes/NoteBodyEditor.h"

#include "WidgetsPanel/Notes/DefaultsNotesStore.h"

#include <QScopedValueRollback>

NoteBodyEditor::NoteBodyEditor(qsizetype limit, QObject* parent)
    : QObject(parent)
    , m_limit(limit)
{
}

void NoteBodyEditor::setStoreObject(QObject* store)
{
    setStore(qobject_cast<DefaultsNotesStore*>(store));
}

void NoteBodyEditor::setStore(DefaultsNotesStore* store)
{
    if (store == m_store)
        return;
    if (m_store)
        disconnect(m_store, nullptr, this, nullptr);
    m_store = store;
    if (m_store) {
        connect(m_store, &DefaultsNotesStore::bodyEdited, this, &NoteBodyEditor::followEdit);
        connect(m_store, &DefaultsNotesStore::selectedNoteIdChanged, this, &NoteBodyEditor::syncFromSelection);
        connect(m_store, &DefaultsNotesStore::selectedNoteChanged, this, &NoteBodyEditor::followSelectedNote);
        syncFromSelection();
    }
    emit storeChanged();
}

void NoteBodyEditor::flushEditing()
{
    if (m_store)
        m_store->flushPendingSave();
}

void NoteBodyEditor::undo()
{
    stepHistory(true);
}

void NoteBodyEditor::redo()
{
    stepHistory(false);
}

void NoteBodyEditor::stepHistory(bool back)
{
    const auto id = editedNote();
    if (!m_store || !id)
        return;
    // The store tells every editor, this one too, before it returns.
    const auto applied = back ? m_store->undoBody(*id) : m_store->redoBody(*id);
    if (!applied)
        return;
    const qsizetype cursor = applied->position + applied->inserted.size() - m_text.start();
    if (cursor >= 0 && cursor <= m_text.shown().size())
        emit cursorPlaced(int(cursor));
}

void NoteBodyEditor::setBody(const QString& body)
{
    if (m_followingEdit || body == m_text.shown())
        return;
    const auto splice = NoteTextSplice::between(m_text.shown(), body, m_text.start());
    m_text = m_text.withShown(body);
    emit bodyChanged();
    if (!m_text.isWhole())
        partMoved(); // the shown part's end moves with the typing
    const auto id = editedNote();
    if (!m_store || !id || !splice)
        return;
    // Edits always apply to the store's current text, which this field mirrors; should the
    // two ever part, the field takes the store's text rather than losing it.
    const auto made = m_separateStep ? NoteEditHistory::Made::alone : NoteEditHistory::Made::byKeys;
    if (!m_store->editBody(*id, *splice, this, made)) {
        followCurrentBody();
        return;
    }
    // A key that left a character across the part's edge: the field takes the whole of it.
    if (const auto grown = m_text.settle()) {
        {
            const QScopedValueRollback following(m_followingEdit, true);
            emit bodySpliced(int(grown->position), int(grown->removed), grown->inserted);
        }
        emit bodyChanged();
        partMoved();
    }
}

void NoteBodyEditor::followEdit(const QUuid& id, const NoteTextSplice& splice, const QObject* origin)
{
    if (origin == this || editedNote() != id)
        return;
    if (!splice.fits(m_text.total())) {
        followCurrentBody();
        return;
    }
    if (const auto shown = m_text.apply(splice)) {
        {
            const QScopedValueRollback following(m_followingEdit, true);
            emit bodySpliced(int(shown->position), int(shown->removed), shown->inserted);
        }
        emit bodyChanged();
    }
    if (!m_text.isWhole())
        partMoved();
}

void NoteBodyEditor::showPart(const QString& body, qsizetype start)
{
    const NoteTextPart part(body, start, m_limit);
    const bool changed = part.shown() != m_text.shown();
    m_text = part;
    if (changed)
        emit bodyChanged();
    partMoved();
}

void NoteBodyEditor::followCurrentBody()
{
    const auto id = editedNote();
    const QString current = m_store && id ? m_store->currentBody(*id) : QString();
    if (!m_text.joinsTo(m_text.shown(), current))
        showPart(current, m_text.start());
}
