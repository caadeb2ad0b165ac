#pragma once

#include "Clock/CalendarMath.h"
#include "Clock/Clock.h"
#include "Scheduler/Scheduler.h"
#include "TestSupport/TemporaryHome.h"
#include "WidgetsPanel/Pomodoro/Data/PomodoroEngine.h"

#include <gtest/gtest.h>

#include <memory>

// An engine over a temporary home, a clock the test sets, a scheduler it fires by hand and a
// chime that counts.
class PomodoroFixture : public ::testing::Test {
protected:
    // A local time on 10 March 2026.
    static Date at(int hour, int minute, int second = 0, int day = 10)
    {
        return *CalendarMath::dateAt(QDate(2026, 3, day), hour, minute, second, CalendarMath::userZone());
    }

    PomodoroEngine& timer()
    {
        if (!m_engine)
            m_engine = std::make_unique<PomodoroEngine>(home.defaults(), clock, scheduler, [this] { ++chimes; });
        return *m_engine;
    }
    // A new engine over the same defaults, as after a relaunch.
    PomodoroEngine& relaunch()
    {
        m_engine.reset();
        return timer();
    }
    void advance(double seconds) { clock.advance(seconds); }
    // Runs the completion when its time has come.
    int fireDue() { return scheduler.fireDue(clock.now()); }
    // Stores `count` finished focus sessions dated `day`.
    void storeCount(int count, Date day)
    {
        home.defaults().setValue(PomodoroEngine::completedCountKey, count);
        home.defaults().setValue(PomodoroEngine::completedDayKey, day.secondsSinceReferenceDate);
    }
    PomodoroCustomCategory customTimer(const QString& name, int minutes, const QString& icon = "book.fill",
                                       const QString& color = "#FF9500")
    {
        return { QUuid::createUuid(), name, minutes, color, icon };
    }
    QStringList ids(const QList<PomodoroListItem>& items)
    {
        QStringList result;
        for (const PomodoroListItem& item : items)
            result.append(item.id());
        return result;
    }

    TemporaryHome home;
    FixedClock clock{ at(9, 0) };
    ScriptedScheduler scheduler;
    int chimes = 0;

private:
    std::unique_ptr<PomodoroEngine> m_engine;
};
