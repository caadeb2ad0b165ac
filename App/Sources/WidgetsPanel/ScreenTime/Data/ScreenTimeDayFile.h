#pragma once

#include "WidgetsPanel/ScreenTime/Data/ScreenTimeRecords.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <optional>

// The tracker's day files: "<day>.json" holding {"day","apps":[{"bundleID","appName",
// "seconds"}],"switchCount"}, compact, in the usage folder.
namespace ScreenTimeDayFile {

// Files above this size are not read (a day holds a few kilobytes).
constexpr qint64 maximumSize = 1024 * 1024;

// "2026-03-09".
QString dayKey(const QDate& date);
QByteArray encode(const DailyUsage& day);
// Every key present with its type, or nothing.
std::optional<DailyUsage> decode(const QByteArray& json);
// The file of `day` in `directory`; nothing when missing, too large or unreadable.
std::optional<DailyUsage> read(const QString& directory, const QString& day);
// Replaces the file atomically; false (and why) when it could not.
bool write(const QString& directory, const DailyUsage& day, QString* error = nullptr);
// Removes every "*.json" whose name sorts before `cutoffKey`.
void prune(const QString& directory, const QString& cutoffKey);

}
