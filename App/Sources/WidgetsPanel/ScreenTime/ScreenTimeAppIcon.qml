import QtQuick
import Kestovan.DesignSystem

// An application's icon in a square, or "app.fill" at 0.6 of the size when there is none.
Item {
    id: icon

    property string source
    property real size: 14
    property int colorScheme: Appearance.colorScheme

    width: size
    height: size
    Image {
        id: image
        anchors.fill: parent
        visible: icon.source !== "" && status === Image.Ready
        source: icon.source
        sourceSize: Qt.size(icon.size * 2, icon.size * 2)
        smooth: true
        mipmap: true
        asynchronous: true
    }
    SymbolImage {
        objectName: "appIconPlaceholder"
        visible: !image.visible
        anchors.centerIn: parent
        width: icon.size * 0.6
        height: icon.size * 0.6
        name: "app.fill"
        color: KestovanColor.metaLabel(icon.colorScheme)
    }
}
