#include "WidgetsPanel/Notes/NoteBodyEditor.h"

#include "WidgetsPanel/Notes/DefaultsNotesStore.h"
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

}

NoteBodyEditor::NoteBodyEditor(qsizetype limit, QObject* parent)
    : QObject(parent)
    , m_limit(limit)
{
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

void NoteBodyEditor::replaceWholeSelection(const QString& text)
{
    if (!m_wholeSelected)
        return;
    setWholeSelected(false);
    const qsizetype shownBefore = m_text.shown().size();
    // The field takes the text once the note has it.
    replaceWhole(text, [&] {
        const QScopedValueRollback following(m_followingEdit, true);
        emit bodySpliced(0, int(shownBefore), text);
    });
    if (m_text.isWhole())
        emit cursorPlaced(int(text.size()));
}

void NoteBodyEditor::paste(int selectionStart, int selectionEnd)
{
    const QString text = clipboardText();
    const qsizetype shownSize = m_text.shown().size();
    const qsizetype from = std::clamp<qsizetype>(std::min(selectionStart, selectionEnd), 0, shownSize);
    const qsizetype to = std::clamp<qsizetype>(std::max(selectionStart, selectionEnd), from, shownSize);
    if (text.isEmpty() && from == to)
        return;
    const QString before = m_text.shown();
    QString body = before;
    body.replace(from, to - from, text);
    m_text = m_text.withShown(body);
    // Into the note first: the field lays a long paste out before it tells of its new text,
    // and until then neither the note nor a save without the GUI thread would have it.
    if (const auto id = editedNote(); m_store && id
        && !m_store->editBody(*id, { m_text.start() + from, to - from, text }, this, NoteEditHistory::Made::alone)) {
        m_text = m_text.withShown(before);
        followCurrentBody();
        return;
    }
    {
        const QScopedValueRollback following(m_followingEdit, true);
        emit bodySpliced(int(from), int(to - from), text);
    }
    emit bodyChanged();
    emit cursorPlaced(int(from + text.size()));
    if (!m_text.isWhole())
        partMoved();
    afterOwnEdit(m_text.start() + from + text.size());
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
    // The field's cursor stands after what was typed or pasted, or where it was deleted.
    afterOwnEdit(splice->position + splice->inserted.size());
}

void NoteBodyEditor::afterOwnEdit(qsizetype cursor)
{
    // A key that left a character across the part's edge: the field takes the whole of it.
    if (const auto grown = m_text.settle()) {
        {
            const QScopedValueRollback following(m_followingEdit, true);
            emit bodySpliced(int(grown->position), int(grown->removed), grown->inserted);
        }
        emit bodyChanged();
        partMoved();
    }
    keepPartInBounds(cursor);
}

void NoteBodyEditor::replaceWhole(const QString& body, const std::function<void()>& showInTheField)
{
    const NoteTextSplice splice { 0, m_text.total(), body };
    const qsizetype oldStart = m_text.start();
    m_text = NoteTextPart(body, 0, std::max(m_limit, body.size()));
    // Into the note before the field lays a long text out.
    const auto id = editedNote();
    const auto made = m_separateStep ? NoteEditHistory::Made::alone : NoteEditHistory::Made::byKeys;
    const bool taken = !m_store || !id || m_store->editBody(*id, splice, this, made);
    if (showInTheField)
        showInTheField();
    emit bodyChanged();
    partCutAgain(oldStart);
    partMoved();
    if (!m_store || !id)
        return;
    if (!taken) {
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
    if (const auto shown = m_text.apply(splice)) {
        {
            const QScopedValueRollback following(m_followingEdit, true);
            emit bodySpliced(int(shown->position), int(shown->removed), shown->inserted);
        }
        emit bodyChanged();
    }
    if (!m_text.isWhole())
        partMoved();
    // An undo or redo asked here puts the cursor after what it gave back; another view's
    // typing leaves this field's cursor where it was.
    keepPartInBounds(m_steppingHistory ? splice.position + splice.inserted.size()
                                       : m_text.start() + std::clamp<qsizetype>(m_fieldCursor, 0, m_text.shown().size()));
}

void NoteBodyEditor::keepPartInBounds(qsizetype cursor)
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
        return;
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
        return; // no other part holds the cursor (a first character longer than the limit)
    const qsizetype oldStart = m_text.start();
    const QString oldShown = m_text.shown();
    m_text = part;
    {
        const QScopedValueRollback following(m_followingEdit, true);
        if (part.start() == oldStart) {
            // The same start: only the end moves, out of sight below the cursor.
            if (const auto local = NoteTextSplice::between(oldShown, part.shown()))
                emit bodySpliced(int(local->position), int(local->removed), local->inserted);
        } else {
            emit bodySpliced(0, int(oldShown.size()), part.shown());
        }
    }
    emit bodyChanged();
    if (part.start() != oldStart && cursor >= part.start() && cursor <= part.end())
        emit cursorPlaced(int(cursor - part.start()));
    partCutAgain(oldStart);
    partMoved();
    // The field let go of a long text and its layout (a paste): the heap's pages go back once
    // it has, rather than staying with the process until its next large edit.
    if (oldShown.size() - m_text.shown().size() > heapTrimAbove)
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
