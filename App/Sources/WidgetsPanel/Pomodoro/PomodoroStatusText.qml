import QtQuick
import Kestovan.DesignSystem

// The timer's state in a line (the engine words it): green after a dot while running (the
// text in a green deep enough to read on a light card), the secondary colour otherwise.
Item {
    id: status

    property QtObject timer
    property int colorScheme: Appearance.colorScheme
    readonly property bool running: timer !== null && timer.isRunning
    readonly property color green: colorScheme === ColorScheme.Dark ? "#30D158" : "#34C759"

    objectName: "pomodoroStatus"
    implicitWidth: line.implicitWidth + line.x
    implicitHeight: line.implicitHeight

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        visible: status.running
        width: 6
        height: 6
        radius: 3
        color: status.green
    }
    PlainText {
        id: line
        objectName: "pomodoroStatusText"
        x: status.running ? 11 : 0
        width: Math.max(0, status.width - x)
        text: status.timer ? status.timer.statusText : ""
        elide: Text.ElideRight
        font.pixelSize: 11
        font.weight: Font.Medium
        color: status.running ? KestovanColor.legibleText(status.green, status.colorScheme) : KestovanColor.metaLabel(status.colorScheme)
    }
}
