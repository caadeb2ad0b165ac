import QtQuick
import QtQuick.Templates as T
import Kestovan.DesignSystem

// A button drawn in one of the capsule styles: the label (a symbol, a text or both) in the
// style's font and colour, padded, on a capsule filled for the current scheme; shrunk to
// 0.96 and dimmed while pressed, eased out over the style's duration. The named styles
// (AllowCapsuleButtonStyle, PrimaryCapsuleButtonStyle, ...) are this with a fixed style.
T.Button {
    id: control

    property int capsuleStyle: CapsuleButtonStyle.Allow
    property int colorScheme: Appearance.colorScheme
    // A symbol shown before the text, by name ("arrowshape.turn.up.left.fill").
    property string symbol: ""
    property real symbolSize: look.fontSize
    readonly property color textColor: look.textColor
    readonly property color fillColor: look.fillColor

    CapsuleButtonLook {
        id: look
        kind: control.capsuleStyle
        colorScheme: control.colorScheme
        pressed: control.down
        isEnabled: control.enabled
    }

    font.pixelSize: look.fontSize
    font.weight: look.fontWeight
    leftPadding: look.horizontalPadding
    rightPadding: look.horizontalPadding
    topPadding: look.verticalPadding
    bottomPadding: look.verticalPadding
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding

    // The press shrinks capsule and label about the centre. The capsule is drawn smaller
    // rather than the button scaled, which the software renderer would crop.
    property real pressScale: look.scale
    opacity: look.opacity
    Behavior on pressScale { NumberAnimation { duration: look.easeOutMilliseconds; easing.type: Easing.OutQuad } }
    Behavior on opacity { NumberAnimation { duration: look.easeOutMilliseconds; easing.type: Easing.OutQuad } }

    // The primary style answers clicks on its capsule only, not in the corners around it.
    containmentMask: look.capsuleHitShape ? capsule : null

    background: ShapeFill {
        id: capsule
        shape: CapsuleShape { }
        shapeScale: control.pressScale
        color: look.fillColor
    }

    contentItem: Row {
        spacing: 5
        scale: control.pressScale
        SymbolImage {
            anchors.verticalCenter: parent.verticalCenter
            visible: control.symbol !== ""
            name: control.symbol
            color: look.textColor
            width: control.symbolSize
            height: control.symbolSize
        }
        PlainText {
            anchors.verticalCenter: parent.verticalCenter
            visible: control.text !== ""
            text: control.text
            font: control.font
            color: look.textColor
        }
    }
}
