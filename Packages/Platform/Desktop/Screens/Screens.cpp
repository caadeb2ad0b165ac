#include "Screens/Screens.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace {
Screens* g_screensOverride = nullptr;
}

Screens& Screens::shared()
{
    if (g_screensOverride)
        return *g_screensOverride;
    static SystemScreens* system = new SystemScreens(qApp);
    return *system;
}

void Screens::setShared(Screens* screens)
{
    g_screensOverride = screens;
}

std::optional<ScreenInfo> Screens::mainScreen() const
{
    const QList<ScreenInfo> all = screens();
    if (all.isEmpty())
        return std::nullopt;
    return all.first();
}

std::optional<ScreenInfo> Screens::screenContaining(QPointF point) const
{
    for (const ScreenInfo& screen : screens())
        if (rectContainsPoint(screen.frame, point))
            return screen;
    return std::nullopt;
}

std::optional<ScreenInfo> Screens::screenUnderMouse() const
{
    if (auto screen = screenContaining(mouseLocation()))
        return screen;
    return mainScreen();
}

bool rectContainsPoint(const QRectF& rect, QPointF point)
{
    return point.x() >= rect.left() && point.x() < rect.right() && point.y() >= rect.top() && point.y() < rect.bottom();
}

ScriptedScreens::ScriptedScreens(QList<ScreenInfo> screens, QObject* parent)
    : Screens(parent), m_screens(std::move(screens))
{
}

void ScriptedScreens::setScreens(QList<ScreenInfo> screens)
{
    m_screens = std::move(screens);
    emit screensChanged();
}

ScreenInfo ScriptedScreens::screen(const QString& name, QRectF frame, double menuBarHeight)
{
    return { name, frame, frame.adjusted(0, menuBarHeight, 0, 0) };
}

SystemScreens::SystemScreens(QObject* parent) : Screens(parent)
{
    for (QScreen* screen : QGuiApplication::screens())
        watch(screen);
    connect(qGuiApp, &QGuiApplication::screenAdded, this, [this](QScreen* screen) {
        watch(screen);
        emit screensChanged();
    });
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, &Screens::screensChanged);
    connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, &Screens::screensChanged);
}

void SystemScreens::watch(QScreen* screen)
{
    connect(screen, &QScreen::geometryChanged, this, &Screens::screensChanged);
    connect(screen, &QScreen::availableGeometryChanged, this, &Screens::screensChanged);
}

QList<ScreenInfo> SystemScreens::screens() const
{
    QList<ScreenInfo> result;
    QScreen* primary = QGuiApplication::primaryScreen();
    if (primary)
        result.append({ primary->name(), QRectF(primary->geometry()), QRectF(primary->availableGeometry()) });
    for (QScreen* screen : QGuiApplication::screens())
        if (screen != primary)
            result.append({ screen->name(), QRectF(screen->geometry()), QRectF(screen->availableGeometry()) });
    return result;
}

QPointF SystemScreens::mouseLocation() const
{
    return QCursor::pos();
}
