#include "WidgetsPanel/Notes/NoteBodyEditor.h"

#include "DesignSystem/Text/LineBreaks.h"
#include "WidgetsPanel/Notes/DefaultsNotesStore.h"
#include "WidgetsPanel/Notes/NoteItem.h"
#include "WindowRelease/WindowMemoryRelease.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQuickTextDocument>
#include <QScopedValueRollback>
#include <QStringView>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>

namespace {

// How many code units a field lets go of at once before the heap is trimmed.
constexpr qsizetype heapTrimAbove = 64 * 1024;

// Where a part that may hold `cursor` starts: at a line's start at most `reach` before it, so
// the text typed at the cursor shows with what comes before it.
qsizetype partStartHolding(const QString& whole, qsizetype cursor, qsizetype reach)
{
    const qsizetype earliest = std::max<qsizetype>(0, cursor - reach);
    if (earliest == 0)
        return 0;
    const qsizetype lineEnd = whole.indexOf(QLatin1Char('\n'), earliest);
    return lineEnd >= 0 && lineEnd < cursor ? lineEnd + 1 : earliest;
}

// Where a cursor at `cursor` stands once `splice` (in the same positions) is applied as a
// field applies a change it did not type: the removal first, then the insertion, which moves
// a cursor standing where it goes on past it.
qsizetype cursorAfter(qsizetype cursor, const NoteTextSplice& splice)
{
    if (cursor < splice.position)
        return cursor;
    const qsizetype removedTo = cursor <= splice.end() ? splice.position : cursor - splice.removed;
    return removedTo + splice.inserted.size();
}

}

NoteBodyEditor::NoteBodyEditor(qsizetype limit, QObject* parent)
    : QObject(parent)
    , m_limit(limit)
{
    connect(this, &NoteBodyEditor::bodyChanged, this, &NoteBodyEditor::followWrapping);
}

void NoteBodyEditor::followWrapping()
{
    const bool anywhere = LineBreaks::wrapsAnywhere(m_text.shown());
    if (anywhere == m_wrapsAnywhere)
        return;
    m_wrapsAnywhere = anywhere;
    emit wrapsAnywhereChanged();
}

void NoteBodyEditor::spliceField(qsizetype position, qsizetype removed, const QString& inserted)
{
    // The field lays the text out once, in the wrapping it will keep.
    followWrapping();
    const QScopedValueRollback following(m_followingEdit, true);
    emit bodySpliced(int(position), int(removed), inserted);
}

void NoteBodyEditor::setStoreObject(QObject* store)
{
    setStore(qobject_cast<DefaultsNotesStore*>(store));
}

void NoteBodyEditor::setStore(DefaultsNotesStore* store)
{
    if (store == m_store)
        return;
    if (m_store)
        disconnect(m_store, nullptr, this, nullptr);
    m_store = store;
    if (m_store) {
        connect(m_store, &DefaultsNotesStore::bodyEdited, this, &NoteBodyEditor::followEdit);
        connect(m_store, &DefaultsNotesStore::selectedNoteIdChanged, this, &NoteBodyEditor::syncFromSelection);
        connect(m_store, &DefaultsNotesStore::selectedNoteChanged, this, &NoteBodyEditor::followSelectedNote);
        syncFromSelection();
    }
    emit storeChanged();
}

void NoteBodyEditor::setWholeSelected(bool selected)
{
    // A field that shows the whole note selects it all by itself.
    selected = selected && !m_text.isWhole();
    if (selected == m_wholeSelected)
        return;
    m_wholeSelected = selected;
    emit wholeSelectedChanged();
}

void NoteBodyEditor::copyWhole() const
{
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(wholeBody());
}

QString NoteBodyEditor::clipboardText()
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard ? clipboard->text() : QString();
}

QString NoteBodyEditor::selectionText()
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard && clipboard->supportsSelection() ? clipboard->text(QClipboard::Selection) : QString();
}

void NoteBodyEditor::replaceWholeSelection(const QString& text)
{
    if (!m_wholeSelected)
        return;
    setWholeSelected(false);
    replaceInNote({ 0, m_text.total(), NoteText::asEditorHolds(text) });
}

void NoteBodyEditor::replaceInField(int from, int to, const QString& text)
{
    if (m_wholeSelected) {
        replaceWholeSelection(text);
        return;
    }
    const qsizetype shown = m_text.shown().size();
    const qsizetype low = std::clamp<qsizetype>(std::min(from, to), 0, shown);
    const qsizetype high = std::clamp<qsizetype>(std::max(from, to), 0, shown);
    const QString inserted = NoteText::asEditorHolds(text);
    if (inserted.isEmpty() && low == high)
        return;
    replaceInNote({ m_text.start() + low, high - low, inserted });
}

void NoteBodyEditor::replaceInNote(const NoteTextSplice& splice)
{
    const NoteTextPart before = m_text;
    m_text.apply(splice);
    // The note takes the edit before the field lays anything out, so a save (the end's too)
    // has it at once. Should the two ever part, the field takes the store's text.
    const auto id = editedNote();
    const auto made = m_separateStep ? NoteEditHistory::Made::alone : NoteEditHistory::Made::byKeys;
    if (m_store && id && !m_store->editBody(*id, splice, this, made)) {
        m_text = before;
        followCurrentBody();
        return;
    }
    const qsizetype cursor = splice.position + splice.inserted.size();
    showInField(partInBounds(cursor).value_or(m_text), before.shown(), before.start(), cursor, true);
}

void NoteBodyEditor::adoptField(QObject* textDocument)
{
    if (auto* document = qobject_cast<QQuickTextDocument*>(textDocument); document && document->textDocument())
        document->textDocument()->setUndoRedoEnabled(false);
}

void NoteBodyEditor::flushEditing()
{
    if (m_store)
        m_store->flushPendingSave();
}

void NoteBodyEditor::undo()
{
    stepHistory(true);
}

void NoteBodyEditor::redo()
{
    stepHistory(false);
}

void NoteBodyEditor::stepHistory(bool back)
{
    const auto id = editedNote();
    if (!m_store || !id)
        return;
    // The store tells every editor, this one too, before it returns.
    std::optional<NoteTextSplice> applied;
    {
        const QScopedValueRollback stepping(m_steppingHistory, true);
        applied = back ? m_store->undoBody(*id) : m_store->redoBody(*id);
    }
    if (!applied)
        return;
    const qsizetype cursor = applied->position + applied->inserted.size() - m_text.start();
    if (cursor >= 0 && cursor <= m_text.shown().size())
        emit cursorPlaced(int(cursor));
}

void NoteBodyEditor::setBody(const QString& body)
{
    if (m_followingEdit || body == m_text.shown())
        return;
    if (m_wholeSelected) {
        setWholeSelected(false);
        replaceWhole(body);
        return;
    }
    const auto splice = NoteTextSplice::between(m_text.shown(), body, m_text.start());
    m_text = m_text.withShown(body);
    emit bodyChanged();
    if (!m_text.isWhole())
        partMoved(); // the shown part's end moves with the typing
    const auto id = editedNote();
    if (!m_store || !id || !splice)
        return;
    // Edits always apply to the store's current text, which this field mirrors; should the
    // two ever part, the field takes the store's text rather than losing it.
    const auto made = m_separateStep ? NoteEditHistory::Made::alone : NoteEditHistory::Made::byKeys;
    if (!m_store->editBody(*id, *splice, this, made)) {
        followCurrentBody();
        return;
    }
    // A key that left a character across the part's edge: the field takes the whole of it.
    if (const auto grown = m_text.settle()) {
        spliceField(grown->position, grown->removed, grown->inserted);
        emit bodyChanged();
        partMoved();
    }
    // The field's cursor stands after what was typed or pasted, or where it was deleted.
    keepPartInBounds(splice->position + splice->inserted.size());
}

void NoteBodyEditor::replaceWhole(const QString& body)
{
    const NoteTextSplice splice { 0, m_text.total(), body };
    const qsizetype oldStart = m_text.start();
    m_text = NoteTextPart(body, 0, std::max(m_limit, body.size()));
    emit bodyChanged();
    partCutAgain(oldStart);
    partMoved();
    const auto id = editedNote();
    if (!m_store || !id)
        return;
    const auto made = m_separateStep ? NoteEditHistory::Made::alone : NoteEditHistory::Made::byKeys;
    if (!m_store->editBody(*id, splice, this, made)) {
        followCurrentBody();
        return;
    }
    keepPartInBounds(body.size());
}

void NoteBodyEditor::followEdit(const QUuid& id, const NoteTextSplice& splice, const QObject* origin)
{
    if (origin == this || editedNote() != id)
        return;
    // The field's selection no longer covers what it stood for.
    setWholeSelected(false);
    if (!splice.fits(m_text.total())) {
        followCurrentBody();
        return;
    }
    const QString fieldHolds = m_text.shown();
    const qsizetype fieldCursor = std::clamp<qsizetype>(m_fieldCursor, 0, fieldHolds.size());
    const auto shown = m_text.apply(splice);
    // An undo or redo asked here puts the cursor after what it gave back; another view's
    // typing leaves this field's cursor where it was, beside its words.
    const qsizetype cursor = m_steppingHistory ? splice.position + splice.inserted.size()
                                               : m_text.start() + (shown ? cursorAfter(fieldCursor, *shown) : fieldCursor);
    // A part the edit took past its bounds (a long paste or undo at it) goes to the field cut
    // already, so the field never holds the edit whole.
    if (const auto part = partInBounds(cursor)) {
        showInField(*part, fieldHolds, m_text.start(), cursor, false);
        return;
    }
    if (shown) {
        spliceField(shown->position, shown->removed, shown->inserted);
        emit bodyChanged();
    }
    if (!m_text.isWhole())
        partMoved();
}

std::optional<NoteTextPart> NoteBodyEditor::partInBounds(qsizetype cursor) const
{
    // Whether a part shows enough: more than half the limit, unless the note goes on no
    // further than it (before it, in a view that steps through the parts).
    const auto full = [this](const NoteTextPart& part) {
        const bool moreAround = part.hasAfter() || (part.hasBefore() && !stepsThroughParts());
        return part.shown().size() > m_limit / 2 || !moreAround;
    };
    // Typing at a part's end may take it a quarter past its limit before it is cut again, so
    // that a part cut at its limit is not cut anew at every key.
    if (m_text.shown().size() <= m_limit + m_limit / 4 && full(m_text))
        return std::nullopt;
    const QString whole = m_text.joined(m_text.shown());
    NoteTextPart part(whole, m_text.start(), m_limit);
    const auto holdsCursor = [&] { return cursor >= part.start() && cursor <= part.end(); };
    if (!holdsCursor() || !full(part)) {
        // As much before the cursor as a part can hold; a part from half of it back always
        // holds the cursor, as a part ends no earlier than half its limit after its start.
        part = NoteTextPart(whole, partStartHolding(whole, cursor, m_limit - 1), m_limit);
        if (!holdsCursor())
            part = NoteTextPart(whole, partStartHolding(whole, cursor, m_limit / 2), m_limit);
    }
    if (part.start() == m_text.start() && part.shown() == m_text.shown())
        return std::nullopt; // no other part holds the cursor (a first character longer than the limit)
    return part;
}

void NoteBodyEditor::keepPartInBounds(qsizetype cursor)
{
    if (const auto part = partInBounds(cursor))
        showInField(*part, m_text.shown(), m_text.start(), cursor, false);
}

void NoteBodyEditor::showInField(const NoteTextPart& part, const QString& fieldHolds, qsizetype startBefore,
                                 qsizetype cursor, bool placeCursor)
{
    m_text = part;
    if (part.start() == startBefore) {
        // The same start: only what changed goes to the field (a cut end moves out of sight
        // below the cursor).
        if (const auto local = NoteTextSplice::between(fieldHolds, part.shown()))
            spliceField(local->position, local->removed, local->inserted);
    } else {
        spliceField(0, fieldHolds.size(), part.shown());
    }
    emit bodyChanged();
    if ((placeCursor || part.start() != startBefore) && cursor >= part.start() && cursor <= part.end())
        emit cursorPlaced(int(cursor - part.start()));
    partCutAgain(startBefore);
    partMoved();
    // The field let go of a long text and its layout: the heap's pages go back once it has,
    // rather than staying with the process until its next large edit.
    if (fieldHolds.size() - part.shown().size() > heapTrimAbove)
        QTimer::singleShot(0, this, &WindowMemoryRelease::trimHeap);
}

void NoteBodyEditor::showPart(const QString& body, qsizetype start)
{
    setWholeSelected(false);
    const NoteTextPart part(body, start, m_limit);
    const bool changed = part.shown() != m_text.shown();
    m_text = part;
    if (changed)
        emit bodyChanged();
    partMoved();
}

void NoteBodyEditor::followCurrentBody()
{
    const auto id = editedNote();
    const QString current = m_store && id ? m_store->currentBody(*id) : QString();
    if (!m_text.joinsTo(m_text.shown(), current)) {
        showPart(current, m_text.start());
        keepPartInBounds(m_text.start() + std::clamp<qsizetype>(m_fieldCursor, 0, m_text.shown().size()));
    }
}
