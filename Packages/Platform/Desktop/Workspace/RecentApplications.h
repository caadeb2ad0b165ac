#pragma once

#include "Workspace/ApplicationActivity.h"

#include <QHash>
#include <QList>

#include <optional>

// The applications of the processes that were frontmost last, by process id, at most `limit`
// of them: a long session activates thousands of short-lived processes, and only the recent
// ones are ever asked about again. Remembering a process again makes it the most recent.
class RecentApplications {
public:
    explicit RecentApplications(qsizetype limit = 64) : m_limit(limit < 1 ? 1 : limit) {}

    void remember(const ActiveApplication& application);
    std::optional<ActiveApplication> find(qint64 processIdentifier) const;
    qsizetype size() const { return m_byProcess.size(); }

private:
    qsizetype m_limit;
    QHash<qint64, ActiveApplication> m_byProcess;
    QList<qint64> m_order; // oldest first
};
