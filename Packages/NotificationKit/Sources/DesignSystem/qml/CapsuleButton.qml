import QtQuick
import QtQuick.Templates as T
import Kestovan.DesignSystem

// A button drawn in one of the capsule styles: the label (a symbol, a text or both) in the
// style's font and colour, padded, on a capsule filled for the current scheme; shrunk to
// 0.96 and dimmed while pressed, eased out over the style's duration. The named styles
// (AllowCapsuleButtonStyle, PrimaryCapsuleButtonStyle, ...) are this with a fixed style.
// Tab reaches it (a click leaves the keyboard where it was), it shows the focus ring while it
// has the keyboard, and Space or Return presses it.
T.Button {
    id: control

    property int capsuleStyle: CapsuleButtonStyle.Allow
    property int colorScheme: Appearance.colorScheme
    // A symbol shown before the text, by name ("arrowshape.turn.up.left.fill").
    property string symbol: ""
    property real symbolSize: look.fontSize
    readonly property color textColor: look.textColor
    readonly property color fillColor: look.fillColor
    // Off where Return belongs to the default button of the form around the button.
    property bool returnPresses: true

    focusPolicy: Qt.TabFocus
    // Space presses it as every button's does; Return too, as the button has the keyboard.
    Keys.onReturnPressed: (event) => control.pressByKey(event)
    Keys.onEnterPressed: (event) => control.pressByKey(event)
    function pressByKey(event) {
        if (!control.returnPresses || !control.enabled) {
            event.accepted = false
            return
        }
        // A held Return is one press, as a held Space is.
        if (event.isAutoRepeat)
            return
        if (control.checkable)
            control.toggle()
        control.clicked()
    }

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
        FocusRing {
            target: control
            colorScheme: control.colorScheme
            targetRadius: capsule.height / 2
        }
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
