#include "WidgetsPanel/Notes/NoteEditors.h"

#include "WidgetsPanel/Notes/DefaultsNotesStore.h"
#include "WidgetsPanel/Notes/NoteItem.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

// Brings a field up to a value saved elsewhere when the field holds nothing unsaved of its
// own (it still shows what was last synced) or already matches; either way the stored value
// becomes its new baseline. Returns whether the field changed.
bool followStoredField(QString& field, QString& synced, const QString& stored)
{
    if (field != stored && field != synced)
        return false;
    synced = stored;
    if (field == stored)
        return false;
    field = stored;
    return true;
}

}

// MARK: card

NoteCardEditor::NoteCardEditor(QObject* parent)
    : QObject(parent)
{
}

QObject* NoteCardEditor::storeObject() const
{
    return m_store.data();
}

void NoteCardEditor::setStoreObject(QObject* store)
{
    setStore(qobject_cast<DefaultsNotesStore*>(store));
}

void NoteCardEditor::setStore(DefaultsNotesStore* store)
{
    if (store == m_store)
        return;
    if (m_store)
        disconnect(m_store, nullptr, this, nullptr);
    m_store = store;
    if (m_store) {
        connect(m_store, &DefaultsNotesStore::selectedNoteIdChanged, this, &NoteCardEditor::syncFromStore);
        connect(m_store, &DefaultsNotesStore::selectedNoteChanged, this, &NoteCardEditor::followSelectedNote);
        syncFromStore();
    }
    emit storeChanged();
}

QString NoteCardEditor::noteIdText() const
{
    return m_noteId ? NoteItem::idText(*m_noteId) : QString();
}

std::optional<QUuid> NoteCardEditor::target() const
{
    if (m_noteId)
        return m_noteId;
    return m_store ? m_store->selectedNoteId() : std::nullopt;
}

void NoteCardEditor::setBody(const QString& body)
{
    if (body == m_body)
        return;
    m_body = body;
    emit bodyChanged();
    const auto id = target();
    if (!m_store || !id)
        return;
    // The other view's unsaved title goes in first, so the title read below is current.
    m_store->flushPendingEditUnlessFrom(*id, origin);
    const auto selected = m_store->selectedNote();
    m_store->scheduleUpdate(*id, selected ? selected->title : QString(), wholeBody(), origin);
}

QString NoteCardEditor::wholeBody() const
{
    return m_synced.joined(m_body);
}

void NoteCardEditor::showBody(const QString& body)
{
    m_synced = NoteTextPart(body, 0, shownLimit);
    if (m_synced.shown() == m_body)
        return;
    m_body = m_synced.shown();
    emit bodyChanged();
}

void NoteCardEditor::syncFromStore()
{
    if (!m_store)
        return;
    m_store->flushPendingSave();
    const auto id = m_store->selectedNoteId();
    if (id != m_noteId) {
        m_noteId = id;
        emit noteIdChanged();
    }
    const auto selected = m_store->selectedNote();
    showBody(selected ? selected->body : QString());
}

void NoteCardEditor::followSelectedNote()
{
    // Edits saved by the detail panel show here once the store holds them; text typed here
    // since the last sync (saved or still waiting) is left alone.
    if (!m_store)
        return;
    const auto selected = m_store->selectedNote();
    if (!selected || m_noteId != selected->id)
        return;
    if (m_body == m_synced.shown())
        showBody(selected->body);
    else if (m_synced.joinsTo(m_body, selected->body))
        m_synced = m_synced.withShown(m_body); // what was typed here is saved: the new baseline
}

void NoteCardEditor::flushEditing()
{
    if (!m_store)
        return;
    const auto id = target();
    m_store->flushPendingSave();
    if (id)
        m_store->updateNote(*id, std::nullopt, wholeBody());
}

void NoteCardEditor::addNote()
{
    if (!m_store)
        return;
    m_store->addNote({}, {});
    syncFromStore();
}

// MARK: panel

NotesPanelEditor::NotesPanelEditor(QObject* parent)
    : QObject(parent)
{
}

QObject* NotesPanelEditor::storeObject() const
{
    return m_store.data();
}

void NotesPanelEditor::setStoreObject(QObject* store)
{
    setStore(qobject_cast<DefaultsNotesStore*>(store));
}

void NotesPanelEditor::setStore(DefaultsNotesStore* store)
{
    if (store == m_store)
        return;
    if (m_store)
        disconnect(m_store, nullptr, this, nullptr);
    m_store = store;
    if (m_store) {
        connect(m_store, &DefaultsNotesStore::selectedNoteIdChanged, this, &NotesPanelEditor::syncEditingFromSelection);
        connect(m_store, &DefaultsNotesStore::selectedNoteChanged, this, &NotesPanelEditor::followSelectedNote);
        syncEditingFromSelection();
    }
    emit storeChanged();
}

void NotesPanelEditor::setTitle(const QString& title)
{
    if (title == m_title)
        return;
    m_title = title;
    emit titleChanged();
    schedule();
}

void NotesPanelEditor::setBody(const QString& body)
{
    if (body == m_body)
        return;
    m_body = body;
    emit bodyChanged();
    if (isInParts())
        emit partChanged(); // the shown part's end moves with the typing
    schedule();
}

void NotesPanelEditor::schedule()
{
    if (!m_store)
        return;
    const auto selected = m_store->selectedNote();
    if (!selected)
        return;
    // Only the fields typed here carry this panel's text; the others are the store's own.
    m_store->flushPendingEditUnlessFrom(selected->id, origin);
    const auto current = m_store->selectedNote();
    const QString title = m_title != m_syncedTitle ? m_title : current->title;
    const QString body = m_body != m_synced.shown() ? wholeBody() : current->body;
    m_store->scheduleUpdate(selected->id, title, body, origin);
}

void NotesPanelEditor::fill(const QString& title, const QString& body)
{
    m_syncedTitle = title;
    if (title != m_title) {
        m_title = title;
        emit titleChanged();
    }
    m_previousStarts.clear();
    showPart(body, 0);
}

void NotesPanelEditor::showPart(const QString& body, qsizetype start)
{
    m_synced = NoteTextPart(body, start, partLimit);
    if (m_synced.start() == 0)
        m_previousStarts.clear();
    if (m_synced.shown() != m_body) {
        m_body = m_synced.shown();
        emit bodyChanged();
    }
    emit partChanged();
}

QString NotesPanelEditor::partText() const
{
    if (m_synced.isWhole())
        return {};
    const QLocale locale;
    //: Where the shown part of a long note lies: first and last character, of how many.
    return QCoreApplication::translate("Notes", "%1–%2 of %3")
        .arg(locale.toString(m_synced.start() + 1), locale.toString(m_synced.start() + m_body.size()),
             locale.toString(m_synced.total() - m_synced.shown().size() + m_body.size()));
}

void NotesPanelEditor::showPreviousPart()
{
    if (!m_store || m_previousStarts.isEmpty())
        return;
    flushEditing();
    const auto selected = m_store->selectedNote();
    showPart(selected ? selected->body : QString(), m_previousStarts.takeLast());
}

void NotesPanelEditor::showNextPart()
{
    if (!m_store || !m_synced.hasAfter())
        return;
    flushEditing();
    const auto selected = m_store->selectedNote();
    if (!selected)
        return;
    m_previousStarts.append(m_synced.start());
    showPart(selected->body, m_synced.start() + m_body.size());
}

void NotesPanelEditor::syncEditingFromSelection()
{
    if (!m_store)
        return;
    m_store->flushPendingSave();
    const auto selected = m_store->selectedNote();
    m_syncedId = selected ? std::optional<QUuid>(selected->id) : std::nullopt;
    fill(selected ? selected->title : QString(), selected ? selected->body : QString());
}

void NotesPanelEditor::followSelectedNote()
{
    // A change saved elsewhere (the card's typing) shows in a field that holds nothing
    // unsaved of its own; a field that matches the store is in step with it again.
    if (!m_store)
        return;
    const auto selected = m_store->selectedNote();
    if (!selected || selected->id != m_syncedId)
        return;
    if (followStoredField(m_title, m_syncedTitle, selected->title))
        emit titleChanged();
    // The body follows in the part shown: the same start, cut anew from the stored text.
    if (m_body == m_synced.shown())
        showPart(selected->body, m_synced.start());
    else if (m_synced.joinsTo(m_body, selected->body))
        m_synced = m_synced.withShown(m_body);
}

void NotesPanelEditor::flushEditing()
{
    if (!m_store)
        return;
    const auto selected = m_store->selectedNote();
    m_store->flushPendingSave();
    if (!selected)
        return;
    const std::optional<QString> title = m_title != m_syncedTitle ? std::optional<QString>(m_title) : std::nullopt;
    const std::optional<QString> body = m_body != m_synced.shown() ? std::optional<QString>(wholeBody()) : std::nullopt;
    m_store->updateNote(selected->id, title, body);
    // What is saved is now the fields' baseline.
    m_syncedTitle = m_title;
    m_synced = m_synced.withShown(m_body);
}

void NotesPanelEditor::addNote()
{
    if (!m_store)
        return;
    flushEditing();
    m_store->addNote({}, {});
    syncEditingFromSelection();
}

void NotesPanelEditor::selectNote(const QString& id)
{
    if (!m_store)
        return;
    flushEditing();
    m_store->select(NoteIds::parse(id));
    syncEditingFromSelection();
}

void NotesPanelEditor::deleteNote(const QString& id)
{
    if (!m_store)
        return;
    flushEditing();
    m_store->deleteNote(NoteIds::parse(id).value_or(QUuid()));
    syncEditingFromSelection();
}
