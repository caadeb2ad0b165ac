import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI

// The docked panel, 850 x 900, with a card selected and its conversation panel out.
Rectangle {
    id: scene
    required property PanelRootModel model
    property int settleMilliseconds: 1200

    width: 850
    height: 900
    color: KestovanColor.windowBackground(Appearance.colorScheme)

    NotificationPanelView { anchors.fill: parent; model: scene.model }
}
