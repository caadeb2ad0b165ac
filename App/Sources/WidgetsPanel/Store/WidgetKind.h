#pragma once

#include <QColor>
#include <QList>
#include <QString>

#include <optional>

// The twelve kinds of widget the panel offers, in declaration order (also the gallery's).
// Each kind's raw value is its case name ("worldClock"), matched exactly.
enum class WidgetKind {
    batteries,
    bluetooth,
    calendar,
    worldClock,
    system,
    note,
    screenTime,
    music,
    dayProgress,
    weather,
    pomodoro,
    quickToggles,
};

namespace WidgetKinds {

QList<WidgetKind> allCases();
QString rawValue(WidgetKind kind);
std::optional<WidgetKind> fromRawValue(const QString& raw);

// Localized each time they are read (the English text is the key).
QString title(WidgetKind kind);
QString summary(WidgetKind kind);
// The symbol's name ("battery.75percent") and the named system colour it is drawn in.
QString symbol(WidgetKind kind);
QColor tint(WidgetKind kind);

}
