import QtQuick
import Kestovan.DesignSystem
import Kestovan.WidgetsPanel
import "../Batteries"
import "../Bluetooth"
import "../System"

// The device cards, light (left) and dark (right): the Batteries card with the six sample
// devices and with the computer alone; the Bluetooth card with the sample devices, refused
// and switched off; the System card over this machine.
Row {
    id: scene
    required property QtObject samples
    required property QtObject computerOnly
    required property QtObject refused
    required property QtObject switchedOff

    Repeater {
        model: [ColorScheme.Light, ColorScheme.Dark]
        delegate: Rectangle {
            id: cell
            required property int modelData
            width: 400
            height: column.height + 48
            color: modelData === ColorScheme.Light ? "#9fb4cf" : "#1b2330"
            Column {
                id: column
                x: 24
                y: 24
                width: 352
                spacing: 10
                BatteriesWidget { objectName: "batteriesSamples"; store: scene.samples; kind: "batteries"; colorScheme: cell.modelData }
                BatteriesWidget { store: scene.computerOnly; kind: "batteries"; colorScheme: cell.modelData }
                BluetoothWidget { objectName: "bluetoothSamples"; store: scene.samples; kind: "bluetooth"; colorScheme: cell.modelData }
                BluetoothWidget { store: scene.refused; kind: "bluetooth"; colorScheme: cell.modelData }
                BluetoothWidget { store: scene.switchedOff; kind: "bluetooth"; colorScheme: cell.modelData }
                SystemWidget { store: scene.samples; kind: "system"; colorScheme: cell.modelData }
            }
        }
    }
}
