import QtQuick
import QtQuick.Controls.Basic as Controls
import Kestovan.DesignSystem
import Kestovan.PanelUI

// The "More" chip at the end of the title row: the number of apps without a chip, and a
// popover below it that lists them. Absent while every app has a chip. Opened from the
// keyboard, the popover takes it: the arrows go through the apps, Space or Return picks one,
// Escape closes, and the keyboard comes back to the chip.
Item {
    id: menu
    required property AppFilterModel model
    property int colorScheme: Appearance.colorScheme
    property bool isPresented: false
    // Whether the chip had the keyboard when it opened the popover.
    property bool openedByKeyboard: false
    readonly property int overflowCount: model.overflowCount

    // Disabled (no apps to offer) it is absent, like an empty overflow.
    visible: enabled && overflowCount > 0
    implicitWidth: visible ? chip.implicitWidth : 0
    implicitHeight: chip.implicitHeight

    onOverflowCountChanged: if (overflowCount === 0) isPresented = false
    onVisibleChanged: if (!visible) isPresented = false

    FilterChip {
        id: chip
        objectName: "moreChip"
        isSelected: menu.isPresented
        colorScheme: menu.colorScheme
        verticalPadding: 4
        labelSpacing: 4
        onClicked: {
            menu.openedByKeyboard = chip.activeFocus
            menu.isPresented = !menu.isPresented
        }
        PlainText {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("More")
            font.pixelSize: TextStyle.callout
            font.weight: Font.Medium
            color: chip.foreground
        }
        PlainText {
            anchors.verticalCenter: parent.verticalCenter
            text: menu.model.overflowCountText
            font.pixelSize: TextStyle.callout
            font.weight: Font.Medium
            color: chip.foreground
        }
        SymbolImage {
            anchors.verticalCenter: parent.verticalCenter
            name: "chevron.down"
            color: chip.foreground
            width: TextStyle.caption2
            height: TextStyle.caption2
            rotation: menu.isPresented ? 180 : 0
            Behavior on rotation { NumberAnimation { duration: 300; easing.type: Easing.OutCubic } }
        }
    }

    Controls.Popup {
        id: popup
        // Below the chip, centred on it, kept inside the window.
        x: (chip.width - width) / 2
        y: chip.height + 6
        width: 240
        margins: 8
        padding: 8
        visible: menu.isPresented
        // It takes the keyboard while open, so Escape reaches it.
        focus: true
        closePolicy: Controls.Popup.CloseOnEscape | Controls.Popup.CloseOnPressOutsideParent
        onOpened: if (menu.openedByKeyboard) rows.focusFirst()
        onClosed: {
            menu.isPresented = false
            if (menu.openedByKeyboard && chip.visible)
                chip.forceActiveFocus(Qt.PopupFocusReason)
            menu.openedByKeyboard = false
        }
        // Opaque: nothing behind the popover shows through its rows.
        background: Rectangle {
            radius: 12
            color: KestovanColor.windowBackground(menu.colorScheme)
            border.width: 1
            border.color: KestovanColor.withOpacity(KestovanColor.primary(menu.colorScheme), 0.15)
        }
        contentItem: AppFilterMorePopover {
            id: rows
            apps: menu.model.overflowApps
            colorScheme: menu.colorScheme
            onSelected: bundleID => {
                menu.model.select(bundleID)
                menu.isPresented = false
            }
        }
    }
}
