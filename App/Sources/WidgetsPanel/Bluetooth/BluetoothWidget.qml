import QtQuick
import QtQuick.Controls.Basic as Controls
import Kestovan.DesignSystem
import Kestovan.PanelUI
import Kestovan.WidgetsPanel
import "../Chrome"

// The Bluetooth card: the devices with their state and batteries, connecting or
// disconnecting one with a click; a message instead when access or power is missing. Each
// device row is a stop for Tab: Space or Return connects or disconnects it, the menu key or
// Shift+F10 opens its menu there, and the keyboard comes back to the row when the menu
// closes (to the nearest row left, or the settings button, when the device went).
WidgetCard {
    id: card

    property QtObject store
    property string kind
    property Item scroller

    readonly property QtObject provider: store ? store.bluetooth : null
    readonly property var message: provider ? BluetoothViews.message(provider.access, provider.isPoweredOn,
                                                                      provider.showsSampleDevices, provider.deviceCount) : null
    readonly property color red: "#ff3b30"

    objectName: "bluetoothWidget"
    size: provider && provider.deviceCount > 3 ? "large" : "medium"
    Accessible.name: qsTr("Bluetooth")

    FocusInView { id: rowKeeper; flickable: card.scroller; margin: 6; followsKeyboard: false }

    Column {
        width: parent.width
        spacing: 10

        WidgetHeader {
            title: qsTr("Bluetooth")
            symbol: "wave.3.right"
            tint: "#007aff"
            colorScheme: card.colorScheme
            Item {
                id: settingsButton
                objectName: "bluetoothSettingsButton"
                width: 18
                height: 18
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Bluetooth Settings")
                Accessible.onPressAction: card.provider.openBluetoothSettings()
                activeFocusOnTab: true
                Keys.onSpacePressed: card.provider.openBluetoothSettings()
                Keys.onReturnPressed: card.provider.openBluetoothSettings()
                Keys.onEnterPressed: card.provider.openBluetoothSettings()
                FocusRing { colorScheme: card.colorScheme; targetRadius: parent.width / 2; spread: 2 }
                SymbolImage {
                    anchors.centerIn: parent
                    width: 13
                    height: 13
                    name: "gearshape"
                    color: KestovanColor.metaLabel(card.colorScheme)
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: card.provider.openBluetoothSettings()
                }
            }
        }

        // Why the settings button (or a message's button) did nothing.
        ProblemLine {
            objectName: "bluetoothSettingsProblem"
            textName: "bluetoothSettingsProblemText"
            width: parent.width
            pixelSize: 11
            text: card.provider ? card.provider.settingsProblem : ""
        }

        // Access, power or an empty list
        Column {
            objectName: "bluetoothMessage"
            visible: card.message !== null && card.message !== undefined
            width: parent.width
            spacing: 8
            MetaText {
                objectName: "bluetoothMessageText"
                width: parent.width
                colorScheme: card.colorScheme
                text: card.message ? card.message.text : ""
                font.pixelSize: 13
                wrapMode: Text.Wrap
            }
            Controls.Button {
                objectName: "bluetoothMessageButton"
                visible: card.message ? card.message.button !== "" : false
                text: card.message ? card.message.button : ""
                font.pixelSize: 11
                padding: 4
                // Tab reaches it, with the ring round it; Space presses it.
                focusPolicy: Qt.TabFocus
                FocusRing { colorScheme: card.colorScheme; targetRadius: 4; spread: 2 }
                onClicked: card.provider.openBluetoothSettings()
            }
        }

        Column {
            objectName: "bluetoothRows"
            visible: !(card.message !== null && card.message !== undefined)
            width: parent.width
            spacing: 4
            // A click re-sorts the devices (connected first); while the pointer is over the
            // rows they keep their order, so the row under it stays the device clicked.
            HoverHandler { id: rowsPointer; objectName: "bluetoothRowsPointer" }
            Repeater {
                id: deviceRows
                model: KeyedRows {
                    keyField: "id"
                    items: card.provider ? card.provider.rows : []
                    holdsOrder: rowsPointer.hovered
                }
                delegate: Item {
                    id: row
                    required property var value
                    required property int index
                    readonly property var modelData: value
                    objectName: "device-" + modelData.id
                    readonly property bool highlighted: pointer.containsMouse && modelData.canToggle
                    width: parent.width
                    height: 34
                    Accessible.role: Accessible.Button
                    Accessible.name: modelData.name
                    Accessible.description: modelData.status
                    Accessible.onPressAction: row.toggle()
                    activeFocusOnTab: true
                    // A device connected or disconnected sorts anew and its row moves with the
                    // keyboard on it: the column scrolls to where it went.
                    onYChanged: if (activeFocus) rowKeeper.reveal(row)
                    Keys.onSpacePressed: event => { if (!event.isAutoRepeat) row.toggle() }
                    Keys.onReturnPressed: row.toggle()
                    Keys.onEnterPressed: row.toggle()
                    Keys.onPressed: event => {
                        if (WidgetViews.opensMenu(event.key, event.modifiers)) {
                            card.popupDeviceMenu(row, row.width / 2, row.height / 2, true)
                            event.accepted = true
                        }
                    }
                    function toggle() {
                        if (modelData.canToggle && !modelData.isBusy)
                            card.provider.toggle(modelData.id)
                    }
                    FocusRing { colorScheme: card.colorScheme; targetRadius: 8; spread: 2 }

                    Rectangle {
                        anchors.fill: parent
                        radius: 8
                        color: KestovanColor.withOpacity(KestovanColor.primary(card.colorScheme), row.highlighted ? 0.08 : 0)
                    }
                    SymbolImage {
                        id: icon
                        x: 6
                        anchors.verticalCenter: parent.verticalCenter
                        width: 26
                        height: 18
                        name: modelData.symbol
                        color: modelData.isConnected ? KestovanColor.primary(card.colorScheme) : KestovanColor.metaLabel(card.colorScheme)
                    }
                    Column {
                        x: icon.x + icon.width + 10
                        anchors.verticalCenter: parent.verticalCenter
                        width: trailing.x - x - 4
                        PlainText {
                            objectName: "deviceName"
                            width: parent.width
                            text: modelData.name
                            font.pixelSize: 13
                            font.weight: Font.Medium
                            elide: Text.ElideRight
                            color: KestovanColor.primary(card.colorScheme)
                        }
                        MetaText {
                            objectName: "deviceStatus"
                            colorScheme: card.colorScheme
                            text: modelData.status
                            font.pixelSize: 10
                        }
                    }
                    Item {
                        id: trailing
                        anchors.right: parent.right
                        anchors.rightMargin: 6
                        anchors.verticalCenter: parent.verticalCenter
                        width: modelData.isBusy ? spinner.width : badges.width
                        height: 16
                        OnScreenSpinner {
                            id: spinner
                            objectName: "deviceSpinner"
                            visible: modelData.isBusy
                            anchors.centerIn: parent
                            width: 16
                            height: 16
                            padding: 0
                        }
                        Row {
                            id: badges
                            objectName: "deviceBadges"
                            visible: !modelData.isBusy
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 6
                            Repeater {
                                model: modelData.badges
                                delegate: Row {
                                    required property var modelData
                                    spacing: 2
                                    MetaText {
                                        visible: modelData.label !== ""
                                        anchors.verticalCenter: parent.verticalCenter
                                        colorScheme: card.colorScheme
                                        text: modelData.label
                                        font.pixelSize: 11
                                        font.weight: Font.Medium
                                    }
                                    SymbolImage {
                                        visible: modelData.symbol !== ""
                                        anchors.verticalCenter: parent.verticalCenter
                                        width: 14
                                        height: 9
                                        name: modelData.symbol
                                        color: modelData.low ? card.red : KestovanColor.metaLabel(card.colorScheme)
                                    }
                                    PlainText {
                                        objectName: "badgeText"
                                        anchors.verticalCenter: parent.verticalCenter
                                        text: modelData.text
                                        font.pixelSize: 11
                                        font.weight: Font.Medium
                                        color: modelData.low ? card.red : KestovanColor.primary(card.colorScheme)
                                    }
                                }
                            }
                        }
                    }
                    MouseArea {
                        id: pointer
                        anchors.fill: parent
                        hoverEnabled: true
                        acceptedButtons: Qt.LeftButton | Qt.RightButton
                        onClicked: mouse => {
                            if (mouse.button === Qt.RightButton)
                                card.popupDeviceMenu(row, mouse.x, mouse.y, false)
                            else
                                row.toggle()
                        }
                    }
                }
            }
        }
    }

    // A device's menu belongs to the card, not to the row: Remove from List takes the row away
    // while the menu is still closing. It reads the device as it was when it opened.
    function popupDeviceMenu(row, x, y, fromKeyboard) {
        const menu = deviceMenuComponent.createObject(card, { device: row.modelData, rowIndex: row.index, fromKeyboard: fromKeyboard })
        const at = row.mapToItem(card, x, y)
        menu.popup(at.x, at.y)
        if (fromKeyboard)
            menu.highlightFirstEntry()
    }
    // The row that had the keyboard before its menu opened, or the one now nearest its place.
    function giveKeyboardBack(id, index) {
        for (let i = 0; i < deviceRows.count; ++i) {
            const row = deviceRows.itemAt(i)
            if (row && row.modelData.id === id) {
                row.forceActiveFocus(Qt.PopupFocusReason)
                return
            }
        }
        const nearest = deviceRows.count > 0 ? deviceRows.itemAt(Math.min(index, deviceRows.count - 1)) : null
        if (nearest && nearest.visible)
            nearest.forceActiveFocus(Qt.PopupFocusReason)
        else
            settingsButton.forceActiveFocus(Qt.PopupFocusReason)
    }
    Component {
        id: deviceMenuComponent
        PanelMenu {
            id: deviceMenu
            objectName: "deviceMenu"
            property var device: ({})
            property int rowIndex: -1
            property bool fromKeyboard: false
            onClosed: {
                // After the pick's change has reached the rows.
                if (fromKeyboard)
                    Qt.callLater(card.giveKeyboardBack, device.id, rowIndex)
                destroy()
            }
            Controls.MenuItem {
                objectName: "toggleDevice"
                visible: deviceMenu.device.canToggle === true
                enabled: visible
                height: visible ? implicitHeight : 0
                text: deviceMenu.device.isConnected ? qsTr("Disconnect") : qsTr("Connect")
                onTriggered: card.provider.toggle(deviceMenu.device.id)
            }
            Controls.MenuItem {
                objectName: "forgetDevice"
                visible: deviceMenu.device.isSample === true || deviceMenu.device.isConnected !== true
                enabled: visible
                height: visible ? implicitHeight : 0
                text: deviceMenu.device.isSample ? qsTr("Hide Sample Devices") : qsTr("Remove from List")
                onTriggered: card.provider.forget(deviceMenu.device.id)
            }
        }
    }
}
