#pragma once

#include "Clock/Date.h"
#include "WidgetsPanel/Notes/NoteTextSplice.h"

#include <QList>
#include <QString>

#include <optional>

class QObject;

// The undo history of one note's text, one for every editor showing it, as two views of one
// document share theirs: undoing takes back the latest step whichever editor made it, and
// redoing gives back exactly what undoing took. Steps are made as a text editor makes them:
// a run of keys typed one after another, or deleted one after another, is one step; a paste,
// a cut or a deleted selection is one step of its own, whatever its length, and the keys
// typed after it start another. A run ends where the typing changes place, switches between
// typing and deleting, pauses for `runPause`, comes from another editor, or meets an undo.
class NoteEditHistory {
public:
    // Steps kept to take back; the oldest go first.
    static constexpr qsizetype stepLimit = 500;
    // Keys typed after this long a pause start a step of their own.
    static constexpr double runPause = 1.5; // seconds

    // How an edit was made: by keys, which join into runs, or as one edit that no other
    // joins (a paste, a cut, a deleted selection, a text set whole). An edit said to be made by
    // keys that inserts more than one key's text is taken as made alone.
    enum class Made { byKeys, alone };

    struct Edit {
        NoteTextSplice splice;
        // What the splice replaced.
        QString removed;
        // The editor that made it.
        const QObject* origin = nullptr;
        Made made = Made::byKeys;
    };

    // `edit` was made to the text at `now`, under the number `serial` should it start a step
    // (the histories of all notes number their steps in one series, oldest lowest). Nothing
    // undone can be redone after it. Returns the number of the step it went into.
    quint64 record(const Edit& edit, Date now, quint64 serial);
    // The splice that takes back the latest step, which can then be redone; nothing when no
    // step is left.
    std::optional<NoteTextSplice> undo();
    // The splice that makes the latest undone step again.
    std::optional<NoteTextSplice> redo();

    // Code units of text the steps hold (removed and inserted, done and undone).
    qsizetype textSize() const { return m_textSize; }
    // The number of the oldest step that can go without making the others wrong (the first
    // done one, or the last one undo would give back), other than `keep`; none when there is
    // no other.
    std::optional<quint64> oldestSerial(quint64 keep) const;
    // Lets that step go: undo reaches back less far, or redo less far on.
    void dropOldest(quint64 keep);

private:
    struct Step {
        qsizetype position = 0;
        QString removed;
        QString inserted;
        const QObject* origin = nullptr;
        Made made = Made::byKeys;
        quint64 serial = 0;
    };
    // Whether `edit` goes on with the latest step's run.
    bool continuesRun(const Edit& edit, Date now) const;
    static qsizetype sizeOf(const Step& step) { return step.removed.size() + step.inserted.size(); }
    // Which list's first step `oldestSerial` names: the done steps or the undone ones.
    const QList<Step>* oldestList(quint64 keep) const;
    void dropFirst(QList<Step>& steps);

    QList<Step> m_done;
    QList<Step> m_undone;
    qsizetype m_textSize = 0;
    // When the latest edit was recorded.
    Date m_lastEdit;
    // Set by an undo or a redo: the next edit starts a step of its own.
    bool m_runEnded = true;
};
