import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI
import Kestovan.Settings

// Widgets: the widgets panel on or off, its editor, its look, its openers and the three
// permissions its widgets need. The lower cards are greyed out while the panel is off.
Column {
    id: page
    property SettingsContent content
    property int colorScheme: Appearance.colorScheme
    readonly property var settings: content.widgetsPanel
    SetupPalette { id: kit; colorScheme: page.colorScheme }
    spacing: 20

    Component.onCompleted: content.refreshWidgetsPermissions()

    component PermissionRow: SettingsRow {
        id: permissionRow
        property string which: ""
        property string status: "notDetermined"
        colorScheme: page.colorScheme
        objectName: "permissionRow_" + which
        // Denied, with no settings panel here to change it: said, not a button that opens nothing.
        readonly property bool noPanel: status === "denied" && !page.content.canOpenWidgetsPermissionSettings(which)
        Item {
            width: status === "granted" ? grantedLabel.width : permissionRow.noPanel ? noPanelLabel.width : askButton.width
            height: status === "granted" ? grantedLabel.height : permissionRow.noPanel ? noPanelLabel.height : askButton.height
            Row {
                id: grantedLabel
                objectName: "grantedLabel"
                visible: permissionRow.status === "granted"
                spacing: 5
                SymbolImage { anchors.verticalCenter: parent.verticalCenter; width: 13; height: 13; name: "checkmark.circle.fill"; color: kit.success }
                Text { text: qsTr("Granted"); font.pixelSize: 12; color: kit.success }
            }
            Text {
                id: noPanelLabel
                objectName: "noSettingsPanelLabel"
                visible: permissionRow.noPanel
                text: qsTr("Denied · no settings panel here")
                font.pixelSize: 12
                color: kit.textSecondary
            }
            SetupCapsuleButton {
                id: askButton
                objectName: "permissionButton"
                visible: permissionRow.status !== "granted" && !permissionRow.noPanel
                colorScheme: page.colorScheme
                text: permissionRow.status === "denied" ? qsTr("Open System Settings…") : qsTr("Allow Access")
                onClicked: {
                    if (permissionRow.status === "denied")
                        page.content.openWidgetsPermissionSettings(permissionRow.which)
                    else
                        page.content.requestWidgetsPermission(permissionRow.which)
                }
            }
        }
    }

    SettingsCard {
        width: page.width
        colorScheme: page.colorScheme
        title: qsTr("Widgets Panel")
        icon: "rectangle.lefthalf.inset.filled"
        SettingsToggleRow {
            objectName: "widgetsEnabledRow"
            colorScheme: page.colorScheme
            title: qsTr("Widgets on the left edge")
            caption: qsTr("Calendar, weather, batteries, Bluetooth, world clocks, system stats, Screen Time and a quick note, one swipe away. Notifications stay on the right.")
            isOn: page.settings.isEnabled
            onToggled: isOn => page.settings.isEnabled = isOn
        }
        SettingsDivider { colorScheme: page.colorScheme }
        SettingsRow {
            colorScheme: page.colorScheme
            title: qsTr("Widgets")
            caption: qsTr("Add, remove and reorder the widgets in the panel.")
            SetupCapsuleButton {
                objectName: "editWidgetsButton"
                colorScheme: page.colorScheme
                text: qsTr("Edit Widgets…")
                onClicked: page.content.editWidgets()
            }
        }
    }

    Column {
        objectName: "panelDependentCards"
        width: page.width
        spacing: 20
        enabled: page.settings.isEnabled
        opacity: enabled ? 1 : 0.45

        SettingsCard {
            width: page.width
            colorScheme: page.colorScheme
            title: qsTr("Layout")
            icon: "rectangle.3.group"
            WidgetsPanelLayoutChooser {
                objectName: "widgetsLayoutChooser"
                colorScheme: page.colorScheme
                selection: page.content.widgetsLayout
                onChosen: layout => page.content.widgetsLayout = layout
            }
            SettingsDivider { colorScheme: page.colorScheme }
            SettingsRow {
                colorScheme: page.colorScheme
                title: qsTr("Layout preset")
                caption: qsTr("Floating is the default. The notification panel keeps its own layout.")
                SettingsDefaultButton {
                    objectName: "widgetsLayoutDefaultButton"
                    colorScheme: page.colorScheme
                    isDefault: page.content.widgetsLayout === "floating"
                    onClicked: page.content.widgetsLayout = "floating"
                }
            }
        }

        SettingsCard {
            width: page.width
            colorScheme: page.colorScheme
            title: qsTr("Opening the Widgets")
            icon: "sidebar.left"
            SettingsRow {
                colorScheme: page.colorScheme
                title: qsTr("Keyboard shortcut")
                caption: qsTr("Show or hide the widgets from anywhere.")
                KeyChip { keys: "⌃⌥G"; colorScheme: page.colorScheme }
            }
            SettingsDivider { colorScheme: page.colorScheme }
            SettingsToggleRow {
                objectName: "widgetsEdgeHandleRow"
                colorScheme: page.colorScheme
                title: qsTr("Screen edge handle")
                caption: qsTr("Show a small handle on the left edge of the screen. Hover it, then click to open the widgets. Turn off to hide it.")
                isOn: page.settings.showsEdgeHandle
                onToggled: isOn => page.settings.showsEdgeHandle = isOn
            }
            SettingsDivider { colorScheme: page.colorScheme }
            SettingsRow {
                objectName: "widgetsHandlePositionRow"
                enabled: page.settings.showsEdgeHandle
                colorScheme: page.colorScheme
                title: qsTr("Handle position")
                Row {
                    spacing: 8
                    CapsuleSegmentPicker {
                        anchors.verticalCenter: parent.verticalCenter
                        colorScheme: page.colorScheme
                        options: ["top", "middle", "bottom"]
                        title: option => option === "top" ? qsTr("Top") : option === "bottom" ? qsTr("Bottom") : qsTr("Middle")
                        selection: page.content.widgetsHandlePosition
                        onChosen: option => page.content.widgetsHandlePosition = option
                    }
                    SettingsDefaultButton {
                        objectName: "widgetsHandleDefaultButton"
                        anchors.verticalCenter: parent.verticalCenter
                        colorScheme: page.colorScheme
                        isDefault: page.content.widgetsHandlePosition === "middle"
                        onClicked: page.content.widgetsHandlePosition = "middle"
                    }
                }
            }
            SettingsDivider { colorScheme: page.colorScheme }
            SettingsToggleRow {
                objectName: "widgetsSwipeRow"
                colorScheme: page.colorScheme
                title: qsTr("Trackpad swipe")
                caption: qsTr("Swipe right from the left edge of the trackpad with two fingers. Swipe left to close. Use with the handle, or on its own.")
                isOn: page.settings.trackpadSwipe && page.content.trackpadSwipeAvailable
                enabled: page.content.trackpadSwipeAvailable
                onToggled: isOn => page.settings.trackpadSwipe = isOn
            }
            ProblemLine {
                objectName: "widgetsSwipeProblem"
                width: parent.width
                pixelSize: 12
                text: page.content.trackpadSwipeProblem
            }
            SettingsDivider { colorScheme: page.colorScheme }
            SettingsToggleRow {
                objectName: "widgetsHoverRow"
                colorScheme: page.colorScheme
                title: qsTr("Screen edge hover")
                caption: qsTr("Open the widgets when the pointer rests against the left edge of the screen.")
                isOn: page.settings.edgeHover
                onToggled: isOn => page.settings.edgeHover = isOn
            }
        }

        SettingsCard {
            width: page.width
            colorScheme: page.colorScheme
            title: qsTr("Permissions")
            icon: "lock.shield"
            PermissionRow {
                which: "calendar"
                title: qsTr("Calendar")
                caption: qsTr("Upcoming events in the Calendar widget.")
                status: page.content.widgetsCalendarStatus
            }
            SettingsDivider { colorScheme: page.colorScheme }
            PermissionRow {
                which: "bluetooth"
                title: qsTr("Bluetooth")
                caption: qsTr("Devices and their batteries in the Bluetooth and Batteries widgets.")
                status: page.content.widgetsBluetoothStatus
            }
            SettingsDivider { colorScheme: page.colorScheme }
            PermissionRow {
                which: "location"
                title: qsTr("Location")
                caption: qsTr("Local weather in the Weather widget. Not needed if you choose a city.")
                status: page.content.widgetsLocationStatus
            }
        }
    }

    SettingsTabResetBar {
        objectName: "resetBar"
        width: page.width
        colorScheme: page.colorScheme
        isDefault: page.content.isWidgetsPanelAtDefaults
        onReset: page.content.resetWidgetsPanel()
    }
}
