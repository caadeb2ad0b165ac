import QtQuick
import Kestovan.DesignSystem

// The selectable or editable text of every view (message bodies, bubbles, the reply and
// caption fields): plain text only, for the reasons `PlainText` gives; pasted or received
// markup stays literal. Its emoji are drawn by the colour emoji face.
TextEdit {
    id: edit
    textFormat: TextEdit.PlainText
    EmojiPresentation { document: edit.textDocument }
}
