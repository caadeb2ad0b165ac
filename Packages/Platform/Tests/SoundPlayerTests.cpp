#include "Sound/DecodedSound.h"
#include "Sound/SoundPlayer.h"

#include "TestSupport/Waiting.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

QStringList& soundLines()
{
    static QStringList lines;
    return lines;
}

void collectSoundLines(QtMsgType, const QMessageLogContext& context, const QString& message)
{
    if (context.category && QByteArray(context.category) == "com.kestovan.app.Sounds")
        soundLines().append(message);
}

template <typename T>
void append(QByteArray& bytes, T value)
{
    value = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// A WAV file of `dataBytes` bytes of samples in the given encoding (format tag 1 is PCM).
QByteArray wave(quint16 formatTag, quint16 channels, quint32 rate, quint16 bits, int dataBytes)
{
    QByteArray fmt;
    append<quint16>(fmt, formatTag);
    append<quint16>(fmt, channels);
    append<quint32>(fmt, rate);
    append<quint32>(fmt, rate * channels * bits / 8);
    append<quint16>(fmt, quint16(channels * bits / 8));
    append<quint16>(fmt, bits);
    QByteArray bytes("RIFF");
    append<quint32>(bytes, quint32(4 + 8 + fmt.size() + 8 + dataBytes));
    bytes += "WAVEfmt ";
    append<quint32>(bytes, quint32(fmt.size()));
    bytes += fmt;
    bytes += "data";
    append<quint32>(bytes, quint32(dataBytes));
    for (int i = 0; i < dataBytes; ++i)
        bytes.append(char(i * 7));
    return bytes;
}

QString written(const QTemporaryDir& folder, const QString& name, const QByteArray& contents)
{
    const QString path = folder.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
        return {};
    return path;
}

// Points libpulse at a socket that does not exist for as long as it lives.
class NoSoundServer {
public:
    explicit NoSoundServer(const QTemporaryDir& folder) : m_previous(qgetenv("PULSE_SERVER")), m_had(qEnvironmentVariableIsSet("PULSE_SERVER"))
    {
        qputenv("PULSE_SERVER", ("unix:" + folder.filePath(QStringLiteral("no-server"))).toUtf8());
    }
    ~NoSoundServer()
    {
        if (m_had)
            qputenv("PULSE_SERVER", m_previous);
        else
            qunsetenv("PULSE_SERVER");
    }

private:
    QByteArray m_previous;
    bool m_had;
};

}

// The linear encodings the sound server takes as they are come out with their format and whole
// frames; compressed ones (which play from a converted copy) and what is not a WAV file read as none.
TEST(DecodedSound, ReadsLinearEncodingsOnly)
{
    using Encoding = DecodedSound::Encoding;
    QTemporaryDir folder;
    const struct {
        const char* name;
        QByteArray contents;
        std::optional<Encoding> encoding;
        int channels;
        int rate;
        qsizetype bytes;
    } cases[] = {
        {"mono16.wav", wave(1, 1, 22050, 16, 4410), Encoding::signed16, 1, 22050, 4410},
        {"stereo16.wav", wave(1, 2, 44100, 16, 17640), Encoding::signed16, 2, 44100, 17640},
        {"mono8.wav", wave(1, 1, 8000, 8, 800), Encoding::unsigned8, 1, 8000, 800},
        {"deep24.wav", wave(1, 2, 44100, 24, 6000), Encoding::signed24, 2, 44100, 6000},
        {"deep32.wav", wave(1, 1, 48000, 32, 4000), Encoding::signed32, 1, 48000, 4000},
        {"float32.wav", wave(3, 1, 44100, 32, 4000), Encoding::float32, 1, 44100, 4000},
        // A last frame cut short by the file's end is left out.
        {"short-frame.wav", wave(1, 2, 44100, 16, 4003), Encoding::signed16, 2, 44100, 4000},
        {"adpcm.wav", wave(0x11, 1, 22050, 4, 1024), std::nullopt, 0, 0, 0},
        {"float64.wav", wave(3, 1, 44100, 64, 4000), std::nullopt, 0, 0, 0},
        {"no-samples.wav", wave(1, 1, 22050, 16, 0), std::nullopt, 0, 0, 0},
        {"no-channels.wav", wave(1, 0, 22050, 16, 400), std::nullopt, 0, 0, 0},
        {"text.wav", QByteArray("not a sound at all"), std::nullopt, 0, 0, 0},
        {"cut-header.wav", wave(1, 1, 22050, 16, 400).left(30), std::nullopt, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const QString path = written(folder, QString::fromUtf8(c.name), c.contents);
        ASSERT_FALSE(path.isEmpty());
        const std::optional<DecodedSound> sound = DecodedSound::read(path);
        ASSERT_EQ(sound.has_value(), c.encoding.has_value()) << c.name;
        if (!sound)
            continue;
        EXPECT_EQ(sound->encoding, *c.encoding) << c.name;
        EXPECT_EQ(sound->channels, c.channels) << c.name;
        EXPECT_EQ(sound->sampleRate, c.rate) << c.name;
        EXPECT_EQ(sound->samples.size(), c.bytes) << c.name;
        EXPECT_EQ(sound->samples, c.contents.mid(44, c.bytes)) << c.name;
    }
    EXPECT_FALSE(DecodedSound::read(folder.filePath(QStringLiteral("absent.wav"))).has_value());
    const std::optional<DecodedSound> stereo = DecodedSound::read(folder.filePath(QStringLiteral("stereo16.wav")));
    ASSERT_TRUE(stereo.has_value());
    EXPECT_EQ(stereo->durationMilliseconds(), 100);
}

// Without a sound server every sound is silence and the log says so once, however many sounds
// are asked for; nothing stays connected after an attempt, the same sound is read once, and a
// file that is not there is no start.
TEST(PulseSoundPlayer, WithoutASoundServerSaysSoOnceAndStaysSilent)
{
    QTemporaryDir folder;
    const NoSoundServer noServer(folder);
    const QString tone = written(folder, QStringLiteral("Chime.wav"), wave(1, 1, 22050, 16, 4410));
    ASSERT_FALSE(tone.isEmpty());

    int beeps = 0;
    soundLines().clear();
    const QtMessageHandler previous = qInstallMessageHandler(collectSoundLines);
    {
        PulseSoundPlayer player([&beeps] { ++beeps; });
        EXPECT_TRUE(player.play(tone));
        EXPECT_TRUE(Waiting::until([&] { return !soundLines().isEmpty() && !player.isConnected(); }));
        for (int again = 0; again < 2; ++again) {
            // Read already: the attempt starts at once and ends without a connection.
            EXPECT_TRUE(player.play(tone));
            EXPECT_TRUE(player.isConnected());
            EXPECT_TRUE(Waiting::until([&] { return !player.isConnected(); }));
        }
        EXPECT_EQ(player.reads(), 1);
        EXPECT_FALSE(player.play(folder.filePath(QStringLiteral("Absent.wav"))));
        player.stop();
        player.beep();
    }
    qInstallMessageHandler(previous);
    EXPECT_EQ(soundLines(), QStringList{QStringLiteral("no audio output; sounds stay silent")});
    EXPECT_EQ(beeps, 1);
}

// A file that is there but does not decode (a WAV cut off in its header, text named like a
// Core Audio file) is a start that failed: the caller hears of it once and nothing connects.
// Without a caller that asked, the log says it.
TEST(PulseSoundPlayer, AFileThatDoesNotDecodeIsReportedToTheCaller)
{
    QTemporaryDir folder;
    const NoSoundServer noServer(folder);
    const QString cut = written(folder, QStringLiteral("Cut.wav"), wave(1, 1, 22050, 16, 4410).left(30));
    const QString text = written(folder, QStringLiteral("Tone.caf"), QByteArray("not a sound at all"));
    ASSERT_FALSE(cut.isEmpty());
    ASSERT_FALSE(text.isEmpty());

    soundLines().clear();
    const QtMessageHandler previous = qInstallMessageHandler(collectSoundLines);
    {
        PulseSoundPlayer player;
        for (const QString& file : {cut, text}) {
            int reports = 0;
            EXPECT_TRUE(player.play(file, [&reports] { ++reports; })) << "the file is there";
            EXPECT_TRUE(Waiting::until([&] { return reports > 0; })) << file.toStdString();
            Waiting::queuedWorkRun();
            EXPECT_EQ(reports, 1) << file.toStdString();
            EXPECT_FALSE(player.isConnected());
        }
        EXPECT_TRUE(soundLines().isEmpty()) << "the callers say it: " << soundLines().join(" | ").toStdString();
        EXPECT_TRUE(player.play(cut));
        EXPECT_TRUE(Waiting::until([&] { return !soundLines().isEmpty(); }));
    }
    qInstallMessageHandler(previous);
    EXPECT_EQ(soundLines(), QStringList {QStringLiteral("a sound could not be read for playing")});
}
