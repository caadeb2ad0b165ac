/*
 * Maps notification sources to their stored texts and back.
 */
#include "NotificationModels/NotificationSource.h"

QString notificationSourceText(NotificationSource source)
{
    switch (source) {
    case NotificationSource::database: return QStringLiteral("database");
    case NotificationSource::accessibility: return QStringLiteral("accessibility");
    }
    Q_UNREACHABLE();
}

std::optional<NotificationSource> notificationSourceFromText(const QString& text)
{
    // Reuses the forward mapping, so each text is written once. A new source must be added to this
    // list by hand, or its text won't read back.
    for (const auto source : {NotificationSource::database, NotificationSource::accessibility})
        if (text == notificationSourceText(source))
            return source;
    return std::nullopt;
}
