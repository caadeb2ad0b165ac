#pragma once

#include "DesignSystem/Appearance/ColorScheme.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <QPointer>

#include <optional>

class QJSEngine;
class QQmlEngine;
class UserDefaults;

// The program's view of the system appearance: the light or dark colour scheme every
// view follows live, and the system version that gates the glass look.
//
// The scheme comes from, in order: an explicit override (setColorScheme, the gallery, the
// settings), the KESTOVAN_COLOR_SCHEME environment variable ("light" or "dark"), the stand-in
// global "AppleInterfaceStyle" of the followed user defaults ("Dark" is dark, any other text
// light; the Dark Mode quick toggle writes it), and the application palette, followed as it
// changes. The system version comes from
// KESTOVAN_OS_VERSION, else 26: on this platform the glass look is our own drawn stand-in,
// so it is available.
class Appearance : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(ColorSchemes::Scheme colorScheme READ colorScheme WRITE setColorScheme RESET followSystem NOTIFY colorSchemeChanged)
    Q_PROPERTY(bool isDark READ isDark NOTIFY colorSchemeChanged)
    Q_PROPERTY(int osMajorVersion READ osMajorVersion WRITE setOsMajorVersion NOTIFY osMajorVersionChanged)
    Q_PROPERTY(bool glassEffectAvailable READ glassEffectAvailable NOTIFY osMajorVersionChanged)

public:
    // The first system version that offers the glass effect.
    static constexpr int glassEffectMinimumOsVersion = 26;

    static Appearance& shared();
    static Appearance* create(QQmlEngine*, QJSEngine*);

    ColorScheme colorScheme() const;
    bool isDark() const { return colorScheme() == ColorScheme::Dark; }
    // Forces a scheme for the whole process until followSystem().
    void setColorScheme(ColorScheme scheme);
    void followSystem();

    int osMajorVersion() const { return m_osMajorVersion; }
    void setOsMajorVersion(int version);
    bool glassEffectAvailable() const { return m_osMajorVersion >= glassEffectMinimumOsVersion; }

    // Follows "AppleInterfaceStyle" of `defaults` from now on; nullptr stops following.
    void followInterfaceStyle(UserDefaults* defaults);

    // The scheme the application palette suggests (a dark window colour means dark).
    static ColorScheme schemeOfPalette();

signals:
    void colorSchemeChanged();
    void osMajorVersionChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Appearance();
    void refresh();

    std::optional<ColorScheme> m_override;
    std::optional<ColorScheme> m_environment;
    QPointer<UserDefaults> m_interfaceStyle;
    QMetaObject::Connection m_interfaceStyleConnection;
    ColorScheme m_current = ColorScheme::Light;
    int m_osMajorVersion = glassEffectMinimumOsVersion;
};
