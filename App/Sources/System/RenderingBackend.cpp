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

bool applyForThisMachine()
{
    const Machine machine = thisMachine();
    // Qt has no call for it: the scene graph reads the variable when it makes its render
    // loop, with the first window.
    if (drawsOnTheGuiThread(machine))
        qputenv("QSG_RENDER_LOOP", "basic");
    if (!usesSoftwareRenderer(machine))
        return false;
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    return true;
}

}
