import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI

// The user's own picture in a circle, or the person placeholder in the meta colour.
Item {
    id: avatar
    property real size: 26
    property int colorScheme: Appearance.colorScheme
    readonly property bool showsPicture: UserProfilePicture.hasImage

    implicitWidth: size
    implicitHeight: size
    width: size
    height: size
    Accessible.role: Accessible.Graphic
    Accessible.name: qsTr("You")

    // The picture, clipped to the circle.
    Canvas {
        objectName: "picture"
        anchors.fill: parent
        visible: avatar.showsPicture
        property url source: UserProfilePicture.imageSource
        onSourceChanged: { loadImage(source); requestPaint() }
        onImageLoaded: requestPaint()
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            if (!avatar.showsPicture || !isImageLoaded(source))
                return
            ctx.beginPath()
            ctx.arc(width / 2, height / 2, width / 2, 0, 2 * Math.PI)
            ctx.closePath()
            ctx.clip()
            ctx.drawImage(source, 0, 0, width, height)
        }
    }
    SymbolImage {
        objectName: "placeholder"
        anchors.fill: parent
        visible: !avatar.showsPicture
        name: "person.crop.circle.fill"
        color: KestovanColor.metaLabel(avatar.colorScheme)
    }
}
