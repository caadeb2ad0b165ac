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
    // would take back the other view's words with this one's.
    Keys.onPressed: (event) => {
        if (!bodyEditor)
            return
        if (event.matches(StandardKey.Undo)) {
            bodyEditor.undo()
            event.accepted = true
        } else if (event.matches(StandardKey.Redo)) {
            bodyEditor.redo()
            event.accepted = true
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
