import Kestovan.DesignSystem

CapsuleButton {
    capsuleStyle: CapsuleButtonStyle.CompactAllow
}
