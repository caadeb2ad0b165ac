import QtQuick
import QtQuick.Controls.Basic as Controls
import Kestovan.PanelUI

// A row whose control is a small switch; `toggled` carries the new value for the owner to store.
SettingsRow {
    id: row
    property bool isOn: false
    signal toggled(bool isOn)

    Controls.Switch {
        objectName: "rowSwitch"
        checked: row.isOn
        scale: 0.8
        padding: 0
        onToggled: row.toggled(checked)
    }
}
