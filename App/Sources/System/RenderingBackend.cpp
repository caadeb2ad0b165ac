#include "System/RenderingBackend.h"

#include <QDir>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QtGlobal>

namespace RenderingBackend {

bool usesSoftwareRenderer(const Machine& machine)
{
    return !machine.hasRenderNode && !machine.rendererChosenByUser;
}

bool drawsOnTheGuiThread(const Machine& machine)
{
    // The software renderer draws on the GUI thread anyway.
    return machine.onX11 && !machine.renderLoopChosenByUser && !usesSoftwareRenderer(machine);
}

Machine thisMachine()
{
    Machine machine;
#ifdef Q_OS_MACOS
    machine.hasRenderNode = true;
#else
    machine.hasRenderNode = !QDir(QStringLiteral("/dev/dri"))
                                 .entryList({ QStringLiteral("renderD*") }, QDir::System | QDir::Files)
                                 .isEmpty();
#endif
    for (const char* name : { "QT_QUICK_BACKEND", "QSG_RHI_BACKEND", "QMLSCENE_DEVICE" })
        machine.rendererChosenByUser = machine.rendererChosenByUser || !qEnvironmentVariableIsEmpty(name);
    machine.onX11 = QGuiApplication::platformName() == u"xcb";
    machine.renderLoopChosenByUser = !qEnvironmentVariableIsEmpty("QSG_RENDER_LOOP");
    return machine;
}

bool applyFor(const Machine& machine)
{
    if (drawsOnTheGuiThread(machine)) {
        // Qt has no call for it: the scene graph reads the variable once, when it makes the
        // process's render loop with its first window. A window made and dropped here makes it
        // now; then the variable goes, so the programs this one starts (a calendar, a link's
        // handler, its own relaunch) draw as they would have.
        qputenv("QSG_RENDER_LOOP", "basic");
        { QQuickWindow makesTheRenderLoop; }
        qunsetenv("QSG_RENDER_LOOP");
    }
    if (!usesSoftwareRenderer(machine))
        return false;
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    return true;
}

bool applyForThisMachine()
{
    return applyFor(thisMachine());
}

}
