#include "SampleSystem/SampleSystem.h"
#include "TestSupport/TemporaryHome.h"
#include "TestSupport/Waiting.h"

#include <QJsonObject>

#include <gtest/gtest.h>

TEST(SampleSystem, TheStandInsFollowTheFileAndStoreThePromptsAnswers)
{
    TemporaryHome home;
    const QString path = SampleSystem::pathInHome(home.root());
    // The file comes before the object, which is expected to be loaded as soon as it is
    // constructed.
    ASSERT_TRUE(SampleSystem::write(path, SampleSystem::defaultEntries()));
    SampleSystem system(path);
    ASSERT_TRUE(system.isLoaded());
    SampleSystemPermissions permissions(system);
    SampleSystemAppleEvents appleEvents(system);
    SampleSystemBluetooth bluetooth(system);
    SampleSystemTrackpad trackpad(system);

    EXPECT_EQ(permissions.status(PermissionKind::microphone), PermissionStatus::notDetermined);
    EXPECT_EQ(permissions.status(PermissionKind::speechRecognition), PermissionStatus::denied);
    // With false the undecided consent is only reported; the same question with true, further
    // down, is the prompt and comes back allowed.
    EXPECT_EQ(appleEvents.determine(QStringLiteral("com.apple.MobileSMS"), false), AppleEventPermission::wouldRequireConsent);
    EXPECT_EQ(bluetooth.authorization(), BluetoothCentrals::Authorization::allowedAlways);
    EXPECT_TRUE(trackpad.hasSystemGestures());
    EXPECT_EQ(trackpad.value(QString(), QString()), QVariant(1));

    // Prompts answer "allow", and the answer is kept in the file.
    EXPECT_TRUE(permissions.request(PermissionKind::microphone).result());
    EXPECT_EQ(permissions.status(PermissionKind::microphone), PermissionStatus::authorized);
    EXPECT_EQ(appleEvents.determine(QStringLiteral("com.apple.MobileSMS"), true), AppleEventPermission::allowed);
    // The answer may reach the entry later than determine() returns it, so the test waits for it.
    ASSERT_TRUE(Waiting::until([&] { return system.entry(QStringLiteral("automation")) == QStringLiteral("granted"); }));
    // A second object knows only what the file holds, so this shows the answer was stored and not
    // just remembered.
    SampleSystem reread(path);
    EXPECT_EQ(reread.entry(QStringLiteral("microphone")), QStringLiteral("authorized"));

    // A change written by someone else (the sample-system tool) is seen and announced.
    int changes = 0;
    QObject::connect(&system, &SampleSystem::changed, [&] { ++changes; });
    // Starting from the defaults also takes back the answers stored above; the checks that follow
    // look only at the two entries changed here.
    QJsonObject entries = SampleSystem::defaultEntries();
    entries.insert(QStringLiteral("trackpadGesture"), QStringLiteral("off"));
    entries.insert(QStringLiteral("bluetooth"), QStringLiteral("denied"));
    ASSERT_TRUE(SampleSystem::write(path, entries));
    ASSERT_TRUE(Waiting::until([&] { return system.entry(QStringLiteral("trackpadGesture")) == QStringLiteral("off"); }));
    // One write may be announced more than once, so the count has only a lower bound.
    EXPECT_GE(changes, 1);
    EXPECT_EQ(trackpad.value(QString(), QString()), QVariant(0));
    EXPECT_EQ(bluetooth.authorization(), BluetoothCentrals::Authorization::denied);
}

// A file that is no JSON object is one log line, and every stand-in tells this machine's
// truth instead.
TEST(SampleSystem, AnUnreadableFileFallsBackToThisMachine)
{
    TemporaryHome home;
    const QString path = home.writeFile(SampleSystem::fileName, "{ not json");
    SampleSystem system(path);
    EXPECT_FALSE(system.isLoaded());
    EXPECT_TRUE(system.entry(QStringLiteral("microphone")).isEmpty());
    SampleSystemPermissions permissions(system);
    SampleSystemAppleEvents appleEvents(system);
    SampleSystemBluetooth bluetooth(system);
    SampleSystemTrackpad trackpad(system);
    // Compared with the real class's answer and not with a constant, as that answer can differ
    // between machines.
    EXPECT_EQ(permissions.status(PermissionKind::microphone), StoredPermissions().status(PermissionKind::microphone));
    // Even with true there is no prompt that says "allow" once the file has failed to load.
    EXPECT_EQ(appleEvents.determine(QStringLiteral("com.apple.MobileSMS"), true), AppleEventPermission::applicationNotFound);
    EXPECT_EQ(bluetooth.authorization(), LinuxBluetoothCentrals().authorization());
    EXPECT_FALSE(trackpad.hasSystemGestures());
}
