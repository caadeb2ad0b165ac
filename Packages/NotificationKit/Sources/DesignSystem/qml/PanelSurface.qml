import Kestovan.DesignSystem

// The background of every floating piece of the interface, drawn behind the content in
// `shape` (or a rounded rectangle of `cornerRadius`). It follows the colour scheme, the
// system version and the glass preferences live; `surfaceEnabled: false` draws nothing.
// Light: the popover material under the window background colour (0.75 behind the window,
// else 0.55 with a black wash of 0.08). Dark: glass tinted black at the chosen darkness
// when glass is on and offered, else the heads-up-display material.
PanelSurfacePainter {
    colorScheme: Appearance.colorScheme
    glassEffectAvailable: Appearance.glassEffectAvailable
    usesLiquidGlass: GlassSettings.usesLiquidGlass
    darknessStorage: GlassSettings.darknessStorage
}
