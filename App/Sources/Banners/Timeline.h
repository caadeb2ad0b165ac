#pragma once

#include <QList>

#include <functional>
#include <memory>

// The delays the banners wait on, behind one interface so tests move time by hand instead
// of sleeping. Actions run on the GUI thread.
class Timeline {
public:
    // A scheduled action. Destroying it cancels the action if it has not run yet.
    class Pending {
    public:
        virtual ~Pending() = default;
        virtual bool isDone() const = 0;
    };

    virtual ~Timeline() = default;

    // Seconds on a steady clock.
    virtual double now() const = 0;
    // Runs `action` once, `seconds` from now (at once, on the next turn, for zero or less).
    [[nodiscard]] virtual std::unique_ptr<Pending> after(double seconds, std::function<void()> action) = 0;

    // Qt timers on the steady clock.
    static Timeline& system();
};

// Time that moves only when advance() is called; due actions run in deadline order, ties
// in the order they were scheduled.
class ManualTimeline final : public Timeline {
public:
    double now() const override { return m_now; }
    std::unique_ptr<Pending> after(double seconds, std::function<void()> action) override;
    void advance(double seconds);
    // How many actions wait, not cancelled.
    int pendingCount() const;

private:
    struct Entry {
        double due = 0;
        quint64 order = 0;
        std::function<void()> action;
        bool isCancelled = false;
        bool hasRun = false;
    };
    class ManualPending;

    double m_now = 0;
    quint64 m_nextOrder = 0;
    QList<std::shared_ptr<Entry>> m_entries;
};
