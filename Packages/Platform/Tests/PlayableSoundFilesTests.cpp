#include "Sound/DecodedSound.h"
#include "Sound/PlayableSoundFiles.h"

#include "TestSupport/Waiting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

struct Handed {
    std::optional<QString> path;
};

std::optional<QString> playableOf(PlayableSoundFiles& files, const QString& source, QObject* context)
{
    auto handed = std::make_shared<Handed>();
    files.playable(source, context, [handed](const QString& path) { handed->path = path; });
    Waiting::until([&] { return handed->path.has_value(); });
    return handed->path;
}

QByteArray head(const QString& path, int bytes)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(bytes) : QByteArray();
}

}

// The player reads WAV files only; resources are never copied (the converter cannot read them).
TEST(PlayableSoundFiles, EveryLocalFileButWavNeedsACopy)
{
    const struct {
        const char* path;
        bool needsCopy;
    } cases[] = {
        {"/s/Rebound.caf", true},       {"/s/Tone.CAF", true},         {"/s/Bell.aiff", true},  {"/s/Ping.mp3", true},
        {"/s/Ding.m4a", true},          {"/s/caf", true},              {"/s/Chime.wav", false}, {"/s/Chime.WAV", false},
        {":/sounds/Glass.caf", false},  {"qrc:/sounds/a.caf", false},  {":/sounds/Glass.wav", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlayableSoundFiles::needsCopy(QString::fromUtf8(c.path)), c.needsCopy) << c.path;
}

// A Core Audio tone plays from a WAV copy made once; a changed file gets a new one; a file
// the program cannot read gives nothing to play and leaves no copy; other files play as they are.
TEST(PlayableSoundFiles, CoreAudioFilesPlayFromAWavCopyMadeOnce)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (program.isEmpty())
        GTEST_SKIP() << "the ffmpeg program is not installed";
    QTemporaryDir folder;
    QObject context;
    PlayableSoundFiles files(folder.filePath(QStringLiteral("copies")), program);
    const QString tone = folder.filePath(QStringLiteral("Rebound.caf"));
    ASSERT_EQ(QProcess::execute(program, {"-nostdin", "-loglevel", "error", "-f", "lavfi", "-i", "sine=frequency=880:duration=0.3",
                                          "-c:a", "pcm_s16be", tone}),
              0);

    const auto copy = playableOf(files, tone, &context);
    ASSERT_TRUE(copy.has_value());
    EXPECT_EQ(*copy, files.copyPath(tone));
    const QByteArray header = head(*copy, 12);
    EXPECT_TRUE(header.startsWith("RIFF") && header.endsWith("WAVE")) << header.toHex().toStdString();
    const std::optional<DecodedSound> decoded = DecodedSound::read(*copy);
    ASSERT_TRUE(decoded.has_value()) << "the copy is a WAV file the player reads";
    EXPECT_EQ(decoded->encoding, DecodedSound::Encoding::signed16);
    EXPECT_EQ(playableOf(files, tone, &context), copy);
    EXPECT_EQ(files.conversions(), 1);

    // The same name with other contents is another file.
    ASSERT_EQ(QProcess::execute(program, {"-nostdin", "-y", "-loglevel", "error", "-f", "lavfi", "-i",
                                          "sine=frequency=440:duration=0.5", "-c:a", "pcm_s16be", tone}),
              0);
    const auto changed = playableOf(files, tone, &context);
    ASSERT_TRUE(changed.has_value());
    EXPECT_NE(*changed, *copy);
    EXPECT_EQ(files.conversions(), 2);

    const QString plain = folder.filePath(QStringLiteral("Chime.wav"));
    EXPECT_EQ(playableOf(files, plain, &context), plain);
    EXPECT_EQ(files.conversions(), 2);

    const QString text = folder.filePath(QStringLiteral("Notes.caf"));
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a sound at all");
    file.close();
    EXPECT_EQ(playableOf(files, text, &context), QString());
    EXPECT_EQ(files.conversions(), 3);
    EXPECT_EQ(playableOf(files, text, &context), QString()) << "refused once, refused at once";
    EXPECT_EQ(files.conversions(), 3);
    QStringList kept = QDir(folder.filePath(QStringLiteral("copies"))).entryList(QDir::Files);
    QStringList made{QFileInfo(*copy).fileName(), QFileInfo(*changed).fileName()};
    kept.sort();
    made.sort();
    EXPECT_EQ(kept, made) << "no partial copy of the unreadable file";
}

// A burst of banners asks for one tone many times before its copy is ready: one conversion,
// every caller gets the copy.
TEST(PlayableSoundFiles, RequestsWhileACopyIsMadeWaitForIt)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (program.isEmpty())
        GTEST_SKIP() << "the ffmpeg program is not installed";
    QTemporaryDir folder;
    QObject context;
    PlayableSoundFiles files(folder.filePath(QStringLiteral("copies")), program);
    const QString tone = folder.filePath(QStringLiteral("Glass.aiff"));
    ASSERT_EQ(QProcess::execute(program, {"-nostdin", "-loglevel", "error", "-f", "lavfi", "-i", "sine=frequency=660:duration=0.2", tone}), 0);

    QStringList handed;
    for (int i = 0; i < 4; ++i)
        files.playable(tone, &context, [&handed](const QString& path) { handed.append(path); });
    Waiting::until([&] { return handed.size() == 4; });
    EXPECT_EQ(handed, QStringList(4, files.copyPath(tone)));
    EXPECT_EQ(files.conversions(), 1);
}
