#include "PanelUI/UserProfilePicture.h"
#include "TestSupport/PlantedLinks.h"
#include "TestSupport/TemporaryHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <atomic>
#include <memory>
#include <thread>

namespace {

// A picture of three vertical bands: red on the left, green in the middle square, blue on
// the right, so any crop off the centre shows red or blue at an edge.
QImage bands(int width, int height, int left)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QPainter painter(&image);
    painter.fillRect(0, 0, left, height, Qt::red);
    painter.fillRect(left, 0, height, height, Qt::green);
    return image;
}

bool isGreen(const QColor& c)
{
    return c.green() > 200 && c.red() < 40 && c.blue() < 40;
}

class ProfilePicture : public testing::Test {
protected:
    QString path() const { return home.root() + "/Support/Kestovan/ProfilePicture.png"; }
    TemporaryHome home;
};

}

TEST_F(ProfilePicture, KeepsTheCentredSquareAt256AndReadsItBack)
{
    // Red everywhere but the expected square, which is green.
    const struct { QSize size; QRect square; } cases[] = {
        {{300, 200}, {50, 0, 200, 200}},
        {{301, 200}, {50, 0, 200, 200}}, // half of 101, rounded down
        {{200, 300}, {0, 50, 200, 200}},
        {{100, 100}, {0, 0, 100, 100}},  // scaled up
    };
    for (const auto& c : cases) {
        QImage source(c.size, QImage::Format_RGB32);
        source.fill(Qt::red);
        QPainter(&source).fillRect(c.square, Qt::green);
        UserProfilePicture picture(path());
        QSignalSpy changed(&picture, &UserProfilePicture::imageChanged);
        ASSERT_TRUE(picture.setImage(source)) << c.size.width() << "x" << c.size.height();
        EXPECT_EQ(changed.count(), 1);

        QImageReader reader(path());
        const QImage stored = reader.read();
        ASSERT_FALSE(stored.isNull());
        EXPECT_EQ(stored.size(), QSize(256, 256));
        EXPECT_TRUE(stored.hasAlphaChannel());
        for (const QPoint corner : {QPoint(0, 0), QPoint(255, 0), QPoint(0, 255), QPoint(255, 255), QPoint(128, 128)})
            EXPECT_TRUE(isGreen(stored.pixelColor(corner))) << c.size.width() << "x" << c.size.height() << " at " << corner.x() << "," << corner.y();

        // A new instance reads the stored file once, as it is.
        UserProfilePicture reread(path());
        ASSERT_TRUE(reread.image());
        EXPECT_EQ(reread.image()->size(), QSize(256, 256));
    }
}

TEST_F(ProfilePicture, UnreadableInputOrUnwritableFolderKeepsTheOldPicture)
{
    UserProfilePicture picture(path());
    ASSERT_TRUE(picture.setImage(bands(300, 200, 50)));
    const QByteArray before = [&] { QFile f(path()); f.open(QIODevice::ReadOnly); return f.readAll(); }();
    const QUrl sourceBefore = picture.imageSource();

    home.writeFile("notes.txt", "not a picture");
    EXPECT_FALSE(picture.setImageFromFile(home.root() + "/notes.txt"));
    EXPECT_FALSE(picture.setImageFromFile(home.root() + "/missing.png"));
    EXPECT_FALSE(picture.setImage(QImage()));
    EXPECT_EQ(picture.imageSource(), sourceBefore);

    // A folder in place of the file's parent: nothing can be written there.
    home.writeFile("Blocked", "a file, not a folder");
    UserProfilePicture blocked(home.root() + "/Blocked/ProfilePicture.png");
    EXPECT_FALSE(blocked.setImage(bands(300, 200, 50)));
    EXPECT_FALSE(blocked.hasImage());

    QFile after(path());
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), before);
}

TEST_F(ProfilePicture, RemoveDeletesTheFileAndIsHarmlessTwice)
{
    UserProfilePicture picture(path());
    EXPECT_FALSE(picture.hasImage()) << "no file yet: no picture";
    EXPECT_TRUE(picture.imageSource().isEmpty());
    ASSERT_TRUE(picture.setImageFromFile([&] {
        bands(100, 100, 0).save(home.root() + "/face.png");
        return home.root() + "/face.png";
    }()));
    EXPECT_TRUE(picture.imageSource().toString().startsWith("image://kestovan-profile/"));

    QSignalSpy changed(&picture, &UserProfilePicture::imageChanged);
    picture.remove();
    EXPECT_FALSE(QFile::exists(path()));
    EXPECT_FALSE(picture.hasImage());
    picture.remove();
    EXPECT_EQ(changed.count(), 1) << "removing nothing notifies nobody";
}

// The picture's own file is read only as it is written, never through a link in its place or
// on the way (a link of the user's own too): no picture put there through one shows as theirs.
TEST_F(ProfilePicture, ThePictureIsNotReadThroughALink)
{
    const QString elsewhere = home.root() + "/elsewhere";
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    ASSERT_TRUE(bands(100, 100, 0).save(elsewhere + "/ProfilePicture.png"));
    ASSERT_TRUE(UserProfilePicture(elsewhere + "/ProfilePicture.png").hasImage()) << "the picture itself reads";
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path()).absolutePath()));
    ASSERT_TRUE(QFile::link(elsewhere + "/ProfilePicture.png", path()));
    EXPECT_FALSE(UserProfilePicture(path()).hasImage());
}

// Removing the picture removes only the user's own file: never a picture reached through a
// planted link to another user's folder, nor another user's file or a link in its place. What
// the link points at is left as it was; the picture shows none either way.
TEST_F(ProfilePicture, RemovingLeavesWhatIsNotTheUsersOwnFile)
{
    SKIP_UNLESS_ROOT_CAN_PLANT_LINKS();
    const QByteArray theirs = "their picture";
    for (const PlantedLinks::Case& c : PlantedLinks::cases()) {
        SCOPED_TRACE(c.name() + ", at the picture's folder");
        TemporaryHome scratch;
        const QString elsewhere = scratch.root() + "/Users/other/Pictures";
        ASSERT_TRUE(PlantedLinks::makeFile(elsewhere + "/ProfilePicture.png", theirs, PlantedLinks::otherUser));
        ASSERT_TRUE(PlantedLinks::makeFolder(elsewhere, PlantedLinks::otherUser, 0755));
        const QString folder = scratch.root() + "/Support/Kestovan";
        ASSERT_TRUE(PlantedLinks::plant(c, folder, elsewhere));
        const PlantedLinks::Snapshot before({ elsewhere, elsewhere + "/ProfilePicture.png" });
        UserProfilePicture picture(folder + "/ProfilePicture.png");
        picture.remove();
        EXPECT_TRUE(before.unchanged());
        EXPECT_FALSE(picture.hasImage());
    }
    for (const bool linkOfOther : { false, true }) {
        SCOPED_TRACE(linkOfOther ? "another user's link in the picture's place" : "the user's link in the picture's place");
        TemporaryHome scratch;
        const QString target = scratch.root() + "/Users/me/face.png";
        ASSERT_TRUE(PlantedLinks::makeFile(target, theirs, ::geteuid()));
        const QString file = scratch.root() + "/Support/Kestovan/ProfilePicture.png";
        ASSERT_TRUE(PlantedLinks::plant({ linkOfOther, false, 0700 }, file, target));
        const PlantedLinks::Snapshot before({ target, file });
        UserProfilePicture(file).remove();
        EXPECT_TRUE(before.unchanged());
    }
    {
        SCOPED_TRACE("another user's file in the picture's place");
        TemporaryHome scratch;
        const QString file = scratch.root() + "/Support/Kestovan/ProfilePicture.png";
        ASSERT_TRUE(PlantedLinks::makeFile(file, theirs, PlantedLinks::otherUser));
        const PlantedLinks::Snapshot before({ file });
        UserProfilePicture(file).remove();
        EXPECT_TRUE(before.unchanged());
    }
}

TEST_F(ProfilePicture, TheImageProviderReadsWhileThePictureChangesAndIsReplaced)
{
    // Qt Quick loads a Canvas's image on a thread of its own: the provider reads the shared
    // picture there while the GUI thread sets new ones and a test's picture comes and goes.
    QImage red(8, 8, QImage::Format_RGBA8888);
    red.fill(Qt::red);
    QImage blue = red;
    blue.fill(Qt::blue);
    std::atomic<bool> done { false };
    std::atomic<int> reads { 0 };
    std::atomic<int> wrongColours { 0 };
    UserProfilePictureImageProvider provider;
    std::thread loader([&] {
        while (!done.load()) {
            const QImage image = provider.requestImage(QString(), nullptr, QSize());
            if (!image.isNull() && image.pixelColor(0, 0) != QColor(Qt::red) && image.pixelColor(0, 0) != QColor(Qt::blue))
                ++wrongColours;
            ++reads;
        }
    });
    for (int round = 0; round < 40 || reads.load() < 200; ++round) {
        auto picture = std::make_unique<UserProfilePicture>(path());
        UserProfilePicture::setShared(picture.get());
        for (int i = 0; i < 6; ++i) {
            ASSERT_TRUE(picture->setImage(i % 2 ? red : blue));
            picture->remove();
        }
        ASSERT_TRUE(picture->setImage(red));
        // Gone while still shared: the default takes its place.
        picture.reset();
    }
    done = true;
    loader.join();
    EXPECT_EQ(wrongColours.load(), 0);
    UserProfilePicture::setShared(nullptr);
}

// The user's picture is theirs alone: 0600 whatever the umask, in folders made 0700.
TEST_F(ProfilePicture, IsStoredForTheUserAlone)
{
    const mode_t previousUmask = ::umask(022);
    UserProfilePicture picture(path());
    const bool stored = picture.setImage(bands(300, 200, 50));
    ::umask(previousUmask);
    ASSERT_TRUE(stored);
    const auto modeOf = [](const QString& file) {
        struct stat info {};
        return ::lstat(QFile::encodeName(file).constData(), &info) == 0 ? (info.st_mode & 07777) : 0;
    };
    EXPECT_EQ(modeOf(path()), 0600u);
    EXPECT_EQ(modeOf(home.root() + "/Support/Kestovan"), 0700u);
    EXPECT_EQ(modeOf(home.root() + "/Support"), 0700u);
}
