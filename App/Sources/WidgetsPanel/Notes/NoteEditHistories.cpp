/*
 * Keeps an undo history per note under one shared text budget. Serials come from a single counter,
 * so ages compare across notes, and a running total mirrors the histories' own sizes, so recording
 * can trim without summing them.
 */
#include "WidgetsPanel/Notes/NoteEditHistories.h"

void NoteEditHistories::record(const QUuid& note, const NoteEditHistory::Edit& edit, Date now)
{
    NoteEditHistory& history = m_histories[note];
    const qsizetype before = history.textSize();
    const quint64 serial = history.record(edit, now, m_nextSerial);
    // An edit that joined a run returns that step's older serial, so this one stays free.
    if (serial == m_nextSerial)
        ++m_nextSerial;
    // The difference can be negative, as recording discards the note's undone steps.
    m_textSize += history.textSize() - before;
    trim(serial);
}

std::optional<NoteTextSplice> NoteEditHistories::undo(const QUuid& note)
{
    const auto history = m_histories.find(note);
    // The step only moves between the history's lists, so the total stays.
    return history == m_histories.end() ? std::nullopt : history->undo();
}

std::optional<NoteTextSplice> NoteEditHistories::redo(const QUuid& note)
{
    const auto history = m_histories.find(note);
    return history == m_histories.end() ? std::nullopt : history->redo();
}

void NoteEditHistories::remove(const QUuid& note)
{
    const auto history = m_histories.find(note);
    if (history == m_histories.end())
        return;
    m_textSize -= history->textSize();
    m_histories.erase(history);
}

void NoteEditHistories::trim(quint64 keep)
{
    while (m_textSize > textLimit) {
        NoteEditHistory* oldest = nullptr;
        std::optional<quint64> oldestSerial;
        for (NoteEditHistory& history : m_histories) {
            const auto serial = history.oldestSerial(keep);
            if (serial && (!oldestSerial || *serial < *oldestSerial)) {
                oldest = &history;
                oldestSerial = serial;
            }
        }
        // Only the step just recorded is left, even if it alone exceeds the limit.
        if (!oldest)
            return;
        const qsizetype before = oldest->textSize();
        oldest->dropOldest(keep);
        m_textSize -= before - oldest->textSize();
    }
}
