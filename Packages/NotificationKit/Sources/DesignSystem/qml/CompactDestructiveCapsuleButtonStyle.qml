import Kestovan.DesignSystem

CapsuleButton {
    capsuleStyle: CapsuleButtonStyle.CompactDestructive
}
