// Runs against a private PulseAudio server with one null sink, in a temporary runtime folder,
// never the user's own sound server.
#include "Sound/SoundPlayer.h"

#include "TestSupport/Waiting.h"

#include <QDir>
#include <QFile>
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

bool toolsMissing(std::string* which)
{
    for (const char* program : {"pulseaudio", "pactl", "ffmpeg"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty()) {
            *which = program;
            return true;
        }
    }
    return false;
}

// A tone of `seconds` made by ffmpeg in `codec` ("pcm_s16le" for a WAV the player reads).
QString tone(const QTemporaryDir& folder, const QString& name, double seconds, const char* codec = "pcm_s16le")
{
    const QString path = folder.filePath(name);
    const int status = QProcess::execute(QStringLiteral("ffmpeg"),
                                         {"-nostdin", "-y", "-loglevel", "error", "-f", "lavfi", "-i",
                                          QStringLiteral("sine=frequency=880:duration=%1").arg(seconds), "-c:a", codec, path});
    return status == 0 ? path : QString();
}

// The threads of this process named `name`; whether a library whose path holds `library` is loaded.
int threadsNamed(const QString& name)
{
    int count = 0;
    for (const QString& task : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(task));
        if (comm.open(QIODevice::ReadOnly) && QString::fromUtf8(comm.readAll()).trimmed() == name)
            ++count;
    }
    return count;
}

bool isLoaded(const QString& library)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && QString::fromUtf8(maps.readAll()).contains(library);
}

bool streamShows(PrivateSoundServer& sound)
{
    return Waiting::until([&] { return !sound.pactl({"list", "short", "sink-inputs"}).isEmpty(); }, 20000);
}

}

// Every test here shares one private server, started before anything in this process asks
// libpulse for one.
class SoundPlayback : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        std::string missing;
        if (toolsMissing(&missing)) {
            skipReason = missing + " is not installed";
            return;
        }
        sound = new PrivateSoundServer;
        if (!sound->start()) {
            skipReason = "the private sound server did not start";
            return;
        }
        qputenv("PULSE_SERVER", (QStringLiteral("unix:") + sound->socket).toUtf8());
    }
    static void TearDownTestSuite()
    {
        delete sound;
        sound = nullptr;
    }
    void SetUp() override
    {
        if (!skipReason.empty())
            GTEST_SKIP() << skipReason;
    }

    static inline PrivateSoundServer* sound = nullptr;
    static inline std::string skipReason;
    QTemporaryDir folder;
};

// A generated tone started by the player shows as a stream playing into the null sink; stopped,
// the stream and the connection go at once.
TEST_F(SoundPlayback, AToneReachesTheSoundServersOutput)
{
    const QString longTone = tone(folder, QStringLiteral("Chime.wav"), 30);
    ASSERT_FALSE(longTone.isEmpty());

    PulseSoundPlayer player;
    ASSERT_TRUE(player.play(longTone));
    // The stream shows before the sink leaves its idle state: wait for both, as a loaded
    // machine can take a while between them.
    EXPECT_TRUE(streamShows(*sound)) << "no stream reached the sound server";
    EXPECT_TRUE(Waiting::until([&] { return sound->pactl({"list", "short", "sinks"}).contains(QStringLiteral("RUNNING")); }, 20000))
        << "the null sink never played";
    player.stop();
    EXPECT_FALSE(player.isConnected());
    EXPECT_TRUE(Waiting::until([&] { return sound->pactl({"list", "short", "sink-inputs"}).isEmpty(); }, 20000));
}

// Between sounds nothing of the sound path stays: no connection to the server, no libpulse loop
// thread, no media framework. The same sound again plays the samples already read.
TEST_F(SoundPlayback, NothingStaysBetweenSoundsAndTheSameSoundIsReadOnce)
{
    const QString chime = tone(folder, QStringLiteral("Chime.wav"), 1.0);
    ASSERT_FALSE(chime.isEmpty());
    const int loopsBefore = threadsNamed(QStringLiteral("threaded-ml"));

    PulseSoundPlayer player;
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(player.play(chime));
        EXPECT_TRUE(streamShows(*sound)) << "round " << round;
        EXPECT_TRUE(Waiting::until([&] { return !player.isConnected(); }, 20000)) << "the sound never ended, round " << round;
        // A joined thread can still be listed for a moment while the kernel tears it down.
        EXPECT_TRUE(Waiting::until([&] { return threadsNamed(QStringLiteral("threaded-ml")) == loopsBefore; }, 20000))
            << "a sound loop thread stayed, round " << round;
        EXPECT_FALSE(sound->pactl({"list", "clients"}).contains(QStringLiteral("\"Kestovan\""))) << "round " << round;
    }
    EXPECT_EQ(player.reads(), 1);
    EXPECT_FALSE(isLoaded(QStringLiteral("libgstreamer")));
}

// Files the player does not read itself (a Core Audio file, a compressed WAV) play from their
// 16-bit copy; a 24-bit WAV in the extensible header plays as it is.
TEST_F(SoundPlayback, OtherFormatsPlay)
{
    const struct {
        const char* name;
        const char* codec;
    } cases[] = {{"Rebound.caf", "pcm_s16be"}, {"Squeezed.wav", "adpcm_ima_wav"}, {"Deep.wav", "pcm_s24le"}};
    for (const auto& c : cases) {
        const QString file = tone(folder, QString::fromUtf8(c.name), 1.0, c.codec);
        ASSERT_FALSE(file.isEmpty()) << c.name;
        PulseSoundPlayer player;
        ASSERT_TRUE(player.play(file)) << c.name;
        EXPECT_TRUE(streamShows(*sound)) << c.name;
        EXPECT_TRUE(Waiting::until([&] { return !player.isConnected(); }, 20000)) << c.name;
    }
}
