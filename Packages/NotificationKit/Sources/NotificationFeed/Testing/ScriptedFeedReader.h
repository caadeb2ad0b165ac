#pragma once

#include "NotificationFeed/NotificationFeedReader.h"

#include <QFuture>

// A database between two notifications, for tests and benchmarks: it lists `rows`, has
// nothing new, and the system Notification Center still holds the ids in `live`. Every
// answer is ready at once.
class ScriptedFeedReader final : public NotificationFeedReader {
public:
    QList<NotificationItem> rows;
    QSet<QString> live;
    bool onBackupCopy = false; // what readsBackupCopy() answers

    bool readsBackupCopy() const override { return onBackupCopy; }

    QFuture<ReadRows> fetchLatest() override { return QtFuture::makeReadyFuture(ReadRows::ofItems(rows)); }
    QFuture<QList<NotificationItem>> fetchNew() override { return QtFuture::makeReadyFuture(QList<NotificationItem>()); }
    QFuture<std::optional<QSet<QString>>> fetchLiveIDs() override { return QtFuture::makeReadyFuture(std::optional<QSet<QString>>(live)); }
};
