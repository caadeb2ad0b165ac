import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI

// The chrome behind a card or a group header, back to front: the panel surface (floating
// chrome only), the plain floating shading (dark plain floating cards), the fill, and the
// border the scheme and the host ask for. All of it in the 16 pt card shape.
Item {
    id: chrome
    property color fill: "transparent"
    property bool usesFloatingCardChrome: false
    property bool usesPlainFloatingCards: false
    property real darkCardBorderOpacity: 0
    property int colorScheme: Appearance.colorScheme
    readonly property real cornerRadius: 16
    readonly property string border: PanelFormat.cardBorder(colorScheme, usesPlainFloatingCards, darkCardBorderOpacity)

    // Each layer exists only in the design modes that draw it.
    Loader {
        anchors.fill: parent
        active: chrome.usesFloatingCardChrome
        sourceComponent: PanelSurface {
            objectName: "cardSurface"
            cornerRadius: chrome.cornerRadius
            surfaceEnabled: true
            behindWindow: true
        }
    }
    Loader {
        anchors.fill: parent
        active: PanelFormat.showsPlainFloatingShading(chrome.colorScheme, chrome.usesPlainFloatingCards)
        sourceComponent: GradientShape {
            cornerRadius: chrome.cornerRadius
            fillColors: [Qt.rgba(1, 1, 1, 0.06), Qt.rgba(0, 0, 0, 0), Qt.rgba(0, 0, 0, 0.14)]
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: chrome.cornerRadius
        color: chrome.fill
        border.width: chrome.border === "light" || chrome.border === "darkLine" ? 1 : 0
        border.color: chrome.border === "light" ? Qt.rgba(0, 0, 0, 0.22) : Qt.rgba(1, 1, 1, chrome.darkCardBorderOpacity)
        Behavior on color { ColorAnimation { duration: 150; easing.type: Easing.OutQuad } }
    }
    Loader {
        anchors.fill: parent
        active: chrome.border === "plainFloatingEdge"
        sourceComponent: GradientShape {
            cornerRadius: chrome.cornerRadius
            lineWidth: 1
            strokeColors: [Qt.rgba(1, 1, 1, 0.1), Qt.rgba(1, 1, 1, 0.03)]
        }
    }
}
