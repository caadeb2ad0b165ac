#include "Sound/SoundPlayer.h"

#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QStringList>
#include <QTemporaryDir>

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

}

// A machine without an audio output (this one, headless): every sound is silence and the
// log says so once, however many sounds are asked for; a file that is not there is no start.
TEST(MediaSoundPlayer, WithoutAnAudioOutputSaysSoOnceAndStaysSilent)
{
    if (!QMediaDevices::audioOutputs().isEmpty())
        GTEST_SKIP() << "this machine has an audio output";
    QTemporaryDir folder;
    const QString tone = folder.filePath(QStringLiteral("Chime.wav"));
    QFile file(tone);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("RIFF");
    file.close();

    int beeps = 0;
    soundLines().clear();
    const QtMessageHandler previous = qInstallMessageHandler(collectSoundLines);
    {
        MediaSoundPlayer player([&beeps] { ++beeps; });
        EXPECT_TRUE(player.play(tone));
        EXPECT_TRUE(player.play(tone));
        EXPECT_FALSE(player.play(folder.filePath(QStringLiteral("Absent.wav"))));
        player.stop();
        player.beep();
    }
    qInstallMessageHandler(previous);
    EXPECT_EQ(soundLines(), QStringList{QStringLiteral("no audio output; sounds stay silent")});
    EXPECT_EQ(beeps, 1);
}
