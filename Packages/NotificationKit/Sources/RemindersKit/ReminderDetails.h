#pragma once

#include "Clock/Date.h"

#include <QString>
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

    friend bool operator==(const ReminderDetails&, const ReminderDetails&) = default;
};
