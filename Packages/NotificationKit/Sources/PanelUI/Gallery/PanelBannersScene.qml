import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI

// Three banners, newest on top, in the 414 pt banner window; the scene is as tall as the
// stack reports.
Rectangle {
    id: scene
    required property NotificationBannerQueue queue
    required property QtObject actionService
    required property date now
    property int settleMilliseconds: 800

    width: banners.implicitWidth
    height: Math.max(200, banners.implicitHeight)
    color: "#5b6b82"

    NotificationBannerView {
        id: banners
        anchors.fill: parent
        queue: scene.queue
        actionService: scene.actionService
        now: scene.now
    }
}
