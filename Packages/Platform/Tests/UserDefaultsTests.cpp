#include "Defaults/UnsavedPreferences.h"
#include "Defaults/UserDefaults.h"
#include "TestSupport/FullDiskWriter.h"
#include "TestSupport/PlantedInPlace.h"
#include "TestSupport/TemporaryHome.h"
#include "TestSupport/Waiting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <iostream>
#include <vector>

#include <ctime>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

TEST(UserDefaults, KeepsValueTypesAcrossInstances)
{
    TemporaryHome home;
    {
        UserDefaults defaults(home.root() + "/prefs.json");
        defaults.setValue("panel.flag", true);
        defaults.setValue("panel.width", 420);
        defaults.setValue("panel.darkness", 0.25);
        defaults.setValue("panel.name", QStringLiteral("docked"));
        defaults.setValue("connectors.slack.accountIDs", QStringList { "T1", "T2" });
    }
    UserDefaults reread(home.root() + "/prefs.json");
    EXPECT_EQ(reread.boolValue("panel.flag"), true);
    EXPECT_EQ(reread.integerValue("panel.width"), 420);
    EXPECT_EQ(reread.doubleValue("panel.darkness"), 0.25);
    EXPECT_EQ(reread.stringValue("panel.name"), QStringLiteral("docked"));
    EXPECT_EQ(reread.stringListValue("connectors.slack.accountIDs"), (QStringList { "T1", "T2" }));
}

TEST(UserDefaults, DataValuesKeepEveryByteAndAreNotTakenForOtherValues)
{
    TemporaryHome home;
    const QByteArray bytes("\x00\xff{\"a\":1}\n", 10);
    {
        UserDefaults defaults(home.root() + "/prefs.json");
        defaults.setData("widget.snapshot", bytes);
        defaults.setValue("widget.text", QStringLiteral("AAEC"));
        defaults.setValue("widget.map", QVariantMap{{"$data", 3}});
        defaults.setValue("widget.notBase64", QVariantMap{{"$data", QStringLiteral("%%%")}});
    }
    UserDefaults reread(home.root() + "/prefs.json");
    EXPECT_EQ(reread.dataValue("widget.snapshot"), bytes);
    EXPECT_EQ(reread.dataValue("widget.text"), std::nullopt);
    EXPECT_EQ(reread.dataValue("widget.map"), std::nullopt);
    EXPECT_EQ(reread.dataValue("widget.notBase64"), std::nullopt);
    EXPECT_EQ(reread.dataValue("widget.absent"), std::nullopt);
}

TEST(UserDefaults, TypedReadersRefuseOtherTypes)
{
    UserDefaults defaults;
    defaults.setValue("text", QStringLiteral("true"));
    defaults.setValue("number", 1);
    defaults.setValue("mixed", QVariantList { QStringLiteral("a"), 2 });
    EXPECT_EQ(defaults.boolValue("text"), std::nullopt);
    EXPECT_EQ(defaults.boolValue("number"), std::nullopt);
    EXPECT_EQ(defaults.doubleValue("text"), std::nullopt);
    EXPECT_EQ(defaults.stringValue("number"), std::nullopt);
    EXPECT_EQ(defaults.stringListValue("mixed"), std::nullopt);
    EXPECT_EQ(defaults.boolValue("missing"), std::nullopt);
    defaults.setValue("huge", 1e30);
    defaults.setValue("tiny", -1e30);
    EXPECT_EQ(defaults.integerValue("huge"), 9223372036854774784LL);
    EXPECT_EQ(defaults.integerValue("tiny"), -9223372036854774784LL);
    EXPECT_FALSE(defaults.contains("missing"));
}

TEST(UserDefaults, SignalsOnlyRealChanges)
{
    UserDefaults defaults;
    QSignalSpy spy(&defaults, &UserDefaults::changed);
    defaults.setValue("a", 1);
    defaults.setValue("a", 1.0); // the same number
    defaults.setValue("a", 2);
    defaults.remove("a");
    defaults.remove("a");        // already absent
    ASSERT_EQ(spy.count(), 3);
    for (const auto& arguments : spy)
        EXPECT_EQ(arguments.at(0).toString(), "a");
}

TEST(UserDefaults, UnreadableFilesAreEachMovedAsideNeverOverwritten)
{
    TemporaryHome home;
    const QString path = home.writeFile("prefs.json", "{ not json");
    const auto asides = [&] {
        return QDir(QFileInfo(path).absolutePath()).entryList({ "prefs.json.unreadable-*" }, QDir::Files, QDir::Name);
    };
    {
        UserDefaults defaults(path);
        EXPECT_FALSE(defaults.contains("anything"));
        defaults.setValue("a", true);
    }
    EXPECT_EQ(UserDefaults(path).boolValue("a"), true);
    ASSERT_EQ(asides().size(), 1);

    // A second damaged file in the same second must not replace the first one kept.
    home.writeFile("prefs.json", "[\"an array, not an object\"]");
    UserDefaults(path).setValue("b", 1);
    const QStringList kept = asides();
    ASSERT_EQ(kept.size(), 2);
    QStringList contents;
    for (const QString& name : kept) {
        QFile file(QFileInfo(path).absolutePath() + "/" + name);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        contents << QString::fromUtf8(file.readAll());
    }
    contents.sort();
    EXPECT_EQ(contents, (QStringList { "[\"an array, not an object\"]", "{ not json" }));
    EXPECT_EQ(UserDefaults(path).integerValue("b"), 1);
}

TEST(UserDefaults, StandardStoreCanBeReplaced)
{
    TemporaryHome home;
    EXPECT_EQ(&UserDefaults::standard(), &home.defaults());
    UserDefaults::standard().setValue("feed.useSampleData", true);
    EXPECT_EQ(home.defaults().boolValue("feed.useSampleData"), true);
}

TEST(UserDefaults, WritesFromManyThreadsAreAllKept)
{
    UserDefaults defaults;
    QList<QThread*> threads;
    for (int t = 0; t < 4; ++t) {
        threads.append(QThread::create([&defaults, t] {
            for (int i = 0; i < 100; ++i)
                defaults.setValue(QString("k%1.%2").arg(t).arg(i), i);
        }));
        threads.last()->start();
    }
    for (QThread* thread : threads) {
        thread->wait();
        delete thread;
    }
    for (int t = 0; t < 4; ++t)
        EXPECT_EQ(defaults.integerValue(QString("k%1.99").arg(t)), 99);
}

TEST(UserDefaults, ABurstOfChangesIsOneWriteOffTheCallingThreadAndNothingIsLostAtTheEnd)
{
    TemporaryHome home;
    const QString path = home.root() + "/prefs.json";
    {
        UserDefaults defaults(path);
        for (int i = 0; i < 200; ++i)
            defaults.setValue("notes", QString("typed %1").arg(i));
        EXPECT_EQ(defaults.stringValue("notes"), "typed 199") << "reads see every change at once";
        EXPECT_LE(defaults.fileWrites(), 1) << "the burst is not written change by change";
        ASSERT_TRUE(QTest::qWaitFor([&] { return defaults.fileWrites() == 1; }, 5000));
        QTest::qWait(2 * int(UserDefaults::writeWindow.count()));
        EXPECT_EQ(defaults.fileWrites(), 1) << "one write for the whole burst";
        EXPECT_EQ(UserDefaults(path).stringValue("notes"), "typed 199");

        // Changed just before the end (quit): the store writes it as it goes.
        defaults.setValue("last", true);
        defaults.setValue("notes", QStringLiteral("final"));
    }
    UserDefaults reread(path);
    EXPECT_EQ(reread.boolValue("last"), true);
    EXPECT_EQ(reread.stringValue("notes"), "final");
}

TEST(UserDefaults, AStoreOpeningTheSameFileSeesTheChangesAnotherStillHolds)
{
    TemporaryHome home;
    const QString path = home.root() + "/prefs.json";
    UserDefaults first(path);
    first.setValue("panel.width", 420);
    UserDefaults second(path);
    EXPECT_EQ(second.integerValue("panel.width"), 420);
    first.setValue("panel.height", 300);
    first.flush();
    EXPECT_EQ(UserDefaults(path).integerValue("panel.height"), 300) << "flush() writes at once";
}

namespace {

// Counts the store's warnings, from whichever thread writes.
class DefaultsWarnings {
public:
    DefaultsWarnings() { s_count = 0; m_previous = qInstallMessageHandler(&DefaultsWarnings::handle); }
    ~DefaultsWarnings() { qInstallMessageHandler(m_previous); }
    int count() const { return s_count.load(); }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString&)
    {
        if (type == QtWarningMsg && QByteArray(context.category ? context.category : "").endsWith("Defaults"))
            ++s_count;
    }
    static inline std::atomic<int> s_count { 0 };
    QtMessageHandler m_previous = nullptr;
};

QJsonObject storedObject(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// A way the preferences file stops being writable, and how it is mended.
struct UnwritableCase {
    const char* name;
    PreferencesSaveProblem::Cause cause;
    // What the disk answers while broken (simulated rows); 0 for rows that break the real file system.
    FileReplacement::Failure simulated;
    std::function<void(const QString& path)> breakIt = {};
    std::function<void(const QString& path)> mendIt = {};
    bool needsUnprivileged = false;
};

}

TEST(UserDefaults, AWriteChangesOnlyItsOwnKeysAndKeepsWhatAnotherCopyWroteSince)
{
    TemporaryHome home;
    const QString path = home.root() + "/prefs.json";
    {
        UserDefaults seed(path);
        seed.setValue("panel.designMode", QStringLiteral("floating"));
        seed.setValue("widgetsPanel.notes", QStringLiteral("old"));
        seed.setValue("app.language", QStringLiteral("en"));
    }
    // Two copies of the program over one file, each with what it read at its start.
    UserDefaults older(path), newer(path);
    newer.setValue("panel.designMode", QStringLiteral("docked"));
    newer.setValue("widgetsPanel.notes", QStringLiteral("typed in the newer"));
    newer.flush();
    older.setValue("app.language", QStringLiteral("de"));
    older.setValue("pomodoro.completedCount", 3);
    older.flush();
    EXPECT_EQ(storedObject(path).toVariantMap(),
              (QVariantMap { { "panel.designMode", "docked" }, { "widgetsPanel.notes", "typed in the newer" },
                             { "app.language", "de" }, { "pomodoro.completedCount", 3 } }));

    // A removal is a change of its own: it goes, and a later write of the other keeps it gone.
    newer.remove("app.language");
    newer.flush();
    older.setValue("panel.designMode", QStringLiteral("compact"));
    older.flush();
    EXPECT_EQ(storedObject(path).toVariantMap(),
              (QVariantMap { { "panel.designMode", "compact" }, { "widgetsPanel.notes", "typed in the newer" },
                             { "pomodoro.completedCount", 3 } }));
}

TEST(UserDefaults, AnUnwritableFileKeepsEveryValueSaysWhyOnceAndGetsThemAllOnceWritable)
{
    using Cause = PreferencesSaveProblem::Cause;
    const auto folderOf = [](const QString& path) { return QFileInfo(path).absolutePath(); };
    const QList<UnwritableCase> cases = {
        { "read-only file (simulated)", Cause::readOnlyFile, { EACCES, true } },
        { "read-only folder (simulated)", Cause::permissionDenied, { EACCES } },
        { "read-only disk", Cause::readOnlyDisk, { EROFS } },
        { "full disk", Cause::diskFull, { ENOSPC } },
        { "folder replaced by a file", Cause::other, {},
          [&](const QString& path) { QDir(folderOf(path)).removeRecursively(); QFile file(folderOf(path)); ASSERT_TRUE(file.open(QIODevice::WriteOnly)); },
          [&](const QString& path) { QFile::remove(folderOf(path)); } },
        { "read-only file", Cause::readOnlyFile, {},
          [](const QString& path) { QFile::setPermissions(path, QFile::ReadOwner); },
          [](const QString& path) { QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner); }, true },
        { "read-only folder", Cause::permissionDenied, {},
          [&](const QString& path) { QFile::setPermissions(folderOf(path), QFile::ReadOwner | QFile::ExeOwner); },
          [&](const QString& path) { QFile::setPermissions(folderOf(path), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); }, true },
    };
    for (const UnwritableCase& row : cases) {
        SCOPED_TRACE(row.name);
        if (row.needsUnprivileged && ::geteuid() == 0)
            continue; // the superuser writes through file modes
        TemporaryHome home;
        const QString path = home.root() + "/Preferences/prefs.json";
        std::atomic<bool> broken = false;
        const auto write = [&](const QString& target, const QByteArray& bytes) {
            return broken && row.simulated ? row.simulated : FileReplacement::replace(target, bytes);
        };
        const auto setBroken = [&](bool isBroken) {
            if (isBroken && row.breakIt)
                row.breakIt(path);
            if (!isBroken && row.mendIt)
                row.mendIt(path);
            broken = isBroken;
        };
        {
            UserDefaults defaults(path, write);
            defaults.setValue("kept", 1);
            defaults.flush();
            ASSERT_FALSE(defaults.saveProblem().isProblem());
            QSignalSpy problems(&defaults, &UserDefaults::saveProblemChanged);
            DefaultsWarnings warnings;

            setBroken(true);
            for (const char* key : { "a", "b", "c" }) {
                defaults.setValue(key, QString(key));
                defaults.flush();
            }
            EXPECT_EQ(defaults.saveProblem().cause, row.cause);
            EXPECT_FALSE(defaults.saveProblem().systemMessage.isEmpty());
            EXPECT_EQ(defaults.stringValue("c"), "c") << "reads see the session's values";
            EXPECT_EQ(problems.count(), 1) << "one notice for the failure, not one per attempt";
            EXPECT_EQ(warnings.count(), 1) << "one log line for the failure, not one per attempt";

            // Writable again: the next change writes every value of the session and clears the problem.
            setBroken(false);
            defaults.setValue("d", QStringLiteral("d"));
            defaults.flush();
            EXPECT_FALSE(defaults.saveProblem().isProblem());
            EXPECT_EQ(problems.count(), 2);
            const QJsonObject written = storedObject(path);
            for (const char* key : { "a", "b", "c", "d" })
                EXPECT_EQ(written.value(key).toString(), QString(key)) << key;
            EXPECT_EQ(written.value("kept").toInt(), 1);

            // Broken again and mended before the end: the end's save (a flush, at quit, a
            // signal or a second start) writes without a new change.
            setBroken(true);
            defaults.setValue("e", QStringLiteral("e"));
            defaults.flush();
            EXPECT_TRUE(defaults.saveProblem().isProblem());
            setBroken(false);
            defaults.flush();
            EXPECT_EQ(storedObject(path).value("e").toString(), "e");
            EXPECT_FALSE(defaults.saveProblem().isProblem());
            EXPECT_EQ(problems.count(), 4);

            // And so does the store's own end.
            setBroken(true);
            defaults.setValue("f", QStringLiteral("f"));
            defaults.flush();
            EXPECT_TRUE(defaults.saveProblem().isProblem());
            setBroken(false);
        }
        EXPECT_EQ(storedObject(path).value("f").toString(), "f");
        EXPECT_EQ(QDir(folderOf(path)).entryList(QDir::Files), QStringList { "prefs.json" }) << "no temporary file left";
    }
}

// While writes fail, the file is tried again on its own, each try after twice the pause of the
// one before up to the longest, so room freed on the disk is used with no change made after it;
// a write that succeeds disarms the tries, and none is armed while writes succeed.
TEST(UserDefaults, AFailedWriteIsTriedAgainOnItsOwnLessOftenEachTimeUntilOneSucceeds)
{
    using namespace std::chrono_literals;
    TemporaryHome home;
    const QString path = home.root() + "/Preferences/prefs.json";
    FullDiskWriter disk;
    UserDefaults defaults(path, disk.writer());
    defaults.setSaveRetry({ 300ms, 1000ms });
    defaults.setValue("kept", 1);
    defaults.flush();
    Waiting::queuedWorkRun();
    EXPECT_EQ(defaults.armedRetry(), std::nullopt) << "nothing armed while writes succeed";

    disk.full = true;
    defaults.setValue("typed", QStringLiteral("word"));
    defaults.flush();
    // Each try that fails arms the next one, twice as far off, at most the longest.
    for (const auto pause : { 300ms, 600ms, 1000ms, 1000ms }) {
        const int before = disk.refused.load();
        ASSERT_TRUE(Waiting::until([&] { return defaults.armedRetry() == pause; })) << "armed " << (defaults.armedRetry() ? defaults.armedRetry()->count() : -1) << " ms, not " << pause.count();
        ASSERT_TRUE(Waiting::until([&] { return disk.refused.load() > before; })) << "the try after " << pause.count() << " ms came";
    }
    EXPECT_FALSE(storedObject(path).contains("typed")) << "the disk took nothing";
    EXPECT_EQ(defaults.unwrittenKeys(), QStringList{ "typed" });

    // Room again, nothing changed since: the next try writes it, and the tries end.
    const int writesWhileFull = defaults.fileWrites();
    disk.full = false;
    ASSERT_TRUE(Waiting::until([&] { return storedObject(path).value("typed").toString() == "word"; }));
    // The file is in place a moment before the writer's thread has noted the write (the problem
    // gone, the write counted): that is waited for too.
    ASSERT_TRUE(Waiting::until([&] { return defaults.fileWrites() > writesWhileFull && !defaults.armedRetry(); }));
    EXPECT_FALSE(defaults.saveProblem().isProblem());
    EXPECT_EQ(defaults.unwrittenKeys(), QStringList());
    const int writes = defaults.fileWrites();
    ASSERT_TRUE(Waiting::pastTimersDueWithin(1200));
    EXPECT_EQ(defaults.fileWrites(), writes) << "no try after the write that succeeded";

    // A later failure starts again from the first pause.
    disk.full = true;
    defaults.setValue("typed", QStringLiteral("again"));
    defaults.flush();
    EXPECT_TRUE(Waiting::until([&] { return defaults.armedRetry() == 300ms; }));
}

// What the file does not hold, in the end's words: one line per part with a change it lacks,
// then one for the rest, each with the system's own reason.
TEST(UnsavedPreferences, SaysEachPartTheFileLacksAndWhy)
{
    const QList<UnsavedPreferences::Part> parts{ { "widgetsPanel.notes", "the note being typed" },
                                                 { "pomodoro.", "the timers" } };
    const QString full = QString::fromLocal8Bit(std::strerror(ENOSPC));
    const struct {
        const char* name;
        QStringList changed;
        QStringList said;
    } cases[] = {
        { "nothing changed", {}, {} },
        { "the note", { "widgetsPanel.notes" }, { "the note being typed could not be saved: " + full } },
        { "a key that only begins like the note's", { "widgetsPanel.notes.selectedId" }, { "the preferences could not be saved: " + full } },
        { "a group's keys, once", { "pomodoro.focusMinutes", "pomodoro.order" }, { "the timers could not be saved: " + full } },
        { "parts and the rest, in the parts' order",
          { "panel.designMode", "pomodoro.order", "widgetsPanel.notes" },
          { "the note being typed could not be saved: " + full, "the timers could not be saved: " + full, "the preferences could not be saved: " + full } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TemporaryHome home;
        const QString path = home.root() + "/Preferences/prefs.json";
        FullDiskWriter disk;
        UserDefaults defaults(path, disk.writer());
        defaults.setValue("written before", true);
        defaults.flush();
        disk.full = true;
        for (const QString& key : c.changed)
            defaults.setValue(key, QStringLiteral("typed"));
        defaults.flush();
        EXPECT_EQ(UnsavedPreferences::lines(defaults, parts), c.said);
        // Room again: the file holds everything, and nothing is said.
        disk.full = false;
        defaults.flush();
        EXPECT_EQ(UnsavedPreferences::lines(defaults, parts), QStringList());
    }
}

TEST(UserDefaults, AWriteCutShortLeavesThePreviousFileWhole)
{
    TemporaryHome home;
    const QString path = home.root() + "/prefs.json";
    UserDefaults defaults(path);
    defaults.setValue("small", 1);
    defaults.flush();
    QFile before(path);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray previous = before.readAll();
    before.close();

    // The process may write no file past 4 KiB: the write stops halfway, as on a full disk.
    rlimit original {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &original), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tight = original;
    tight.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tight), 0);
    defaults.setValue("large", QString(100000, u'x'));
    defaults.flush();
    ::setrlimit(RLIMIT_FSIZE, &original);
    std::signal(SIGXFSZ, previousHandler);

    QFile after(path);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), previous);
    EXPECT_EQ(QDir(home.root()).entryList({ "prefs.json*" }, QDir::Files), QStringList { "prefs.json" });
    EXPECT_TRUE(defaults.saveProblem().isProblem());

    defaults.setValue("small", 2);
    defaults.flush();
    EXPECT_FALSE(defaults.saveProblem().isProblem());
    EXPECT_EQ(storedObject(path).value("large").toString().size(), 100000);
}

TEST(UserDefaults, AnUnreadableFileKeptAsideIsNamed)
{
    TemporaryHome home;
    const QString path = home.writeFile("prefs.json", "{ not json");
    UserDefaults defaults(path);
    EXPECT_TRUE(defaults.unreadableCopy().startsWith(path + ".unreadable-"));
    QFile kept(defaults.unreadableCopy());
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "{ not json");
    EXPECT_EQ(UserDefaults(home.root() + "/other.json").unreadableCopy(), QString());
}

TEST(UserDefaults, ALinkedFileStaysALinkAndItsTargetIsWritten)
{
    TemporaryHome home;
    const QString target = home.writeFile("dotfiles/prefs.json", "{\"a\": 1}");
    const QString link = home.root() + "/Preferences/prefs.json";
    ASSERT_TRUE(QDir().mkpath(QFileInfo(link).absolutePath()));
    ASSERT_TRUE(QFile::link(target, link));
    {
        UserDefaults defaults(link);
        EXPECT_EQ(defaults.integerValue("a"), 1);
        defaults.setValue("b", 2);
    }
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(storedObject(target).value("b").toInt(), 2);
}

namespace {

// Sets `path`'s modification time `secondsAgo` before now (a link itself, not its target).
bool modifiedAgo(const QString& path, int secondsAgo)
{
    timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const timespec at { now.tv_sec - secondsAgo, now.tv_nsec };
    const timespec times[2] = { at, at };
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW) == 0;
}

}

// A run that ended between writing a replacement beside the preferences and renaming it into
// place left `<name>.XXXXXX`: the next opening takes the newest complete one newer than the
// file, removes what is incomplete or outdated, and leaves alone what is not such a file.
TEST(UserDefaults, ASaveTheLastRunLeftBeforePuttingItInPlaceIsTakenWhenCompleteAndRemovedOtherwise)
{
    enum class Left { taken, removed, leftAlone };
    const struct {
        const char* name;
        const char* temporaryName;
        QByteArray contents;
        // How long before now each was last written.
        int temporaryAgo;
        int preferencesAgo; // -1: no preferences file
        Left left;
    } cases[] = {
        { "complete and newer", "prefs.json.a1B2c3", "{\"note\": \"typed last\"}", 10, 60, Left::taken },
        { "complete, no file in place", "prefs.json.Zz09aa", "{\"note\": \"typed last\"}", 10, -1, Left::taken },
        { "complete but older than the file", "prefs.json.a1B2c3", "{\"note\": \"typed last\"}", 60, 10, Left::removed },
        { "cut short", "prefs.json.a1B2c3", "{\"note\": \"typed la", 10, 60, Left::removed },
        { "empty", "prefs.json.a1B2c3", "", 10, 60, Left::removed },
        { "not an object", "prefs.json.a1B2c3", "[\"typed last\"]", 10, 60, Left::removed },
        { "another name", "prefs.json.backup1", "{\"note\": \"typed last\"}", 10, 60, Left::leftAlone },
        { "five characters", "prefs.json.a1B2c", "{\"note\": \"typed last\"}", 10, 60, Left::leftAlone },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TemporaryHome home;
        const QString path = home.root() + "/prefs.json";
        if (c.preferencesAgo >= 0) {
            home.writeFile(path, "{\"note\": \"stored before\", \"kept\": 1}");
            ASSERT_TRUE(modifiedAgo(path, c.preferencesAgo));
        }
        const QString temporary = home.writeFile(c.temporaryName, c.contents);
        ASSERT_TRUE(modifiedAgo(temporary, c.temporaryAgo));

        UserDefaults defaults(path);
        const QString expected = c.left == Left::taken ? QStringLiteral("typed last")
                                 : c.preferencesAgo >= 0 ? QStringLiteral("stored before")
                                                         : QString();
        EXPECT_EQ(defaults.stringValue("note").value_or(QString()), expected);
        EXPECT_EQ(QFileInfo::exists(temporary), c.left == Left::leftAlone);
        if (c.left == Left::taken) {
            EXPECT_EQ(storedObject(path).value("note").toString(), QStringLiteral("typed last"));
        }
    }
}

// A save the last run left is put in place with the mode the write it stands for would have
// given it (0600 at the name itself), never a mode of its own.
TEST(UserDefaults, ASaveTakenFromTheLastRunGetsTheModeOfTheWriteItStandsFor)
{
    const struct {
        const char* name;
        mode_t inPlace; // 0: no preferences file
        mode_t expected;
    } cases[] = {
        { "no file in place", 0, 0600 },
        { "a private file in place", 0600, 0600 },
        { "a file opened to the group: narrowed, as the write narrows it", 0640, 0600 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TemporaryHome home;
        const QString path = home.root() + "/prefs.json";
        if (c.inPlace != 0) {
            home.writeFile(path, "{\"note\": \"stored before\"}");
            ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), c.inPlace), 0);
            ASSERT_TRUE(modifiedAgo(path, 60));
        }
        const QString temporary = home.writeFile("prefs.json.a1B2c3", "{\"note\": \"typed last\"}");
        ASSERT_EQ(::chmod(QFile::encodeName(temporary).constData(), 0644), 0);
        ASSERT_TRUE(modifiedAgo(temporary, 10));

        UserDefaults defaults(path);
        EXPECT_EQ(defaults.stringValue("note"), QStringLiteral("typed last"));
        struct stat status {};
        ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, c.expected);
    }
}

// The preferences hold what the user set and wrote: a file of theirs at the name that others
// may read (left by an older version or another tool, made with the umask) is 0600 after the
// next write. A file the user keeps elsewhere through a link keeps the mode they gave it there,
// and the link stays; a save left beside it by the last run is put in place with that mode too.
TEST(UserDefaults, ThePreferencesAreNarrowedToTheUserButALinkedFileKeepsItsMode)
{
    const struct {
        const char* name;
        bool linked;
        mode_t before;
        mode_t after;
    } cases[] = {
        { "a file readable by everyone", false, 0644, 0600 },
        { "a file readable by the group", false, 0640, 0600 },
        { "a private file", false, 0600, 0600 },
        { "a linked file readable by everyone", true, 0644, 0644 },
        { "a linked file readable by the group", true, 0640, 0640 },
    };
    const auto modeOf = [](const QString& path) {
        struct stat status {};
        return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
    };
    for (const bool leftSave : { false, true }) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (leftSave ? ", from a save the last run left" : ""));
            TemporaryHome home;
            const QString path = home.root() + "/Preferences/prefs.json";
            const QString file = c.linked ? home.root() + "/dotfiles/prefs.json" : path;
            home.writeFile(file, "{\"note\": \"stored before\"}");
            ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), c.before), 0);
            if (c.linked) {
                ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
                ASSERT_TRUE(QFile::link(file, path));
            }
            if (leftSave) {
                ASSERT_TRUE(modifiedAgo(file, 60));
                const QString temporary = home.writeFile(file + ".a1B2c3", "{\"note\": \"typed last\"}");
                ASSERT_TRUE(modifiedAgo(temporary, 10));
                UserDefaults defaults(path);
                EXPECT_EQ(defaults.stringValue("note"), QStringLiteral("typed last"));
            } else {
                UserDefaults defaults(path);
                defaults.setValue("note", "typed now");
                defaults.flush();
                EXPECT_EQ(storedObject(file).value("note").toString(), QStringLiteral("typed now"));
            }
            EXPECT_EQ(modeOf(file), c.after);
            EXPECT_EQ(QFileInfo(path).isSymLink(), c.linked);
        }
    }
}

// The preferences kept among the user's own files through a link take the save left beside
// that file; a save left beside a file of another user that the link points at is never put
// over it.
TEST(UserDefaults, ASaveLeftBesideALinkedFileIsTakenOnlyWhenTheFileIsTheUsers)
{
    std::vector<PlantedInPlace::Kind> kinds { PlantedInPlace::Kind::linkToOwnFileElsewhere };
    if (PlantedInPlace::canGiveFilesAway())
        kinds.push_back(PlantedInPlace::Kind::linkToOthersFile);
    else
        std::cout << "[ SKIPPED  ] the row of another user's file: not running as root\n";
    for (const PlantedInPlace::Kind kind : kinds) {
        SCOPED_TRACE(PlantedInPlace::nameOf(kind));
        TemporaryHome home;
        const QString path = home.root() + "/Preferences/prefs.json";
        const PlantedInPlace planted(kind, path, home.root() + "/dotfiles");
        ASSERT_TRUE(planted.made());
        ASSERT_TRUE(modifiedAgo(planted.target(), 60));
        const QString temporary = home.writeFile(planted.target() + ".a1B2c3", "{\"note\": \"typed last\"}");
        ASSERT_TRUE(modifiedAgo(temporary, 10));

        UserDefaults defaults(path);
        if (kind == PlantedInPlace::Kind::linkToOwnFileElsewhere) {
            EXPECT_EQ(defaults.stringValue("note"), QStringLiteral("typed last"));
            EXPECT_TRUE(planted.stillLinked());
            EXPECT_EQ(storedObject(planted.target()).value("note").toString(), QStringLiteral("typed last"));
        } else {
            EXPECT_TRUE(planted.targetUnchanged());
            EXPECT_TRUE(QFileInfo::exists(temporary));
        }
    }
}

// Only regular files of this user's are taken or removed: a link or a folder by such a name
// is left as it is, and so is what a link points to.
TEST(UserDefaults, ALinkOrAFolderByTheNameOfALeftSaveIsLeftAlone)
{
    TemporaryHome home;
    const QString path = home.writeFile("prefs.json", "{\"note\": \"stored before\"}");
    ASSERT_TRUE(modifiedAgo(path, 60));
    const QString elsewhere = home.writeFile("elsewhere/other.json", "{\"note\": \"not ours\"}");
    const QString link = home.root() + "/prefs.json.a1B2c3";
    ASSERT_TRUE(QFile::link(elsewhere, link));
    ASSERT_TRUE(modifiedAgo(link, 10));
    ASSERT_TRUE(QDir(home.root()).mkdir("prefs.json.d4E5f6"));

    UserDefaults defaults(path);
    EXPECT_EQ(defaults.stringValue("note"), QStringLiteral("stored before"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(elsewhere));
    EXPECT_TRUE(QFileInfo(home.root() + "/prefs.json.d4E5f6").isDir());
}
