#pragma once

#include "WidgetsPanel/Notes/NoteTextSplice.h"

#include <QList>
#include <QString>

#include <optional>

class QObject;

// The undo history of one note's text, one for every editor showing it, as two views of one
// document share theirs: undoing takes back the latest step whichever editor made it, and
// redoing gives back exactly what undoing took. A step is one editor's run of typing (keys
// typed one after another, or deleted one after another) or one other edit (a paste); another
// editor's edit, a key typed elsewhere or an undo ends the run.
class NoteEditHistory {
public:
    // Steps kept to take back; the oldest go first.
    static constexpr qsizetype stepLimit = 500;

    // `splice` was made by `origin` to the text, where it replaced `removed`. Nothing undone
    // can be redone after it.
    void record(const NoteTextSplice& splice, const QString& removed, const QObject* origin);
    // The splice that takes back the latest step, which can then be redone; nothing when no
    // step is left.
    std::optional<NoteTextSplice> undo();
    // The splice that makes the latest undone step again.
    std::optional<NoteTextSplice> redo();

private:
    struct Step {
        qsizetype position = 0;
        QString removed;
        QString inserted;
        const QObject* origin = nullptr;
    };
    // Whether `splice` goes on with the latest step's run.
    bool continuesRun(const NoteTextSplice& splice, const QObject* origin) const;

    QList<Step> m_done;
    QList<Step> m_undone;
    // Set by an undo or a redo: the next edit starts a step of its own.
    bool m_runEnded = true;
};
