/*
 * Checks how credentials turn into JSON and back, and how KeychainStore keeps such bytes by
 * account within one service. The credentials tests compare whole values after a round trip and
 * feed in hand-written JSON; the store tests run on an InMemorySecretStore whose status codes can
 * be set to simulate failures.
 */
#include "Connectors/Slack/KeychainStore.h"
#include "Connectors/Slack/SlackCredentials.h"

#include "Keychain/InMemorySecretStore.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// Has each optional field filled except the last, needsReconnect, so that a test can clear or set
// them one at a time.
SlackCredentials sampleCredentials()
{
    return {"T0001", "Acme", "U1", "xoxp-1", QStringLiteral("xoxe-1"),
            Date::fromQDateTime(QDateTime(QDate(2025, 1, 1), QTime(0, 0), QTimeZone::utc())),
            {"chat:write", "im:write"}, std::nullopt};
}

TEST(SlackCredentials, WritesOnlyPresentFieldsAndReadsThemBack)
{
    const SlackCredentials credentials = sampleCredentials();
    const QJsonObject written = QJsonDocument::fromJson(credentials.toJson()).object();
    // Dates are written as seconds since the start of 2001: 8766 days up to 2025, times 86400, is
    // 757382400.
    EXPECT_EQ(written.value("expiresAt").toDouble(), 757382400.0);
    EXPECT_FALSE(written.contains("needsReconnect"));
    EXPECT_FALSE(credentials.toJson().contains('\n'));
    EXPECT_EQ(SlackCredentials::fromJson(credentials.toJson()).value(), credentials);

    SlackCredentials bare = credentials;
    bare.refreshToken.reset();
    bare.expiresAt.reset();
    bare.needsReconnect = true;
    const QJsonObject bareJson = QJsonDocument::fromJson(bare.toJson()).object();
    EXPECT_FALSE(bareJson.contains("refreshToken"));
    EXPECT_FALSE(bareJson.contains("expiresAt"));
    EXPECT_EQ(SlackCredentials::fromJson(bare.toJson()).value(), bare);
}

// An optional field may be null and unknown keys are ignored, but a wrong type fails the whole
// item. An empty scopes array decodes while a missing one does not.
TEST(SlackCredentials, RequiredKeysAndTypesDecideWhetherItDecodes)
{
    const struct {
        const char* json;
        bool decodes;
    } cases[] = {
        {R"({"teamID":"T","teamName":"A","userID":"","accessToken":"x","scopes":[]})", true},
        {R"({"teamID":"T","teamName":"A","userID":"","accessToken":"x","scopes":[],"refreshToken":null,"expiresAt":null,"other":1})", true},
        {R"({"teamID":"T","teamName":"A","userID":"","accessToken":"x"})", false},
        {R"({"teamID":"T","teamName":"A","userID":"","accessToken":7,"scopes":[]})", false},
        {R"({"teamID":"T","teamName":"A","userID":"","accessToken":"x","scopes":[],"expiresAt":"soon"})", false},
        {R"([])", false},
        {"not json", false},
    };
    for (const auto& testCase : cases)
        EXPECT_EQ(SlackCredentials::fromJson(testCase.json).ok(), testCase.decodes) << testCase.json;
}

TEST(KeychainStore, AddsUpdatesListsAndDeletesItemsOfItsServiceOnly)
{
    InMemorySecretStore secrets;
    const KeychainStore store("com.kestovan.connectors.slack", secrets);
    // Shares the same secrets under another service name, so that any leak between services would
    // show up in the lists.
    const KeychainStore other("com.example.other", secrets);

    EXPECT_TRUE(store.accounts().isEmpty());
    EXPECT_FALSE(store.read("T1").has_value());
    EXPECT_EQ(store.write("one", "T1"), 0);
    EXPECT_EQ(store.write("two", "T2"), 0);
    EXPECT_EQ(other.write("elsewhere", "T3"), 0);
    // A second write to an existing account replaces its value and adds no duplicate to the list.
    EXPECT_EQ(store.write("one again", "T1"), 0);

    EXPECT_EQ(store.read("T1"), QByteArray("one again"));
    EXPECT_EQ(store.accounts(), (QStringList{"T1", "T2"}));
    store.remove("T1");
    store.remove("T9"); // missing: nothing happens
    EXPECT_FALSE(store.read("T1").has_value());
    EXPECT_EQ(store.accounts(), QStringList{"T2"});
    EXPECT_EQ(other.accounts(), QStringList{"T3"});
}

TEST(KeychainStore, ReportsWriteStatusAndListsNothingOnError)
{
    InMemorySecretStore secrets;
    const KeychainStore store("s", secrets);
    store.write("kept", "T1");
    // The status set here is handed back unchanged by write, and the value stored before stays
    // readable.
    secrets.setWriteStatus(-25299);
    EXPECT_EQ(store.write("lost", "T1"), -25299);
    EXPECT_EQ(store.read("T1"), QByteArray("kept"));
    secrets.setListStatus(-25293);
    // A failed listing looks the same as an empty one, so callers can't tell the two apart from
    // the list alone.
    EXPECT_TRUE(store.accounts().isEmpty());
}

}
