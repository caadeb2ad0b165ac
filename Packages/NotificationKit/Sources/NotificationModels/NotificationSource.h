#pragma once

#include <QString>

#include <optional>

// Where a notification item came from.
enum class NotificationSource {
    database,      // read from the Notification Center database
    accessibility, // a provisional banner item, or one of our own event alerts
};

// The text value of a source ("database", "accessibility"); its JSON form too.
QString notificationSourceText(NotificationSource source);
// The source with exactly this text value, or nothing.
std::optional<NotificationSource> notificationSourceFromText(const QString& text);
