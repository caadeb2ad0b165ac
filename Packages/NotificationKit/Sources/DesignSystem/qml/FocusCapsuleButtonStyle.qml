import Kestovan.DesignSystem

// The solid focus-coloured capsule in two sizes; the one style that draws its own
// disabled state (opacity 0.4).
CapsuleButton {
    enum Size { Regular, Large }
    property int size: FocusCapsuleButtonStyle.Regular

    capsuleStyle: size === FocusCapsuleButtonStyle.Large ? CapsuleButtonStyle.FocusLarge : CapsuleButtonStyle.FocusRegular
}
