import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI

// The floating backdrop around a toolbar island and three cards: pinched at the 8 pt gaps,
// bridged over the 50 pt one.
Rectangle {
    id: scene
    width: 440
    height: 560
    color: "#6B7C93"

    BackdropIslandRegistry { id: registry }

    readonly property var islands: [
        { key: "toolbar", frame: Qt.rect(22, 20, 396, 40), inList: false },
        { key: "a", frame: Qt.rect(22, 76, 396, 120), inList: true },
        { key: "b", frame: Qt.rect(22, 204, 396, 120), inList: true },
        { key: "c", frame: Qt.rect(22, 374, 396, 120), inList: true }
    ]

    Component.onCompleted: {
        registry.setListFrame(Qt.rect(0, 70, 440, 470))
        for (const island of islands)
            registry.report(island.key, island.frame, island.inList)
    }

    FloatingBackdrop { anchors.fill: parent; registry: registry }

    Repeater {
        model: scene.islands
        delegate: Rectangle {
            required property var modelData
            x: modelData.frame.x; y: modelData.frame.y
            width: modelData.frame.width; height: modelData.frame.height
            radius: 16
            color: "transparent"
            border.color: Qt.rgba(0, 0, 0, 0.25)
        }
    }
}
