import Kestovan.DesignSystem

CapsuleButton {
    capsuleStyle: CapsuleButtonStyle.Destructive
}
