#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

// The delayed "finished" callback of a calendar or reminder card: runs at most once, after
// the delay, while the model lives, unless cancelled. The delay source is injectable so
// tests move time by hand.
class CardFinish {
public:
    using Schedule = std::function<void(double seconds, QObject* context, std::function<void()> action)>;

    // Qt's timers.
    static Schedule timers()
    {
        return [](double seconds, QObject* context, std::function<void()> action) {
            QTimer::singleShot(std::chrono::milliseconds(qint64(seconds * 1000)), Qt::PreciseTimer, context, std::move(action));
        };
    }

    explicit CardFinish(Schedule schedule) : m_schedule(std::move(schedule)) {}

    // Keeps `callback` (dropping one kept before) and runs the kept one after `seconds`.
    // As in the cards' design, a later finish does not restart an earlier timer: whichever
    // timer expires first runs the callback kept last.
    void after(double seconds, QObject* context, std::function<void()> callback)
    {
        m_pending = std::move(callback);
        const int generation = m_generation;
        QPointer<QObject> guard(context);
        m_schedule(seconds, context, [this, guard, generation] {
            if (!guard || generation != m_generation || !m_pending)
                return;
            auto callback = std::exchange(m_pending, nullptr);
            callback();
        });
    }
    // Drops the kept callback and every timer running for it.
    void cancel()
    {
        ++m_generation;
        m_pending = nullptr;
    }
    bool isPending() const { return bool(m_pending); }

private:
    Schedule m_schedule;
    std::function<void()> m_pending;
    int m_generation = 0;
};
