// Runs against a private PulseAudio server with one null sink, in a temporary runtime folder,
// never the user's own sound server.
#include "Sound/SoundPlayer.h"

#include "TestSupport/Waiting.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class PrivateSoundServer {
public:
    bool start()
    {
        socket = runtime.filePath(QStringLiteral("native"));
        environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), runtime.path());
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        environment.insert(QStringLiteral("PULSE_RUNTIME_PATH"), runtime.filePath(QStringLiteral("pulse")));
        environment.insert(QStringLiteral("PULSE_STATE_PATH"), runtime.filePath(QStringLiteral("state")));
        environment.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + socket);
        server.setProcessEnvironment(environment);
        server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        server.start(QStringLiteral("pulseaudio"),
                     {"-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no", "--disable-shm=yes",
                      "--log-target=stderr", "--log-level=error",
                      "--load=module-native-protocol-unix auth-anonymous=1 socket=" + socket,
                      "--load=module-null-sink sink_name=speakers sink_properties=\"device.description='Speakers'\""});
        if (!server.waitForStarted(10000))
            return false;
        return Waiting::until([&] { return pactl({"info"}).contains(QStringLiteral("Server Name")); }, 20000);
    }
    ~PrivateSoundServer()
    {
        if (server.state() == QProcess::NotRunning)
            return;
        server.kill();
        server.waitForFinished(5000);
    }
    QString pactl(const QStringList& arguments)
    {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral("pactl"), arguments);
        process.waitForFinished(10000);
        return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    }

    QTemporaryDir runtime;
    QString socket;
    QProcessEnvironment environment;
    QProcess server;
};

}

// A generated tone started by the player shows as a stream playing into the null sink.
TEST(SoundPlayback, AToneReachesTheSoundServersOutput)
{
    for (const char* program : {"pulseaudio", "pactl", "ffmpeg"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty())
            GTEST_SKIP() << program << " is not installed";
    }
    PrivateSoundServer sound;
    ASSERT_TRUE(sound.start());
    // Before anything in this process asks Qt Multimedia for its outputs.
    qputenv("PULSE_SERVER", (QStringLiteral("unix:") + sound.socket).toUtf8());

    QTemporaryDir folder;
    const QString tone = folder.filePath(QStringLiteral("Chime.wav"));
    ASSERT_EQ(QProcess::execute(QStringLiteral("ffmpeg"), {"-nostdin", "-loglevel", "error", "-f", "lavfi", "-i",
                                                           "sine=frequency=880:duration=30", tone}),
              0);

    MediaSoundPlayer player;
    ASSERT_TRUE(player.play(tone));
    // The stream shows before the sink leaves its idle state: wait for both, as a loaded
    // machine can take a while between them.
    EXPECT_TRUE(Waiting::until([&] { return !sound.pactl({"list", "short", "sink-inputs"}).isEmpty(); }, 20000))
        << "no stream reached the sound server";
    EXPECT_TRUE(Waiting::until([&] { return sound.pactl({"list", "short", "sinks"}).contains(QStringLiteral("RUNNING")); }, 20000))
        << "the null sink never played";
    player.stop();
}
