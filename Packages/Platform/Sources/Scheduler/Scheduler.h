#pragma once

#include "Clock/Date.h"

#include <QList>

#include <functional>
#include <memory>

// A call to be made later on the thread that scheduled it. Destroying the handle cancels
// the call; a cancelled call never runs, even when its time has just come.
class ScheduledCall {
public:
    virtual ~ScheduledCall() = default;
    virtual void cancel() = 0;
};

// One-shot calls at a later time, counted the way a sleeping computer should count them:
// `after` measures on the continuous clock, which keeps running while the machine is
// suspended, and `at` waits for the wall clock to reach a date, so setting the clock
// forward past it runs the call at once and setting it back delays it. Call from a thread
// with an event loop (the GUI thread); the action runs there.
class Scheduler {
public:
    virtual ~Scheduler() = default;

    virtual std::unique_ptr<ScheduledCall> after(double seconds, std::function<void()> action) = 0;
    virtual std::unique_ptr<ScheduledCall> at(Date date, std::function<void()> action) = 0;

    // timerfd on CLOCK_BOOTTIME (intervals) and CLOCK_REALTIME (dates) with a socket notifier.
    static Scheduler& system();
};

// Keeps what it is asked to schedule until a test runs it by hand.
class ScriptedScheduler final : public Scheduler {
public:
    struct Pending {
        enum class Kind { after, at } kind;
        double seconds = 0; // `after`
        Date date;          // `at`
    };

    ScriptedScheduler();
    ~ScriptedScheduler() override;

    std::unique_ptr<ScheduledCall> after(double seconds, std::function<void()> action) override;
    std::unique_ptr<ScheduledCall> at(Date date, std::function<void()> action) override;

    // The calls neither run nor cancelled, oldest first.
    QList<Pending> pending() const;
    // Runs every pending `at` call whose date is not after `now` (oldest first); how many ran.
    int fireDue(Date now);
    // Runs the oldest pending call whatever its time; false when none is pending.
    bool fireNext();

private:
    struct Entry;
    std::unique_ptr<ScheduledCall> add(Pending when, std::function<void()> action);
    std::shared_ptr<QList<std::shared_ptr<Entry>>> m_entries;
};
