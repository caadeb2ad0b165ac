import QtQuick
import QtQuick.Controls.Basic as Controls
import Kestovan.DesignSystem
import Kestovan.PanelUI
import Kestovan.WidgetsPanel
import "../Chrome"

// The visible timers in the user's order: symbol, name and length, the selected one in its
// colour and heavier; a click selects, a custom timer's context menu edits or deletes it. Tab
// reaches each row (the list scrolls to it), Space or Return selects it and the menu key or
// Shift+F10 opens a custom timer's menu. The rows stay as the list changes, so the keyboard
// stays on the row it selected; a deleted row's keyboard goes to the row now in its place.
Column {
    id: list

    property QtObject timer
    property int colorScheme: Appearance.colorScheme
    signal edit(string customId)
    signal choose(string itemId)

    objectName: "pomodoroTimerList"
    spacing: 2
    topPadding: 12
    bottomPadding: 12
    // The rows sit 3 pt inside the scrolling view, room for their focus ring, which its clip
    // would cut: 5 + 3 pt from the side, as the title.
    leftPadding: 5
    rightPadding: 5

    MetaText {
        leftPadding: 13
        bottomPadding: 4
        colorScheme: list.colorScheme
        text: qsTr("Timers")
        font.pixelSize: 11
        font.weight: Font.Bold
    }
    FocusInView { flickable: rowsView; margin: 3 }
    Flickable {
        id: rowsView
        width: list.width - list.leftPadding - list.rightPadding
        height: list.height - list.topPadding - list.bottomPadding - 20
        contentHeight: rows.height + 15
        clip: true
        boundsBehavior: contentHeight > height ? Flickable.DragAndOvershootBounds : Flickable.StopAtBounds
        Column {
            id: rows
            x: 3
            y: 3
            width: parent.width - 6
            spacing: 2
            Repeater {
                id: timerRows
                model: KeyedRows { keyField: "id"; items: list.timer ? list.timer.visibleRows : [] }
                Item {
                    id: row
                    required property var value
                    required property int index
                    readonly property var modelData: value
                    readonly property bool selected: modelData.isSelected
                    objectName: "timerRow-" + modelData.id
                    width: rows.width
                    height: 32
                    Accessible.role: Accessible.Button
                    Accessible.name: modelData.title
                    Accessible.checked: selected
                    Accessible.onPressAction: list.choose(row.modelData.id)
                    activeFocusOnTab: true
                    Keys.onSpacePressed: list.choose(row.modelData.id)
                    Keys.onReturnPressed: list.choose(row.modelData.id)
                    Keys.onEnterPressed: list.choose(row.modelData.id)
                    Keys.onPressed: event => {
                        if (WidgetViews.opensMenu(event.key, event.modifiers)) {
                            if (row.modelData.isCustom)
                                list.popupMenu(row, row.width / 2, row.height / 2, true)
                            event.accepted = true
                        }
                    }
                    FocusRing { colorScheme: list.colorScheme; targetRadius: 9; spread: 2 }
                    Rectangle {
                        anchors.fill: parent
                        radius: 9
                        color: KestovanColor.withOpacity(KestovanColor.primary(list.colorScheme), area.containsMouse ? 0.06 : 0)
                    }
                    Row {
                        x: 10
                        width: parent.width - 20
                        height: parent.height
                        spacing: 8
                        SymbolImage {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 20
                            height: 13
                            name: row.modelData.symbol
                            color: row.selected ? row.modelData.color
                                                : KestovanColor.withOpacity(KestovanColor.primary(list.colorScheme), 0.8)
                        }
                        // A long name (German's "Lange Pause") shrinks to 11 pt before it is cut.
                        PlainText {
                            objectName: "timerName"
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width - 20 - length.width - 2 * 8 - 4
                            height: parent.height
                            verticalAlignment: Text.AlignVCenter
                            text: row.modelData.title
                            elide: Text.ElideRight
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 11
                            font.pixelSize: 13
                            font.weight: row.selected ? Font.Bold : Font.Medium
                            color: row.selected ? row.modelData.color : KestovanColor.metaLabel(list.colorScheme)
                        }
                        MetaText {
                            id: length
                            anchors.verticalCenter: parent.verticalCenter
                            colorScheme: list.colorScheme
                            text: row.modelData.lengthText
                            font.pixelSize: 11
                            font.weight: Font.Medium
                        }
                    }
                    MouseArea {
                        id: area
                        anchors.fill: parent
                        hoverEnabled: true
                        acceptedButtons: Qt.LeftButton | Qt.RightButton
                        onClicked: mouse => {
                            if (mouse.button === Qt.RightButton) {
                                if (row.modelData.isCustom)
                                    list.popupMenu(row, mouse.x, mouse.y, false)
                                return
                            }
                            list.choose(row.modelData.id)
                        }
                    }
                }
            }
        }
    }

    // A custom timer's menu belongs to the list, not to the row: Delete takes the row away
    // while the menu is still closing.
    function popupMenu(row, x, y, fromKeyboard) {
        const menu = menuComponent.createObject(list, { timerId: row.modelData.id, rowIndex: row.index, fromKeyboard: fromKeyboard })
        const at = row.mapToItem(list, x, y)
        menu.popup(at.x, at.y)
        if (fromKeyboard)
            menu.highlightFirstEntry()
    }
    // The row that had the keyboard before its menu opened, or the one now in its place.
    function giveKeyboardBack(id, index) {
        for (let i = 0; i < timerRows.count; ++i) {
            const row = timerRows.itemAt(i)
            if (row && row.modelData.id === id) {
                row.forceActiveFocus(Qt.PopupFocusReason)
                return
            }
        }
        const nearest = timerRows.count > 0 ? timerRows.itemAt(Math.min(index, timerRows.count - 1)) : null
        if (nearest)
            nearest.forceActiveFocus(Qt.PopupFocusReason)
    }
    Component {
        id: menuComponent
        PanelMenu {
            id: timerMenu
            objectName: "timerMenu"
            property string timerId
            property int rowIndex: -1
            property bool fromKeyboard: false
            // Edit… opens the editor once the menu has closed: the editor takes the keyboard as
            // it opens, which the menu's closing would take back otherwise.
            property bool editing: false
            onClosed: {
                if (editing)
                    Qt.callLater(list.edit, timerId.slice("custom:".length))
                else if (fromKeyboard)
                    Qt.callLater(list.giveKeyboardBack, timerId, rowIndex)
                destroy()
            }
            Controls.MenuItem {
                objectName: "editTimer"
                text: qsTr("Edit…")
                onTriggered: timerMenu.editing = true
            }
            Controls.MenuItem {
                objectName: "deleteTimer"
                text: qsTr("Delete")
                onTriggered: list.timer.removeCustomId(timerMenu.timerId.slice("custom:".length))
            }
        }
    }
}
