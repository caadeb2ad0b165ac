#include "Workspace/RecentApplications.h"

void RecentApplications::remember(const ActiveApplication& application)
{
    const qint64 pid = application.processIdentifier;
    m_order.removeOne(pid);
    m_order.append(pid);
    m_byProcess.insert(pid, application);
    while (m_order.size() > m_limit)
        m_byProcess.remove(m_order.takeFirst());
}

std::optional<ActiveApplication> RecentApplications::find(qint64 processIdentifier) const
{
    const auto found = m_byProcess.constFind(processIdentifier);
    return found == m_byProcess.constEnd() ? std::nullopt : std::optional<ActiveApplication>(*found);
}
