#pragma once

#include "DesignSystem/Appearance/ColorScheme.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The one colour set of the settings window and the setup screens, chosen by the colour
// scheme alone. Built afresh wherever a view draws; nothing is cached or looked up.
struct SetupPalette {
    QColor background;
    QColor sidebarBackground;
    QColor textPrimary;
    QColor textSecondary;
    QColor textQuaternary;
    QColor surface;
    QColor surfaceSelected;
    QColor border;
    QColor success;
    QColor warning;
    QColor error;
    QColor accent;
    QColor iconShadow;

    // The light set for Light, the dark set for any other scheme.
    static SetupPalette forScheme(ColorScheme scheme);
};

// The palette as QML reads it: `SetupPalette { id: palette; colorScheme: Appearance.colorScheme }`.
class SetupPaletteObject : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(SetupPalette)
    Q_PROPERTY(int colorScheme READ colorScheme WRITE setColorScheme NOTIFY changed)
    Q_PROPERTY(bool isLight READ isLight NOTIFY changed)
    Q_PROPERTY(QColor background READ background NOTIFY changed)
    Q_PROPERTY(QColor sidebarBackground READ sidebarBackground NOTIFY changed)
    Q_PROPERTY(QColor textPrimary READ textPrimary NOTIFY changed)
    Q_PROPERTY(QColor textSecondary READ textSecondary NOTIFY changed)
    Q_PROPERTY(QColor textQuaternary READ textQuaternary NOTIFY changed)
    Q_PROPERTY(QColor surface READ surface NOTIFY changed)
    Q_PROPERTY(QColor surfaceSelected READ surfaceSelected NOTIFY changed)
    Q_PROPERTY(QColor border READ border NOTIFY changed)
    Q_PROPERTY(QColor success READ success NOTIFY changed)
    Q_PROPERTY(QColor warning READ warning NOTIFY changed)
    Q_PROPERTY(QColor error READ error NOTIFY changed)
    Q_PROPERTY(QColor accent READ accent NOTIFY changed)
    Q_PROPERTY(QColor iconShadow READ iconShadow NOTIFY changed)
    // The row switch's track: the system's control accent (its default blue) when on, a grey
    // when off, so the state shows in either scheme.
    Q_PROPERTY(QColor switchOn READ switchOn NOTIFY changed)
    Q_PROPERTY(QColor switchOff READ switchOff NOTIFY changed)

public:
    explicit SetupPaletteObject(QObject* parent = nullptr);

    int colorScheme() const { return int(m_scheme); }
    void setColorScheme(int scheme);
    bool isLight() const { return m_scheme == ColorScheme::Light; }

    QColor background() const { return m_palette.background; }
    QColor sidebarBackground() const { return m_palette.sidebarBackground; }
    QColor textPrimary() const { return m_palette.textPrimary; }
    QColor textSecondary() const { return m_palette.textSecondary; }
    QColor textQuaternary() const { return m_palette.textQuaternary; }
    QColor surface() const { return m_palette.surface; }
    QColor surfaceSelected() const { return m_palette.surfaceSelected; }
    QColor border() const { return m_palette.border; }
    QColor success() const { return m_palette.success; }
    QColor warning() const { return m_palette.warning; }
    QColor error() const { return m_palette.error; }
    QColor accent() const { return m_palette.accent; }
    QColor iconShadow() const { return m_palette.iconShadow; }
    QColor switchOn() const;
    QColor switchOff() const;

    // `color` with `opacity` applied to its own alpha ("border at opacity 0.45").
    Q_INVOKABLE QColor faded(const QColor& color, double opacity) const;
    // The light value in the light scheme, the dark one otherwise (opacities that differ by scheme).
    Q_INVOKABLE double pick(double light, double dark) const { return isLight() ? light : dark; }

signals:
    void changed();

private:
    ColorScheme m_scheme = ColorScheme::Light;
    SetupPalette m_palette;
};
