#include "Workspace/ApplicationActivity.h"

std::optional<ActiveApplication> ScriptedApplicationActivity::frontmostApplication() const
{
    return m_frontmost ? application(*m_frontmost) : std::nullopt;
}

std::optional<ActiveApplication> ScriptedApplicationActivity::application(qint64 processIdentifier) const
{
    const auto found = m_applications.constFind(processIdentifier);
    return found == m_applications.constEnd() ? std::nullopt : std::optional<ActiveApplication>(*found);
}

void ScriptedApplicationActivity::add(const ActiveApplication& application)
{
    m_applications.insert(application.processIdentifier, application);
}

void ScriptedApplicationActivity::activate(qint64 processIdentifier)
{
    m_frontmost = processIdentifier;
    emit activated(processIdentifier);
}

void ScriptedApplicationActivity::setFrontmost(std::optional<qint64> processIdentifier)
{
    m_frontmost = processIdentifier;
}
