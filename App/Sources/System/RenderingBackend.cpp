#include "System/RenderingBackend.h"

#include <QDir>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QtGlobal>

namespace RenderingBackend {

bool usesSoftwareRenderer(const Machine& machine)
{
    return !machine.hasRenderNode && !machine.rendererChosenByUser;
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
    return machine;
}

bool applyForThisMachine()
{
    if (!usesSoftwareRenderer(thisMachine()))
        return false;
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    return true;
}

}
