import QtQuick
import QtQuick.Controls.Basic as Controls
import Kestovan.DesignSystem
import Kestovan.PanelUI

// A pop-up menu of choices, each {value, label}; `chosen` carries the picked value for the
// owner to store. Shows the entry whose value is `current`.
Controls.ComboBox {
    id: picker
    property var entries: []
    property var current
    property int colorScheme: Appearance.colorScheme
    signal chosen(var value)
    SetupPalette { id: kit; colorScheme: picker.colorScheme }
    model: entries.map(entry => entry.label)
    currentIndex: entries.findIndex(entry => entry.value === current)
    implicitWidth: 200
    font.pixelSize: 13
    onActivated: index => picker.chosen(entries[index].value)
    palette.button: kit.surfaceSelected
    palette.buttonText: kit.textPrimary
    palette.window: kit.background
    palette.text: kit.textPrimary
}
