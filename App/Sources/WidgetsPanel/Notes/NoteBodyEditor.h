#pragma once

#include "WidgetsPanel/Notes/DefaultsNotesStore.h"
#include "WidgetsPanel/Notes/NoteTextPart.h"
#include "WidgetsPanel/Notes/NoteTextSplice.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUuid>

#include <optional>

// What the card's and the detail's note editors share: a body field over one part of the
// note's current text (at most `limit` code units, so a long note is never laid out whole).
// Each keystroke goes to the store at once as a splice of the current text, and what another
// view types arrives the same way: `bodySpliced` first, for the view to apply it where the
// text is shown (its cursor and selection stay where the user left them), then bodyChanged.
// Neither editor ever saves its copy of the whole over the other's typing, and both step
// through one undo history of the note. After an edit the part is cut again where it no
// longer is one an editor would show (a paste made it longer than `limit`, by more than a
// quarter, a deletion left it short of half of it while the note goes on), around the place
// being typed at, so the field holds a bounded part and what it shows of the note is what
// the note holds there. A paste goes into the note first and the field then shows the part
// around its end, so the field never holds (nor lays out) more than a part, however long
// what was pasted; the same holds for another view's edit and an undo or redo.
class NoteBodyEditor : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* store READ storeObject WRITE setStoreObject NOTIFY storeChanged)
    Q_PROPERTY(QString body READ body WRITE setBody NOTIFY bodyChanged)
    // Where the field's cursor is in the shown part: a part cut again keeps it inside.
    Q_PROPERTY(int fieldCursor READ fieldCursor WRITE setFieldCursor)
    // Whether the field's selection of all it shows stands for the whole note (Ctrl+A in a
    // part): what replaces it (a key, a paste, a deletion, a cut) replaces the whole note.
    Q_PROPERTY(bool wholeSelected READ wholeSelected WRITE setWholeSelected NOTIFY wholeSelectedChanged)
    // Whether the shown part holds a long stretch without a line break opportunity (a pasted
    // base64 or minified line): the field then wraps anywhere, as laying it out at word
    // boundaries costs the square of the stretch (LineBreaks).
    Q_PROPERTY(bool wrapsAnywhere READ wrapsAnywhere NOTIFY wrapsAnywhereChanged)

public:
    QObject* storeObject() const { return m_store.data(); }
    void setStoreObject(QObject* store);
    // Edits `store`'s notes from now on: fills the fields from its selection and follows it.
    void setStore(DefaultsNotesStore* store);

    QString body() const { return m_text.shown(); }
    // The user typed: the change goes into the edited note's current text.
    void setBody(const QString& body);
    int fieldCursor() const { return int(m_fieldCursor); }
    void setFieldCursor(int position) { m_fieldCursor = position; }
    bool wholeSelected() const { return m_wholeSelected; }
    void setWholeSelected(bool selected);
    // Ctrl+A in the field, once it selected all it shows: all of the note is selected.
    Q_INVOKABLE void selectWhole() { setWholeSelected(true); }
    // Copies the whole note to the clipboard (a copy or cut of the whole selected).
    Q_INVOKABLE void copyWhole() const;
    // A key, a paste (the clipboard's text) or a deletion over the whole note selected: the
    // note becomes `text`, and so does the field (before its selection moves).
    Q_INVOKABLE void replaceWholeSelection(const QString& text);
    // A paste over the field's selection from `from` to `to` (equal for none), in the shown
    // part's positions: the clipboard's text goes into the note at once, then the field shows
    // the part around its end with the cursor after it.
    Q_INVOKABLE void pasteInField(int from, int to) { replaceInField(from, to, clipboardText()); }
    // A middle click at `position` in the field: pastes the text selected anywhere on the
    // display (where the display keeps such a selection) the same way.
    Q_INVOKABLE void pasteSelectionInField(int position) { replaceInField(position, position, selectionText()); }
    // The same with `text` (as the field would hold it: see NoteText::asEditorHolds).
    Q_INVOKABLE void replaceInField(int from, int to, const QString& text);
    bool wrapsAnywhere() const { return m_wrapsAnywhere; }
    // The body field's document: its own undo history goes (the note's one history takes
    // undo and redo), so what is pasted, cut or undone is not kept a second time there.
    Q_INVOKABLE void adoptField(QObject* textDocument);
    // Leaving the fields (the view goes, a button takes over): saves the typing now.
    Q_INVOKABLE void flushEditing();
    // Undo and redo in the body field: step through the note's one history, which every
    // editor of the note shares (the field's own would mix the other editor's words into this
    // one's steps). Every editor follows the step; this one's cursor goes to its end.
    Q_INVOKABLE void undo();
    Q_INVOKABLE void redo();
    // Around a paste, a cut or the deletion of a selection in the body field: what the field
    // changes between the two calls is a step of its own in the history, whatever its length,
    // which no key typed before or after it joins.
    Q_INVOKABLE void beginSeparateStep() { m_separateStep = true; }
    Q_INVOKABLE void endSeparateStep() { m_separateStep = false; }
    // What the body field stands for: the shown part between the text kept aside.
    QString wholeBody() const { return m_text.joined(m_text.shown()); }

signals:
    void storeChanged();
    void bodyChanged();
    void wholeSelectedChanged();
    void wrapsAnywhereChanged();
    // A change the field did not type (another view's text, an undo or a redo, a character
    // taken in at the part's edge), in the shown part's positions; bodyChanged follows.
    void bodySpliced(int position, int removed, const QString& inserted);
    // Where the field's cursor goes after an undo or a redo asked here, in the shown part.
    void cursorPlaced(int position);

protected:
    NoteBodyEditor(qsizetype limit, QObject* parent);

    DefaultsNotesStore* notesStore() const { return m_store.data(); }
    // The store's selection changed, or the store came: saves what is pending, fills the fields.
    virtual void syncFromSelection() = 0;
    // The selected note changed other than by typing (a save, a change from elsewhere).
    virtual void followSelectedNote() = 0;
    // The note the field edits, if any.
    virtual std::optional<QUuid> editedNote() const = 0;
    // The shown part moved or changed length.
    virtual void partMoved() {}
    // Whether the view steps through the parts of a long note: a short last part is one of
    // them. A view that does not shows a part short of half its limit only for a short note.
    virtual bool stepsThroughParts() const { return false; }
    // The part was cut again after an edit; it started at `oldStart` before.
    virtual void partCutAgain(qsizetype oldStart) { Q_UNUSED(oldStart); }

    const NoteTextPart& text() const { return m_text; }
    // Shows the part of `body` from `start` (emits bodyChanged when the shown text changes).
    void showPart(const QString& body, qsizetype start);
    // Shows the note's current text again when it changed other than by typing (a selection,
    // a save from elsewhere), keeping the part's start.
    void followCurrentBody();

private:
    void stepHistory(bool back);
    void followEdit(const QUuid& id, const NoteTextSplice& splice, const QObject* origin);
    static QString clipboardText();
    static QString selectionText();
    // The field's text replaced the whole note selected: `body` is all of the note now.
    void replaceWhole(const QString& body);
    // `splice` of the whole note, made here rather than typed into the field: it goes into
    // the note, then the field shows the part around its end.
    void replaceInNote(const NoteTextSplice& splice);
    // The part to show instead of the current one when an edit left it a quarter longer than
    // the limit, or short of half of it with more of the note after it (or before it, in a
    // view without steps through the parts): one that holds `cursor` (a position in the
    // whole). Nothing when the current part is one to show.
    std::optional<NoteTextPart> partInBounds(qsizetype cursor) const;
    // Cuts the part again where partInBounds tells, after the field took the edit.
    void keepPartInBounds(qsizetype cursor);
    // Shows `part` in the field, which holds `fieldHolds` from `startBefore`: one splice there,
    // the cursor placed at `cursor` when the part moved (or `placeCursor`) and holds it.
    void showInField(const NoteTextPart& part, const QString& fieldHolds, qsizetype startBefore, qsizetype cursor,
                     bool placeCursor);
    // Tells the field of a change it did not type, once the wrapping follows the text.
    void spliceField(qsizetype position, qsizetype removed, const QString& inserted);
    void followWrapping();

    QPointer<DefaultsNotesStore> m_store;
    qsizetype m_limit;
    NoteTextPart m_text;
    // Set while a view applies a splice: the field's passing states are not typing.
    bool m_followingEdit = false;
    // Set between beginSeparateStep and endSeparateStep.
    bool m_separateStep = false;
    // Set while this editor's undo or redo is applied.
    bool m_steppingHistory = false;
    bool m_wholeSelected = false;
    bool m_wrapsAnywhere = false;
    qsizetype m_fieldCursor = 0;
};
