#include "WidgetsPanel/Notes/NoteEditHistory.h"

namespace {

// Whether a splice inserts what one key types: a character, or one over a selection.
bool insertsOneKey(const NoteTextSplice& splice)
{
    return splice.inserted.size() == 1 || (splice.inserted.size() == 2 && splice.inserted.front().isHighSurrogate());
}

}

bool NoteEditHistory::continuesRun(const Edit& edit, Date now) const
{
    if (m_runEnded || m_done.isEmpty())
        return false;
    const Step& last = m_done.last();
    if (edit.made == Made::alone || last.made == Made::alone || last.origin != edit.origin)
        return false;
    const double pause = now.secondsSince(m_lastEdit);
    if (pause < 0 || pause > runPause)
        return false;
    const NoteTextSplice& splice = edit.splice;
    if (splice.removed == 0) {
        // One key's character right after the run's text.
        return insertsOneKey(splice) && !last.inserted.isEmpty() && splice.position == last.position + last.inserted.size();
    }
    if (!splice.inserted.isEmpty() || !last.inserted.isEmpty())
        return false;
    // Deleting on backwards (backspace) or forwards (delete) from the run's place.
    return splice.end() == last.position || splice.position == last.position;
}

quint64 NoteEditHistory::record(const Edit& edit, Date now, quint64 serial)
{
    for (const Step& step : std::as_const(m_undone))
        m_textSize -= sizeOf(step);
    m_undone.clear();
    const bool continues = continuesRun(edit, now);
    m_lastEdit = now;
    const NoteTextSplice& splice = edit.splice;
    m_textSize += splice.inserted.size() + edit.removed.size();
    if (continues) {
        Step& last = m_done.last();
        if (splice.removed == 0) {
            last.inserted += splice.inserted;
        } else if (splice.end() == last.position) {
            last.position = splice.position;
            last.removed.prepend(edit.removed);
        } else {
            last.removed += edit.removed;
        }
        return last.serial;
    }
    m_runEnded = false;
    // More than one key's text at once came some other way than typing (a paste the field did
    // not mark, a drop, an input method's word): no key joins it either.
    const bool byKeys = edit.made == Made::byKeys && (splice.inserted.isEmpty() || insertsOneKey(splice));
    m_done.append({ splice.position, edit.removed, splice.inserted, edit.origin, byKeys ? Made::byKeys : Made::alone, serial });
    if (m_done.size() > stepLimit)
        dropFirst(m_done);
    return serial;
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

const QList<NoteEditHistory::Step>* NoteEditHistory::oldestList(quint64 keep) const
{
    // Undo takes the done steps from the last, redo the undone ones from the last: the first
    // of each is the one the others do not depend on.
    const QList<Step>* oldest = nullptr;
    for (const QList<Step>* steps : { &m_done, &m_undone }) {
        if (!steps->isEmpty() && steps->first().serial != keep
            && (!oldest || steps->first().serial < oldest->first().serial))
            oldest = steps;
    }
    return oldest;
}

std::optional<quint64> NoteEditHistory::oldestSerial(quint64 keep) const
{
    const QList<Step>* steps = oldestList(keep);
    return steps ? std::optional<quint64>(steps->first().serial) : std::nullopt;
}

void NoteEditHistory::dropOldest(quint64 keep)
{
    const QList<Step>* steps = oldestList(keep);
    if (steps == &m_done)
        dropFirst(m_done);
    else if (steps == &m_undone)
        dropFirst(m_undone);
}

void NoteEditHistory::dropFirst(QList<Step>& steps)
{
    m_textSize -= sizeOf(steps.first());
    steps.removeFirst();
}
