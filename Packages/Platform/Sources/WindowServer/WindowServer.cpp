#include "WindowServer/WindowServer.h"

#include "Logging/Log.h"

#include <QMutex>

namespace {

QMutex serverMutex;
std::shared_ptr<WindowServer> installedServer;
std::function<QList<QRectF>()> displayBoundsProvider;

}

std::shared_ptr<WindowServer> WindowServer::shared()
{
    QMutexLocker lock(&serverMutex);
    if (!installedServer)
        installedServer = std::make_shared<LinuxWindowServer>();
    return installedServer;
}

void WindowServer::setShared(std::shared_ptr<WindowServer> server)
{
    QMutexLocker lock(&serverMutex);
    installedServer = std::move(server);
}

bool LinuxWindowServer::post(const InputEvent& event)
{
    qCDebug(Log::category(QStringLiteral("WindowServer")))
        << "not posting synthetic input on this platform, event type" << int(event.type);
    return false;
}

QList<QRectF> LinuxWindowServer::activeDisplayBounds() const
{
    std::function<QList<QRectF>()> provider;
    {
        QMutexLocker lock(&serverMutex);
        provider = displayBoundsProvider;
    }
    return provider ? provider() : QList<QRectF>();
}

void LinuxWindowServer::setDisplayBoundsProvider(std::function<QList<QRectF>()> provider)
{
    QMutexLocker lock(&serverMutex);
    displayBoundsProvider = std::move(provider);
}
