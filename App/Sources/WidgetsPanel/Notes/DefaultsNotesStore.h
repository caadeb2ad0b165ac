#pragma once

#include "WidgetsPanel/Notes/NoteEditHistories.h"
#include "WidgetsPanel/Notes/NoteEditHistory.h"
#include "WidgetsPanel/Notes/NoteItem.h"
#include "WidgetsPanel/Notes/NoteTextSplice.h"
#include "WidgetsPanel/Notes/UnwrittenNotes.h"
#include "Session/OffThreadSave.h"
#include "WidgetsPanel/Store/WidgetProviders.h"

#include <QFuture>
#include <QFutureWatcher>
#include <QHash>
#include <QList>
#include <QTimer>
#include <QUuid>
#include <QVariantList>

#include <chrono>
#include <optional>

class Clock;
class UserDefaults;

// The notes widget's model: the notes, newest change first, in the user defaults
// ("widgetsPanel.notes", compact JSON text), the selected note ("widgetsPanel.notes.selectedId")
// and one pending edit, the views' typing into one note, saved once typing pauses. Main thread only. A list holding
// more than `backgroundEncodingAbove` code units of text is encoded off the GUI thread and
// stored when done; a later save supersedes one still being encoded. What is not stored yet is
// also kept for a save on another thread (UnwrittenNotes), for an end the GUI thread misses.
class DefaultsNotesStore final : public NotesStore {
    Q_OBJECT
    // For the views: one map per note {id, title, displayTitle, snippet, updatedAt}.
    Q_PROPERTY(QVariantList notes READ noteMaps NOTIFY notesChanged)
    Q_PROPERTY(int count READ count NOTIFY notesChanged)
    // The selected note's id ("" for none) and its map (empty for none).
    Q_PROPERTY(QString selectedNoteId READ selectedNoteIdText NOTIFY selectedNoteIdChanged)
    Q_PROPERTY(QVariantMap selectedNote READ selectedNoteMap NOTIFY selectedNoteChanged)
    // "Notes can't be saved: <reason>." while the preferences file takes no write (the notes
    // stay in memory and every later write, the end's included, tries again); empty once one
    // succeeds.
    Q_PROPERTY(QString saveProblem READ saveProblem NOTIFY saveProblemChanged)

public:
    static inline const QString notesKey = QStringLiteral("widgetsPanel.notes");
    static inline const QString selectionKey = QStringLiteral("widgetsPanel.notes.selectedId");
    static inline const QString legacyKey = QStringLiteral("widgetsPanel.quickNote");
    static constexpr std::chrono::milliseconds defaultSaveDelay{800};
    static constexpr qsizetype backgroundEncodingAbove = 256 * 1024;

    DefaultsNotesStore(UserDefaults& defaults, const Clock& clock,
                       std::chrono::milliseconds saveDelay = defaultSaveDelay, QObject* parent = nullptr);
    // Stores a save still being encoded.
    ~DefaultsNotesStore() override;

    const QList<NoteItem>& notes() const { return m_notes; }
    std::optional<QUuid> selectedNoteId() const { return m_selectedNoteId; }
    std::optional<NoteItem> selectedNote() const;
    bool hasPendingEdit() const { return m_pendingEdit.has_value(); }

    // Reads the stored notes (once; later calls do nothing).
    void load() override;
    // Inserts a new note first, selects it and saves; flushes a pending edit first.
    QUuid addNote(const QString& title, const QString& body);
    // A view's typing: applies `splice` to the note's current body (its pending edit's, else
    // the stored one) at once, tells the other views through bodyEdited, and saves once nothing
    // new came for the save delay. Both views edit the one current text, so neither's typing
    // replaces the other's. A pending edit of another note is saved first. `made` says how
    // the undo history takes it (a key joins the run of keys before it). Returns false, and
    // changes nothing, when the splice does not fit the current body.
    bool editBody(const QUuid& id, const NoteTextSplice& splice, const QObject* origin = nullptr,
                  NoteEditHistory::Made made = NoteEditHistory::Made::byKeys);
    // Undo and redo in either editor: takes back the latest step of the note's editing (or
    // makes the latest undone one again), whichever view made it, since the views show one
    // text with one history (NoteEditHistory). The step is applied as an edit every view
    // follows, origin none, and saved like typing. Returns the splice applied, nothing when
    // there is no step.
    std::optional<NoteTextSplice> undoBody(const QUuid& id);
    std::optional<NoteTextSplice> redoBody(const QUuid& id);
    // The same for the title field, which holds the whole title.
    void editTitle(const QUuid& id, const QString& title);
    // Sets both fields as an edit (told to the views like typing) and saves after the pause.
    void scheduleUpdate(const QUuid& id, const QString& title, const QString& body);
    // A note's text as the views show it: its pending edit's, else the stored one.
    QString currentBody(const QUuid& id) const;
    QString currentTitle(const QUuid& id) const;
    // Saves the pending edit now (a long list may still be encoded when this returns).
    void flushPendingSave() override;
    // Waits for a save being encoded and stores it.
    void finishSaving() override;
    // Whether a save is being encoded off the GUI thread.
    bool isEncoding() const;
    // Applies a change now, after the note's pending edit; an absent field stays. Saves only
    // when something changed. A body changed this way cannot be undone, nor what came before.
    void updateNote(const QUuid& id, const std::optional<QString>& title, const std::optional<QString>& body);
    // Flushes, then selects a listed note or nothing; an unknown id changes nothing.
    void select(const std::optional<QUuid>& id);
    // Flushes, removes, selects the first remaining note when the selected one went, saves.
    void deleteNote(const QUuid& id);

    // The title a note gets from free text: its first non-empty line, trimmed, cut at 40
    // characters with "…".
    static QString titleHint(const QString& text);

    // The views' calls, by id text.
    Q_INVOKABLE QString addEmptyNote();
    Q_INVOKABLE void updateBody(const QString& id, const QString& body);
    Q_INVOKABLE void updateTitleAndBody(const QString& id, const QString& title, const QString& body);
    Q_INVOKABLE void selectNote(const QString& id);
    Q_INVOKABLE void deleteNoteWithId(const QString& id);

    QVariantList noteMaps() const;
    int count() const { return int(m_notes.size()); }
    QString selectedNoteIdText() const;
    QVariantMap selectedNoteMap() const;
    QString saveProblem() const { return m_saveProblem; }

signals:
    void notesChanged();
    void selectedNoteIdChanged();
    // The selected note's content or identity changed (an update, a selection, a deletion).
    void selectedNoteChanged();
    // A view's edit of a note's current body (before it is saved); `origin` is the view.
    void bodyEdited(const QUuid& id, const NoteTextSplice& splice, const QObject* origin);
    void saveProblemChanged();

private:
    struct PendingEdit {
        QUuid id;
        std::optional<QString> title;
        std::optional<QString> body;
    };

    const NoteItem* find(const QUuid& id) const;
    // The pending edit of note `id`, begun after saving another note's; the save pause restarts.
    PendingEdit& pendingEditOf(const QUuid& id);
    // Applies a splice that fits to the note's current body and tells the views.
    void spliceBody(const QUuid& id, const NoteTextSplice& splice, const QObject* origin);
    std::optional<NoteTextSplice> stepHistory(const QUuid& id, bool back);
    void applyEdit(const PendingEdit& edit);
    void setNotes(QList<NoteItem> notes);
    void setSelectedNoteId(const std::optional<QUuid>& id);
    void persist();
    void storeEncoded();
    void migrateLegacyQuickNoteIfNeeded();
    void setAside(const QString& stored, const QString& why);
    void readSaveProblem();

    UserDefaults& m_defaults;
    const Clock& m_clock;
    QList<NoteItem> m_notes;
    std::optional<QUuid> m_selectedNoteId;
    std::optional<PendingEdit> m_pendingEdit;
    // Each note's edits of its body since the program started, for undo and redo.
    NoteEditHistories m_histories;
    QTimer m_autoSave;
    // The save being encoded off the GUI thread, and whether a later save superseded it.
    QFutureWatcher<QString> m_encoding;
    bool m_encodingSuperseded = true;
    bool m_loaded = false;
    QString m_saveProblem;
    // What the defaults do not hold yet, for an end without the GUI thread; written there
    // through the registration.
    UnwrittenNotes m_unwritten;
    OffThreadSave m_offThreadSave;
};

namespace NoteIds {
std::optional<QUuid> parse(const QString& text);
}
