import Kestovan.DesignSystem

CapsuleButton {
    capsuleStyle: CapsuleButtonStyle.Primary
}
