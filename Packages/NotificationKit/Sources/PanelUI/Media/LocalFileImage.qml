import QtQuick
import QtQuick.Controls.Basic as Controls
import Kestovan.DesignSystem
import Kestovan.PanelUI

// A picture from a local file, at most `maxSide` on each side: a small spinner while it
// loads, the picture once read, and a failure look (a text or a symbol) when it cannot be.
Item {
    id: root
    property url url
    property real maxSide: 72
    property real cornerRadius: 10
    property string failureLabel: ""
    property string failureSymbol: ""
    property int colorScheme: Appearance.colorScheme
    readonly property int status: picture.status

    readonly property size fitted: picture.status === LocalImageView.Ready ? picture.fittedSize(maxSide, maxSide) : Qt.size(0, 0)

    implicitWidth: {
        if (picture.status === LocalImageView.Ready)
            return fitted.width
        if (picture.status === LocalImageView.Failed)
            return failureLabel !== "" ? failureText.implicitWidth + 20 : (failureSymbol !== "" ? maxSide : 0)
        return Math.min(maxSide, 48)
    }
    implicitHeight: {
        if (picture.status === LocalImageView.Ready)
            return fitted.height
        if (picture.status === LocalImageView.Failed)
            return failureLabel !== "" ? failureText.implicitHeight + 14 : (failureSymbol !== "" ? maxSide : 0)
        return Math.min(maxSide, 48)
    }

    LocalImageView {
        id: picture
        anchors.fill: parent
        source: root.url
        cornerRadius: root.cornerRadius
        visible: status === LocalImageView.Ready
    }
    OnScreenSpinner {
        anchors.centerIn: parent
        width: 18
        height: 18
        visible: picture.status === LocalImageView.Loading
    }
    Rectangle {
        anchors.fill: parent
        visible: picture.status === LocalImageView.Failed && root.failureLabel !== ""
        radius: 14
        color: KestovanColor.withOpacity(KestovanColor.primary(root.colorScheme), 0.08)
        PlainText {
            id: failureText
            anchors.centerIn: parent
            text: root.failureLabel
            font.pixelSize: TextStyle.callout
            color: KestovanColor.primary(root.colorScheme)
        }
    }
    SymbolImage {
        anchors.centerIn: parent
        width: 18
        height: 18
        visible: picture.status === LocalImageView.Failed && root.failureLabel === "" && root.failureSymbol !== ""
        name: root.failureSymbol
        color: KestovanColor.metaLabel(root.colorScheme)
    }
}
