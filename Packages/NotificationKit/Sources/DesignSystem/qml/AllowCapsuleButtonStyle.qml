import Kestovan.DesignSystem

CapsuleButton {
    capsuleStyle: CapsuleButtonStyle.Allow
}
