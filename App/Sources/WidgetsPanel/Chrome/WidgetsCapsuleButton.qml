import QtQuick
import QtQuick.Templates as T
import Kestovan.DesignSystem
import Kestovan.WidgetsPanel

// The widgets panel's own capsule button: a dark grey capsule with white text in the light
// scheme, a pale one with black text in the dark scheme; 0.96 and 0.82 while pressed, eased
// out over 0.12 s. Tab reaches it (a click leaves the keyboard where it was), it shows the
// focus ring while it has the keyboard, and Space or Return presses it.
T.Button {
    id: control

    property int colorScheme: Appearance.colorScheme
    readonly property bool isDark: colorScheme === ColorScheme.Dark

    focusPolicy: Qt.TabFocus
    Keys.onReturnPressed: control.clicked()
    Keys.onEnterPressed: control.clicked()

    font.pixelSize: 12
    font.weight: Font.DemiBold
    leftPadding: 11
    rightPadding: 11
    topPadding: 6
    bottomPadding: 6
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding

    property real pressScale: down ? 0.96 : 1
    opacity: down ? 0.82 : 1
    Behavior on pressScale { NumberAnimation { duration: 120; easing.type: Easing.OutQuad } }
    Behavior on opacity { NumberAnimation { duration: 120; easing.type: Easing.OutQuad } }
    containmentMask: capsule

    background: ShapeFill {
        id: capsule
        shape: CapsuleShape { }
        shapeScale: control.pressScale
        color: control.isDark ? WidgetViews.focusLight : WidgetViews.focusDark
        FocusRing {
            target: control
            colorScheme: control.colorScheme
            targetRadius: capsule.height / 2
        }
    }
    contentItem: Text {
        scale: control.pressScale
        text: control.text
        font: control.font
        color: control.isDark ? WidgetViews.focusLightForeground : "white"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
