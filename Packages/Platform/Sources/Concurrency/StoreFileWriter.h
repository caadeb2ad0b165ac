#pragma once

#include <QMutex>
#include <QThreadPool>
#include <QWaitCondition>

#include <chrono>
#include <functional>

// Writes a store's file on a thread of its own, so the GUI thread never waits on the disk.
// The changes that come within `window` of the first make one write, of the newest state:
// a job handed in replaces the one still waiting. flush() writes what waits at once and
// returns once it is done; the destructor flushes.
class StoreFileWriter {
public:
    using Job = std::function<void()>;
    static constexpr std::chrono::milliseconds defaultWindow { 3000 };

    explicit StoreFileWriter(std::chrono::milliseconds window = defaultWindow);
    ~StoreFileWriter();
    StoreFileWriter(const StoreFileWriter&) = delete;
    StoreFileWriter& operator=(const StoreFileWriter&) = delete;

    // `job` writes the state as it is now; it runs on the writer's thread.
    void schedule(Job job);
    void flush();

private:
    void run();

    const std::chrono::milliseconds m_window;
    QMutex m_mutex;
    QWaitCondition m_wake; // a flush cuts the window short
    QWaitCondition m_idle; // the thread wrote everything and stopped
    Job m_pending;
    bool m_running = false;
    int m_flushes = 0;
    QThreadPool m_thread;
};
