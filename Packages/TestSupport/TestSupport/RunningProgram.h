#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTest>

// Starts the built program at `path` in `program` (its environment already set) and waits
// until it says it runs, at most `limitMs`; what it prints meanwhile is added to `output`.
// False when it ended first or never said so.
inline bool startUntilRunning(QProcess& program, const QString& path, QByteArray& output, int limitMs)
{
    program.start(path, {});
    return QTest::qWaitFor([&] {
        output += program.readAllStandardOutput();
        return output.contains("kestovan: running over") || program.state() == QProcess::NotRunning;
    }, limitMs) && program.state() == QProcess::Running;
}
