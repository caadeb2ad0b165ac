#pragma once

#include "WidgetsPanel/ScreenTime/Data/ScreenTimeRecords.h"

#include <QColor>
#include <QList>
#include <QString>

// One sector of a screen-time donut: an application (by bundle identifier), a category, or
// the grey remainder "other".
struct ScreenTimeSlice {
    QString id;
    int64_t seconds = 0;
    QColor color;

    friend bool operator==(const ScreenTimeSlice&, const ScreenTimeSlice&) = default;

    // The five longest applications in their category colours, then the rest as one grey
    // "other" slice when anything is left; nothing for an empty snapshot.
    static QList<ScreenTimeSlice> topApps(const ScreenTimeSnapshot& snapshot);
    // The grey of the remainder slice.
    static QColor remainderColor();
};
