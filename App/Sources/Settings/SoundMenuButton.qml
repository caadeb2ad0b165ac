import QtQuick
import QtQuick.Controls.Basic as Controls
import Kestovan.DesignSystem
import Kestovan.PanelUI
import Kestovan.Settings

// A sound menu: its label is the chosen sound's name; opened, it lists Apple Default, the
// system sounds, the chosen imported sound (checked, disabled) and "Choose File…", each
// chosen item handed to the card model for `bundleID` (empty for all apps). Space or Return
// opens it from the keyboard with the chosen sound's item (else the first) under the keyboard;
// the arrows move through the items that can be chosen, Return or Space picks one, Escape
// closes, and the keyboard comes back to the button.
Controls.Button {
    id: button

    property NotificationSoundsCardModel cardModel
    property string bundleID: ""
    property int colorScheme: Appearance.colorScheme

    SetupPalette { id: kit; colorScheme: button.colorScheme }
    FocusRing { colorScheme: button.colorScheme; targetRadius: 6 }

    leftPadding: 10
    rightPadding: 8
    topPadding: 4
    bottomPadding: 4
    hoverEnabled: true
    contentItem: Row {
        spacing: 6
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: button.text
            textFormat: Text.PlainText
            font.pixelSize: 13
            color: kit.textPrimary
        }
        SymbolImage {
            anchors.verticalCenter: parent.verticalCenter
            width: 8
            height: 8
            name: "chevron.down"
            color: kit.textQuaternary
        }
    }
    background: ShapeFill {
        shape: RoundedRectShape { cornerRadius: 6 }
        color: kit.faded(kit.textPrimary, button.down ? 0.12 : button.hovered ? 0.09 : 0.06)
        strokeColor: kit.faded(kit.border, 0.8)
        strokeWidth: 0.5
    }
    // The menu while it is shown: made by the click that opens it and let go once closed, so
    // a row's button holds no list of sounds while nobody looks.
    property Controls.Popup shownMenu: null
    onClicked: {
        if (shownMenu && shownMenu.opened) {
            shownMenu.close()
            return
        }
        shownMenu = soundMenu.createObject(button, { openedByKeyboard: button.activeFocus })
        shownMenu.open()
    }
    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()

    Component {
        id: soundMenu
        Controls.Popup {
            id: menu
            objectName: "soundMenu"
            y: button.height + 4
            padding: 5
            modal: false
            // It takes the keyboard while open, so Escape and the arrows reach it.
            focus: true
            closePolicy: Controls.Popup.CloseOnEscape | Controls.Popup.CloseOnPressOutside
            property var items: []
            property bool openedByKeyboard: false
            onAboutToShow: items = button.cardModel.menuItems(button.bundleID)
            onOpened: {
                if (!openedByKeyboard)
                    return
                let start = -1
                for (let i = 0; i < items.length; ++i) {
                    if (menu.choosable(i) && (start < 0 || items[i].checked))
                        start = i
                    if (menu.choosable(i) && items[i].checked)
                        break
                }
                menu.focusEntry(start)
            }
            onClosed: {
                if (openedByKeyboard)
                    button.forceActiveFocus(Qt.TabFocusReason)
                destroy()
            }
            function choosable(index) {
                const entry = items[index]
                return entry !== undefined && entry.kind !== "separator" && entry.enabled
            }
            function focusEntry(index) {
                const entry = entries.itemAt(index)
                if (entry)
                    entry.forceActiveFocus(Qt.OtherFocusReason)
            }
            // The next item that can be chosen from `index` in `step`'s direction; `index` at
            // the ends.
            function stepped(index, step) {
                for (let i = index + step; i >= 0 && i < items.length; i += step) {
                    if (choosable(i))
                        return i
                }
                return index
            }
            function choose(entry) {
                menu.close()
                const kind = entry.kind
                if (kind === "appleDefault")
                    button.cardModel.chooseAppleDefault(button.bundleID)
                else if (kind === "system")
                    button.cardModel.chooseSystem(entry.title, button.bundleID)
                else if (kind === "chooseFile")
                    button.cardModel.chooseFile(button.bundleID)
            }
            background: ShapeFill {
                shape: RoundedRectShape { cornerRadius: 8 }
                color: kit.isLight ? "#F6F6F7" : "#2A2A2D"
                strokeColor: kit.faded(kit.border, 1)
                strokeWidth: 0.5
            }
            contentItem: Column {
                width: Math.max(180, implicitWidth)
                Repeater {
                    id: entries
                    model: menu.items
                    delegate: Item {
                        id: entry
                        required property var modelData
                        required property int index
                        readonly property bool isSeparator: modelData.kind === "separator"
                        objectName: isSeparator ? "" : "menuItem_" + modelData.title
                        width: Math.max(180, label.implicitWidth + 40)
                        height: isSeparator ? 9 : 24
                        Keys.onUpPressed: menu.focusEntry(menu.stepped(entry.index, -1))
                        Keys.onDownPressed: menu.focusEntry(menu.stepped(entry.index, 1))
                        Keys.onReturnPressed: menu.choose(entry.modelData)
                        Keys.onEnterPressed: menu.choose(entry.modelData)
                        Keys.onSpacePressed: menu.choose(entry.modelData)
                        Rectangle {
                            visible: entry.isSeparator
                            anchors.verticalCenter: parent.verticalCenter
                            x: 6
                            width: parent.width - 12
                            height: 0.5
                            color: kit.border
                        }
                        Rectangle {
                            visible: !entry.isSeparator && (hover.hovered || entry.activeFocus) && entry.modelData.enabled
                            anchors.fill: parent
                            radius: 4
                            color: kit.faded(kit.accent, 0.2)
                        }
                        SymbolImage {
                            visible: !entry.isSeparator && entry.modelData.checked
                            x: 6
                            anchors.verticalCenter: parent.verticalCenter
                            width: 11
                            height: 11
                            name: "checkmark"
                            color: kit.textPrimary
                        }
                        Text {
                            id: label
                            visible: !entry.isSeparator
                            x: 24
                            anchors.verticalCenter: parent.verticalCenter
                            text: entry.modelData.title
                            textFormat: Text.PlainText
                            font.pixelSize: 13
                            color: kit.faded(kit.textPrimary, entry.modelData.enabled ? 1 : 0.45)
                        }
                        HoverHandler { id: hover; enabled: !entry.isSeparator }
                        TapHandler {
                            enabled: !entry.isSeparator && entry.modelData.enabled
                            onTapped: menu.choose(entry.modelData)
                        }
                    }
                }
            }
        }
    }
}
