import QtQuick
import QtQuick.Templates as T
import Kestovan.DesignSystem
import Kestovan.PanelUI

// A settings page's small action: the label (a symbol, a text or both) on a pill tinted by
// `role`; 0.4 opaque when disabled, 0.82 and 0.96 of its size while pressed, eased out. Tab
// reaches it (a click leaves the keyboard where it was), it shows the focus ring while it has
// the keyboard, and Space or Return presses it.
T.Button {
    id: control

    property int role: SetupCapsuleRole.Standard
    property int colorScheme: Appearance.colorScheme
    property string symbol: ""
    property string help: ""
    readonly property color textColor: look.textColor
    readonly property color fillColor: look.fillColor

    SetupCapsuleLook {
        id: look
        role: control.role
        colorScheme: control.colorScheme
        pressed: control.down
        isEnabled: control.enabled
    }

    font.pixelSize: look.fontSize
    font.weight: Font.DemiBold
    leftPadding: look.horizontalPadding
    rightPadding: look.horizontalPadding
    topPadding: look.verticalPadding
    bottomPadding: look.verticalPadding
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    hoverEnabled: help !== ""
    focusPolicy: Qt.TabFocus
    Keys.onReturnPressed: control.clicked()
    Keys.onEnterPressed: control.clicked()

    property real pressScale: look.scale
    opacity: look.opacity
    Behavior on pressScale { NumberAnimation { duration: look.easeOutMilliseconds; easing.type: Easing.OutQuad } }
    Behavior on opacity { NumberAnimation { duration: look.easeOutMilliseconds; easing.type: Easing.OutQuad } }

    background: ShapeFill {
        id: capsule
        shape: CapsuleShape { }
        shapeScale: control.pressScale
        color: look.fillColor
        FocusRing { target: control; colorScheme: control.colorScheme; targetRadius: capsule.height / 2 }
    }

    contentItem: Row {
        spacing: 5
        scale: control.pressScale
        SymbolImage {
            anchors.verticalCenter: parent.verticalCenter
            visible: control.symbol !== ""
            name: control.symbol
            color: look.textColor
            width: look.fontSize
            height: look.fontSize
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            visible: control.text !== ""
            text: control.text
            textFormat: Text.PlainText
            font: control.font
            color: look.textColor
        }
    }

    HelpToolTip { text: control.help; shown: control.hovered }
}
