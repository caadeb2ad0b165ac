#pragma once

#include "NotificationFeed/NotificationFeedReader.h"

#include <QPromise>

// A future that is already finished with `value`.
template <typename T>
QFuture<T> readyFuture(T value)
{
    QPromise<T> promise;
    promise.start();
    promise.addResult(std::move(value));
    promise.finish();
    return promise.future();
}

// A database between two notifications, for tests and benchmarks: it lists `rows`, has
// nothing new, and the system Notification Center still holds the ids in `live`. Every
// answer is ready at once.
class ScriptedFeedReader final : public NotificationFeedReader {
public:
    QList<NotificationItem> rows;
    QSet<QString> live;

    QFuture<QList<NotificationItem>> fetchLatest() override { return readyFuture(rows); }
    QFuture<QList<NotificationItem>> fetchNew() override { return readyFuture(QList<NotificationItem>()); }
    QFuture<std::optional<QSet<QString>>> fetchLiveIDs() override { return readyFuture(std::optional<QSet<QString>>(live)); }
};
