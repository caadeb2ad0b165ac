#include "Sound/DecodedSound.h"
#include "Sound/PlayableSoundFiles.h"

#include "TestSupport/TemporaryHome.h"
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

#include <sys/stat.h>
#include <unistd.h>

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

namespace {

constexpr uid_t strangerUid = 65534; // "nobody"

struct FileFacts {
    bool regular = false;
    bool ours = false;
    mode_t mode = 0;
};

FileFacts factsOf(const QString& path)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    return {S_ISREG(info.st_mode), info.st_uid == ::geteuid(), mode_t(info.st_mode & 07777)};
}

QString writeVictim(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write("a file of someone else's") < 0)
        return {};
    file.close();
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return path;
}

}

// A link at a copy's name (stale, or planted) is neither played nor written through: the copy
// is made anew as a regular file of the user's, the link's target stays as it was.
TEST_F(SoundCopies, ALinkAtACopysNameIsNeverPlayedNorWrittenThrough)
{
    const QString rebound = tone(QStringLiteral("Rebound.caf"), QStringLiteral("sine=frequency=880:duration=0.3"), { "-c:a", "pcm_s16be" });
    ASSERT_FALSE(rebound.isEmpty());
    const QString victim = writeVictim(folder.filePath(QStringLiteral("victim")));
    ASSERT_FALSE(victim.isEmpty());
    const QString copy = files->copyPath(rebound);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(copy).absolutePath()));
    ASSERT_TRUE(QFile::link(victim, copy));
    ASSERT_TRUE(QFile::link(victim, copy + QStringLiteral(".part")));

    EXPECT_EQ(playableOf(*files, rebound, &context), copy);
    const FileFacts made = factsOf(copy);
    EXPECT_TRUE(made.regular && made.ours) << "the link itself was replaced";
    EXPECT_TRUE(head(copy, 4) == "RIFF");
    EXPECT_EQ(head(victim, 100), "a file of someone else's");
}

// A folder of copies that another user owns is never used: nothing is converted into it, and
// nothing in it is played.
TEST_F(SoundCopies, AFolderOfCopiesOfAnotherUsersIsNeverUsed)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "making a folder of another user's takes root";
    const QString rebound = tone(QStringLiteral("Rebound.caf"), QStringLiteral("sine=frequency=880:duration=0.3"), { "-c:a", "pcm_s16be" });
    ASSERT_FALSE(rebound.isEmpty());
    const QString others = folder.filePath(QStringLiteral("others"));
    ASSERT_TRUE(QDir().mkpath(others));
    ::chmod(QFile::encodeName(others).constData(), 0777);
    ASSERT_EQ(::chown(QFile::encodeName(others).constData(), strangerUid, strangerUid), 0);
    PlayableSoundFiles theirs(others, program);
    // What they left at the copy's name: their choice of sound.
    const QString planted = tone(QStringLiteral("Planted.wav"), QStringLiteral("sine=frequency=200:duration=0.2"));
    ASSERT_TRUE(QFile::copy(planted, theirs.copyPath(rebound)));
    const QStringList before = QDir(others).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);

    EXPECT_EQ(playableOf(theirs, rebound, &context), QString());
    EXPECT_EQ(QDir(others).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System), before);
}

// The sound player's copies: in the temporary folder only the user can reach, not in a
// "Kestovan Sounds" folder another user made first in the shared temporary folder, with links
// at the names the copies had there. Under the usual umask the copy is 0600 in 0700 folders.
TEST(PlayableSoundFiles, ThePlayersCopiesStayOutOfASharedFolderOfAnotherUsers)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (program.isEmpty())
        GTEST_SKIP() << "the ffmpeg program is not installed";
    if (::geteuid() != 0)
        GTEST_SKIP() << "making a folder of another user's takes root";
    const mode_t previousUmask = ::umask(022);
    TemporaryHome home;
    const QString shared = home.root() + QStringLiteral("/private/tmp");
    ASSERT_TRUE(QDir().mkpath(shared));
    ::chmod(QFile::encodeName(shared).constData(), 01777);
    const QString planted = shared + QStringLiteral("/Kestovan Sounds");
    ASSERT_TRUE(QDir().mkpath(planted));
    ::chmod(QFile::encodeName(planted).constData(), 0777);
    const QString source = home.root() + QStringLiteral("/Rebound.caf");
    ASSERT_EQ(QProcess::execute(program, {"-nostdin", "-y", "-loglevel", "error", "-f", "lavfi", "-i", "sine=frequency=880:duration=0.3",
                                          "-c:a", "pcm_s16be", source}), 0);
    const QString victim = writeVictim(home.root() + QStringLiteral("/victim"));
    ASSERT_FALSE(victim.isEmpty());
    const QString plantedCopy = PlayableSoundFiles(planted).copyPath(source);
    ASSERT_TRUE(QFile::link(victim, plantedCopy + QStringLiteral(".part")));
    ASSERT_EQ(::chown(QFile::encodeName(planted).constData(), strangerUid, strangerUid), 0);
    const QStringList before = QDir(planted).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);

    PlayableSoundFiles files(PlayableSoundFiles::defaultFolder(), program);
    QObject context;
    const auto copy = playableOf(files, source, &context);
    ::umask(previousUmask);

    ASSERT_TRUE(copy.has_value() && !copy->isEmpty());
    EXPECT_FALSE(copy->startsWith(planted + u'/')) << copy->toStdString();
    EXPECT_EQ(QDir(planted).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System), before);
    EXPECT_EQ(head(victim, 100), "a file of someone else's");
    EXPECT_EQ(QFileInfo(victim).size(), qint64(sizeof("a file of someone else's") - 1));
    const FileFacts made = factsOf(*copy);
    EXPECT_TRUE(made.regular && made.ours);
    EXPECT_EQ(made.mode, 0600u);
    for (QString folder = QFileInfo(*copy).absolutePath(); folder != shared; folder = QFileInfo(folder).absolutePath()) {
        struct stat info {};
        ASSERT_EQ(::lstat(QFile::encodeName(folder).constData(), &info), 0);
        EXPECT_TRUE(S_ISDIR(info.st_mode) && info.st_uid == ::geteuid()) << folder.toStdString();
        EXPECT_EQ(info.st_mode & 07777, 0700u) << folder.toStdString();
    }
}
