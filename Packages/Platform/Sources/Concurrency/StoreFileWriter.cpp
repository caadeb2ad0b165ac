#include "Concurrency/StoreFileWriter.h"

#include <QDeadlineTimer>

#include <utility>

StoreFileWriter::StoreFileWriter(std::chrono::milliseconds window)
    : m_window(window)
{
    m_thread.setMaxThreadCount(1);
    // Kept for the writer's life: a store written every minute (screen time) would otherwise
    // make its thread anew for each write.
    m_thread.setExpiryTimeout(-1);
}

StoreFileWriter::~StoreFileWriter()
{
    flush();
}

void StoreFileWriter::schedule(Job job)
{
    QMutexLocker locker(&m_mutex);
    m_pending = std::move(job);
    if (m_running)
        return;
    m_running = true;
    m_thread.start([this] { run(); });
}

void StoreFileWriter::flush()
{
    QMutexLocker locker(&m_mutex);
    ++m_flushes;
    m_wake.wakeAll();
    while (m_running)
        m_idle.wait(&m_mutex);
    --m_flushes;
}

void StoreFileWriter::run()
{
    QMutexLocker locker(&m_mutex);
    while (m_pending) {
        // The changes of one window go into one write; a flush does not wait.
        const QDeadlineTimer deadline(m_window);
        while (m_flushes == 0 && !deadline.hasExpired())
            m_wake.wait(&m_mutex, deadline);
        const Job job = std::exchange(m_pending, nullptr);
        locker.unlock();
        job();
        locker.relock();
    }
    m_running = false;
    m_idle.wakeAll();
}
