import QtQuick

// A one-line plain text that a placeholder draws as a grey bar of its own size instead of
// its letters.
Text {
    id: label

    property bool redacted: false
    property color textColor: "black"

    textFormat: Text.PlainText
    maximumLineCount: 1
    color: redacted ? "transparent" : textColor
    Rectangle {
        visible: label.redacted
        anchors.verticalCenter: parent.verticalCenter
        width: label.paintedWidth
        height: Math.max(6, label.font.pixelSize * 0.7)
        radius: 3
        color: Qt.rgba(label.textColor.r, label.textColor.g, label.textColor.b, 0.18)
    }
}
