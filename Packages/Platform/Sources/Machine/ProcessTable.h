#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

// The processes under /proc below a root folder ("/" on the machine, a fixture in tests).
// Stateless; safe to call from any thread.
class ProcessTable {
public:
    struct Process {
        qint32 pid = 0;
        quint64 cpuTicks = 0;  // utime + stime, in clock ticks
        quint64 startTime = 0; // clock ticks after boot; tells a reused pid from its old process
        friend bool operator==(const Process&, const Process&) = default;
    };

    explicit ProcessTable(QString root = QStringLiteral("/"));

    // Every process whose stat file can be read; absent when /proc cannot be listed.
    std::optional<QList<Process>> processes() const;
    // One process's counters.
    std::optional<Process> process(qint32 pid) const;
    // The process on whose behalf `pid` runs: the first process of its cgroup v2 app scope
    // (a folder named "app-….scope"), else absent.
    std::optional<qint32> responsiblePid(qint32 pid) const;
    // /proc/[pid]/comm: the short name (at most 15 characters).
    std::optional<QString> name(qint32 pid) const;
    // Nanoseconds per clock tick of the cpu and start times.
    static double nanosecondsPerTick();

    // The counters of a /proc/[pid]/stat text (the name may hold spaces and parentheses).
    static std::optional<Process> parseStat(qint32 pid, const QByteArray& text);

private:
    QString m_root;
};
