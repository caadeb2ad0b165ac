#pragma once

#include <QString>

#include <chrono>
#include <optional>

// One notification delivered now, as the system records it in its Notification Center
// database: a row of "record" (texts under "req"/"cont" of its property list) and its app's
// row of "app".
struct DeliveredNotification {
    QString app; // bundle identifier
    QString title;
    QString subtitle; // none when empty
    QString body;
    bool playsOwnSound = false; // the request carries a "soun" entry
    QString attachmentPath {}; // the request's first attachment ("atta"/"pat"); none when empty

    // The row added, or why nothing was; and how many times the write was tried.
    struct Result {
        std::optional<qint64> rowID;
        QString error;
        int attempts = 0;
    };

    // Adds it to the database at `path` in one transaction. While other programs keep the
    // database locked (the system, a reader, other writers) the write waits and is tried
    // again until `busyLimit` has passed; any other failure ends it at once.
    Result addTo(const QString& path, std::chrono::milliseconds busyLimit) const;
};
