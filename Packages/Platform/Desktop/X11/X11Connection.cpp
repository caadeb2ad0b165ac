/*
 * Lends out the xcb connection that Qt already holds, checking the platform name before asking the
 * native interface.
 */
#include "X11/X11Connection.h"

#include <QGuiApplication>

xcb_connection_t* applicationX11Connection()
{
    if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}
