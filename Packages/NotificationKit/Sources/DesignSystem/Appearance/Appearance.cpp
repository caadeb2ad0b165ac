#include "DesignSystem/Appearance/Appearance.h"

#include "Defaults/UserDefaults.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPalette>
#include <QQmlEngine>

namespace {

std::optional<ColorScheme> schemeFromEnvironment()
{
    const QByteArray value = qgetenv("KESTOVAN_COLOR_SCHEME").trimmed().toLower();
    if (value == "dark")
        return ColorScheme::Dark;
    if (value == "light")
        return ColorScheme::Light;
    return std::nullopt;
}

}

Appearance::Appearance()
    : m_environment(schemeFromEnvironment())
{
    bool ok = false;
    const int version = qEnvironmentVariableIntValue("KESTOVAN_OS_VERSION", &ok);
    if (ok)
        m_osMajorVersion = version;
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
    m_current = colorScheme();
}

Appearance& Appearance::shared()
{
    static Appearance* instance = new Appearance; // lives as long as the process
    return *instance;
}

Appearance* Appearance::create(QQmlEngine*, QJSEngine*)
{
    Appearance* instance = &shared();
    QQmlEngine::setObjectOwnership(instance, QQmlEngine::CppOwnership);
    return instance;
}

ColorScheme Appearance::colorScheme() const
{
    if (m_override)
        return *m_override;
    if (m_environment)
        return *m_environment;
    if (m_interfaceStyle) {
        if (const auto style = m_interfaceStyle->stringValue(QStringLiteral("AppleInterfaceStyle")))
            return *style == QStringLiteral("Dark") ? ColorScheme::Dark : ColorScheme::Light;
    }
    return schemeOfPalette();
}

void Appearance::setColorScheme(ColorScheme scheme)
{
    m_override = scheme;
    refresh();
}

void Appearance::followSystem()
{
    m_override.reset();
    refresh();
}

void Appearance::followInterfaceStyle(UserDefaults* defaults)
{
    disconnect(m_interfaceStyleConnection);
    m_interfaceStyle = defaults;
    if (defaults) {
        // The store signals on the thread that wrote; the change is taken up on this one.
        m_interfaceStyleConnection = connect(defaults, &UserDefaults::changed, this, [this](const QString& key) {
            if (key == QStringLiteral("AppleInterfaceStyle"))
                refresh();
        });
    }
    refresh();
}

void Appearance::setOsMajorVersion(int version)
{
    if (version == m_osMajorVersion)
        return;
    m_osMajorVersion = version;
    emit osMajorVersionChanged();
}

ColorScheme Appearance::schemeOfPalette()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return ColorScheme::Light;
    const QColor window = QGuiApplication::palette().color(QPalette::Window);
    return window.lightness() < 128 ? ColorScheme::Dark : ColorScheme::Light;
}

bool Appearance::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == QCoreApplication::instance() && event->type() == QEvent::ApplicationPaletteChange)
        refresh();
    return QObject::eventFilter(watched, event);
}

void Appearance::refresh()
{
    const ColorScheme now = colorScheme();
    if (now == m_current)
        return;
    m_current = now;
    emit colorSchemeChanged();
}
