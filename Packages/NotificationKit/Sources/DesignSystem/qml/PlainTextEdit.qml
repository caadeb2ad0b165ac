import QtQuick

// The selectable or editable text of every view (message bodies, bubbles, the reply and
// caption fields): plain text only, for the reasons `PlainText` gives; pasted or received
// markup stays literal.
TextEdit {
    textFormat: TextEdit.PlainText
}
