#pragma once

#include "NotificationFeed/NotificationFeedReader.h"
#include "NotificationFeed/Testing/ScriptedFeedReader.h"
#include "NotificationModels/NotificationItem.h"
#include "Paths/Paths.h"
#include "TestSupport/TemporaryHome.h"
#include "TestSupport/Waiting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPromise>
#include <QTest>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <deque>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// Puts an empty file where the folder `folder` should be (whatever was there removed), so that
// no file in it can be written until that file goes; whether it could.
inline bool putFileInPlaceOfFolder(const QString& folder)
{
    QDir(folder).removeRecursively();
    if (!QDir().mkpath(QFileInfo(folder).absolutePath()))
        return false;
    QFile inTheWay(folder);
    return inTheWay.open(QIODevice::WriteOnly);
}

// What an item of a test needs; the rest stays empty.
struct ItemRecipe {
    QString id;
    QString app = QStringLiteral("com.example.app");
    double time = 0;
    QString title = QStringLiteral("Title");
    // Every field has an initialiser, so designated initialisers may leave any out.
    std::optional<QString> body = std::nullopt;
    std::optional<QString> handle = std::nullopt;
    std::optional<QString> subtitle = std::nullopt;
    ReplyCapability reply = ReplyCapability::none();
    QString appName = QStringLiteral("Example");
    std::optional<QUrl> audio = std::nullopt;
    std::optional<QUrl> image = std::nullopt;
};

inline NotificationItem makeItem(const ItemRecipe& recipe)
{
    NotificationItemFields fields;
    fields.id = recipe.id;
    fields.appBundleID = recipe.app;
    fields.appName = recipe.appName;
    fields.title = recipe.title;
    fields.subtitle = recipe.subtitle;
    fields.body = recipe.body;
    fields.timestamp = Date { recipe.time };
    fields.replyCapability = recipe.reply;
    fields.senderHandle = recipe.handle;
    fields.audioFilePath = recipe.audio;
    fields.imageAttachmentURL = recipe.image;
    return NotificationItem(std::move(fields));
}

inline NotificationItem plainItem(const QString& id, double time, const QString& app = QStringLiteral("com.example.app"))
{
    return makeItem({ .id = id, .app = app, .time = time });
}

// A Messages notification of `handle`, so it belongs to a conversation.
inline NotificationItem messagesItem(const QString& id, double time, const QString& handle, const QString& body = QStringLiteral("hi"))
{
    return makeItem({ .id = id, .app = QStringLiteral("com.apple.MobileSMS"), .time = time, .title = handle, .body = body,
                      .handle = handle, .appName = QStringLiteral("Messages") });
}

inline QStringList ids(const QList<NotificationItem>& items)
{
    QStringList list;
    for (const NotificationItem& item : items)
        list.append(item.id());
    return list;
}

// A reader the test scripts: what the next calls return, and whether answers wait until
// the test releases them.
class FakeFeedReader final : public NotificationFeedReader {
public:
    QList<NotificationItem> latest;
    std::deque<QList<NotificationItem>> newBatches;   // one per fetchNew; empty when used up
    std::optional<QSet<QString>> live = QSet<QString>();
    bool holdAnswers = false;
    qsizetype limit = 200;
    int latestCalls = 0;
    int newCalls = 0;
    int liveCalls = 0;

    QFuture<ReadRows> fetchLatest() override
    {
        ++latestCalls;
        return answer(ReadRows::ofItems(latest));
    }
    QFuture<QList<NotificationItem>> fetchNew() override
    {
        ++newCalls;
        QList<NotificationItem> batch;
        if (!newBatches.empty()) {
            batch = newBatches.front();
            newBatches.pop_front();
        }
        return answer(batch);
    }
    QFuture<std::optional<QSet<QString>>> fetchLiveIDs() override
    {
        ++liveCalls;
        return answer(live);
    }
    QFuture<std::optional<QSet<QString>>> fetchLiveIDsAmong(const QSet<QString>& watched, quint64 watchedVersion) override
    {
        lastWatched = watched;
        lastWatchedVersion = watchedVersion;
        return NotificationFeedReader::fetchLiveIDsAmong(watched, watchedVersion);
    }
    QSet<QString> lastWatched;
    quint64 lastWatchedVersion = 0;

    // What fetchAppRows gives, whatever the app.
    QList<NotificationItem> appRows;
    QFuture<QList<NotificationItem>> fetchAppRows(const QString&) override { return answer(appRows); }

    // What fetchOlder gives, whatever the row and limit asked for.
    QList<NotificationItem> olderRows;
    int olderCalls = 0;
    QFuture<ReadRows> fetchOlder(const std::optional<RecordCursor>&, qint64) override
    {
        ++olderCalls;
        return answer(ReadRows::ofItems(olderRows));
    }

    qsizetype rowLimit() const override { return limit; }
    bool onBackupCopy = false;
    bool readsBackupCopy() const override { return onBackupCopy; }

    // With `watches`, the feed waits for the change the test reports instead of its timer.
    bool watches = false;
    int watchCalls = 0;
    bool watchesChanges() const override { return watches; }
    QFuture<void> nextChange(std::chrono::milliseconds) override
    {
        ++watchCalls;
        if (m_change)
            m_change->future().cancel(), m_change->finish();
        m_change = std::make_shared<QPromise<void>>();
        m_change->start();
        return m_change->future();
    }
    // Whether the feed awaits a change now (armed and not cancelled).
    bool awaitsChange() const { return m_change && !m_change->future().isFinished() && !m_change->future().isCanceled(); }
    // The database changed: the awaited change arrives.
    void reportChange()
    {
        if (auto change = std::exchange(m_change, nullptr))
            change->finish();
    }

    // Answers every held call, in order.
    void releaseHeld()
    {
        auto held = std::exchange(m_held, {});
        for (auto& release : held)
            release();
    }
    bool hasHeld() const { return !m_held.empty(); }

private:
    template <typename T>
    QFuture<T> answer(T value)
    {
        if (!holdAnswers)
            return QtFuture::makeReadyFuture(std::move(value));
        auto promise = std::make_shared<QPromise<T>>();
        promise->start();
        m_held.push_back([promise, value] {
            promise->addResult(value);
            promise->finish();
        });
        return promise->future();
    }

    std::vector<std::function<void()>> m_held;
    std::shared_ptr<QPromise<void>> m_change;
};

inline bool waitFor(const QFuture<void>& future, int milliseconds = Waiting::generousMilliseconds)
{
    return Waiting::until([&] { return future.isFinished(); }, milliseconds);
}

inline QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
