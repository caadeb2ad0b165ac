#include "Services/LaunchAtLogin.h"

#include "TestSupport/PlantedInPlace.h"
#include "TestSupport/TemporaryHome.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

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

    login.setEnabled(true);
    EXPECT_TRUE(LaunchAtLogin::entryPath().startsWith(home.root()));
    EXPECT_EQ(login.status(), LaunchAtLogin::Status::enabled);
    EXPECT_TRUE(login.isEnabled());
    const QString entry = readFile(LaunchAtLogin::entryPath());
    EXPECT_TRUE(entry.startsWith(QStringLiteral("[Desktop Entry]\n")));
    // Quotes inside the path are escaped for the Exec key's quoting and again for the file.
    EXPECT_TRUE(entry.contains(QStringLiteral("Exec=\"/opt/Kestovan \\\\\"Beta\\\\\"/bin/kestovan\"\n"))) << entry.toStdString();

    login.setEnabled(true); // unchanged: observers are not told again
    EXPECT_EQ(changes, 1);

    login.setEnabled(false);
    EXPECT_EQ(login.status(), LaunchAtLogin::Status::notRegistered);
    EXPECT_FALSE(QFile::exists(LaunchAtLogin::entryPath()));
    EXPECT_EQ(changes, 2);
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
        login.setEnabled(true);
        if (kind != PlantedInPlace::Kind::linkToOwnFileElsewhere) {
            EXPECT_TRUE(planted.targetUnchanged());
        }
        EXPECT_TRUE(planted.leftSoundly(true, login.isEnabled(), "/opt/kestovan/bin/kestovan"));
    }
}
