/*
 * Reads process facts from the text files under proc and sys/fs/cgroup below the root, afresh at
 * each call. processes() lists the numeric folders and hands each to process(), which reads the
 * stat file and leaves the parsing to parseStat(). A file that cannot be read or does not parse
 * gives an absent value, so callers must expect a process to vanish between two calls.
 */
#include "Machine/ProcessTable.h"

#include "Machine/MachineFiles.h"

#include <QDir>

#include <unistd.h>

ProcessTable::ProcessTable(QString root)
    : m_root(std::move(root))
{
}

std::optional<ProcessTable::Process> ProcessTable::parseStat(qint32 pid, const QByteArray& text)
{
    // "pid (comm) state ppid ...": fields after the last ")" start with the state (field 3).
    const int close = text.lastIndexOf(')');
    if (close < 0)
        return std::nullopt;
    // For "7 (a) b) S 1" the text after the last parenthesis is " S 1"; simplified() drops the
    // leading space, without which split() would put an empty field first and shift every index by
    // one.
    const QList<QByteArray> fields = text.mid(close + 1).simplified().split(' ');
    // utime, stime and starttime are fields 14, 15 and 22 (1-based): 11, 12 and 19 here.
    if (fields.size() < 20)
        return std::nullopt;
    bool userOk = false;
    bool systemOk = false;
    bool startOk = false;
    const quint64 user = fields[11].toULongLong(&userOk);
    const quint64 system = fields[12].toULongLong(&systemOk);
    const quint64 start = fields[19].toULongLong(&startOk);
    if (!userOk || !systemOk || !startOk)
        return std::nullopt;
    return Process{ pid, user + system, start };
}

std::optional<QList<ProcessTable::Process>> ProcessTable::processes() const
{
    QDir proc(QDir(m_root).filePath(QStringLiteral("proc")));
    if (!proc.exists())
        return std::nullopt;
    QList<Process> result;
    const QStringList entries = proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    result.reserve(entries.size());
    for (const QString& entry : entries) {
        bool ok = false;
        const qint32 pid = entry.toInt(&ok);
        if (!ok || pid <= 0)
            continue;
        // A process may end after the folder was listed; it is then left out and the rest of the
        // list still comes back.
        if (auto process = this->process(pid))
            result.append(*process);
    }
    return result;
}

std::optional<ProcessTable::Process> ProcessTable::process(qint32 pid) const
{
    const auto text = MachineFiles::readText(QDir(m_root).filePath(QStringLiteral("proc/%1/stat").arg(pid)));
    return text ? parseStat(pid, *text) : std::nullopt;
}

std::optional<qint32> ProcessTable::responsiblePid(qint32 pid) const
{
    const auto text = MachineFiles::readText(QDir(m_root).filePath(QStringLiteral("proc/%1/cgroup").arg(pid)));
    if (!text)
        return std::nullopt;
    for (const QByteArray& line : text->split('\n')) {
        if (!line.startsWith("0::/"))
            continue; // only the unified (v2) hierarchy names app scopes
        // Dropping "0::" keeps the slash: "0::/user.slice/app-x.scope" gives
        // "/user.slice/app-x.scope", which appends straight to the cgroup folder, and the leaf
        // "app-x.scope".
        const QByteArray cgroup = line.mid(3).trimmed();
        const QByteArray leaf = cgroup.mid(cgroup.lastIndexOf('/') + 1);
        if (!leaf.startsWith("app-") || !leaf.endsWith(".scope"))
            return std::nullopt;
        const QString procs = QDir(m_root).filePath(QStringLiteral("sys/fs/cgroup") + QString::fromUtf8(cgroup)
                                                    + QStringLiteral("/cgroup.procs"));
        const auto first = MachineFiles::readNumber(procs);
        if (first && *first > 0)
            return qint32(*first);
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<QString> ProcessTable::name(qint32 pid) const
{
    const auto line = MachineFiles::firstLine(QDir(m_root).filePath(QStringLiteral("proc/%1/comm").arg(pid)));
    if (!line || line->isEmpty())
        return std::nullopt;
    return QString::fromUtf8(*line);
}

double ProcessTable::nanosecondsPerTick()
{
    // At 100 ticks a second a tick lasts 1e9 / 100 = 1e7 nanoseconds, which is also the answer
    // when sysconf() gives no positive rate.
    const long ticks = sysconf(_SC_CLK_TCK);
    return ticks > 0 ? 1e9 / double(ticks) : 1e7;
}
