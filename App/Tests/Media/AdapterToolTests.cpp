#include "TestSupport/PrivateBusFolder.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

namespace {

// A private session bus with the sample player on it, and the adapter tool run against it.
class AdapterToolTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (QStandardPaths::findExecutable("dbus-daemon").isEmpty())
            GTEST_SKIP() << "dbus-daemon is not installed";
        bus.start("dbus-daemon", {"--session", busFolder.addressArgument(), "--nofork", "--print-address=1"});
        ASSERT_TRUE(bus.waitForStarted(10000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return bus.canReadLine(); }, 10000));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DBUS_SESSION_BUS_ADDRESS", QString::fromUtf8(bus.readLine()).trimmed());
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        // No sound in tests: the player's tone has no output to go to.
        environment.insert("PULSE_SERVER", "unix:/nonexistent");
        player.setProcessEnvironment(environment);
        adapter.setProcessEnvironment(environment);
        m_environment = environment;
        player.start(SAMPLE_PLAYER_TOOL, {"--covers", covers.path()});
        ASSERT_TRUE(player.waitForStarted(10000));
    }
    void TearDown() override
    {
        for (QProcess* process : {&adapter, &player, &bus}) {
            process->kill();
            process->waitForFinished(5000);
        }
    }

    // The next JSON line of the stream.
    QJsonObject nextMessage()
    {
        if (!QTest::qWaitFor([&] { return adapter.canReadLine(); }, 15000))
            return {};
        return QJsonDocument::fromJson(adapter.readLine()).object();
    }
    // Waits for a message whose payload satisfies `condition`, merging diffs as the program does.
    bool waitFor(const std::function<bool(const QJsonObject&)>& condition)
    {
        for (int messages = 0; messages < 20; ++messages) {
            const QJsonObject message = nextMessage();
            if (message.isEmpty())
                return false;
            const QJsonObject payload = message.value("payload").toObject();
            if (message.value("diff").toBool()) {
                for (auto it = payload.begin(); it != payload.end(); ++it)
                    snapshot.insert(it.key(), it.value());
            } else {
                snapshot = payload;
            }
            if (condition(snapshot))
                return true;
        }
        return false;
    }
    int command(const QStringList& arguments)
    {
        QProcess process;
        process.setProcessEnvironment(m_environment);
        process.start(NOWPLAYING_TOOL, arguments);
        if (!process.waitForFinished(15000))
            return -1;
        return process.exitCode();
    }

    QTemporaryDir covers;
    PrivateBusFolder busFolder;
    QProcess bus;
    QProcess player;
    QProcess adapter;
    QJsonObject snapshot;

private:
protected:
    QProcessEnvironment m_environment;
};

}

TEST_F(AdapterToolTest, StreamsTheSamplePlayerAndSteersIt)
{
    adapter.start(NOWPLAYING_TOOL, {"stream", "--debounce=50"});
    ASSERT_TRUE(adapter.waitForStarted(10000));
    ASSERT_TRUE(waitFor([](const QJsonObject& p) { return p.value("title").toString() == "Harbour Lights"; }));
    EXPECT_EQ(snapshot.value("artist").toString(), "The Sample Band");
    EXPECT_EQ(snapshot.value("duration").toDouble(), 185);
    EXPECT_TRUE(snapshot.value("playing").toBool());
    EXPECT_EQ(snapshot.value("bundleIdentifier").toString(), "kestovan-sample-player");
    EXPECT_FALSE(snapshot.value("artworkData").toString().isEmpty());
    EXPECT_TRUE(snapshot.value("timestamp").isString());

    EXPECT_EQ(command({"send", "2"}), 0);
    ASSERT_TRUE(waitFor([](const QJsonObject& p) { return !p.value("playing").toBool(); }));

    EXPECT_EQ(command({"seek", "100000000"}), 0);
    ASSERT_TRUE(waitFor([](const QJsonObject& p) { return std::abs(p.value("elapsedTime").toDouble() - 100) < 0.5; }));

    EXPECT_EQ(command({"send", "4"}), 0);
    ASSERT_TRUE(waitFor([](const QJsonObject& p) { return p.value("title").toString() == "Paper Boats"; }));

    // The player goes: the stream says nothing plays.
    player.kill();
    ASSERT_TRUE(waitFor([](const QJsonObject& p) { return p.isEmpty(); }));
}

TEST_F(AdapterToolTest, ACoverFileRewrittenUnderTheSameNameIsReadAgain)
{
    adapter.start(NOWPLAYING_TOOL, {"stream", "--debounce=50"});
    ASSERT_TRUE(adapter.waitForStarted(10000));
    ASSERT_TRUE(waitFor([](const QJsonObject& p) { return p.value("title").toString() == "Harbour Lights"; }));
    const QString first = snapshot.value("artworkData").toString();
    ASSERT_FALSE(first.isEmpty());

    // The player rewrites the first track's cover file, then comes back to that track.
    const QByteArray replaced = "a cover drawn anew";
    QFile cover(covers.filePath("cover-1.png"));
    ASSERT_TRUE(cover.open(QIODevice::WriteOnly | QIODevice::Truncate));
    cover.write(replaced);
    cover.close();
    EXPECT_EQ(command({"send", "4"}), 0);
    ASSERT_TRUE(waitFor([](const QJsonObject& p) { return p.value("title").toString() == "Paper Boats"; }));
    EXPECT_NE(snapshot.value("artworkData").toString(), first);
    EXPECT_EQ(command({"send", "5"}), 0);
    ASSERT_TRUE(waitFor([](const QJsonObject& p) { return p.value("title").toString() == "Harbour Lights"; }));
    EXPECT_EQ(QByteArray::fromBase64(snapshot.value("artworkData").toString().toLatin1()), replaced);
}

TEST_F(AdapterToolTest, StreamEndsWhenItsInputCloses)
{
    adapter.start(NOWPLAYING_TOOL, {"stream", "--debounce=50"});
    ASSERT_TRUE(adapter.waitForStarted(10000));
    ASSERT_TRUE(waitFor([](const QJsonObject& p) { return p.value("title").toString() == "Harbour Lights"; }));
    // As when the program that started it dies: the write end of its input closes.
    adapter.closeWriteChannel();
    EXPECT_TRUE(adapter.waitForFinished(5000));
    EXPECT_EQ(adapter.exitStatus(), QProcess::NormalExit);
}

TEST_F(AdapterToolTest, CommandsWithoutAPlayerOrWithBadArgumentsFail)
{
    EXPECT_EQ(command({"send", "9"}), 2);
    EXPECT_EQ(command({"seek", "ten"}), 2);
    EXPECT_EQ(command({"bogus"}), 2);
    player.kill();
    player.waitForFinished(5000);
    EXPECT_TRUE(QTest::qWaitFor([&] { return command({"send", "2"}) == 1; }, 10000));
}

TEST_F(AdapterToolTest, WithTwoPlayersTheStreamAndItsCommandsKeepToTheOneShown)
{
    // A second player, paused, whose bus name sorts before the first one's.
    QProcess other;
    other.setProcessEnvironment(m_environment);
    other.start(SAMPLE_PLAYER_TOOL, {"--covers", covers.path(), "--paused", "--name", "AmpPlayer"});
    ASSERT_TRUE(other.waitForStarted(10000));
    const auto cleanup = qScopeGuard([&] { other.kill(); other.waitForFinished(5000); });
    QDBusConnection bus = QDBusConnection::connectToBus(m_environment.value("DBUS_SESSION_BUS_ADDRESS"), "twoPlayers");
    ASSERT_TRUE(bus.isConnected());
    ASSERT_TRUE(QTest::qWaitFor([&] { return bus.interface()->isServiceRegistered("org.mpris.MediaPlayer2.AmpPlayer").value(); }, 10000));

    const auto shows = [](const char* player, bool playing) {
        return [player, playing](const QJsonObject& p) {
            return p.value("bundleIdentifier").toString() == QLatin1String(player) && p.value("playing").toBool() == playing;
        };
    };
    adapter.start(NOWPLAYING_TOOL, {"stream", "--debounce=50"});
    ASSERT_TRUE(adapter.waitForStarted(10000));
    ASSERT_TRUE(waitFor(shows("kestovan-sample-player", true)));

    struct Step { const char* what; std::function<void()> act; const char* shown; bool playing; };
    const Step steps[] = {
        {"pause from the card", [&] { EXPECT_EQ(command({"send", "2"}), 0); }, "kestovan-sample-player", false},
        {"play from the card resumes the same player", [&] { EXPECT_EQ(command({"send", "2"}), 0); }, "kestovan-sample-player", true},
        {"the other one starts playing", [&] {
             bus.call(QDBusMessage::createMethodCall("org.mpris.MediaPlayer2.AmpPlayer", "/org/mpris/MediaPlayer2",
                                                     "org.mpris.MediaPlayer2.Player", "Play"));
         }, "AmpPlayer", true},
        {"pause from the card pauses the one now shown", [&] { EXPECT_EQ(command({"send", "2"}), 0); }, "AmpPlayer", false},
    };
    for (const Step& step : steps) {
        step.act();
        ASSERT_TRUE(waitFor(shows(step.shown, step.playing))) << step.what << ": "
            << QJsonDocument(snapshot).toJson(QJsonDocument::Compact).toStdString();
    }
    // The first player was left playing by the steps above and nobody paused it.
    const QDBusMessage status = bus.call(QDBusMessage::createMethodCall(
        "org.mpris.MediaPlayer2.KestovanSamplePlayer", "/org/mpris/MediaPlayer2", "org.freedesktop.DBus.Properties", "Get")
        << QString("org.mpris.MediaPlayer2.Player") << QString("PlaybackStatus"));
    ASSERT_EQ(status.type(), QDBusMessage::ReplyMessage);
    EXPECT_EQ(status.arguments().value(0).value<QDBusVariant>().variant().toString(), "Playing");
    QDBusConnection::disconnectFromBus("twoPlayers");
}
