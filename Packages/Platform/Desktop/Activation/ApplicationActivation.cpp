/*
 * Gives access to the one activation object of the process: a replacement if one is set, otherwise
 * the desktop's, built on first use. State changes reach users through activeChanged.
 */
#include "Activation/ApplicationActivation.h"

#include <QGuiApplication>
#include <QWindow>

namespace {

ApplicationActivation* applicationActivationReplacement = nullptr;

}

ApplicationActivation& ApplicationActivation::shared()
{
    static DesktopApplicationActivation desktop;
    return applicationActivationReplacement ? *applicationActivationReplacement : desktop;
}

void ApplicationActivation::setShared(ApplicationActivation* activation)
{
    applicationActivationReplacement = activation;
}

DesktopApplicationActivation::DesktopApplicationActivation(QObject* parent)
    : ApplicationActivation(parent)
{
    // Connected once, at construction, so the application object has to exist before the first
    // shared() call for changes to be signalled.
    if (qGuiApp)
        connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &ApplicationActivation::activeChanged);
}

bool DesktopApplicationActivation::isActive() const
{
    return qGuiApp && QGuiApplication::applicationState() == Qt::ApplicationActive;
}

void DesktopApplicationActivation::activate(QWindow* window)
{
    if (!window)
        return;
    window->raise();
    window->requestActivate();
}

void ScriptedApplicationActivation::activate(QWindow*)
{
    ++activations;
    setActive(true);
}

void ScriptedApplicationActivation::setActive(bool active)
{
    // Signals real changes only: two activate() calls count twice but emit once.
    if (m_active == active)
        return;
    m_active = active;
    emit activeChanged();
}
