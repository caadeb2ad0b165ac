#include "Services/MoveToApplications.h"

#include "Defaults/UserDefaults.h"
#include "TestSupport/TemporaryHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

QByteArray infoPlist(const QString& bundleID, const QString& version, const QString& build)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                          "<key>CFBundleIdentifier</key><string>%1</string>"
                          "<key>CFBundleShortVersionString</key><string>%2</string>"
                          "<key>CFBundleVersion</key><string>%3</string></dict></plist>\n")
        .arg(bundleID, version, build)
        .toUtf8();
}

QString readText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// A downloaded copy of the program and an Applications folder, in a temporary home.
class Move : public testing::Test {
protected:
    TemporaryHome home;
    QString applications = home.root() + QStringLiteral("/Applications");
    QString source = home.root() + QStringLiteral("/Downloads/Kestovan.app");
    int asked = 0;
    MoveToApplications::Answer answer { true, false };
    QStringList relaunched;
    QStringList failures;

    void SetUp() override
    {
        QDir().mkpath(applications);
        home.writeFile(source + QStringLiteral("/Contents/Info.plist"), infoPlist(QStringLiteral("com.kestovan.app"), QStringLiteral("1.4"), QStringLiteral("20")));
        home.writeFile(source + QStringLiteral("/Contents/MacOS/Kestovan"), "new binary");
    }

    MoveToApplications::Environment environment()
    {
        MoveToApplications::Environment env;
        env.offersMove = true;
        env.bundlePath = source;
        env.destinationFolder = applications;
        env.installedFolders = { applications, home.root() + QStringLiteral("/Users/me/Applications") };
        env.defaults = &home.defaults();
        env.ask = [this] {
            ++asked;
            return answer;
        };
        env.relaunch = [this](const QString& path) {
            relaunched.append(path);
            return true;
        };
        env.showMoveFailed = [this](const QString& path, const QString&) { failures.append(path); };
        return env;
    }
};

TEST_F(Move, CopiesItselfIntoApplicationsAndReopensFromThere)
{
    EXPECT_TRUE(MoveToApplications::offerIfNeeded(environment()));
    const QString destination = applications + QStringLiteral("/Kestovan.app");
    EXPECT_EQ(relaunched, QStringList { destination });
    EXPECT_EQ(readText(destination + QStringLiteral("/Contents/MacOS/Kestovan")), QStringLiteral("new binary"));
    EXPECT_TRUE(QFileInfo::exists(source)); // the program never deletes itself
    EXPECT_EQ(entriesOf(applications), QStringList { QStringLiteral("Kestovan.app") }); // no staging copy left
}

TEST_F(Move, IsOfferedOnlyOutsideTheApplicationsFolders)
{
    const struct {
        QString bundle;
        bool offered;
    } cases[] = {
        { QStringLiteral("/Applications/Kestovan.app"), false },
        { QStringLiteral("/Users/me/Applications/Kestovan.app"), false },
        { QStringLiteral("/Applications Extra/Kestovan.app"), true }, // only a prefix of the name
        { QStringLiteral("/Downloads/Kestovan.app"), true },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(!MoveToApplications::isInstalled(home.root() + c.bundle, environment().installedFolders), c.offered)
            << c.bundle.toStdString();
    }
}

TEST_F(Move, NotNowWithDontAskAgainIsRememberedAndNothingMoves)
{
    answer = { false, true };
    EXPECT_FALSE(MoveToApplications::offerIfNeeded(environment()));
    EXPECT_EQ(home.defaults().boolValue(QStringLiteral("app.skipMoveToApplications")), true);
    EXPECT_TRUE(entriesOf(applications).isEmpty());

    EXPECT_FALSE(MoveToApplications::offerIfNeeded(environment()));
    EXPECT_EQ(asked, 1); // the next launch asks nothing
}

TEST_F(Move, ThisPlatformMakesNoOffer)
{
    MoveToApplications::Environment env = environment();
    env.offersMove = false;
    EXPECT_FALSE(MoveToApplications::offerIfNeeded(env));
    EXPECT_EQ(asked, 0);
    EXPECT_FALSE(MoveToApplications::defaultEnvironment().offersMove);
}

// What may stand at the destination, and whether the move replaces it.
TEST_F(Move, ReplacesOnlyAnOlderOrEqualCopyOfItself)
{
    const struct {
        QString bundleID;
        QString version;
        QString build;
        bool replaced;
    } cases[] = {
        { QStringLiteral("com.kestovan.app"), QStringLiteral("1.3"), QStringLiteral("99"), true },
        { QStringLiteral("com.kestovan.app"), QStringLiteral("1.4"), QStringLiteral("20"), true },
        { QStringLiteral("com.kestovan.app"), QStringLiteral("1.4"), QStringLiteral("21"), false }, // a newer build
        { QStringLiteral("com.kestovan.app"), QStringLiteral("2.0"), QStringLiteral("1"), false },
        { QStringLiteral("com.example.other"), QStringLiteral("0.1"), QStringLiteral("1"), false }, // another app
    };
    const QString destination = applications + QStringLiteral("/Kestovan.app");
    for (const auto& c : cases) {
        QDir(destination).removeRecursively();
        home.writeFile(destination + QStringLiteral("/Contents/Info.plist"), infoPlist(c.bundleID, c.version, c.build));
        home.writeFile(destination + QStringLiteral("/Contents/MacOS/Kestovan"), "installed binary");
        failures.clear();

        EXPECT_EQ(MoveToApplications::offerIfNeeded(environment()), c.replaced) << c.version.toStdString();
        EXPECT_EQ(readText(destination + QStringLiteral("/Contents/MacOS/Kestovan")),
                  c.replaced ? QStringLiteral("new binary") : QStringLiteral("installed binary"));
        EXPECT_EQ(failures.size(), c.replaced ? 0 : 1); // a refused move is reported
        EXPECT_EQ(entriesOf(applications), QStringList { QStringLiteral("Kestovan.app") });
    }
}

TEST_F(Move, FailedCopyLeavesNoHiddenPartialCopyAndIsReported)
{
    // A named pipe cannot be copied: the copy stops after the files before it.
    home.writeFile(source + QStringLiteral("/Contents/A/first.bin"), "copied first");
    ASSERT_EQ(mkfifo(QFile::encodeName(source + QStringLiteral("/Contents/Z-pipe")).constData(), 0600), 0);

    EXPECT_FALSE(MoveToApplications::offerIfNeeded(environment()));
    EXPECT_EQ(failures, QStringList { source });
    EXPECT_TRUE(relaunched.isEmpty());
    EXPECT_TRUE(entriesOf(applications).isEmpty());
}

TEST_F(Move, CopyThatCannotBeOpenedLeavesThisInstanceRunning)
{
    MoveToApplications::Environment env = environment();
    env.relaunch = [](const QString&) { return false; };
    EXPECT_FALSE(MoveToApplications::offerIfNeeded(env));
}

}
