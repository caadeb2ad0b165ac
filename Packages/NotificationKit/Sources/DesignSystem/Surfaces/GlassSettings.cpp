/*
 * Keeps a copy of two stored preferences and tells its listeners when either one changes. The
 * constructor loads both, then a change notice for one of their keys leads to reload(), which
 * reads both again and emits at most one signal.
 */
#include "DesignSystem/Surfaces/GlassSettings.h"

#include "Defaults/UserDefaults.h"
#include "DesignSystem/Surfaces/LiquidGlassPreferences.h"

#include <cmath>

GlassSettings::GlassSettings(UserDefaults* defaults, QObject* parent)
    : QObject(parent), m_defaults(defaults ? defaults : &UserDefaults::standard())
{
    m_usesLiquidGlass = LiquidGlassPreferences::usesLiquidGlass(*m_defaults);
    m_darknessStorage = LiquidGlassPreferences::darknessStorage(*m_defaults);
    connect(m_defaults, &UserDefaults::changed, this, [this](const QString& key) {
        if (key == LiquidGlassPreferences::enabledDefaultsKey || key == LiquidGlassPreferences::darknessDefaultsKey)
            reload();
    });
}

double GlassSettings::darkness() const
{
    return LiquidGlassPreferences::clampedDarkness(m_darknessStorage);
}

void GlassSettings::reload()
{
    if (!m_defaults)
        return;
    const bool uses = LiquidGlassPreferences::usesLiquidGlass(*m_defaults);
    const double storage = LiquidGlassPreferences::darknessStorage(*m_defaults);
    // NaN never equals itself, so without the extra test a stored NaN would count as a change at
    // every reload.
    const bool same = uses == m_usesLiquidGlass
        && (storage == m_darknessStorage || (std::isnan(storage) && std::isnan(m_darknessStorage)));
    if (same)
        return;
    m_usesLiquidGlass = uses;
    m_darknessStorage = storage;
    emit changed();
}
