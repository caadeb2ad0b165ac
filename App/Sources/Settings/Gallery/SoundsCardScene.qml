import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI
import Kestovan.Settings

// The Sounds card in light and dark (the light one showing an import error), and disabled
// as the page shows it while the program's own banners are off.
Rectangle {
    id: scene
    width: 3 * 560
    height: 720
    color: "transparent"
    property int settleMilliseconds: 600
    // The light card's import of the file it chose runs off the GUI thread; it ends in the
    // message the picture shows.
    property bool isBusy: false

    Row {
        Repeater {
            model: [ColorScheme.Light, ColorScheme.Dark, ColorScheme.Light]
            delegate: Rectangle {
                id: side
                required property int modelData
                required property int index
                width: 560
                height: scene.height
                color: KestovanColor.windowBackground(modelData)
                NotificationSoundsCard {
                    id: card
                    objectName: "soundsCard" + side.index
                    x: 20
                    y: 20
                    width: parent.width - 40
                    colorScheme: side.modelData
                    enabled: side.index !== 2
                    Component.onCompleted: if (side.index === 0) model.chooseFile("")
                }
                Binding {
                    when: side.index === 0
                    target: scene
                    property: "isBusy"
                    value: card.model.isImporting
                }
            }
        }
    }
}
