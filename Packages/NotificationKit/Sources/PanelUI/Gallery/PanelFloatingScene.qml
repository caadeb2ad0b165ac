import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI

// The floating panel, 850 x 900, over a plain desktop colour, a card selected with its
// conversation panel out.
Rectangle {
    id: scene
    required property PanelRootModel model
    property int settleMilliseconds: 1200

    width: 850
    height: 900
    color: "#5b6b82"

    FloatingNotificationsView { anchors.fill: parent; model: scene.model }
}
