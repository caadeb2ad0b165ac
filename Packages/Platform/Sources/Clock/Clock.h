#pragma once

#include "Clock/Date.h"

#include <atomic>

// Where code that depends on the current time gets it, so tests can fix the time.
class Clock {
public:
    virtual ~Clock() = default;
    virtual Date now() const = 0;

    // The real wall clock.
    static const Clock& system();
};

// A clock that stays where it is set; safe to read from any thread.
class FixedClock final : public Clock {
public:
    explicit FixedClock(Date start = {}) : m_seconds(start.secondsSinceReferenceDate) {}

    Date now() const override { return {m_seconds.load()}; }
    void set(Date date) { m_seconds.store(date.secondsSinceReferenceDate); }
    void advance(double seconds) { m_seconds.store(m_seconds.load() + seconds); }

private:
    std::atomic<double> m_seconds;
};
