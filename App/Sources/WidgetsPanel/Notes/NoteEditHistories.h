#pragma once

#include "Clock/Date.h"
#include "WidgetsPanel/Notes/NoteEditHistory.h"
#include "WidgetsPanel/Notes/NoteTextSplice.h"

#include <QHash>
#include <QUuid>

#include <optional>

// The undo histories of all notes, bounded together by the text their steps hold: past
// `textLimit` code units the oldest steps go, whichever note they belong to, so a program
// that runs for weeks keeps a few megabytes of history however much is pasted. The step just
// made always stays, alone if it is larger than the bound, so the latest paste can always be
// taken back; no step goes whose loss would make another undo wrong.
class NoteEditHistories {
public:
    // 2 Mi code units of UTF-16: 4 MB of text.
    static constexpr qsizetype textLimit = 2 * 1024 * 1024;

    void record(const QUuid& note, const NoteEditHistory::Edit& edit, Date now);
    std::optional<NoteTextSplice> undo(const QUuid& note);
    std::optional<NoteTextSplice> redo(const QUuid& note);
    // Forgets a note's history (the note went, or its text was set from elsewhere).
    void remove(const QUuid& note);

    // Code units of text all histories hold.
    qsizetype textSize() const { return m_textSize; }

private:
    // Lets the oldest steps go until the histories fit the bound or only `keep` is left.
    void trim(quint64 keep);

    QHash<QUuid, NoteEditHistory> m_histories;
    qsizetype m_textSize = 0;
    quint64 m_nextSerial = 0;
};
