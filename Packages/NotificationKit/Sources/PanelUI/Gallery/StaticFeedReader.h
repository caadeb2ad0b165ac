#pragma once

#include "NotificationFeed/NotificationFeedReader.h"

#include <QPromise>

// A feed reader over a fixed list of notifications that all stand in the system
// Notification Center: the gallery's and the render checks' database.
class StaticFeedReader final : public NotificationFeedReader {
public:
    explicit StaticFeedReader(QList<NotificationItem> rows) : m_rows(std::move(rows)) { }

    QFuture<QList<NotificationItem>> fetchLatest() override { return ready(m_rows); }
    QFuture<QList<NotificationItem>> fetchNew() override { return ready(QList<NotificationItem>()); }
    QFuture<std::optional<QSet<QString>>> fetchLiveIDs() override
    {
        QSet<QString> ids;
        for (const NotificationItem& item : m_rows)
            ids.insert(item.id());
        return ready(std::optional<QSet<QString>>(ids));
    }

private:
    template <typename T>
    static QFuture<T> ready(T value)
    {
        QPromise<T> promise;
        promise.start();
        promise.addResult(std::move(value));
        promise.finish();
        return promise.future();
    }

    QList<NotificationItem> m_rows;
};
