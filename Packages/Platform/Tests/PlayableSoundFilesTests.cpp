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

// Copies made by the installed ffmpeg program into a folder of the test's own.
class SoundCopies : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (program.isEmpty())
            GTEST_SKIP() << "the ffmpeg program is not installed";
        files = std::make_unique<PlayableSoundFiles>(folder.filePath(QStringLiteral("copies")), program);
    }

    // A sine tone written by the program, in the format its name and `extra` ask for.
    QString tone(const QString& name, const QString& sine, const QStringList& extra = {}) const
    {
        const QString path = folder.filePath(name);
        const QStringList arguments = QStringList { "-nostdin", "-y", "-loglevel", "error", "-f", "lavfi", "-i", sine } + extra + QStringList { path };
        return QProcess::execute(program, arguments) == 0 ? path : QString();
    }

    const QString program = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    QTemporaryDir folder;
    QObject context;
    std::unique_ptr<PlayableSoundFiles> files;
};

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
TEST_F(SoundCopies, CoreAudioFilesPlayFromAWavCopyMadeOnce)
{
    const QString rebound = tone(QStringLiteral("Rebound.caf"), QStringLiteral("sine=frequency=880:duration=0.3"), { "-c:a", "pcm_s16be" });
    ASSERT_FALSE(rebound.isEmpty());

    const auto copy = playableOf(*files, rebound, &context);
    ASSERT_TRUE(copy.has_value());
    EXPECT_EQ(*copy, files->copyPath(rebound));
    const QByteArray header = head(*copy, 12);
    EXPECT_TRUE(header.startsWith("RIFF") && header.endsWith("WAVE")) << header.toHex().toStdString();
    const std::optional<DecodedSound> decoded = DecodedSound::read(*copy);
    ASSERT_TRUE(decoded.has_value()) << "the copy is a WAV file the player reads";
    EXPECT_EQ(decoded->encoding, DecodedSound::Encoding::signed16);
    EXPECT_EQ(playableOf(*files, rebound, &context), copy);
    EXPECT_EQ(files->conversions(), 1);

    // The same name with other contents is another file.
    ASSERT_FALSE(tone(QStringLiteral("Rebound.caf"), QStringLiteral("sine=frequency=440:duration=0.5"), { "-c:a", "pcm_s16be" }).isEmpty());
    const auto changed = playableOf(*files, rebound, &context);
    ASSERT_TRUE(changed.has_value());
    EXPECT_NE(*changed, *copy);
    EXPECT_EQ(files->conversions(), 2);

    const QString plain = folder.filePath(QStringLiteral("Chime.wav"));
    EXPECT_EQ(playableOf(*files, plain, &context), plain);
    EXPECT_EQ(files->conversions(), 2);

    const QString text = folder.filePath(QStringLiteral("Notes.caf"));
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a sound at all");
    file.close();
    EXPECT_EQ(playableOf(*files, text, &context), QString());
    EXPECT_EQ(files->conversions(), 3);
    EXPECT_EQ(playableOf(*files, text, &context), QString()) << "refused once, refused at once";
    EXPECT_EQ(files->conversions(), 3);
    QStringList kept = QDir(folder.filePath(QStringLiteral("copies"))).entryList(QDir::Files);
    QStringList made{QFileInfo(*copy).fileName(), QFileInfo(*changed).fileName()};
    kept.sort();
    made.sort();
    EXPECT_EQ(kept, made) << "no partial copy of the unreadable file";
}

// A burst of banners asks for one tone many times before its copy is ready: one conversion,
// every caller gets the copy.
TEST_F(SoundCopies, RequestsWhileACopyIsMadeWaitForIt)
{
    const QString glass = tone(QStringLiteral("Glass.aiff"), QStringLiteral("sine=frequency=660:duration=0.2"));
    ASSERT_FALSE(glass.isEmpty());

    QStringList handed;
    for (int i = 0; i < 4; ++i)
        files->playable(glass, &context, [&handed](const QString& path) { handed.append(path); });
    Waiting::until([&] { return handed.size() == 4; });
    EXPECT_EQ(handed, QStringList(4, files->copyPath(glass)));
    EXPECT_EQ(files->conversions(), 1);
}
