/*
 * Checks how the notification database is found and opened: which paths are tried and in what
 * order, which of several readable files wins, when that choice counts as a fallback, and what a
 * read-only connection and the disk access check report. The cases lay out real SQLite files or
 * junk in the group folder and the per-user folder, then ask again. What carries over from one
 * step to the next within a test is mostly the files left on disk, so the order of writes and
 * removals matters.
 */
#include "StoreTestSupport.h"

#include "NotificationStore/Database/FullDiskAccess.h"
#include "NotificationStore/Database/NotificationDatabaseLocator.h"
#include "NotificationStore/Database/SQLiteConnection.h"

#include <QDir>
#include <QFile>

namespace {

// Makes the folder first, because SQLite creates a missing file but not a missing folder. With
// `rows` at 0 the result is still a notification database, only an empty one.
void writeDatabase(const QString& path, int rows)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    NotificationDatabaseBuilder db(path);
    for (int i = 0; i < rows; ++i)
        db.add(QStringLiteral("com.example.app"), QByteArrayLiteral("x"), 1000.0 + i);
}

// The user directory is dereferenced unchecked, so it must have a value wherever these tests run.
QString perUser(const QString& relative)
{
    return Paths::join(Paths::join(*NotificationDatabaseLocator::darwinUserDirectory(), QStringLiteral("com.apple.notificationcenter")), relative);
}

class DatabaseLocatorTest : public StoreTest {};

}

TEST_F(DatabaseLocatorTest, FixedCandidatesComeInPreferenceOrder)
{
    // Nothing is written beforehand, so the paths are listed whether or not they exist.
    const QStringList candidates = NotificationDatabaseLocator::primaryCandidatePaths();
    EXPECT_EQ(candidates, (QStringList { Paths::join(groupFolder(), QStringLiteral("db")), Paths::join(groupFolder(), QStringLiteral("db.corrupt")),
                                         perUser(QStringLiteral("db2/db")), perUser(QStringLiteral("db2/db.corrupt")), perUser(QStringLiteral("db/db")) }));
}

TEST_F(DatabaseLocatorTest, ExtraFilesSkipTheDatabaseItsCompanionsAndFolders)
{
    // b.sqlite is written before A.sqlite, yet A.sqlite is expected first: the result is sorted,
    // not in order of creation.
    for (const char* name : { "db", "db.corrupt", "db-wal", "db-shm", "b.sqlite", "A.sqlite", "notes" })
        home.writeFile(Paths::join(groupFolder(), QLatin1String(name)), "x");
    QDir().mkpath(Paths::join(groupFolder(), QStringLiteral("archive")));

    EXPECT_EQ(NotificationDatabaseLocator::extraFiles(groupFolder()),
        (QStringList { Paths::join(groupFolder(), QStringLiteral("A.sqlite")), Paths::join(groupFolder(), QStringLiteral("b.sqlite")),
                       Paths::join(groupFolder(), QStringLiteral("notes")) }));
    // A missing folder gives an empty list, not a failure.
    EXPECT_TRUE(NotificationDatabaseLocator::extraFiles(Paths::join(groupFolder(), QStringLiteral("missing"))).isEmpty());
}

TEST_F(DatabaseLocatorTest, TheFullestReadableDatabaseWinsAndAFileSetAsideAsCorruptIsTheLastResort)
{
    struct Case {
        const char* name;
        QList<std::pair<QString, int>> files; // path relative to the group folder, or "~" for per-user; rows
        QString expected;
    };
    const QString db = QStringLiteral("db"), corrupt = QStringLiteral("db.corrupt"), extra = QStringLiteral("old.sqlite");
    const QString userDb = QStringLiteral("~db2/db");
    // The ranking these cases pin down: a file not named db.corrupt beats one that is, whatever
    // the counts (0 rows beat 4); among equals in that, more rows win (3 beat 2); on a tie the
    // earlier candidate stays, extra files coming last.
    const QList<Case> cases {
        { "equal counts prefer db", { { db, 4 }, { corrupt, 4 } }, db },
        { "a larger corrupt copy loses to any readable db", { { db, 3 }, { corrupt, 4 } }, db },
        { "a larger corrupt copy loses to an empty db", { { db, 0 }, { corrupt, 4 } }, db },
        { "equal db files keep the earlier", { { db, 2 }, { userDb, 2 } }, db },
        { "a fuller per-user file wins", { { db, 2 }, { userDb, 3 } }, userDb },
        { "an extra file counts too", { { db, 1 }, { extra, 5 } }, extra },
        { "a later db beats an earlier tie of another name", { { corrupt, 2 }, { userDb, 2 } }, userDb },
        { "an extra file beats a corrupt copy", { { corrupt, 4 }, { extra, 2 } }, extra },
        { "an extra file loses a tie to the earlier candidate", { { userDb, 2 }, { extra, 2 } }, userDb },
        { "the fuller of two corrupt copies", { { corrupt, 2 }, { QStringLiteral("~db2/db.corrupt"), 3 } }, QStringLiteral("~db2/db.corrupt") },
        { "an empty corrupt copy is still a database", { { corrupt, 0 } }, corrupt },
    };
    // "~db2/db" loses its first character and becomes db2/db in the per-user folder; other names
    // belong to the group folder.
    const auto pathOf = [&](const QString& name) {
        return name.startsWith(u'~') ? perUser(name.mid(1)) : Paths::join(groupFolder(), name);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, files of one case would compete in the next: the extra file with 5 rows
        // would beat the 2-row files that follow it.
        QDir(Paths::root()).removeRecursively();
        for (const auto& [name, rows] : c.files)
            writeDatabase(pathOf(name), rows);
        EXPECT_EQ(NotificationDatabaseLocator::resolvePath(), pathOf(c.expected));
    }
}

TEST_F(DatabaseLocatorTest, AChoiceIsAFallbackWhileABetterSystemFileCannotBeRead)
{
    const QString db = Paths::join(groupFolder(), QStringLiteral("db"));
    const QString corrupt = Paths::join(groupFolder(), QStringLiteral("db.corrupt"));
    const QString extra = Paths::join(groupFolder(), QStringLiteral("old.sqlite"));
    using Choice = NotificationDatabaseLocator::Choice;

    writeDatabase(corrupt, 1);
    EXPECT_EQ(NotificationDatabaseLocator::locate(50), (Choice { corrupt, true })) << "only a corrupt copy";

    writeDatabase(extra, 1);
    home.writeFile(Paths::join(groupFolder(), QStringLiteral("notes.txt")), "not a database");
    EXPECT_EQ(NotificationDatabaseLocator::locate(50), (Choice { extra, false }))
        << "other files of the folder that are not databases do not make it a fallback";

    // Two rows against the extra file's one, so db wins as soon as it can be read.
    writeDatabase(db, 2);
    {
        SQLiteWriter lock(db, SQLiteWriter::Mode::openExisting);
        // Under a rollback journal, the fixtures' default, an exclusive transaction keeps other
        // connections from reading, so db exists but its rows cannot be counted.
        lock.execute(QStringLiteral("BEGIN EXCLUSIVE"));
        EXPECT_EQ(NotificationDatabaseLocator::locate(50), (Choice { extra, true })) << "db is there but locked";
        lock.execute(QStringLiteral("COMMIT"));
    }
    EXPECT_EQ(NotificationDatabaseLocator::locate(50), (Choice { db, false }));

    // The extra file has to go too, or it would be chosen before the corrupt copy. That copy is a
    // fallback even on its own, so this step shows that a garbage db is passed over.
    home.writeFile(db, "garbage");
    QFile::remove(extra);
    EXPECT_EQ(NotificationDatabaseLocator::locate(50), (Choice { corrupt, true }));
}

TEST_F(DatabaseLocatorTest, FilesThatAreNotNotificationDatabasesAreSkipped)
{
    EXPECT_EQ(NotificationDatabaseLocator::resolvePath(), std::nullopt);

    home.writeFile(Paths::join(groupFolder(), QStringLiteral("db")), "not a database at all");
    {
        QDir().mkpath(groupFolder());
        SQLiteWriter other(Paths::join(groupFolder(), QStringLiteral("db.corrupt")));
        // A valid SQLite file with a foreign schema: being able to open a file is not enough to
        // make it a candidate.
        other.execute(QStringLiteral("CREATE TABLE message (id INTEGER)"));
    }
    EXPECT_EQ(NotificationDatabaseLocator::resolvePath(), std::nullopt);

    writeDatabase(Paths::join(groupFolder(), QStringLiteral("z-extra")), 1);
    EXPECT_EQ(NotificationDatabaseLocator::resolvePath(), Paths::join(groupFolder(), QStringLiteral("z-extra")));
}

TEST_F(DatabaseLocatorTest, ConnectionsOpenOnlyExistingFilesAndNeverWrite)
{
    // SQLite can create a file on opening it, so the next check makes sure that the failed attempt
    // left none behind.
    EXPECT_EQ(SQLiteConnection::openReadOnly(Paths::join(groupFolder(), QStringLiteral("db"))), nullptr);
    EXPECT_FALSE(QFile::exists(Paths::join(groupFolder(), QStringLiteral("db"))));

    writeDatabase(Paths::join(groupFolder(), QStringLiteral("db")), 2);
    const auto connection = SQLiteConnection::openReadOnly(Paths::join(groupFolder(), QStringLiteral("db")));
    ASSERT_NE(connection, nullptr);
    EXPECT_FALSE(connection->prepare("SELECT nothing FROM nowhere"));
    // Preparing an INSERT succeeds on a read-only connection; SQLite refuses the write only when
    // the statement is stepped.
    auto insert = connection->prepare("INSERT INTO app (identifier) VALUES ('x')");
    ASSERT_TRUE(insert);
    EXPECT_EQ(insert->step(), SQLiteStatement::Step::error);
    EXPECT_TRUE(connection->lastErrorMessage().contains(QStringLiteral("readonly")));
}

TEST_F(DatabaseLocatorTest, FullDiskAccessFollowsWhatCanBeRead)
{
    EXPECT_FALSE(FullDiskAccess::isGranted());

    QDir().mkpath(groupFolder());
    EXPECT_FALSE(FullDiskAccess::isGranted()) << "an empty folder proves nothing";

    // The group folder is still empty here, so a readable per-user database is enough by itself.
    writeDatabase(perUser(QStringLiteral("db/db")), 1);
    EXPECT_TRUE(FullDiskAccess::isGranted());

    QDir(Paths::root()).removeRecursively();
    // One stray byte in a file that is no database also suffices: for the group folder, having
    // something in it is what counts.
    home.writeFile(Paths::join(groupFolder(), QStringLiteral("anything")), "x");
    EXPECT_TRUE(FullDiskAccess::isGranted());
}

TEST_F(DatabaseLocatorTest, OpeningSystemSettingsAsksTheWorkspace)
{
    // The workspace is shared, so URLs opened earlier would otherwise be in the list, which is
    // compared whole.
    Workspace::shared().clearOpenedURLs();
    FullDiskAccess::openSystemSettings();
    EXPECT_EQ(Workspace::shared().openedURLs(),
        QList<QUrl> { QUrl(QStringLiteral("x-apple.systempreferences:com.apple.preference.security?Privacy_AllFiles")) });
}
