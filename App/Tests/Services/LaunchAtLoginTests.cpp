#include "Services/LaunchAtLogin.h"

#include "TestSupport/PlantedInPlace.h"
#include "TestSupport/TemporaryHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <gtest/gtest.h>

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
