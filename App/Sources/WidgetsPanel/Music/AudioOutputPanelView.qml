import QtQuick
import Kestovan.DesignSystem
import Kestovan.WidgetsPanel
import "../Chrome"

// The Music card's audio output detail: every output with its symbol and name, a click
// making it the default output, and a volume slider where the output has a volume. The
// list follows the sound server while the panel is on screen.
Item {
    id: panel

    property QtObject store
    property string content
    property int colorScheme: Appearance.colorScheme
    readonly property QtObject provider: store ? store.audioOutput : null
    readonly property color focusFill: Qt.rgba(232 / 255, 232 / 255, 242 / 255, 1)

    objectName: "audioOutputPanel"
    width: parent ? parent.width : 460
    height: parent ? parent.height : 560
    Component.onCompleted: if (provider) provider.startListening()
    Component.onDestruction: if (provider) provider.stopListening()

    Row {
        id: header
        x: 20
        y: 18
        width: parent.width - 40
        spacing: 10
        Column {
            id: titles
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 24 - 24 - 2 * parent.spacing
            spacing: 2
            PlainText {
                text: qsTr("Audio Output")
                font.pixelSize: 20
                font.weight: Font.Bold
                color: KestovanColor.primary(panel.colorScheme)
            }
            MetaText {
                text: qsTr("Select where sound plays")
                font.pixelSize: 12
                font.weight: Font.Medium
                colorScheme: panel.colorScheme
            }
        }
        Item {
            objectName: "audioOutputRefresh"
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 24
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Refresh")
            Accessible.onPressAction: panel.provider.refresh()
            activeFocusOnTab: true
            Keys.onSpacePressed: panel.provider.refresh()
            Keys.onReturnPressed: panel.provider.refresh()
            Keys.onEnterPressed: panel.provider.refresh()
            FocusRing { colorScheme: panel.colorScheme; targetRadius: 12; spread: 2 }
            Rectangle {
                anchors.fill: parent
                radius: 12
                color: KestovanColor.withOpacity(KestovanColor.primary(panel.colorScheme), 0.08)
            }
            SymbolImage {
                anchors.centerIn: parent
                width: 12
                height: 12
                name: "arrow.clockwise"
                color: KestovanColor.metaLabel(panel.colorScheme)
            }
            MouseArea {
                anchors.fill: parent
                onClicked: if (panel.provider) panel.provider.refresh()
            }
        }
        DetailPanelCloseButton {
            objectName: "closeDetail"
            anchors.verticalCenter: parent.verticalCenter
            colorScheme: panel.colorScheme
            onClicked: if (panel.store) panel.store.detailPanel.close()
        }
    }
    Rectangle {
        id: divider
        y: header.y + header.height + 10
        width: parent.width
        height: 1
        color: KestovanColor.withOpacity(KestovanColor.primary(panel.colorScheme), 0.2)
        opacity: 0.35
    }
    FocusInView { flickable: list; margin: 6 }
    Flickable {
        id: list
        y: divider.y + 1
        width: parent.width
        height: parent.height - y
        contentHeight: rows.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            objectName: "audioOutputEmpty"
            visible: !panel.provider || panel.provider.devices.length === 0
            width: list.width
            topPadding: 48
            bottomPadding: 48
            spacing: 12
            SymbolImage {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 30
                height: 30
                name: "hifispeaker"
                color: KestovanColor.metaLabel(panel.colorScheme)
            }
            MetaText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("No output devices found")
                font.pixelSize: 14
                colorScheme: panel.colorScheme
            }
        }
        Column {
            id: rows
            x: 16
            topPadding: 14
            bottomPadding: 16
            width: list.width - 32
            spacing: 8
            Repeater {
                model: panel.provider ? panel.provider.devices : []
                delegate: Item {
                    id: row
                    required property var modelData
                    readonly property bool isDefault: panel.provider.defaultDeviceID === modelData.id
                    // Read anew whenever the list or the default changes.
                    readonly property double volume: {
                        panel.provider.defaultDeviceID
                        panel.provider.devices
                        return panel.provider.volume(modelData.id)
                    }
                    property double sliderValue: 0
                    property bool isDragging: false
                    onVolumeChanged: if (volume >= 0 && !isDragging) sliderValue = volume
                    Component.onCompleted: if (volume >= 0) sliderValue = volume

                    objectName: "audioOutputRow-" + modelData.name
                    width: rows.width
                    height: 22 + 20
                    Accessible.role: Accessible.RadioButton
                    Accessible.name: modelData.name
                    Accessible.description: isDefault ? qsTr("Selected") : qsTr("Not selected")
                    Accessible.checked: isDefault
                    Accessible.onPressAction: panel.provider.setDefaultDevice(modelData.id)
                    activeFocusOnTab: true
                    Keys.onSpacePressed: panel.provider.setDefaultDevice(modelData.id)
                    Keys.onReturnPressed: panel.provider.setDefaultDevice(modelData.id)
                    Keys.onEnterPressed: panel.provider.setDefaultDevice(modelData.id)
                    FocusRing { colorScheme: panel.colorScheme; targetRadius: 12; spread: 2 }

                    Rectangle {
                        anchors.fill: parent
                        radius: 12
                        color: KestovanColor.withOpacity(KestovanColor.primary(panel.colorScheme), 0.085)
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: panel.provider.setDefaultDevice(row.modelData.id)
                    }
                    Row {
                        x: 10
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 20
                        spacing: 10
                        Item {
                            objectName: "audioOutputSelection"
                            anchors.verticalCenter: parent.verticalCenter
                            width: 22
                            height: 18
                            Rectangle {
                                anchors.centerIn: parent
                                width: 18
                                height: 18
                                radius: 9
                                color: row.isDefault ? panel.focusFill : "transparent"
                            }
                            SymbolImage {
                                anchors.centerIn: parent
                                visible: row.isDefault
                                width: 9
                                height: 9
                                name: "checkmark"
                                color: Qt.rgba(0, 0, 0, 0.85)
                            }
                            Rectangle {
                                anchors.centerIn: parent
                                visible: !row.isDefault
                                width: 16
                                height: 16
                                radius: 8
                                color: "transparent"
                                border.width: 1.5
                                border.color: KestovanColor.withOpacity(KestovanColor.primary(panel.colorScheme), 0.28)
                            }
                        }
                        SymbolImage {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 22
                            height: 17
                            name: row.modelData.symbol
                            color: KestovanColor.withOpacity(KestovanColor.primary(panel.colorScheme), 0.85)
                        }
                        PlainText {
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width - 22 - 22 - 3 * parent.spacing - (slider.visible ? slider.width + 8 : 0)
                            text: row.modelData.name
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            font.pixelSize: 13
                            font.weight: Font.DemiBold
                            color: KestovanColor.withOpacity(KestovanColor.primary(panel.colorScheme), 0.9)
                        }
                        Item {
                            id: slider
                            objectName: "audioOutputVolume"
                            visible: row.volume >= 0
                            anchors.verticalCenter: parent.verticalCenter
                            width: 120
                            height: 18
                            Accessible.role: Accessible.Slider
                            Accessible.name: qsTr("Volume")
                            Accessible.description: qsTr("%1 percent").arg(Math.round(row.sliderValue * 100))
                            Accessible.onIncreaseAction: slider.increase()
                            Accessible.onDecreaseAction: slider.decrease()
                            function change(value) {
                                row.sliderValue = value
                                panel.provider.setVolume(value, row.modelData.id)
                            }
                            // A volume above full (the server allows it) is not raised further, and
                            // lowered to full first: no change sets more.
                            function increase() { if (row.sliderValue < 1) slider.change(Math.min(1, row.sliderValue + 0.05)) }
                            function decrease() { slider.change(Math.max(0, Math.min(1, row.sliderValue - 0.05))) }
                            // A stop of its own for Tab: the arrows change the volume by 5 %,
                            // Home and End to silent and full.
                            activeFocusOnTab: visible
                            Keys.onRightPressed: slider.increase()
                            Keys.onUpPressed: slider.increase()
                            Keys.onLeftPressed: slider.decrease()
                            Keys.onDownPressed: slider.decrease()
                            Keys.onPressed: event => {
                                if (event.key === Qt.Key_Home || event.key === Qt.Key_End) {
                                    slider.change(event.key === Qt.Key_End ? 1 : 0)
                                    event.accepted = true
                                }
                            }
                            FocusRing { colorScheme: panel.colorScheme; targetRadius: 4; spread: 2 }
                            Rectangle {
                                anchors.verticalCenter: parent.verticalCenter
                                width: parent.width
                                height: 8
                                radius: 4
                                color: KestovanColor.withOpacity(KestovanColor.primary(panel.colorScheme), 0.14)
                            }
                            Rectangle {
                                objectName: "audioOutputVolumeFill"
                                anchors.verticalCenter: parent.verticalCenter
                                // The server allows more than 100 %: the fill stops at the track's end.
                                width: Math.max(2, Math.min(1, Math.max(0, row.sliderValue)) * Math.max(1, parent.width))
                                height: 8
                                radius: 4
                                color: Qt.rgba(232 / 255, 232 / 255, 242 / 255, 0.95)
                            }
                            MouseArea {
                                anchors.fill: parent
                                preventStealing: true
                                onPressed: (mouse) => { row.isDragging = true; slider.change(MusicViews.dragFraction(mouse.x, slider.width)) }
                                onPositionChanged: (mouse) => { if (pressed) slider.change(MusicViews.dragFraction(mouse.x, slider.width)) }
                                onReleased: row.isDragging = false
                                onCanceled: row.isDragging = false
                            }
                        }
                    }
                }
            }
        }
    }
}
