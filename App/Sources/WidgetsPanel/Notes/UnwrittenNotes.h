#pragma once

#include "Clock/Date.h"
#include "WidgetsPanel/Notes/NoteItem.h"
#include "WidgetsPanel/Notes/NoteTextSplice.h"

#include <QList>
#include <QMutex>
#include <QUuid>

#include <optional>

class UserDefaults;

// The notes as the user left them and the user defaults do not hold yet, kept where any
// thread can write them: for an end the GUI thread does not reach (it waits on a display
// that does not answer). The notes store tells it of each list it stores, and of each edit
// still in its save pause as that edit's splices, so a keystroke into a long note copies
// nothing. writeTo() is the only call from another thread.
class UnwrittenNotes {
public:
    static constexpr qsizetype keptSplicesAbove = 512 * 1024;

    // The list the store hands to the defaults: stored (encoded on the GUI thread) or still
    // being encoded off it.
    void listHandedOver(const QList<NoteItem>& notes, bool stored);
    // The list being encoded was stored.
    void encodedStored();
    // An edit in the save pause of note `id` of `notes`: its body, `bodyBefore` before its
    // first splice, changed by `splice` into `bodyAfter`; or its title set. `at`: when. The
    // splices are kept until they hold `keptSplicesAbove` code units of text; then the body
    // after them is kept instead (shared with the store's, so a later keystroke copies it
    // once), so a run of long pastes holds no more than that.
    void bodySpliced(const QList<NoteItem>& notes, const QUuid& id, const QString& bodyBefore, const NoteTextSplice& splice,
                     const QString& bodyAfter, Date at);
    void titleEdited(const QList<NoteItem>& notes, const QUuid& id, const QString& title, Date at);
    // The edit in the pause went into the list (and that list was handed over), or away.
    void editEnded();

    // Any thread: stores under `key` the list with the edit in the pause applied, as the
    // store would have, when the defaults do not hold it yet.
    void writeTo(UserDefaults& defaults, const QString& key) const;

private:
    struct Edit {
        QUuid id;
        std::optional<QString> title;
        std::optional<QString> bodyBefore;
        QList<NoteTextSplice> splices;
        qsizetype splicedText = 0;
        Date at;
    };
    Edit& editOf(const QList<NoteItem>& notes, const QUuid& id, Date at);

    mutable QMutex m_mutex;
    QList<NoteItem> m_notes;
    bool m_listUnwritten = false;
    std::optional<Edit> m_edit;
};
