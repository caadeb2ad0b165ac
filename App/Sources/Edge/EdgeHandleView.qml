import QtQuick
import Kestovan.DesignSystem

// One edge handle: a 22 x 88 tab hugging the screen edge. At rest it is shifted towards the
// edge so only a sliver shows; revealed, it slides out and its chevron fades in.
Item {
    id: root
    required property var model

    readonly property bool revealed: model.isRevealed
    readonly property real restShift: model.isRightSide ? model.tabShift : -model.tabShift

    Accessible.role: Accessible.Button
    Accessible.name: model.accessibilityLabel
    Accessible.description: model.accessibilityHint

    Item {
        id: tab
        objectName: "tab"
        width: root.model.tabWidth
        height: root.model.tabHeight
        anchors.verticalCenter: parent.verticalCenter
        x: (root.model.isRightSide ? root.width - width : 0) + (root.revealed ? 0 : root.restShift)

        Behavior on x {
            enabled: root.model.animates
            NumberAnimation {
                duration: root.revealed ? root.model.revealMilliseconds : root.model.hideMilliseconds
                easing.type: Easing.Bezier
                easing.bezierCurve: root.revealed ? [0.16, 0.84, 0.22, 1.0, 1, 1] : [0.4, 0.0, 0.2, 1.0, 1, 1]
            }
        }

        // Rounded on the side away from the edge, square against it.
        Rectangle {
            id: body
            anchors.fill: parent
            radius: 10
            color: Appearance.isDark ? Qt.rgba(0.16, 0.16, 0.18, 0.86) : Qt.rgba(0.97, 0.97, 0.98, 0.86)
            border.width: 1
            border.color: Appearance.isDark ? Qt.rgba(1, 1, 1, 0.12) : Qt.rgba(0, 0, 0, 0.12)
        }
        Rectangle {
            width: body.radius
            height: parent.height
            x: root.model.isRightSide ? parent.width - width : 0
            color: body.color
        }

        SymbolImage {
            objectName: "chevron"
            anchors.centerIn: parent
            width: 14
            height: 14
            name: root.model.isRightSide ? "chevron.compact.left" : "chevron.compact.right"
            color: Appearance.isDark ? Qt.rgba(1, 1, 1, 0.55) : Qt.rgba(0, 0, 0, 0.5)
            opacity: root.revealed ? 1 : 0
            Behavior on opacity {
                enabled: root.model.animates
                NumberAnimation { duration: root.revealed ? root.model.revealMilliseconds : root.model.hideMilliseconds }
            }
        }
    }
}
