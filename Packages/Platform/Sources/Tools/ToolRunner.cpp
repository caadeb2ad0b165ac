#include "Tools/ToolRunner.h"

#include <QProcess>

namespace {

class ProcessToolRunner final : public ToolRunner {
public:
    Result run(const QString& program, const QStringList& arguments, std::chrono::milliseconds limit) override
    {
        Result result;
        QProcess process;
        process.setStandardErrorFile(QProcess::nullDevice());
        process.start(program, arguments, QIODevice::ReadOnly);
        if (!process.waitForStarted(int(limit.count())))
            return result;
        result.started = true;
        if (!process.waitForFinished(int(limit.count()))) {
            process.kill();
            process.waitForFinished(1000);
            result.timedOut = true;
            return result;
        }
        if (process.exitStatus() == QProcess::NormalExit)
            result.exitCode = process.exitCode();
        result.standardOutput = process.readAllStandardOutput();
        return result;
    }
};

}

ToolRunner& ToolRunner::system()
{
    static ProcessToolRunner runner;
    return runner;
}

ToolRunner::Result ScriptedToolRunner::run(const QString& program, const QStringList& arguments, std::chrono::milliseconds limit)
{
    {
        std::lock_guard lock(m_mutex);
        m_calls.append(QStringList{ program } + arguments);
        m_limits.append(limit);
    }
    return m_answer ? m_answer(program, arguments) : Result{};
}

QList<QStringList> ScriptedToolRunner::calls() const
{
    std::lock_guard lock(m_mutex);
    return m_calls;
}

QList<std::chrono::milliseconds> ScriptedToolRunner::limits() const
{
    std::lock_guard lock(m_mutex);
    return m_limits;
}
