#pragma once

#include "TestSupport/Waiting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// What outside data may put where a reader expects a file: the entries every reader of an
// outside path must refuse at once, without blocking and without reading them whole.
class HostileFiles {
public:
    struct Entry {
        const char* kind;
        QString path;
    };

    // The entries named `name` in folders of their own under `folder`: a pipe, a folder,
    // a link to /dev/zero, a loop of links and a sparse file of 8 GB.
    HostileFiles(const QString& folder, const QString& name)
    {
        const auto place = [&](const char* kind) {
            const QString path = QDir(folder).filePath(QString::fromLatin1(kind) + u'/' + name);
            QDir().mkpath(QFileInfo(path).absolutePath());
            m_entries.push_back({ kind, path });
            return QFile::encodeName(path);
        };
        m_pipe = QString::fromLocal8Bit(place("pipe"));
        m_made = ::mkfifo(QFile::encodeName(m_pipe).constData(), 0600) == 0;
        m_made = QDir().mkpath(QString::fromLocal8Bit(place("folder"))) && m_made;
        m_made = ::symlink("/dev/zero", place("device").constData()) == 0 && m_made;
        const QByteArray loop = place("link loop");
        m_made = ::symlink(loop.constData(), loop.constData()) == 0 && m_made;
        QFile sparse(QString::fromLocal8Bit(place("huge sparse file")));
        m_made = sparse.open(QIODevice::WriteOnly) && sparse.resize(qint64(8) * 1024 * 1024 * 1024) && m_made;
    }

    // Whether every entry could be made.
    bool made() const { return m_made; }
    const std::vector<Entry>& entries() const { return m_entries; }
    const QString& pipe() const { return m_pipe; }

    // Runs `work` on this thread while a watchdog waits: should it still run after the
    // generous limit, it is blocked, and the watchdog frees it by opening the pipe for
    // writing and closing it again, over and over, so that an open or a read waiting on
    // the pipe ends and no thread stays blocked after the test. True when `work` ended
    // before that.
    bool endsWithoutBlocking(const std::function<void()>& work) const { return endsFreeing(work, {}); }

    // The same for work done elsewhere (a thread of a pool) that `finished` reports on:
    // events are processed here meanwhile.
    bool endsWithoutBlocking(const std::function<void()>& start, const std::function<bool()>& finished) const
    {
        return endsFreeing(start, finished);
    }

private:
    bool endsFreeing(const std::function<void()>& work, const std::function<bool()>& finished) const
    {
        std::mutex mutex;
        std::condition_variable ended;
        bool done = false;
        std::atomic<bool> freed { false };
        const QByteArray pipe = QFile::encodeName(m_pipe);
        std::thread watchdog([&] {
            std::unique_lock lock(mutex);
            if (ended.wait_for(lock, std::chrono::milliseconds(Waiting::generousMilliseconds), [&] { return done; }))
                return;
            freed = true;
            while (!done) {
                lock.unlock();
                const int writer = ::open(pipe.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (writer >= 0)
                    ::close(writer);
                lock.lock();
                ended.wait_for(lock, std::chrono::milliseconds(10), [&] { return done; });
            }
        });
        work();
        // Freed work may need a while yet to report: the watchdog keeps freeing it meanwhile.
        const bool reported = !finished || Waiting::until(finished, 3 * Waiting::generousMilliseconds);
        {
            std::lock_guard lock(mutex);
            done = true;
        }
        ended.notify_all();
        watchdog.join();
        return reported && !freed;
    }

    std::vector<Entry> m_entries;
    QString m_pipe;
    bool m_made = false;
};
