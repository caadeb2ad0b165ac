import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI

// The permissions setup window at 980 × 700, light and dark, over one model.
Rectangle {
    id: scene
    required property PermissionsOnboardingModel model
    width: 2 * 980
    height: 700
    color: "transparent"
    Row {
        Repeater {
            model: [ColorScheme.Light, ColorScheme.Dark]
            delegate: Rectangle {
                required property int modelData
                width: 980
                height: 700
                color: KestovanColor.windowBackground(modelData)
                PermissionsOnboardingView {
                    anchors.fill: parent
                    model: scene.model
                    colorScheme: parent.modelData
                }
            }
        }
    }
}
