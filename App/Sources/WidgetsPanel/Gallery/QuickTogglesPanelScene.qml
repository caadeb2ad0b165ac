import QtQuick
import Kestovan.DesignSystem
import "../QuickToggles"

// The quick toggles detail with Dark Mode, Keep Awake and Hidden Files on, light and dark.
Row {
    id: scene
    required property var stores
    // Past the tiles' colour changes.
    property int settleMilliseconds: 300

    Repeater {
        model: 2
        delegate: Rectangle {
            required property int index
            readonly property int scheme: index === 0 ? ColorScheme.Light : ColorScheme.Dark
            width: 380
            height: 560
            color: KestovanColor.windowBackground(scheme)
            QuickTogglesPanelView {
                anchors.fill: parent
                store: scene.stores[0]
                content: "quickToggles"
                colorScheme: parent.scheme
            }
        }
    }
}
