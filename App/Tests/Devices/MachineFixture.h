#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// A folder that stands for "/": the test writes the /proc and /sys files it needs.
class MachineRoot {
public:
    QString path() const { return m_dir.path(); }
    void write(const QString& relative, const QByteArray& text)
    {
        const QString file = m_dir.filePath(relative);
        QDir().mkpath(QFileInfo(file).path());
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate)) << file.toStdString();
        out.write(text);
    }
    void mkdir(const QString& relative) { QDir().mkpath(m_dir.filePath(relative)); }
    void remove(const QString& relative) { QDir(m_dir.filePath(relative)).removeRecursively(); }
    // A process: /proc/[pid]/stat with its times, its name and its cgroup.
    void process(qint32 pid, quint64 utime, quint64 stime, quint64 start, const QByteArray& name = "worker",
                 const QByteArray& cgroup = "/user.slice/session-2.scope")
    {
        write(QStringLiteral("proc/%1/stat").arg(pid),
              QByteArray::number(pid) + " (" + name + ") S 1 1 1 0 -1 4194304 100 0 0 0 " + QByteArray::number(utime) + ' '
                  + QByteArray::number(stime) + " 0 0 20 0 1 0 " + QByteArray::number(start) + " 1000 10\n");
        write(QStringLiteral("proc/%1/comm").arg(pid), name + '\n');
        write(QStringLiteral("proc/%1/cgroup").arg(pid), "0::" + cgroup + '\n');
    }

private:
    QTemporaryDir m_dir;
};
