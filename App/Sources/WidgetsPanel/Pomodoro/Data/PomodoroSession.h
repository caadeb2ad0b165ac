#pragma once

#include <QColor>
#include <QList>
#include <QString>

#include <optional>

// The four built-in timers of the pomodoro widget, in their fixed order.
enum class PomodoroSession { work, shortBreak, longBreak, quick };

namespace PomodoroSessions {

const QList<PomodoroSession>& all();
// "work", "shortBreak", "longBreak", "quick".
QString rawValue(PomodoroSession session);
// Exactly the four raw values; nothing for anything else.
std::optional<PomodoroSession> fromRawValue(const QString& rawValue);
// "Work", "Short Break", "Long Break", "Quick Timer", translated.
QString title(PomodoroSession session);
QString symbol(PomodoroSession session);
QColor color(PomodoroSession session);
bool isBreak(PomodoroSession session);
// 1500, 300, 900 and 300 seconds.
double defaultDuration(PomodoroSession session);

}
