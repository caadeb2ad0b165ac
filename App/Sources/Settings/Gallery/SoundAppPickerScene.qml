import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI
import Kestovan.Settings

// The app picker loading (light), and loaded with recent and installed apps, WhatsApp and
// News selected (light and dark).
Rectangle {
    id: scene
    required property QtObject loadingApps
    width: 3 * 540
    height: 640
    color: "transparent"
    property int settleMilliseconds: 1200
    // The loaded pickers wait for the scan of the installed apps, off the GUI thread.
    property bool isBusy: false

    Row {
        Repeater {
            model: [ColorScheme.Light, ColorScheme.Light, ColorScheme.Dark]
            delegate: Rectangle {
                id: side
                required property int modelData
                required property int index
                width: 540
                height: scene.height
                color: KestovanColor.windowBackground(modelData)
                SoundAppPickerView {
                    id: picker
                    x: 20
                    y: 20
                    colorScheme: side.modelData
                    installedApps: side.index === 0 ? scene.loadingApps : null
                }
                Binding {
                    when: side.index === 1
                    target: scene
                    property: "isBusy"
                    value: picker.model.showsLoading
                }
            }
        }
    }
}
