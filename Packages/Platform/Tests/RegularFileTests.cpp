/*
 * Checks that a path from outside yields content only when it names a regular file within a size
 * limit, and that anything else is refused without a wait. HostileFiles supplies the awkward
 * entries, and the reading calls run inside its endsWithoutBlocking(), whose result is checked
 * too. The other tests cover an ordinary file read through a link, relative paths that must stay
 * in their folder, and a preferences store started on each awkward entry. Each test works in a
 * TemporaryHome of its own.
 */
#include "Defaults/UserDefaults.h"
#include "Files/ImageFile.h"
#include "Files/RegularFile.h"
#include "PropertyList/PropertyList.h"
#include "TestSupport/HostileFiles.h"
#include "TestSupport/TemporaryHome.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>

#include <gtest/gtest.h>

namespace {

// Encodes a one-coloured picture in memory. The reading test calls this once for the file and
// again for the expected bytes, so equal sizes must give equal bytes.
QByteArray pngOf(QSize size)
{
    QImage image(size, QImage::Format_ARGB32);
    // A new QImage has uninitialised pixels; without the fill two calls could encode different
    // pictures.
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

}

// Every reader of an outside path over each entry that is not a regular file: it gives
// nothing, at once, and leaves no thread blocked.
TEST(RegularFile, EveryReaderRefusesWhatIsNotARegularFileWithoutBlocking)
{
    TemporaryHome home;
    const HostileFiles hostile(home.root(), QStringLiteral("Info.plist"));
    ASSERT_TRUE(hostile.made());
    for (const HostileFiles::Entry& entry : hostile.entries()) {
        SCOPED_TRACE(entry.kind);
        // The outcome, the image and the flag start with values that the checks below reject for
        // an entry that is not regular, so a reader that never assigned its result cannot pass for
        // one that refused.
        RegularFile::Outcome outcome = RegularFile::Outcome::opened;
        std::optional<QByteArray> bytes;
        std::optional<QVariant> property;
        QImage image(1, 1, QImage::Format_ARGB32);
        bool regular = true;
        EXPECT_TRUE(hostile.endsWithoutBlocking([&] {
            outcome = RegularFile::open(entry.path, ImageFile::maximumSize).outcome();
            bytes = RegularFile::readAll(entry.path, ImageFile::maximumSize);
            image = ImageFile::read(entry.path);
            property = PropertyList::readFile(entry.path);
            regular = RegularFile::isRegular(entry.path);
        }));
        // The sparse file is the one regular file among the entries: isRegular() says true and
        // open() says tooLarge, yet the readers must give nothing for it as well.
        const bool huge = QByteArray(entry.kind) == "huge sparse file";
        EXPECT_EQ(outcome, huge ? RegularFile::Outcome::tooLarge : RegularFile::Outcome::notRegular);
        EXPECT_FALSE(bytes.has_value());
        EXPECT_TRUE(image.isNull());
        EXPECT_FALSE(property.has_value());
        EXPECT_EQ(regular, huge);
    }
}

TEST(RegularFile, ARegularFileIsReadThroughTheOpenFileUpToItsLimit)
{
    TemporaryHome home;
    const QString picture = home.writeFile("picture.png", pngOf(QSize(3, 2)));
    const QString linked = home.root() + "/linked.png";
    ASSERT_TRUE(QFile::link(picture, linked));

    // Opened through a link, so a link that leads to a regular file is accepted.
    const RegularFile file = RegularFile::open(linked, ImageFile::maximumSize);
    ASSERT_TRUE(file.isOpen()) << file.problem().toStdString();
    // The file opened is the one read, whatever the path names by now.
    ASSERT_TRUE(QFile::remove(linked));
    EXPECT_EQ(file.readAll(), pngOf(QSize(3, 2)));
    EXPECT_EQ(ImageFile::read(picture).size(), QSize(3, 2));

    const QString text = home.writeFile("text", "0123456789");
    // The limit is inclusive: ten bytes pass a limit of 10 and are too large for 9.
    EXPECT_EQ(RegularFile::readAll(text, 10), QByteArray("0123456789"));
    EXPECT_EQ(RegularFile::open(text, 9).outcome(), RegularFile::Outcome::tooLarge);
    EXPECT_EQ(RegularFile::open(home.root() + "/none", 10).outcome(), RegularFile::Outcome::missing);
    ASSERT_TRUE(QFile::setPermissions(text, QFileDevice::WriteOwner));
    // Root may read a file whatever its permission bits say, so the check holds for other users
    // only.
    if (::geteuid() != 0) {
        EXPECT_EQ(RegularFile::open(text, 10).outcome(), RegularFile::Outcome::unreadable);
    }
}

TEST(RegularFile, ARelativePathStaysInsideItsFolder)
{
    TemporaryHome home;
    const QString folder = home.root() + "/Message/";
    const QString inside = home.writeFile("Message/Media/chat/photo.jpg", "inside");
    const QString outside = home.writeFile("secret.jpg", "outside");
    home.writeFile("Message/Media/chat/other.jpg", "inside too");
    ASSERT_TRUE(QFile::link(outside, home.root() + "/Message/Media/chat/leaving.jpg"));
    ASSERT_TRUE(QFile::link(home.root() + "/Message/Media/chat/other.jpg", home.root() + "/Message/Media/chat/staying.jpg"));
    ASSERT_TRUE(QDir().mkpath(home.root() + "/Message/Media/folder.jpg"));

    struct Case {
        const char* relativePath;
        std::optional<QString> resolved;
    };
    // What comes back is the path with its links resolved: staying.jpg gives other.jpg.
    // leaving.jpg lies in the folder by name, but its target does not. "Media/../../secret.jpg"
    // climbs from Message/Media up to the home folder, where secret.jpg does exist, so it is
    // refused for its place and not for being absent. folder.jpg is a directory despite its name.
    const Case cases[] = {
        { "Media/chat/photo.jpg", inside },
        { "Media/chat/./photo.jpg", inside },
        { "Media/chat/staying.jpg", home.root() + "/Message/Media/chat/other.jpg" },
        { "Media/../../secret.jpg", std::nullopt },
        { "../secret.jpg", std::nullopt },
        { "Media/chat/leaving.jpg", std::nullopt },
        { "Media/chat/missing.jpg", std::nullopt },
        { "Media/folder.jpg", std::nullopt },
        { "", std::nullopt },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.relativePath);
        EXPECT_EQ(RegularFile::inside(folder, QString::fromUtf8(c.relativePath)), c.resolved);
    }
    EXPECT_EQ(RegularFile::inside(folder, outside), std::nullopt); // an absolute path
    EXPECT_EQ(RegularFile::inside(home.root() + "/Missing/", "Media/chat/photo.jpg"), std::nullopt);
}

// The preferences file replaced by anything but a regular file: the start reads nothing
// from it, sets it aside as it does a damaged file, and the store works on.
TEST(UserDefaults, APreferencesFileThatIsNotARegularFileIsSetAsideWithoutBlocking)
{
    TemporaryHome home;
    const HostileFiles hostile(home.root(), QStringLiteral("prefs.json"));
    ASSERT_TRUE(hostile.made());
    for (const HostileFiles::Entry& entry : hostile.entries()) {
        SCOPED_TRACE(entry.kind);
        // Held by pointer so that the store can be constructed inside the timed call and still be
        // used after it.
        std::unique_ptr<UserDefaults> defaults;
        EXPECT_TRUE(hostile.endsWithoutBlocking([&] { defaults = std::make_unique<UserDefaults>(entry.path); }));
        // Only the start of the copy's name is compared; what follows the dash is left open.
        EXPECT_TRUE(defaults->unreadableCopy().startsWith(entry.path + ".unreadable-"));
        EXPECT_FALSE(defaults->saveProblem().isProblem());
        // The entry has to be gone from the path itself, not merely copied, before the store
        // writes there again.
        EXPECT_FALSE(QFileInfo::exists(entry.path));
        EXPECT_TRUE(hostile.endsWithoutBlocking([&] {
            defaults->setValue("a", 1);
            defaults->flush();
        }));
        // A second store on the same path finds the value, which shows that flush() wrote a file
        // that can be read at the next start.
        EXPECT_EQ(UserDefaults(entry.path).integerValue("a"), 1);
    }
}
