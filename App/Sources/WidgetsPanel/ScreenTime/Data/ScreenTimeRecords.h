#pragma once

#include <QList>
#include <QString>

#include <cstdint>

// One application's foreground time on one day. Identified by bundleID.
struct AppUsage {
    QString bundleID;
    // The name when the entry was made (the bundle identifier when it had none); never updated.
    QString appName;
    int64_t seconds = 0;

    const QString& id() const { return bundleID; }
    friend bool operator==(const AppUsage&, const AppUsage&) = default;
};

// One day of the tracker: one entry per application in order of first use, and the switches.
struct DailyUsage {
    QString day; // "2026-03-09"
    QList<AppUsage> apps;
    int64_t switchCount = 0;

    friend bool operator==(const DailyUsage&, const DailyUsage&) = default;
};

// What the views read: the day so far with the running session, longest first, no zeros.
struct ScreenTimeSnapshot {
    int64_t totalSeconds = 0;
    int64_t switchCount = 0;
    QList<AppUsage> apps;

    friend bool operator==(const ScreenTimeSnapshot&, const ScreenTimeSnapshot&) = default;
};
