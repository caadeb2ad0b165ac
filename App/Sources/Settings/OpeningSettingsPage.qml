import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI
import Kestovan.Settings

// Opening Kestovan: the keyboard shortcut, the right-edge handle and its position, and the
// trackpad swipe beside the state of the system's own gesture.
Column {
    id: page
    property SettingsContent content
    property int colorScheme: Appearance.colorScheme
    readonly property var preferences: content.preferences
    SetupPalette { id: kit; colorScheme: page.colorScheme }
    spacing: 20

    SettingsCard {
        width: page.width
        colorScheme: page.colorScheme
        title: qsTr("Keyboard")
        icon: "keyboard"
        SettingsRow {
            colorScheme: page.colorScheme
            title: qsTr("Keyboard shortcut")
            caption: qsTr("Toggle the panel from anywhere. Clicking the menu bar clock opens it too.")
            KeyChip { keys: "⌃⌥N"; colorScheme: page.colorScheme }
        }
    }

    SettingsCard {
        width: page.width
        colorScheme: page.colorScheme
        title: qsTr("Screen edge")
        icon: "sidebar.right"
        SettingsToggleRow {
            objectName: "edgeHandleRow"
            colorScheme: page.colorScheme
            title: qsTr("Screen edge handle")
            caption: qsTr("Show a small handle on the right edge of the screen. Hover it, then click to open Kestovan. Turn off to hide it.")
            isOn: page.preferences.showsEdgeHandle
            onToggled: isOn => page.preferences.showsEdgeHandle = isOn
        }
        SettingsDivider { colorScheme: page.colorScheme }
        SettingsRow {
            objectName: "handlePositionRow"
            enabled: page.preferences.showsEdgeHandle
            colorScheme: page.colorScheme
            title: qsTr("Handle position")
            Row {
                spacing: 8
                CapsuleSegmentPicker {
                    objectName: "handlePositionPicker"
                    anchors.verticalCenter: parent.verticalCenter
                    colorScheme: page.colorScheme
                    options: ["top", "middle", "bottom"]
                    title: option => option === "top" ? qsTr("Top") : option === "bottom" ? qsTr("Bottom") : qsTr("Middle")
                    selection: page.content.panelHandlePosition
                    onChosen: option => page.content.panelHandlePosition = option
                }
                SettingsDefaultButton {
                    objectName: "handlePositionDefaultButton"
                    anchors.verticalCenter: parent.verticalCenter
                    colorScheme: page.colorScheme
                    isDefault: page.content.panelHandlePosition === "middle"
                    onClicked: page.content.panelHandlePosition = "middle"
                }
            }
        }
    }

    SettingsCard {
        width: page.width
        colorScheme: page.colorScheme
        title: qsTr("Trackpad")
        icon: "hand.draw"
        SettingsToggleRow {
            objectName: "trackpadSwipeRow"
            colorScheme: page.colorScheme
            title: qsTr("Trackpad swipe")
            caption: qsTr("Swipe left from the right edge of the trackpad with two fingers to open Kestovan. Swipe right to close. Use with the handle, or on its own.")
            isOn: page.preferences.trackpadSwipe && page.content.trackpadSwipeAvailable
            enabled: page.content.trackpadSwipeAvailable
            onToggled: isOn => page.preferences.trackpadSwipe = isOn
        }
        ProblemLine {
            objectName: "trackpadSwipeProblem"
            width: parent.width
            pixelSize: 12
            text: page.content.trackpadSwipeProblem
        }
        SettingsDivider { colorScheme: page.colorScheme }
        NoticeRow {
            objectName: "gestureRow"
            enabled: page.preferences.trackpadSwipe && page.content.trackpadSwipeAvailable
            opacity: enabled ? 1 : 0.45
            colorScheme: page.colorScheme
            symbol: page.content.systemGestureOn ? "exclamationmark.triangle.fill" : "checkmark.circle.fill"
            symbolColor: page.content.systemGestureOn ? "#FF9F0A" : kit.success
            text: qsTr("Swipe left from the right edge with two fingers to open Kestovan")
            caption: page.content.systemGestureOn
                     ? qsTr("Apple’s Notification Center gesture is also on, so its panel briefly appears first. Turn off “Notification Center” in Trackpad › More Gestures.")
                     : qsTr("Apple’s Notification Center gesture is off, so the swipe opens only Kestovan.")
            buttonTitle: page.content.systemGestureOn ? qsTr("Open Trackpad Settings…") : ""
            onButtonClicked: page.content.openTrackpadSettings()
        }
    }

    SettingsTabResetBar {
        objectName: "resetBar"
        width: page.width
        colorScheme: page.colorScheme
        isDefault: page.content.isOpeningAtDefaults
        onReset: page.content.resetOpening()
    }
}
