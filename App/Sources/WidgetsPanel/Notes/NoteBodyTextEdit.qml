import QtQuick
import Kestovan.DesignSystem

// A note editor's body field: shows the editor's part of the note and sends what is typed
// to it. Text typed in the other view arrives as a splice applied here in place, so the
// cursor and the selection stay where the user left them instead of jumping to the start.
PlainTextEdit {
    id: field

    property QtObject bodyEditor

    text: bodyEditor ? bodyEditor.body : ""
    onTextChanged: if (bodyEditor && text !== bodyEditor.body) bodyEditor.body = text

    // Undo and redo go to the note's one history, shared with the other view; the field's own
    // would take back the other view's words with this one's. A paste, a cut and a deleted
    // selection are made here, marked as steps of their own: by its text alone, a pasted
    // letter looks like a typed one.
    Keys.onPressed: (event) => {
        if (!bodyEditor)
            return
        if (event.matches(StandardKey.Undo)) {
            bodyEditor.undo()
        } else if (event.matches(StandardKey.Redo)) {
            bodyEditor.redo()
        } else if (event.matches(StandardKey.Paste)) {
            separateStep(() => field.paste())
        } else if (event.matches(StandardKey.Cut)) {
            separateStep(() => field.cut())
        } else if ((event.key === Qt.Key_Backspace || event.key === Qt.Key_Delete) && field.selectionStart !== field.selectionEnd) {
            separateStep(() => field.remove(field.selectionStart, field.selectionEnd))
        } else {
            return
        }
        event.accepted = true
    }
    function separateStep(edit) {
        bodyEditor.beginSeparateStep()
        try {
            edit()
        } finally {
            bodyEditor.endSeparateStep()
        }
    }

    Connections {
        target: field.bodyEditor
        function onBodySpliced(position, removed, inserted) {
            if (removed > 0)
                field.remove(position, position + removed)
            if (inserted.length > 0)
                field.insert(position, inserted)
        }
        function onCursorPlaced(position) {
            field.cursorPosition = position
        }
    }
}
