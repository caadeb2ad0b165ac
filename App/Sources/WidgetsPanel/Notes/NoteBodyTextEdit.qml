import QtQuick
import Kestovan.DesignSystem

// A note editor's body field: shows the editor's part of the note and sends what is typed
// to it. Text typed in the other view arrives as a splice applied here in place, so the
// cursor and the selection stay where the user left them instead of jumping to the start.
// The field keeps no undo history of its own (the note's one history takes undo and redo),
// and hands every change of its text to the editor, which ignores a text it already holds.
// A paste goes to the editor, which puts it into the note and gives the field the part around
// its end: the field never lays out more than a part, however long the paste.
PlainTextEdit {
    id: field

    property QtObject bodyEditor

    wrapMode: bodyEditor && bodyEditor.wrapsAnywhere ? TextEdit.WrapAnywhere : TextEdit.Wrap
    text: bodyEditor ? bodyEditor.body : ""
    onTextChanged: if (bodyEditor) bodyEditor.body = text
    onCursorPositionChanged: if (bodyEditor) bodyEditor.fieldCursor = cursorPosition
    // A selection that no longer holds all the field shows no longer stands for the whole note.
    onSelectionStartChanged: keepWholeSelection()
    onSelectionEndChanged: keepWholeSelection()
    function keepWholeSelection() {
        if (bodyEditor && bodyEditor.wholeSelected && (selectionStart !== 0 || selectionEnd !== length))
            bodyEditor.wholeSelected = false
    }
    Component.onCompleted: if (bodyEditor) bodyEditor.adoptField(textDocument)
    onBodyEditorChanged: if (bodyEditor) bodyEditor.adoptField(textDocument)

    // Undo and redo go to the note's one history, shared with the other view; the field's own
    // would take back the other view's words with this one's. A paste, a cut and a deleted
    // selection are made here, marked as steps of their own: by its text alone, a pasted
    // letter looks like a typed one. Ctrl+A in a part of a long note selects the whole note:
    // a copy takes all of it, and what replaces the selection replaces all of it.
    Keys.onPressed: (event) => {
        if (!bodyEditor)
            return
        if (event.matches(StandardKey.Undo)) {
            bodyEditor.undo()
        } else if (event.matches(StandardKey.Redo)) {
            bodyEditor.redo()
        } else if (event.matches(StandardKey.SelectAll)) {
            field.selectAll()
            bodyEditor.selectWhole()
        } else if (bodyEditor.wholeSelected && event.matches(StandardKey.Copy)) {
            bodyEditor.copyWhole()
        } else if (bodyEditor.wholeSelected && event.matches(StandardKey.Cut)) {
            bodyEditor.copyWhole()
            separateStep(() => bodyEditor.replaceWholeSelection(""))
        } else if (bodyEditor.wholeSelected && (event.key === Qt.Key_Backspace || event.key === Qt.Key_Delete)) {
            separateStep(() => bodyEditor.replaceWholeSelection(""))
        } else if (bodyEditor.wholeSelected && typedText(event) !== "") {
            bodyEditor.replaceWholeSelection(typedText(event))
        } else if (event.matches(StandardKey.Paste)) {
            separateStep(() => bodyEditor.pasteInField(field.selectionStart, field.selectionEnd))
        } else if (event.matches(StandardKey.Cut)) {
            separateStep(() => field.cut())
        } else if ((event.key === Qt.Key_Backspace || event.key === Qt.Key_Delete) && field.selectionStart !== field.selectionEnd) {
            separateStep(() => field.remove(field.selectionStart, field.selectionEnd))
        } else {
            return
        }
        event.accepted = true
    }
    // The text a key types, "" for a key that types none (a shortcut, a move).
    function typedText(event) {
        if (event.modifiers & (Qt.ControlModifier | Qt.AltModifier | Qt.MetaModifier))
            return ""
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter)
            return "\n"
        const code = event.text.length > 0 ? event.text.charCodeAt(0) : 0
        return code >= 0x20 && code !== 0x7f ? event.text : ""
    }
    function separateStep(edit) {
        bodyEditor.beginSeparateStep()
        try {
            edit()
        } finally {
            bodyEditor.endSeparateStep()
        }
    }

    // A middle click pastes the display's selection, and a drop of text from another program
    // puts it there, through the editor as a paste does (the field's own would take either in
    // whole first). A drag made in the panel (a widget moved in the layout) is not for it.
    MouseArea {
        anchors.fill: parent
        enabled: field.bodyEditor !== null
        acceptedButtons: Qt.MiddleButton
        onClicked: (mouse) => {
            const position = field.positionAt(mouse.x, mouse.y)
            field.separateStep(() => field.bodyEditor.pasteSelectionInField(position))
        }
    }
    DropArea {
        objectName: "noteDropArea"
        anchors.fill: parent
        enabled: field.bodyEditor !== null
        onEntered: (drag) => drag.accepted = drag.source === null && drag.hasText
        onDropped: (drop) => {
            if (!drop.hasText)
                return
            const position = field.positionAt(drop.x, drop.y)
            field.separateStep(() => field.bodyEditor.replaceInField(position, position, drop.text))
            drop.accept(Qt.CopyAction)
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
