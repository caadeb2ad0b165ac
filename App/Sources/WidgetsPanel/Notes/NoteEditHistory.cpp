#include "WidgetsPanel/Notes/NoteEditHistory.h"

bool NoteEditHistory::continuesRun(const NoteTextSplice& splice, const QObject* origin) const
{
    if (m_runEnded || m_done.isEmpty() || m_done.last().origin != origin)
        return false;
    const Step& last = m_done.last();
    if (splice.removed == 0) {
        // One key's character right after the run's text; a paste is a step of its own.
        const bool oneCharacter = splice.inserted.size() == 1
            || (splice.inserted.size() == 2 && splice.inserted.front().isHighSurrogate());
        return oneCharacter && !last.inserted.isEmpty() && splice.position == last.position + last.inserted.size();
    }
    if (!splice.inserted.isEmpty() || !last.inserted.isEmpty())
        return false;
    // Deleting on backwards (backspace) or forwards (delete) from the run's place.
    return splice.end() == last.position || splice.position == last.position;
}

void NoteEditHistory::record(const NoteTextSplice& splice, const QString& removed, const QObject* origin)
{
    m_undone.clear();
    if (continuesRun(splice, origin)) {
        Step& last = m_done.last();
        if (splice.removed == 0) {
            last.inserted += splice.inserted;
        } else if (splice.end() == last.position) {
            last.position = splice.position;
            last.removed.prepend(removed);
        } else {
            last.removed += removed;
        }
        return;
    }
    m_runEnded = false;
    m_done.append({ splice.position, removed, splice.inserted, origin });
    if (m_done.size() > stepLimit)
        m_done.removeFirst();
}

std::optional<NoteTextSplice> NoteEditHistory::undo()
{
    if (m_done.isEmpty())
        return std::nullopt;
    m_runEnded = true;
    const Step step = m_done.takeLast();
    m_undone.append(step);
    return NoteTextSplice{ step.position, step.inserted.size(), step.removed };
}

std::optional<NoteTextSplice> NoteEditHistory::redo()
{
    if (m_undone.isEmpty())
        return std::nullopt;
    m_runEnded = true;
    const Step step = m_undone.takeLast();
    m_done.append(step);
    return NoteTextSplice{ step.position, step.removed.size(), step.inserted };
}
