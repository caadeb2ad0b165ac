#include "Services/LaunchAtLogin.h"

#include "TestSupport/FullDiskWriter.h"
#include "TestSupport/PlantedInPlace.h"
#include "TestSupport/TemporaryHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <iostream>

#include <sys/stat.h>
#include <unistd.h>

namespace {

QStringList& loggedWarnings()
{
    static QStringList warnings;
    return warnings;
}

void recordWarning(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtWarningMsg)
        loggedWarnings().append(message);
}

QString readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

TEST(LaunchAtLogin, EnablingWritesAnAutostartEntryForThisProgramAndDisablingRemovesIt)
{
    TemporaryHome home;
    LaunchAtLogin login(QStringLiteral("/opt/Kestovan \"Beta\"/bin/kestovan"));
    EXPECT_EQ(login.status(), LaunchAtLogin::Status::notRegistered);
    int changes = 0;
    QObject::connect(&login, &LaunchAtLogin::statusChanged, [&] { ++changes; });

    EXPECT_TRUE(login.setEnabled(true));
    EXPECT_TRUE(LaunchAtLogin::entryPath().startsWith(home.root()));
    EXPECT_EQ(login.status(), LaunchAtLogin::Status::enabled);
    EXPECT_TRUE(login.isEnabled());
    const QString entry = readFile(LaunchAtLogin::entryPath());
    EXPECT_TRUE(entry.startsWith(QStringLiteral("[Desktop Entry]\n")));
    // Quotes inside the path are escaped for the Exec key's quoting and again for the file.
    EXPECT_TRUE(entry.contains(QStringLiteral("Exec=\"/opt/Kestovan \\\\\"Beta\\\\\"/bin/kestovan\"\n"))) << entry.toStdString();

    login.setEnabled(true); // unchanged: observers are not told again
    EXPECT_EQ(changes, 1);

    EXPECT_TRUE(login.setEnabled(false));
    EXPECT_TRUE(login.setEnabled(false)) << "nothing to remove is no failure";
    EXPECT_EQ(login.status(), LaunchAtLogin::Status::notRegistered);
    EXPECT_FALSE(QFile::exists(LaunchAtLogin::entryPath()));
    EXPECT_EQ(changes, 2);
}

// A folder in the entry's place may hold anything: it is left, and turning the login item on
// fails, with a line in the log, and the status stays off.
TEST(LaunchAtLogin, AnEntryThatCannotBeWrittenIsAFailureAndSaidInTheLog)
{
    TemporaryHome home;
    LaunchAtLogin login(QStringLiteral("/opt/kestovan/bin/kestovan"));
    ASSERT_TRUE(QDir().mkpath(LaunchAtLogin::entryPath()));
    loggedWarnings().clear();
    const QtMessageHandler previous = qInstallMessageHandler(recordWarning);
    const bool changed = login.setEnabled(true);
    qInstallMessageHandler(previous);
    EXPECT_FALSE(changed);
    EXPECT_FALSE(login.isEnabled());
    EXPECT_TRUE(QFileInfo(LaunchAtLogin::entryPath()).isDir());
    ASSERT_EQ(loggedWarnings().size(), 1) << loggedWarnings().join(u'\n').toStdString();
    EXPECT_TRUE(loggedWarnings().first().startsWith(QStringLiteral("could not turn on start at login (%1)").arg(LaunchAtLogin::entryPath())))
        << loggedWarnings().first().toStdString();
}

TEST(LaunchAtLogin, StatusIsReadFromTheEntryThatIsThere)
{
    TemporaryHome home;
    const QString executable = QStringLiteral("/usr/bin/kestovan");
    const struct {
        QString entry;
        LaunchAtLogin::Status expected;
    } cases[] = {
        { LaunchAtLogin::entryText(executable), LaunchAtLogin::Status::enabled },
        { LaunchAtLogin::entryText(executable) + QStringLiteral("Hidden=true\n"), LaunchAtLogin::Status::notRegistered },
        { LaunchAtLogin::entryText(executable).replace(QStringLiteral("enabled=true"), QStringLiteral("enabled=false")),
          LaunchAtLogin::Status::notRegistered },
        { LaunchAtLogin::entryText(QStringLiteral("/elsewhere/kestovan")), LaunchAtLogin::Status::notRegistered },
    };
    for (const auto& c : cases) {
        home.writeFile(LaunchAtLogin::entryPath(), c.entry.toUtf8());
        EXPECT_EQ(LaunchAtLogin(executable).status(), c.expected) << c.entry.toStdString();
    }
}

}

// The autostart entry's place holding a link, a pipe or another user's file: a link the user
// made to an entry of their own is followed (it stays a link); nothing else is written through,
// neither a file elsewhere nor /dev/zero, and another user's entry is left as it is.
TEST(LaunchAtLogin, EnablingNeverWritesThroughALinkNorOverAnotherUsersEntry)
{
    for (const PlantedInPlace::Kind kind : PlantedInPlace::kinds()) {
        SCOPED_TRACE(PlantedInPlace::nameOf(kind));
        TemporaryHome home;
        LaunchAtLogin login(QStringLiteral("/opt/kestovan/bin/kestovan"));
        const PlantedInPlace planted(kind, LaunchAtLogin::entryPath(), home.root() + "/dotfiles");
        ASSERT_TRUE(planted.made());
        // The setter tells what happened: true only when the entry now starts this program.
        const bool changed = login.setEnabled(true);
        EXPECT_EQ(changed, login.isEnabled());
        if (kind != PlantedInPlace::Kind::linkToOwnFileElsewhere) {
            EXPECT_TRUE(planted.targetUnchanged());
        }
        EXPECT_TRUE(planted.leftSoundly(true, login.isEnabled(), "/opt/kestovan/bin/kestovan"));
    }
}

// Why a change failed, as the settings tell it: a folder or another user's file in the entry's
// place, a folder that may not be written, a full disk. The reason goes when a change succeeds.
TEST(LaunchAtLogin, AFailedChangeSaysWhyAndASuccessfulOneClearsIt)
{
    const QString executable = QStringLiteral("/opt/kestovan/bin/kestovan");
    enum class Runs { always, asRoot, notAsRoot };
    const struct {
        const char* what;
        Runs runs;
        bool enabling;
        std::function<bool(const QString& entry)> plant;
        std::function<bool(const QString& entry)> clear;
        QString reason;
    } cases[] = {
        { "a folder at the entry", Runs::always, true, [](const QString& entry) { return QDir().mkpath(entry); },
          [](const QString& entry) { return QDir(entry).removeRecursively(); }, "A folder is in its place." },
        { "a file in the autostart folder's place", Runs::always, true,
          [](const QString& entry) {
              const QString folder = QFileInfo(entry).absolutePath();
              QFile file(folder);
              return QDir().mkpath(QFileInfo(folder).absolutePath()) && file.open(QIODevice::WriteOnly);
          },
          [](const QString& entry) { return QFile::remove(QFileInfo(entry).absolutePath()); }, "A file is in the place of one of its folders." },
        { "another user's entry", Runs::asRoot, true,
          [](const QString& entry) {
              QFile file(entry);
              return QDir().mkpath(QFileInfo(entry).absolutePath()) && file.open(QIODevice::WriteOnly) && file.write("[Desktop Entry]\n") > 0
                  && ::fchown(file.handle(), 65534, 65534) == 0;
          },
          [](const QString& entry) { return QFile::remove(entry); }, "The file there belongs to another user." },
        { "a read-only autostart folder, turning on", Runs::notAsRoot, true,
          [](const QString& entry) {
              const QString folder = QFileInfo(entry).absolutePath();
              return QDir().mkpath(folder) && ::chmod(QFile::encodeName(folder).constData(), 0500) == 0;
          },
          [](const QString& entry) { return ::chmod(QFile::encodeName(QFileInfo(entry).absolutePath()).constData(), 0700) == 0; },
          "Permission was denied." },
        { "a read-only autostart folder, turning off", Runs::notAsRoot, false,
          [&](const QString& entry) {
              QFile file(entry);
              const QString folder = QFileInfo(entry).absolutePath();
              return QDir().mkpath(folder) && file.open(QIODevice::WriteOnly)
                  && file.write(LaunchAtLogin::entryText(executable).toUtf8()) > 0 && ::chmod(QFile::encodeName(folder).constData(), 0500) == 0;
          },
          [](const QString& entry) { return ::chmod(QFile::encodeName(QFileInfo(entry).absolutePath()).constData(), 0700) == 0; },
          "Permission was denied." },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if ((c.runs == Runs::asRoot && ::geteuid() != 0) || (c.runs == Runs::notAsRoot && ::geteuid() == 0)) {
            std::cout << "[ SKIPPED  ] " << c.what << (::geteuid() == 0 ? ": root may write anywhere\n" : ": not running as root\n");
            continue;
        }
        TemporaryHome home;
        const QString entry = LaunchAtLogin::entryPath();
        ASSERT_TRUE(c.plant(entry));
        LaunchAtLogin login(executable);
        ASSERT_EQ(login.isEnabled(), !c.enabling);
        int told = 0;
        QObject::connect(&login, &LaunchAtLogin::lastProblemChanged, [&] { ++told; });
        EXPECT_FALSE(login.setEnabled(c.enabling));
        EXPECT_EQ(login.lastProblem(), c.reason);
        EXPECT_EQ(login.isEnabled(), !c.enabling) << "the status read afterwards";
        EXPECT_EQ(told, 1);

        ASSERT_TRUE(c.clear(entry));
        EXPECT_TRUE(login.setEnabled(c.enabling));
        EXPECT_EQ(login.isEnabled(), c.enabling);
        EXPECT_EQ(login.lastProblem(), QString());
        EXPECT_EQ(told, 2);
    }
}

// A disk that is full when the entry is written: the reason is the disk, the switch stays off.
// The reason goes once the entry read again has changed (the user wrote it themselves).
TEST(LaunchAtLogin, AFullDiskIsTheReasonTurningOnFailed)
{
    TemporaryHome home;
    const QString executable = QStringLiteral("/opt/kestovan/bin/kestovan");
    FullDiskWriter disk;
    disk.full = true;
    LaunchAtLogin login(executable, disk.writer());
    EXPECT_FALSE(login.setEnabled(true));
    EXPECT_EQ(login.lastProblem(), "The disk is full.");
    EXPECT_FALSE(login.isEnabled());
    EXPECT_FALSE(QFileInfo::exists(LaunchAtLogin::entryPath()));

    login.refresh();
    EXPECT_EQ(login.lastProblem(), "The disk is full.") << "nothing changed";
    home.writeFile(LaunchAtLogin::entryPath(), LaunchAtLogin::entryText(executable).toUtf8());
    login.refresh();
    EXPECT_TRUE(login.isEnabled());
    EXPECT_EQ(login.lastProblem(), QString());

    EXPECT_TRUE(login.setEnabled(false));
    EXPECT_FALSE(login.setEnabled(true)) << "the disk is still full";
    EXPECT_EQ(login.lastProblem(), "The disk is full.");
    disk.full = false;
    EXPECT_TRUE(login.setEnabled(true));
    EXPECT_EQ(login.lastProblem(), QString());
}

// What is asked for is judged against the entry as it is now, not as it was read last: an
// entry of the user's own (here a link to one among their dotfiles) that appeared since and
// starts this program is not written over by turning on; one that no longer starts it is not
// removed by turning off.
TEST(LaunchAtLogin, ChangesAreJudgedAgainstTheEntryAsItIsNow)
{
    TemporaryHome home;
    const QString executable = QStringLiteral("/opt/kestovan/bin/kestovan");
    LaunchAtLogin login(executable);
    ASSERT_FALSE(login.isEnabled());
    const QByteArray own = "# mine, kept among my dotfiles\n" + LaunchAtLogin::entryText(executable).toUtf8();
    const PlantedInPlace planted(PlantedInPlace::Kind::linkToOwnFileElsewhere, LaunchAtLogin::entryPath(), home.root() + "/dotfiles", own);
    ASSERT_TRUE(planted.made());
    EXPECT_FALSE(login.isEnabled()) << "not read again yet";

    EXPECT_TRUE(login.setEnabled(true));
    EXPECT_TRUE(login.isEnabled());
    EXPECT_TRUE(planted.targetUnchanged()) << "already on: nothing is written";
    EXPECT_TRUE(QFileInfo(LaunchAtLogin::entryPath()).isSymLink());

    // Switched off by the user behind the program's back, then turned off here: left alone.
    const QString hidden = home.writeFile(LaunchAtLogin::entryPath() + ".hidden", own + "Hidden=true\n");
    ASSERT_TRUE(QFile::remove(LaunchAtLogin::entryPath()));
    ASSERT_TRUE(QFile::rename(hidden, LaunchAtLogin::entryPath()));
    EXPECT_TRUE(login.isEnabled()) << "not read again yet";
    EXPECT_TRUE(login.setEnabled(false));
    EXPECT_FALSE(login.isEnabled());
    EXPECT_EQ(readFile(LaunchAtLogin::entryPath()).toUtf8(), own + "Hidden=true\n");
}
