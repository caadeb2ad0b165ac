#include "WidgetsPanel/Music/NowPlaying/AdapterPayload.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

QJsonObject payloadOf(const char* json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

const Date now = Date::fromQDateTime(QDateTime(QDate(2026, 3, 9), QTime(10, 0, 5), QTimeZone::utc()));

}

TEST(AdapterPayloadTest, SecondsReadOnlyFiniteNumbers)
{
    EXPECT_EQ(AdapterPayload::seconds(QJsonValue(3)), 3.0);
    EXPECT_EQ(AdapterPayload::seconds(QJsonValue(2.5)), 2.5);
    EXPECT_FALSE(AdapterPayload::seconds(QJsonValue(QStringLiteral("3"))));
    EXPECT_FALSE(AdapterPayload::seconds(QJsonValue(std::nan(""))));
    EXPECT_FALSE(AdapterPayload::seconds(QJsonValue(std::numeric_limits<double>::infinity())));
    EXPECT_FALSE(AdapterPayload::seconds(QJsonValue(QJsonValue::Null)));
    EXPECT_FALSE(AdapterPayload::seconds(QJsonValue(QJsonValue::Undefined)));
    EXPECT_FALSE(AdapterPayload::seconds(QJsonValue(true)));
}

TEST(AdapterPayloadTest, PlayingFlagWinsOverTheRate)
{
    struct Case { const char* payload; bool playing; };
    const Case cases[] = {
        {R"({"playing": false, "playbackRate": 1})", false},
        {R"({"playing": true, "playbackRate": 0})", true},
        {R"({"playbackRate": 0.5})", true},
        {R"({"playbackRate": 0})", false},
        {R"({"playing": "yes", "playbackRate": 1})", true},
        {R"({"playing": "yes"})", false},
        {R"({})", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AdapterPayload::isPlaying(payloadOf(c.payload)), c.playing) << c.payload;
}

TEST(AdapterPayloadTest, ElapsedRunsOnFromTheTimestampOnlyWhilePlaying)
{
    struct Case { const char* payload; double elapsed; };
    const Case cases[] = {
        {R"({"elapsedTimeNow": 42, "elapsedTime": 10, "playing": false})", 42},
        {R"({"elapsedTime": 10, "timestamp": "2026-03-09T10:00:00.000Z", "playing": true})", 15},
        {R"({"elapsedTime": 10, "timestamp": "2026-03-09T10:00:00Z", "playing": true})", 15},
        {R"({"elapsedTime": 10, "timestamp": "2026-03-09T11:00:00+01:00", "playing": true})", 15},
        {R"({"elapsedTime": 10, "timestamp": "2026-03-09T10:00:00.000Z", "playing": false})", 10},
        {R"({"elapsedTime": 10, "playing": true})", 10},
        {R"({"elapsedTime": 10, "timestamp": "yesterday", "playing": true})", 10},
        {R"({"elapsedTime": 10, "timestamp": "2026-03-09", "playing": true})", 10},
        {R"({"timestamp": "2026-03-09T10:00:00.000Z", "playing": true})", 5},
        {R"({"elapsedTime": 1, "timestamp": "2026-03-09T10:00:10.000Z", "playing": true})", -4},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(AdapterPayload::elapsed(payloadOf(c.payload), now), c.elapsed, 1e-6) << c.payload;
}

TEST(AdapterPayloadTest, TimestampsWrittenAreReadBack)
{
    const Date moment = now.addingSeconds(0.25);
    const auto read = AdapterPayload::date(QJsonValue(AdapterPayload::timestampText(moment)));
    ASSERT_TRUE(read);
    EXPECT_NEAR(read->secondsSince(moment), 0, 1e-3);
    EXPECT_FALSE(AdapterPayload::date(QJsonValue(12)));
}
