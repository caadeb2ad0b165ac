#include "Clock/Clock.h"
#include "WidgetsPanel/Music/NowPlaying/AdapterPayload.h"
#include "WidgetsPanel/Music/NowPlaying/NowPlayingAdapterStream.h"

#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>

namespace {

// A stream whose snapshots are recorded and whose restarts wait until the test fires them.
class AdapterStreamTest : public ::testing::Test {
protected:
    NowPlayingAdapterStream& stream(const QString& program = QStringLiteral("/nonexistent/kestovan-nowplaying"))
    {
        if (!m_stream) {
            m_stream = std::make_unique<NowPlayingAdapterStream>(
                NowPlayingAdapter{program},
                [this](const std::optional<QJsonObject>& snapshot) { published.append(snapshot); }, clock,
                [this](int milliseconds, std::function<void()> launch) {
                    waits.append(milliseconds);
                    pending.append(std::move(launch));
                });
        }
        return *m_stream;
    }
    void feed(const QByteArray& bytes) { stream().consume(bytes); }
    static QByteArray line(const char* json) { return QByteArray(json) + '\n'; }
    // Starting a process that does not exist fails on the next turns of the event loop.
    bool waitForRestarts(qsizetype count)
    {
        return QTest::qWaitFor([&] { return waits.size() >= count; }, 10000);
    }
    void fireRestart()
    {
        ASSERT_FALSE(pending.isEmpty());
        pending.takeFirst()();
    }

    FixedClock clock{Date::fromQDateTime(QDateTime(QDate(2026, 3, 9), QTime(10, 0, 5), QTimeZone::utc()))};
    QList<std::optional<QJsonObject>> published;
    QList<int> waits;
    QList<std::function<void()>> pending;

private:
    std::unique_ptr<NowPlayingAdapterStream> m_stream;
};

}

TEST_F(AdapterStreamTest, LinesAreHandledWhenTheirNewlineArrivesInOrder)
{
    feed(R"({"type":"data","payload":{"title":"One")");
    EXPECT_TRUE(published.isEmpty());
    feed("}}\n");
    ASSERT_EQ(published.size(), 1);
    EXPECT_EQ(published[0]->value("title").toString(), "One");

    feed(line(R"({"type":"data","payload":{"title":"A"}})") + line(R"({"type":"data","payload":{"title":"B"}})")
         + line(R"({"type":"data","payload":{"title":"C"}})"));
    ASSERT_EQ(published.size(), 4);
    EXPECT_EQ(published[1]->value("title").toString(), "A");
    EXPECT_EQ(published[3]->value("title").toString(), "C");

    feed("\n\n");
    feed(R"({"type":"data","payload":{"title":"never ended"}})");
    EXPECT_EQ(published.size(), 4);
}

TEST_F(AdapterStreamTest, MessagesMergeIntoTheSnapshot)
{
    feed(line(R"({"type":"data","payload":{"title":"T","artist":"A","album":"L"}})"));
    // An empty diff publishes nothing and keeps the snapshot.
    feed(line(R"({"type":"data","diff":true,"payload":{}})"));
    EXPECT_EQ(published.size(), 1);
    // A null removes a key.
    feed(line(R"({"type":"data","diff":true,"payload":{"artist":null,"album":"M"}})"));
    ASSERT_EQ(published.size(), 2);
    EXPECT_EQ(*published[1], QJsonObject({{"title", "T"}, {"album", "M"}}));
    // "diff" other than true: the payload is the whole state.
    feed(line(R"({"type":"data","diff":"yes","payload":{"title":"U"}})"));
    EXPECT_EQ(*published[2], QJsonObject({{"title", "U"}}));
    // A payload that is no object empties the snapshot: nothing plays.
    feed(line(R"({"type":"data","payload":[1,2]})"));
    ASSERT_EQ(published.size(), 4);
    EXPECT_FALSE(published[3]);
    EXPECT_TRUE(stream().snapshot().isEmpty());
}

TEST_F(AdapterStreamTest, MessagesOfOtherKindsAndBrokenLinesChangeNothing)
{
    feed(line(R"({"type":"data","payload":{"title":"T"}})"));
    for (const char* ignored : {R"({"type":"hello","payload":{"title":"X"}})", R"({"payload":{"title":"X"}})",
                                R"({"type":3,"payload":{"title":"X"}})", R"([1,2,3])", "not json", R"({"type":"data")"})
        feed(line(ignored));
    EXPECT_EQ(published.size(), 1);
    EXPECT_EQ(stream().snapshot(), QJsonObject({{"title", "T"}}));
}

TEST_F(AdapterStreamTest, PlaybackFlipsPinThePositionToTheirMoment)
{
    feed(line(R"({"type":"data","payload":{"title":"T","elapsedTime":10,"timestamp":"2026-03-09T10:00:00.000Z","playing":true}})"));
    feed(line(R"({"type":"data","diff":true,"payload":{"playing":false}})"));
    ASSERT_EQ(published.size(), 2);
    EXPECT_NEAR(published[1]->value("elapsedTime").toDouble(), 15, 1e-6);
    EXPECT_EQ(AdapterPayload::date(published[1]->value("timestamp")), clock.now());
    EXPECT_FALSE(published[1]->value("playing").toBool());
    // Paused, the position stays where it was pinned.
    clock.advance(30);
    EXPECT_NEAR(AdapterPayload::elapsed(*published[1], clock.now()), 15, 1e-6);

    // A flip that brings its own time stamp is merged as it is.
    feed(line(R"({"type":"data","diff":true,"payload":{"playing":true,"timestamp":"2026-03-09T10:01:00.000Z"}})"));
    EXPECT_NEAR(published[2]->value("elapsedTime").toDouble(), 15, 1e-6);
    EXPECT_EQ(published[2]->value("timestamp").toString(), "2026-03-09T10:01:00.000Z");
}

TEST_F(AdapterStreamTest, AnOverlongLineIsDroppedAndTheNextOneRead)
{
    QByteArray huge(NowPlayingAdapterStream::maximumLineLength + 10, 'x');
    feed(huge.left(huge.size() / 2));
    feed(huge.mid(huge.size() / 2));
    feed(line(R"(" tail of the long line"})") + line(R"({"type":"data","payload":{"title":"after"}})"));
    ASSERT_EQ(published.size(), 1);
    EXPECT_EQ(published[0]->value("title").toString(), "after");
}

TEST_F(AdapterStreamTest, AnAdapterThatCannotStartIsRetriedWithGrowingWaits)
{
    stream().start();
    for (int attempt = 1; attempt <= 7; ++attempt) {
        ASSERT_TRUE(waitForRestarts(attempt));
        fireRestart();
    }
    ASSERT_TRUE(waitForRestarts(8));
    EXPECT_EQ(waits, QList<int>({1000, 2000, 4000, 8000, 16000, 30000, 30000, 30000}));
    // A data message makes the next wait one second again.
    feed(line(R"({"type":"data","payload":{}})"));
    fireRestart();
    ASSERT_TRUE(waitForRestarts(9));
    EXPECT_EQ(waits.last(), 1000);
}

TEST_F(AdapterStreamTest, StoppedWhileARestartWaitsNothingStarts)
{
    stream().start();
    ASSERT_TRUE(waitForRestarts(1));
    stream().stop();
    fireRestart();
    EXPECT_FALSE(stream().isRunning());
    EXPECT_EQ(waits.size(), 1);
}

TEST_F(AdapterStreamTest, ARealAdapterIsReadAndRestartedWhenItEnds)
{
    QTemporaryDir folder;
    const QString script = folder.filePath("adapter.sh");
    QFile file(script);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Checks its arguments, writes a payload in two pieces, and ends with an unfinished line.
    file.write("#!/bin/sh\n"
               "[ \"$1 $2\" = \"stream --debounce=200\" ] || exit 3\n"
               "printf '{\"type\":\"data\",\"payload\":{\"title\":\"Re'\n"
               "sleep 0.1\n"
               "printf 'al\"}}\\n{\"type\":\"data\",\"payload\":{\"title\":\"lost\"}}'\n");
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    stream(script).start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !waits.isEmpty(); }, 10000));
    ASSERT_EQ(published.size(), 1);
    EXPECT_EQ(published[0]->value("title").toString(), "Real");
    EXPECT_EQ(waits, QList<int>({1000}));
    EXPECT_TRUE(stream().snapshot().isEmpty());
    fireRestart();
    ASSERT_TRUE(QTest::qWaitFor([&] { return published.size() == 2; }, 10000));
}

// The stream ends its adapter before it goes, at quit too: one that ends when asked and one
// that ignores SIGTERM and its input's end are both gone (and reaped) once the stream is, and
// Qt never has to kill a running process while deleting it.
TEST(AdapterStreamEnd, TheAdapterIsGoneOnceTheStreamIs)
{
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtWarningMsg)
            warnings.append(text);
    });
    struct Case {
        const char* name;
        const char* body;
    };
    const Case cases[] = {
        {"ends when asked", "while :; do sleep 0.05; done\n"},
        {"ignores the request", "trap '' TERM\nwhile :; do sleep 0.05; done\n"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        QTemporaryDir folder;
        const QString script = folder.filePath("adapter.sh");
        const QString pidFile = folder.filePath("pid");
        QFile file(script);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("#!/bin/sh\necho $$ > '%1'\n").arg(pidFile).toUtf8() + test.body);
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        FixedClock clock{Date::fromQDateTime(QDateTime(QDate(2026, 3, 9), QTime(10, 0), QTimeZone::utc()))};
        auto stream = std::make_unique<NowPlayingAdapterStream>(NowPlayingAdapter{script}, nullptr, clock);
        stream->start();
        QFile pid(pidFile);
        ASSERT_TRUE(QTest::qWaitFor([&] { return pid.exists() && pid.size() > 0; }, 10000));
        ASSERT_TRUE(pid.open(QIODevice::ReadOnly));
        const pid_t adapter = pid.readAll().trimmed().toInt();
        ASSERT_GT(adapter, 0);
        ASSERT_EQ(::kill(adapter, 0), 0) << "the adapter runs";
        stream->stop();
        stream.reset();
        // A process that is gone but not reaped would still answer.
        EXPECT_EQ(::kill(adapter, 0), -1);
        EXPECT_EQ(errno, ESRCH);
    }
    qInstallMessageHandler(previous);
    EXPECT_TRUE(warnings.filter("Destroyed while process").isEmpty()) << warnings.join('\n').toStdString();
}
