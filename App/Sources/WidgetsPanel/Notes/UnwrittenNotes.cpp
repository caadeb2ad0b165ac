#include "WidgetsPanel/Notes/UnwrittenNotes.h"

#include "Defaults/UserDefaults.h"

#include <QMutexLocker>

#include <algorithm>

void UnwrittenNotes::listHandedOver(const QList<NoteItem>& notes, bool stored)
{
    const QMutexLocker lock(&m_mutex);
    m_notes = notes;
    m_listUnwritten = !stored;
}

void UnwrittenNotes::encodedStored()
{
    const QMutexLocker lock(&m_mutex);
    m_listUnwritten = false;
}

UnwrittenNotes::Edit& UnwrittenNotes::editOf(const QList<NoteItem>& notes, const QUuid& id, Date at)
{
    m_notes = notes;
    if (!m_edit || m_edit->id != id)
        m_edit = Edit{ id, std::nullopt, std::nullopt, {}, 0, at };
    m_edit->at = at;
    return *m_edit;
}

void UnwrittenNotes::bodySpliced(const QList<NoteItem>& notes, const QUuid& id, const QString& bodyBefore,
                                 const NoteTextSplice& splice, const QString& bodyAfter, Date at)
{
    const QMutexLocker lock(&m_mutex);
    Edit& edit = editOf(notes, id, at);
    if (!edit.bodyBefore)
        edit.bodyBefore = bodyBefore;
    edit.splicedText += splice.inserted.size();
    if (edit.splicedText > keptSplicesAbove) {
        edit.bodyBefore = bodyAfter;
        edit.splices.clear();
        edit.splicedText = 0;
        return;
    }
    edit.splices.append(splice);
}

void UnwrittenNotes::titleEdited(const QList<NoteItem>& notes, const QUuid& id, const QString& title, Date at)
{
    const QMutexLocker lock(&m_mutex);
    editOf(notes, id, at).title = title;
}

void UnwrittenNotes::editEnded()
{
    const QMutexLocker lock(&m_mutex);
    m_edit.reset();
}

void UnwrittenNotes::writeTo(UserDefaults& defaults, const QString& key) const
{
    QList<NoteItem> notes;
    {
        const QMutexLocker lock(&m_mutex);
        if (!m_listUnwritten && !m_edit)
            return;
        notes = m_notes;
        if (m_edit) {
            const auto found = std::find_if(notes.begin(), notes.end(), [&](const NoteItem& note) { return note.id == m_edit->id; });
            if (found != notes.end()) {
                if (m_edit->title)
                    found->title = NoteText::trimmed(*m_edit->title);
                if (m_edit->bodyBefore) {
                    QString body = *m_edit->bodyBefore;
                    for (const NoteTextSplice& splice : m_edit->splices)
                        splice.applyTo(body);
                    found->body = body;
                }
                found->updatedAt = m_edit->at;
                sortNewestFirst(notes);
            }
        }
    }
    defaults.setValue(key, encodedNoteList(notes));
}
