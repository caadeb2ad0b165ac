import QtQuick
import Kestovan.DesignSystem

// The emojis of the reactions under a bubble, in a capsule at least 22 x 22: no side inset
// for one reaction, 6 on each side for more.
Rectangle {
    id: pill
    property var emojis: []
    property color fill: "transparent"

    implicitWidth: Math.max(22, emojiRow.implicitWidth + (emojis.length > 1 ? 12 : 0))
    implicitHeight: Math.max(22, emojiRow.implicitHeight)
    width: implicitWidth
    height: implicitHeight
    radius: height / 2
    color: fill

    Row {
        id: emojiRow
        anchors.centerIn: parent
        spacing: 1
        Repeater {
            model: pill.emojis
            delegate: PlainText {
                required property string modelData
                text: modelData
                font.pixelSize: 12
                Accessible.name: qsTr("Reacted with ") + modelData
            }
        }
    }
}
