#pragma once

#include "WidgetsPanel/Notes/NoteTextPart.h"

#include <QObject>
#include <QList>
#include <QPointer>
#include <QString>
#include <QUuid>

#include <optional>

class DefaultsNotesStore;

// What the notes card's editor holds: the note whose body it shows and the text typed. The
// card's view binds its editor to `body` and calls the steps below; the card and the detail
// panel edit the same store at the same time. A long note's card holds only the note's start
// (`shownLimit` code units at most) and keeps the rest aside: typing edits that start and the
// saved body is the start followed by the rest, so the card never lays out megabytes.
class NoteCardEditor : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* store READ storeObject WRITE setStoreObject NOTIFY storeChanged)
    Q_PROPERTY(QString body READ body WRITE setBody NOTIFY bodyChanged)
    Q_PROPERTY(QString noteId READ noteIdText NOTIFY noteIdChanged)

public:
    static constexpr qsizetype shownLimit = 8192;

    explicit NoteCardEditor(QObject* parent = nullptr);

    QObject* storeObject() const;
    void setStoreObject(QObject* store);
    void setStore(DefaultsNotesStore* store);

    QString body() const { return m_body; }
    // The user typed: schedules the edit of the note shown (or the selected one).
    void setBody(const QString& body);
    QString noteIdText() const;
    // Whether the note goes on past what the card holds.
    bool isShortened() const { return m_synced.hasAfter(); }
    // What the card's text stands for: the start shown followed by the rest kept aside.
    QString wholeBody() const;

    // The card came on screen, or the selection changed: saves what is pending and shows the
    // selected note.
    Q_INVOKABLE void syncFromStore();
    // Leaving the text (the card disappears, the pill is clicked): saves the body now.
    Q_INVOKABLE void flushEditing();
    // "Add a Note": a new empty note, shown at once.
    Q_INVOKABLE void addNote();

    static inline const QString origin = QStringLiteral("card");

signals:
    void storeChanged();
    void bodyChanged();
    void noteIdChanged();

private:
    std::optional<QUuid> target() const;
    void showBody(const QString& body);
    void followSelectedNote();

    QPointer<DefaultsNotesStore> m_store;
    QString m_body;
    // What the editor held after the last fill from the store: the note's start, with the
    // rest of a long note kept aside.
    NoteTextPart m_synced;
    std::optional<QUuid> m_noteId;
};

// What the notes detail panel's editor holds: the title and body fields of the selected note
// and the values they were last filled with from the store. Saving sends only the fields the
// user changed since, and while the fields hold nothing unsaved they follow the store, so
// the card's typing is never overwritten by the panel's older copy. A long note's body is
// edited one part at a time (`partLimit` code units at most, the rest kept aside), moved
// through with the previous and next steps, so the editor never lays out megabytes.
class NotesPanelEditor : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* store READ storeObject WRITE setStoreObject NOTIFY storeChanged)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QString body READ body WRITE setBody NOTIFY bodyChanged)
    // Whether the body is shown in parts, whether there is one before or after the shown one,
    // and where the shown part lies ("1–16,384 of 5,242,880", empty for a whole body).
    Q_PROPERTY(bool isInParts READ isInParts NOTIFY partChanged)
    Q_PROPERTY(bool hasPreviousPart READ hasPreviousPart NOTIFY partChanged)
    Q_PROPERTY(bool hasNextPart READ hasNextPart NOTIFY partChanged)
    Q_PROPERTY(QString partText READ partText NOTIFY partChanged)

public:
    static constexpr qsizetype partLimit = 16384;

    explicit NotesPanelEditor(QObject* parent = nullptr);

    QObject* storeObject() const;
    void setStoreObject(QObject* store);
    void setStore(DefaultsNotesStore* store);

    QString title() const { return m_title; }
    QString body() const { return m_body; }
    // The user typed into a field: schedules the edit of the selected note.
    void setTitle(const QString& title);
    void setBody(const QString& body);

    // Shown, or the selection changed: saves what is pending and fills both fields.
    Q_INVOKABLE void syncEditingFromSelection();
    // Leaving the fields: saves the changed fields of the selected note now.
    Q_INVOKABLE void flushEditing();
    // The add button: saves, adds an empty note first, selects it and empties the fields.
    Q_INVOKABLE void addNote();
    // A row's click: saves, selects the note and fills the fields from it.
    Q_INVOKABLE void selectNote(const QString& id);
    // A row's delete button: saves, deletes, fills the fields from the new selection.
    Q_INVOKABLE void deleteNote(const QString& id);
    // The arrows beside a long body's part: save, then show the part before or after.
    Q_INVOKABLE void showPreviousPart();
    Q_INVOKABLE void showNextPart();

    bool isInParts() const { return !m_synced.isWhole(); }
    bool hasPreviousPart() const { return m_synced.hasBefore(); }
    bool hasNextPart() const { return m_synced.hasAfter(); }
    QString partText() const;
    // What the body field stands for: the shown part between the text kept aside.
    QString wholeBody() const { return m_synced.joined(m_body); }

    static inline const QString origin = QStringLiteral("panel");

signals:
    void storeChanged();
    void titleChanged();
    void bodyChanged();
    void partChanged();

private:
    void fill(const QString& title, const QString& body);
    // Shows the part of `body` from `start` and makes it the body field's baseline.
    void showPart(const QString& body, qsizetype start);
    void followSelectedNote();
    void schedule();

    QPointer<DefaultsNotesStore> m_store;
    QString m_title;
    QString m_body;
    // What the fields held after the last fill from the store; for the body, the part shown
    // and the text kept aside around it.
    QString m_syncedTitle;
    NoteTextPart m_synced;
    // Where the parts before the shown one start, for the previous step.
    QList<qsizetype> m_previousStarts;
    std::optional<QUuid> m_syncedId;
};
