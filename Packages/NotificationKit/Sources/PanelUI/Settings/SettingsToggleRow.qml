import QtQuick
import QtQuick.Controls.Basic as Controls
import Kestovan.DesignSystem
import Kestovan.PanelUI

// A row whose control is a small switch; `toggled` carries the new value for the owner to store.
// The switch is drawn here: the style's own takes its colours from the application palette,
// which does not follow the scheme, and showed "on" as a dark track on the dark card. Tab reaches
// the switch, which shows the focus ring; Space or Return flips it.
SettingsRow {
    id: row
    property bool isOn: false
    signal toggled(bool isOn)

    SetupPalette { id: switchColours; colorScheme: row.colorScheme }

    Controls.Switch {
        id: toggle
        objectName: "rowSwitch"
        checked: row.isOn
        padding: 0
        implicitWidth: 32
        implicitHeight: 18
        // The owner stores the new value or refuses it: either way the switch shows what it has.
        onToggled: {
            row.toggled(checked)
            checked = Qt.binding(() => row.isOn)
        }
        focusPolicy: Qt.TabFocus
        Keys.onReturnPressed: toggle.flipByKey()
        Keys.onEnterPressed: toggle.flipByKey()
        function flipByKey() {
            toggle.toggle()
            toggle.toggled()
        }
        contentItem: Item {}
        indicator: Rectangle {
            objectName: "rowSwitchTrack"
            width: toggle.width
            height: toggle.height
            radius: height / 2
            color: toggle.checked ? switchColours.switchOn : switchColours.switchOff
            FocusRing { target: toggle; colorScheme: row.colorScheme; targetRadius: toggle.height / 2 }

            Rectangle {
                objectName: "rowSwitchKnob"
                x: toggle.checked ? parent.width - width - 2 : 2
                y: 2
                width: parent.height - 4
                height: width
                radius: width / 2
                color: "white"
                border.width: 0.5
                border.color: Qt.rgba(0, 0, 0, 0.12)
                Behavior on x { NumberAnimation { duration: 120; easing.type: Easing.OutCubic } }
            }
        }
    }
}
