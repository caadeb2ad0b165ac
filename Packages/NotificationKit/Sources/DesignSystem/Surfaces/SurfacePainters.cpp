/*
 * Turns property changes into a new appearance for two background painters. Each setter drops an
 * unchanged value, so a binding that is evaluated again to the same result raises no signal. The
 * panel painter keeps its inputs and works its layers out at paint time, while the material fill
 * resolves one colour as soon as its material or scheme changes.
 */
#include "DesignSystem/Surfaces/SurfacePainters.h"

#include "DesignSystem/Surfaces/VisualEffectMaterial.h"

#include <QPainter>

#include <cmath>

void PanelSurfacePainter::set(bool& field, bool value)
{
    if (field == value)
        return;
    field = value;
    emit appearanceChanged();
}

void PanelSurfacePainter::setColorScheme(int value)
{
    const ColorScheme scheme = colorSchemeFromInt(value);
    if (scheme == m_inputs.scheme)
        return;
    m_inputs.scheme = scheme;
    emit appearanceChanged();
}

void PanelSurfacePainter::setDarknessStorage(double value)
{
    // Not-a-number never equals itself, so without the second test setting it again would signal a
    // change each time.
    if (value == m_inputs.darknessStorage || (std::isnan(value) && std::isnan(m_inputs.darknessStorage)))
        return;
    m_inputs.darknessStorage = value;
    emit appearanceChanged();
}

void PanelSurfacePainter::paint(QPainter* painter)
{
    const auto layers = PanelSurfaceStyle::layers(m_inputs);
    if (layers.empty())
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    const QPainterPath path = outline();
    for (const auto& layer : layers)
        painter->fillPath(path, layer.color);
}

VisualEffectFill::VisualEffectFill(QQuickItem* parent)
    : ShapeFill(parent)
{
    // The setters return early for the initial material and scheme, so their colour has to be set
    // here.
    refresh();
}

void VisualEffectFill::setMaterial(int material)
{
    if (material == m_material)
        return;
    m_material = material;
    refresh();
}

void VisualEffectFill::setColorScheme(int scheme)
{
    const ColorScheme value = colorSchemeFromInt(scheme);
    if (value == m_scheme)
        return;
    m_scheme = value;
    refresh();
}

void VisualEffectFill::refresh()
{
    setColor(VisualEffectMaterials::fill(m_material, m_scheme));
}
