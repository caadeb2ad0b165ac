#include "Clock/Clock.h"
#include "Paths/Paths.h"
#include "PrivateFiles/FollowedLinks.h"
#include "PrivateFiles/PrivateFiles.h"
#include "TestSupport/PlantedLinks.h"
#include "TestSupport/TemporaryHome.h"
#include "WidgetsPanel/Notes/DefaultsNotesStore.h"
#include "WidgetsPanel/ScreenTime/Data/ScreenTimeDayFile.h"
#include "WidgetsPanel/ScreenTime/Data/ScreenTimeTracker.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

DailyUsage usageOf(const QString& day, const QString& app)
{
    return { day, { { QStringLiteral("com.example.") + app, app, 60 } }, 1 };
}

// The swap a test makes once, right after the walk to a day's folder checked it: the usage
// folder moved away and another user's folder put in its place.
struct UsageFolderSwap {
    QString usage;
    QString theirs;
    QString movedTo;
    bool done = false;
};
UsageFolderSwap* pendingUsageSwap = nullptr;

void swapUsageFolderOnceChecked(const QString& path)
{
    if (!pendingUsageSwap || pendingUsageSwap->done || path != pendingUsageSwap->usage)
        return;
    pendingUsageSwap->done = ::rename(QFile::encodeName(path).constData(), QFile::encodeName(pendingUsageSwap->movedTo).constData()) == 0
        && ::rename(QFile::encodeName(pendingUsageSwap->theirs).constData(), QFile::encodeName(path).constData()) == 0;
}

// Sets the swap up for the life of a test.
class UsageFolderSwapped {
public:
    explicit UsageFolderSwapped(UsageFolderSwap& swap)
    {
        pendingUsageSwap = &swap;
        PrivateFiles::setFolderCheckedHook(&swapUsageFolderOnceChecked);
    }
    ~UsageFolderSwapped()
    {
        PrivateFiles::setFolderCheckedHook(nullptr);
        pendingUsageSwap = nullptr;
    }
    UsageFolderSwapped(const UsageFolderSwapped&) = delete;
    UsageFolderSwapped& operator=(const UsageFolderSwapped&) = delete;
};

// Writes a day file at `path` of `owner`.
bool writeDay(const QString& path, const QString& day, const QString& app, uid_t owner)
{
    return PlantedLinks::makeFile(path, ScreenTimeDayFile::encode(usageOf(day, app)), owner);
}

}

// The usage folder a link, planted by either user in a folder of either, of any mode, into a
// folder holding a day of another user's and an old day of the user's. Only the user's own
// link in the user's own folder nobody else may write is followed: pruning there removes the
// user's old day and never the other user's file. Through any other link nothing is read,
// written or removed (the link is set aside as the tracker's start makes its folder); a day
// file that is a link, or another user's, in the usage folder itself is never pruned.
TEST(UsageLinks, DaysAreReadWrittenAndPrunedOnlyWhereTheUsersOwnLinksLead)
{
    SKIP_UNLESS_ROOT_CAN_PLANT_LINKS();
    for (const PlantedLinks::Case& c : PlantedLinks::cases()) {
        SCOPED_TRACE(c.name());
        TemporaryHome home;
        const QString usage = ScreenTimeTracker::defaultDirectory();
        const QString elsewhere = home.root() + "/Volumes/Elsewhere/usage";
        ASSERT_TRUE(writeDay(elsewhere + "/2026-01-01.json", "2026-01-01", "Theirs", PlantedLinks::otherUser));
        ASSERT_TRUE(writeDay(elsewhere + "/2026-01-02.json", "2026-01-02", "Mine", ::geteuid()));
        ASSERT_TRUE(PlantedLinks::plant(c, usage, elsewhere));
        const PlantedLinks::Snapshot theirs({ elsewhere + "/2026-01-01.json" });
        const PlantedLinks::Snapshot everything({ elsewhere, elsewhere + "/2026-01-01.json", elsewhere + "/2026-01-02.json" });

        EXPECT_EQ(ScreenTimeDayFile::read(usage, "2026-01-02").has_value(), c.followed());
        // As the tracker's start does: its folder made, then the old days pruned.
        EXPECT_EQ(PrivateFiles::makeFolder(usage), 0);
        ScreenTimeDayFile::prune(usage, "2026-03-01");
        EXPECT_TRUE(ScreenTimeDayFile::write(usage, usageOf("2026-03-09", "Today")));

        EXPECT_TRUE(theirs.unchanged()) << "another user's day file is never pruned";
        if (c.followed()) {
            EXPECT_FALSE(QFileInfo::exists(elsewhere + "/2026-01-02.json")) << "the user's own old day is pruned";
            EXPECT_TRUE(QFileInfo(elsewhere + "/2026-03-09.json").isFile());
            continue;
        }
        EXPECT_TRUE(everything.unchanged());
        // Another user's folder holding the link, among the program's own, goes aside whole.
        EXPECT_EQ(PlantedLinks::setAside(c.folderOfOther ? QFileInfo(usage).absolutePath() : usage).size(), 1);
        EXPECT_EQ(ScreenTimeDayFile::read(usage, "2026-03-09"), usageOf("2026-03-09", "Today"));
    }

    // In the usage folder itself: a link to an old day of the user's elsewhere and another
    // user's old day are left; the user's own old day goes.
    TemporaryHome home;
    const QString usage = ScreenTimeTracker::defaultDirectory();
    const QString target = home.root() + "/Users/me/kept/2026-01-03.json";
    ASSERT_TRUE(writeDay(target, "2026-01-03", "Kept", ::geteuid()));
    ASSERT_TRUE(writeDay(usage + "/2026-01-01.json", "2026-01-01", "Theirs", PlantedLinks::otherUser));
    ASSERT_TRUE(writeDay(usage + "/2026-01-02.json", "2026-01-02", "Mine", ::geteuid()));
    ASSERT_TRUE(PlantedLinks::plant({ false, false, 0700 }, usage + "/2026-01-03.json", target));
    const PlantedLinks::Snapshot left({ target, usage + "/2026-01-01.json", usage + "/2026-01-03.json" });
    ScreenTimeDayFile::prune(usage, "2026-03-01");
    EXPECT_TRUE(left.unchanged());
    EXPECT_FALSE(QFileInfo::exists(usage + "/2026-01-02.json"));
}

// Another user's day where the tracker keeps the user's: their day file (no link) in the usage
// folder, or their folder, which anyone (sticky) or others may write, as the usage folder, made
// there before the tracker's start or swapped in for the folder it made. Nothing of theirs is
// read or pruned; their file is never replaced, and no day of the user's goes in their folder,
// which is set aside whole, exactly as it was, for a fresh one of the user's.
TEST(UsageLinks, AnotherUsersDayOrFolderIsNeitherReadNorWrittenIn)
{
    SKIP_UNLESS_ROOT_CAN_PLANT_LINKS();
    {
        SCOPED_TRACE("another user's day file");
        TemporaryHome home;
        const QString usage = ScreenTimeTracker::defaultDirectory();
        ASSERT_EQ(PrivateFiles::makeFolder(usage), 0);
        ASSERT_TRUE(writeDay(usage + "/2026-03-09.json", "2026-03-09", "Theirs", PlantedLinks::otherUser));
        const PlantedLinks::Snapshot before({ usage, usage + "/2026-03-09.json" });
        EXPECT_FALSE(ScreenTimeDayFile::read(usage, "2026-03-09").has_value());
        ScreenTimeDayFile::prune(usage, "2026-04-01");
        EXPECT_FALSE(ScreenTimeDayFile::write(usage, usageOf("2026-03-09", "Mine")));
        EXPECT_TRUE(before.unchanged());
    }
    for (const bool swappedIn : { false, true }) {
        for (const mode_t mode : PlantedLinks::othersFolderModes()) {
            SCOPED_TRACE(std::string(swappedIn ? "swapped in" : "there before") + ", another user's folder of mode " + PlantedLinks::modeName(mode));
            TemporaryHome home;
            const QString usage = ScreenTimeTracker::defaultDirectory();
            const QString theirs = home.root() + "/Users/other/usage";
            const QString planted = swappedIn ? theirs : usage;
            ASSERT_TRUE(writeDay(planted + "/2026-03-08.json", "2026-03-08", "Theirs", PlantedLinks::otherUser));
            ASSERT_TRUE(PlantedLinks::makeFolder(planted, PlantedLinks::otherUser, mode));
            const PlantedLinks::Snapshot before({ planted, planted + "/2026-03-08.json" });
            if (swappedIn) {
                // The tracker's start made the folder and wrote a day; then theirs took its place.
                ASSERT_EQ(PrivateFiles::makeFolder(usage), 0);
                ASSERT_TRUE(ScreenTimeDayFile::write(usage, usageOf("2026-03-07", "Mine")));
                ASSERT_EQ(::rename(QFile::encodeName(usage).constData(), QFile::encodeName(usage + ".mine").constData()), 0);
                ASSERT_EQ(::rename(QFile::encodeName(theirs).constData(), QFile::encodeName(usage).constData()), 0);
            } else {
                EXPECT_EQ(PrivateFiles::makeFolder(usage), 0);
            }
            EXPECT_FALSE(ScreenTimeDayFile::read(usage, "2026-03-08").has_value());
            ScreenTimeDayFile::prune(usage, "2026-04-01");
            EXPECT_TRUE(ScreenTimeDayFile::write(usage, usageOf("2026-03-09", "Mine")));

            if (!PlantedLinks::expectFolderSetAsideWhole(before, planted, usage, "2026-03-08.json"))
                continue;
            EXPECT_EQ(ScreenTimeDayFile::read(usage, "2026-03-09"), usageOf("2026-03-09", "Mine"));
            EXPECT_FALSE(ScreenTimeDayFile::read(usage, "2026-03-08").has_value());
        }
    }
}

// Another user's folder swapped in for the usage folder between the walk's check of it and the
// day's write: the day goes in the folder that was checked (the user's, now under another
// name), and nothing is added to or changed in theirs.
TEST(UsageLinks, AFolderSwappedInAfterItsCheckIsNotWrittenIn)
{
    SKIP_UNLESS_ROOT_CAN_PLANT_LINKS();
    TemporaryHome home;
    const QString usage = ScreenTimeTracker::defaultDirectory();
    const QString theirs = home.root() + "/Users/other/usage";
    ASSERT_TRUE(writeDay(theirs + "/2026-03-08.json", "2026-03-08", "Theirs", PlantedLinks::otherUser));
    ASSERT_TRUE(PlantedLinks::makeFolder(theirs, PlantedLinks::otherUser, 01777));
    ASSERT_EQ(PrivateFiles::makeFolder(usage), 0);
    const PlantedLinks::Snapshot before({ theirs, theirs + "/2026-03-08.json" });

    UsageFolderSwap swap { usage, theirs, usage + ".moved" };
    bool written = false;
    {
        const UsageFolderSwapped swapped(swap);
        written = ScreenTimeDayFile::write(usage, usageOf("2026-03-09", "Mine"));
    }
    ASSERT_TRUE(swap.done);
    EXPECT_TRUE(written);
    EXPECT_TRUE(before.unchangedAt(theirs, usage));
    EXPECT_TRUE(before.unchangedAt(theirs + "/2026-03-08.json", usage + "/2026-03-08.json"));
    EXPECT_TRUE(PlantedLinks::ownFileBytes(usage + ".moved/2026-03-09.json").value_or(QByteArray()).contains("Mine"));
}

// Stored notes partly unreadable are kept aside once: a copy planted as a link to a file that
// holds the same bytes is not the program's copy, so it is not read, and a copy of the user's
// own is kept.
TEST(NotesLinks, AKeptCopyIsOnlyOneOfTheProgramsOwn)
{
    SKIP_UNLESS_ROOT_CAN_PLANT_LINKS();
    TemporaryHome home;
    const QJsonArray stored { QJsonObject { { "id", "AAAAAAAA-0000-4000-8000-000000000001" }, { "title", "a" }, { "body", "first" },
                                            { "createdAt", 1.0 }, { "updatedAt", 300.0 } },
                              QJsonValue(42) };
    const QString value = QString::fromUtf8(QJsonDocument(stored).toJson(QJsonDocument::Compact));
    home.defaults().setValue(DefaultsNotesStore::notesKey, value);
    const QString base = Paths::join(Paths::applicationSupport(), "widgetsPanel.notes.json");
    const QString theirs = home.root() + "/Users/other/notes-copy";
    ASSERT_TRUE(PlantedLinks::makeFile(theirs, value.toUtf8(), PlantedLinks::otherUser));
    ASSERT_TRUE(PlantedLinks::plant({ true, false, 0700 }, base + ".unreadable-20260101-000000", theirs));
    const PlantedLinks::Snapshot before({ theirs });

    FixedClock clock { Date { 1000 } };
    DefaultsNotesStore store(home.defaults(), clock);
    store.load();
    EXPECT_TRUE(before.unchanged());
    const QStringList copies = QDir(Paths::applicationSupport()).entryList({ "widgetsPanel.notes.json.unreadable-*" }, QDir::Files | QDir::System);
    int own = 0;
    for (const QString& name : copies)
        own += PlantedLinks::ownFileBytes(Paths::join(Paths::applicationSupport(), name)) == value.toUtf8();
    EXPECT_EQ(own, 1) << copies.join(u' ').toStdString();
}
