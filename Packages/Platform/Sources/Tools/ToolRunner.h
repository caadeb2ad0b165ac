#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <mutex>
#include <optional>

// Runs a system tool and hands back its standard output. Blocking: call it off the GUI
// thread. A run that outlasts its time limit is killed and yields no output.
class ToolRunner {
public:
    struct Result {
        bool started = false;
        bool timedOut = false;
        std::optional<int> exitCode;
        QByteArray standardOutput;
    };

    virtual ~ToolRunner() = default;
    virtual Result run(const QString& program, const QStringList& arguments, std::chrono::milliseconds limit) = 0;

    // The machine's own processes.
    static ToolRunner& system();
};

// A tool runner with recorded answers: tests and the sample run. Records every call.
class ScriptedToolRunner final : public ToolRunner {
public:
    using Answer = std::function<Result(const QString& program, const QStringList& arguments)>;
    explicit ScriptedToolRunner(Answer answer = {}) : m_answer(std::move(answer)) {}

    Result run(const QString& program, const QStringList& arguments, std::chrono::milliseconds limit) override;
    QList<QStringList> calls() const;
    QList<std::chrono::milliseconds> limits() const;

private:
    Answer m_answer;
    mutable std::mutex m_mutex;
    QList<QStringList> m_calls;
    QList<std::chrono::milliseconds> m_limits;
};
