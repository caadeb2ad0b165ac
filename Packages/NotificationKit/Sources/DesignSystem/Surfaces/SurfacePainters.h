/*
 * Two shape fills that QML drives through properties. The panel painter gathers its switches,
 * scheme and darkness in one inputs struct, and both its painting and its layer count derive from
 * that struct, so the two cannot disagree. The material fill instead hands a single colour to its
 * base class whenever one of its properties changes. Both report changes through the one signal
 * appearanceChanged, and neither takes part in hit testing.
 */
#pragma once

#include "DesignSystem/Shapes/ShapeFill.h"
#include "DesignSystem/Surfaces/PanelSurfaceStyle.h"

// The painters behind PanelSurface.qml and VisualEffectBackground.qml. The QML files bind
// the scheme and the glass preferences; these only draw what they are given.

// Every layer of the panel surface, each filled into the shape.
class PanelSurfacePainter : public ShapeFill {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool surfaceEnabled READ surfaceEnabled WRITE setSurfaceEnabled NOTIFY appearanceChanged)
    Q_PROPERTY(bool behindWindow READ behindWindow WRITE setBehindWindow NOTIFY appearanceChanged)
    Q_PROPERTY(int colorScheme READ colorScheme WRITE setColorScheme NOTIFY appearanceChanged)
    Q_PROPERTY(bool glassEffectAvailable READ glassEffectAvailable WRITE setGlassEffectAvailable NOTIFY appearanceChanged)
    Q_PROPERTY(bool usesLiquidGlass READ usesLiquidGlass WRITE setUsesLiquidGlass NOTIFY appearanceChanged)
    Q_PROPERTY(double darknessStorage READ darknessStorage WRITE setDarknessStorage NOTIFY appearanceChanged)
    Q_PROPERTY(int layerCount READ layerCount NOTIFY appearanceChanged)

public:
    explicit PanelSurfacePainter(QQuickItem* parent = nullptr) : ShapeFill(parent) { }

    bool surfaceEnabled() const { return m_inputs.enabled; }
    void setSurfaceEnabled(bool value) { set(m_inputs.enabled, value); }
    bool behindWindow() const { return m_inputs.behindWindow; }
    void setBehindWindow(bool value) { set(m_inputs.behindWindow, value); }
    int colorScheme() const { return int(m_inputs.scheme); }
    void setColorScheme(int value);
    bool glassEffectAvailable() const { return m_inputs.glassEffectAvailable; }
    void setGlassEffectAvailable(bool value) { set(m_inputs.glassEffectAvailable, value); }
    bool usesLiquidGlass() const { return m_inputs.usesLiquidGlass; }
    void setUsesLiquidGlass(bool value) { set(m_inputs.usesLiquidGlass, value); }
    // Reads back the raw value as it was set; clamping happens when the layers are worked out, so
    // 0.9 stays 0.9 here but tints at 0.35.
    double darknessStorage() const { return m_inputs.darknessStorage; }
    void setDarknessStorage(double value);
    // Worked out anew at each read: 0 when disabled, 3 for light within the window, 2 for light
    // behind it or for dark glass, 1 for dark without glass.
    int layerCount() const { return int(PanelSurfaceStyle::layers(m_inputs).size()); }

    // A surface is only a background: clicks go to the content.
    bool contains(const QPointF&) const override { return false; }
    void paint(QPainter* painter) override;

private:
    // Shared by the boolean setters; `field` must be a member of m_inputs, as it is written in
    // place before the signal goes out.
    void set(bool& field, bool value);
    PanelSurfaceStyle::Inputs m_inputs;
};

// One visual-effect material drawn into the shape.
class VisualEffectFill : public ShapeFill {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int material READ material WRITE setMaterial NOTIFY appearanceChanged)
    Q_PROPERTY(int colorScheme READ colorScheme WRITE setColorScheme NOTIFY appearanceChanged)

public:
    explicit VisualEffectFill(QQuickItem* parent = nullptr);

    int material() const { return m_material; }
    void setMaterial(int material);
    int colorScheme() const { return int(m_scheme); }
    void setColorScheme(int scheme);
    bool contains(const QPointF&) const override { return false; }

private:
    void refresh();
    // Raw value of the window background material, which unknown values also draw like.
    int m_material = 12;
    ColorScheme m_scheme = ColorScheme::Light;
};
