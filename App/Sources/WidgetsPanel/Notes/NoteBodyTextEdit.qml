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

    Connections {
        target: field.bodyEditor
        function onBodySpliced(position, removed, inserted) {
            if (removed > 0)
                field.remove(position, position + removed)
            if (inserted.length > 0)
                field.insert(position, inserted)
        }
    }
}
