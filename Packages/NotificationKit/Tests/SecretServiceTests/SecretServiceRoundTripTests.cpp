// Runs against a real secret service: the test command starts a private D-Bus session and
// a GNOME Keyring daemon for it (see with-secret-service.sh), never the user's own.
#include "Connectors/Slack/KeychainStore.h"
#include "Connectors/Slack/SlackCredentials.h"

#include "Keychain/SecretServiceStore.h"

#include <gtest/gtest.h>

#include <future>

namespace {

TEST(SecretServiceStore, KeepsSlackCredentialsInTheKeyring)
{
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("KESTOVAN_PRIVATE_KEYRING"))
        << "run through with-secret-service.sh, never against the user's keyring";
    SecretServiceStore secrets;
    // Connected on another thread (as the program does at launch), used on this one.
    EXPECT_TRUE(std::async(std::launch::async, [&secrets] { return secrets.prepare(); }).get());
    const KeychainStore store(QStringLiteral("com.kestovan.connectors.slack.test"), secrets);
    const KeychainStore other(QStringLiteral("com.kestovan.other.test"), secrets);

    EXPECT_TRUE(store.accounts().isEmpty());
    EXPECT_FALSE(store.read(QStringLiteral("T0001")).has_value());

    SlackCredentials credentials{"T0001", "Acme", "U1", "xoxp-1", QStringLiteral("xoxe-1"), Date{757382400}, {"chat:write"}, std::nullopt};
    ASSERT_EQ(store.write(credentials.toJson(), QStringLiteral("T0001")), 0);
    ASSERT_EQ(store.write(QByteArray("\x00\xff binary", 9), QStringLiteral("T0002")), 0);
    ASSERT_EQ(other.write("x", QStringLiteral("T0003")), 0);

    credentials.accessToken = QStringLiteral("xoxp-2");
    ASSERT_EQ(store.write(credentials.toJson(), QStringLiteral("T0001")), 0); // replaces, adds nothing

    const auto read = store.read(QStringLiteral("T0001"));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(SlackCredentials::fromJson(*read).value(), credentials);
    EXPECT_EQ(store.read(QStringLiteral("T0002")), QByteArray("\x00\xff binary", 9));
    QStringList accounts = store.accounts();
    accounts.sort();
    EXPECT_EQ(accounts, (QStringList{"T0001", "T0002"}));

    store.remove(QStringLiteral("T0001"));
    store.remove(QStringLiteral("T0009"));
    EXPECT_FALSE(store.read(QStringLiteral("T0001")).has_value());
    EXPECT_EQ(store.accounts(), QStringList{"T0002"});
    EXPECT_EQ(other.accounts(), QStringList{"T0003"});
}

TEST(SecretServiceStore, WithoutASecretServiceWritesFailAndNothingIsKept)
{
    // Run in a process of its own: libsecret keeps its connection to the service.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/kestovan-no-bus");
    SecretServiceStore secrets;
    EXPECT_FALSE(secrets.prepare());
    EXPECT_EQ(secrets.write(QStringLiteral("s"), QStringLiteral("a"), "secret"), SecretStore::notAvailable);
    EXPECT_FALSE(secrets.read(QStringLiteral("s"), QStringLiteral("a")).has_value());
    EXPECT_EQ(secrets.accounts(QStringLiteral("s")).status, SecretStore::notAvailable);
}

}
