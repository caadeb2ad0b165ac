/*
 * Owns one QML engine and publishes its pointer for current() once the types are installed.
 */
#include "PanelUI/QmlSupport/SharedQmlEngine.h"

#include "PanelUI/QmlSupport/PanelUIModule.h"

#include <QQmlEngine>

namespace {
QQmlEngine* currentEngine = nullptr;
}

SharedQmlEngine::SharedQmlEngine() : m_engine(std::make_unique<QQmlEngine>())
{
    Q_ASSERT(!currentEngine);
    PanelUIModule::install(*m_engine);
    currentEngine = m_engine.get();
}

SharedQmlEngine::~SharedQmlEngine()
{
    // Cleared before the m_engine member is destroyed, so current() never returns a dead engine.
    currentEngine = nullptr;
}

QQmlEngine* SharedQmlEngine::current()
{
    return currentEngine;
}
