#pragma once

#include "Clock/Date.h"

#include <QString>
#include <QTimeZone>
#include <QUrl>

#include <optional>

// Everything a reminder card shows about one reminder, as plain values.
struct ReminderDetails {
    struct ListColor {
        double red = 0;
        double green = 0;
        double blue = 0;
        friend bool operator==(const ListColor&, const ListColor&) = default;
    };
    enum class Priority { none, low, medium, high };

    QString id;
    QString title;
    QString listName;
    std::optional<ListColor> listColor;
    std::optional<Date> dueDate;
    bool hasDueTime = false; // without a time the due date stands for the whole day
    Priority priority = Priority::none;
    std::optional<QString> notes; // trimmed; absent when empty
    std::optional<QUrl> url;
    bool isCompleted = false;

    // EventKit's numbering: 1-4 high, 5 medium, 6-9 low, anything else none.
    static Priority priorityFromStoreValue(int value);
    // "", "!", "!!", "!!!".
    static QString marks(Priority priority);
    // Past its due time; a reminder due on a day without a time only once that day is over.
    bool isOverdue(Date now, const QTimeZone& zone) const;

    friend bool operator==(const ReminderDetails&, const ReminderDetails&) = default;
};
