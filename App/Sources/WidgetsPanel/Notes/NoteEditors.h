#pragma once

#include "WidgetsPanel/Notes/NoteBodyEditor.h"
#include "WidgetsPanel/Notes/NoteRowOrder.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QUuid>
#include <QVariantList>

#include <optional>

// What the notes card's editor holds: the note whose body it shows and the text typed. The
// card's view binds its editor to `body` and calls the steps below; the card and the detail
// panel edit the same note's current text at the same time. A long note's card holds only
// a part of it (`shownLimit` code units, a quarter more while typed into: the note's start,
// or where a paste or an undo left the cursor) and keeps the rest aside, so the card never
// lays out megabytes; it shows the note's start again each time the panel shows.
class NoteCardEditor : public NoteBodyEditor {
    Q_OBJECT
    Q_PROPERTY(QString noteId READ noteIdText NOTIFY noteIdChanged)

public:
    static constexpr qsizetype shownLimit = 8192;

    explicit NoteCardEditor(QObject* parent = nullptr);

    QString noteIdText() const;
    // Whether the note goes on past what the card holds.
    bool isShortened() const { return text().hasAfter(); }

    // "Add a Note": a new empty note, shown at once.
    Q_INVOKABLE void addNote();
    // The card shows again: saves what is pending, shows the selected note from its start.
    Q_INVOKABLE void syncFromStore() { syncFromSelection(); }

signals:
    void noteIdChanged();

protected:
    std::optional<QUuid> editedNote() const override;
    void syncFromSelection() override;
    void followSelectedNote() override;

private:

    std::optional<QUuid> m_noteId;
};

// What the notes detail panel holds: the title and body fields of the selected note, and the
// rows of its list. The body is edited as the card's is (see NoteBodyEditor); the title is one
// field of this editor's alone, so it is sent whole, and follows the store while it holds
// nothing typed since its last fill. A long note's body is edited one part at a time
// (`partLimit` code units at most, the rest kept aside), moved through with the previous and
// next steps. The rows keep their order under the pointer (NoteRowOrder).
class NotesPanelEditor : public NoteBodyEditor {
    Q_OBJECT
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    // The list's rows, one map per note as the store gives them ({id, title, displayTitle,
    // snippet, updatedAt}), in the order to show; and whether the pointer is over the list.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(bool pointerOverList READ pointerOverList WRITE setPointerOverList NOTIFY pointerOverListChanged)
    // Whether the body is shown in parts, whether there is one before or after the shown one,
    // and where the shown part lies ("1–16,384 of 5,242,880", empty for a whole body).
    Q_PROPERTY(bool isInParts READ isInParts NOTIFY partChanged)
    Q_PROPERTY(bool hasPreviousPart READ hasPreviousPart NOTIFY partChanged)
    Q_PROPERTY(bool hasNextPart READ hasNextPart NOTIFY partChanged)
    Q_PROPERTY(QString partText READ partText NOTIFY partChanged)

public:
    static constexpr qsizetype partLimit = 16384;

    explicit NotesPanelEditor(QObject* parent = nullptr);

    QString title() const { return m_title; }
    // The user typed into the title field: the edit of the selected note's title.
    void setTitle(const QString& title);

    // The add button: saves, adds an empty note first, selects it and empties the fields.
    Q_INVOKABLE void addNote();
    // A row's click: saves, selects the note and fills the fields from it.
    Q_INVOKABLE void selectNote(const QString& id);
    // A row's delete button: saves, deletes, fills the fields from the new selection.
    Q_INVOKABLE void deleteNote(const QString& id);
    // The arrows beside a long body's part: save, then show the part before or after.
    Q_INVOKABLE void showPreviousPart();
    Q_INVOKABLE void showNextPart();

    QVariantList rows() const { return m_rows; }
    bool pointerOverList() const { return m_pointerOverList; }
    void setPointerOverList(bool over);

    bool isInParts() const { return !text().isWhole(); }
    bool hasPreviousPart() const { return text().hasBefore(); }
    bool hasNextPart() const { return text().hasAfter(); }
    QString partText() const;

signals:
    void titleChanged();
    void partChanged();
    void rowsChanged();
    void pointerOverListChanged();

protected:
    std::optional<QUuid> editedNote() const override { return m_syncedId; }
    void partMoved() override { emit partChanged(); }
    bool stepsThroughParts() const override { return true; }
    void partCutAgain(qsizetype oldStart) override;
    void syncFromSelection() override;
    void followSelectedNote() override;

private:
    void fill(const QString& title, const QString& body);
    // Follows the store that came: its list and its typing.
    void followStore();
    void arrangeRows();

    QString m_title;
    // What the title field held after its last fill from the store, or the store's title
    // since, while the field held nothing typed.
    QString m_syncedTitle;
    // Where the parts before the shown one start, for the previous step.
    QList<qsizetype> m_previousStarts;
    std::optional<QUuid> m_syncedId;
    NoteRowOrder m_order;
    QVariantList m_rows;
    bool m_pointerOverList = false;
};
