import Kestovan.DesignSystem

// A visual-effect material as a background (`material: VisualEffectMaterial.Popover`).
// Nothing behind the window can be blurred here, so it is the material's translucent fill.
VisualEffectFill {
    colorScheme: Appearance.colorScheme
}
