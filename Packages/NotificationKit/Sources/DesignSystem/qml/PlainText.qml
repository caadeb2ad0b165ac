import QtQuick

// The text item of every view. Notification, chat, calendar and file text is foreign: it
// is shown exactly as written, never read as markup, so tags, entities and links in it
// stay literal and nothing in it is clickable. A text that wants styling is our own and
// sets `textFormat` itself, saying why.
Text {
    textFormat: Text.PlainText
}
