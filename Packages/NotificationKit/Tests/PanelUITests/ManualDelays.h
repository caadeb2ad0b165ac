#pragma once

#include "PanelUI/Calendar/CardFinish.h"

#include <QList>
#include <QPointer>

#include <functional>

// The card models' delays, passing only when the test says so.
struct ManualDelays {
    struct Job {
        double seconds;
        QPointer<QObject> context;
        std::function<void()> action;
    };
    QList<Job> jobs;

    CardFinish::Schedule schedule()
    {
        return [this](double seconds, QObject* context, std::function<void()> action) {
            jobs.append({seconds, context, std::move(action)});
        };
    }
    // Runs the jobs due within `seconds` of being scheduled, as a clock that far along would.
    int runUpTo(double seconds)
    {
        int ran = 0;
        for (qsizetype i = 0; i < jobs.size();) {
            if (jobs[i].seconds <= seconds) {
                Job job = jobs.takeAt(i);
                if (job.context)
                    job.action();
                ++ran;
            } else {
                ++i;
            }
        }
        return ran;
    }
};
