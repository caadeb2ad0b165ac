/*
 * Runs lyrics lookups against a local stub HTTP server and checks both the requests sent and the
 * state that comes out. Tests queue one-off answers per path over a default of 404, then either
 * drive a single LrclibLookup through lookUp or load tracks into a LrclibLyricsProvider and wait
 * until it leaves "loading". A lookup asks get-cached, then get, then search, and ends at the
 * first usable record. The outcomes to keep apart are a hit, a definite miss and no answer at all,
 * because the provider keeps the first two per track and asks again after the third. Queued
 * answers and the request log live in the fixture's server, so steps within one test build on each
 * other.
 */
#include "StubHttpServer.h"
#include "TestSupport/LongText.h"
#include "WidgetsPanel/Music/Lyrics/LrclibClient.h"
#include "WidgetsPanel/Music/Lyrics/LrclibLyricsProvider.h"
#include "WidgetsPanel/Music/NowPlaying/NowPlayingTrack.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Answer = StubHttpServer::Answer;

// A null pointer becomes JSON null while "" stays an empty string, so tests can send both forms of
// a record without words. The default duration of 180 equals that of the fixture's song, so such a
// record also passes the length check when it comes from search.
QByteArray recordJSON(const char* plain, const char* synced = nullptr, double duration = 180, bool instrumental = false)
{
    QJsonObject record{{"duration", duration}, {"instrumental", instrumental}};
    record.insert("plainLyrics", plain ? QJsonValue(QString::fromUtf8(plain)) : QJsonValue::Null);
    record.insert("syncedLyrics", synced ? QJsonValue(QString::fromUtf8(synced)) : QJsonValue::Null);
    return QJsonDocument(record).toJson(QJsonDocument::Compact);
}

QByteArray searchJSON(std::initializer_list<QByteArray> records)
{
    // The records arrive as serialized bytes, so each is parsed back into an object; appended as
    // they are, they could not nest as JSON objects.
    QJsonArray array;
    for (const QByteArray& record : records)
        array.append(QJsonDocument::fromJson(record).object());
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

// Lookups against the stub service on 127.0.0.1; every endpoint answers 404 unless a test
// queues something else.
class LyricsLookupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(server.start(), 0);
        for (const char* path : {"/api/get-cached", "/api/get", "/api/search"})
            server.setDefault(QString::fromLatin1(path), Answer::json(R"({"code":404})", 404));
    }
    QUrl base() const { return server.url("/api/"); }

    // The result of one lookup, or "none" when no definite answer came.
    std::optional<std::optional<LyricsState>> lookUp(const LyricsKey& key)
    {
        // The outer optional is empty until finished fires, the inner one when the lookup finished
        // without a definite answer. Callers therefore assert on the outer one first and read the
        // inner one as the result.
        LrclibLookup lookup(network, base(), key);
        std::optional<std::optional<LyricsState>> result;
        QObject::connect(&lookup, &LrclibLookup::finished, [&](const std::optional<LyricsState>& state) { result = state; });
        lookup.start();
        // Waiting this way keeps the event loop running, which the network replies need. A timeout
        // adds a failure without leaving the function, so the caller gets an empty outer optional
        // and its own ASSERT stops the test.
        if (!QTest::qWaitFor([&] { return result.has_value(); }, 30000))
            ADD_FAILURE() << "the lookup never finished";
        return result;
    }
    QStringList queries(const QString& path) const
    {
        QStringList list;
        // The query is kept percent-encoded as it was sent, so comparisons also cover the
        // encoding.
        for (const auto& request : server.requests(path))
            list.append(QString::fromUtf8(request.rawQuery));
        return list;
    }

    StubHttpServer server;
    QNetworkAccessManager network;
    // The length of 180 matches the default of recordJSON, and the request test expects these four
    // values in its query.
    const LyricsKey song = LyricsKey::of("Song", "Artist", "Album", 180);
};

}

TEST_F(LyricsLookupTest, AHitFromTheCacheEndsTheLookup)
{
    server.enqueue("/api/get-cached", Answer::json(recordJSON("Hello", "[00:01]Hello")));
    const auto result = lookUp(song);
    ASSERT_TRUE(result && *result);
    EXPECT_EQ((*result)->kind, LyricsState::Kind::loaded);
    EXPECT_TRUE((*result)->lyrics.isSynced);
    // One request in total shows that get and search were not asked after the hit.
    EXPECT_EQ(server.requests().size(), 1);
    const auto& request = server.requests().first();
    EXPECT_EQ(request.rawQuery, "track_name=Song&artist_name=Artist&album_name=Album&duration=180");
    EXPECT_EQ(request.header("User-Agent"), LrclibLookup::userAgent());
}

// A redirect on this machine is followed; one to plain HTTP elsewhere fails that request
// (and the lookup goes on to the next endpoint) without going there.
TEST_F(LyricsLookupTest, RedirectsAreFollowedOnlyToAnAddressTheServiceRuleTakes)
{
    // The mirror path lies outside the three endpoints, so it needs its own standing answer; a
    // request logged there can only come from following the redirect.
    server.setDefault("/mirror/get-cached", Answer::json(recordJSON("Moved", "[00:01]Moved")));
    server.enqueue("/api/get-cached", Answer::json("", 301, {{"Location", server.url("/mirror/get-cached").toString().toUtf8()}}));
    auto result = lookUp(song);
    ASSERT_TRUE(result && *result);
    EXPECT_EQ((*result)->kind, LyricsState::Kind::loaded);
    EXPECT_EQ(server.requests("/mirror/get-cached").size(), 1);

    // Emptying the log makes the count of 3 below cover the second lookup alone, one request per
    // endpoint.
    server.clearRequests();
    server.enqueue("/api/get-cached", Answer::json("", 302, {{"Location", "http://lyrics.invalid/api/get-cached"}}));
    // A private network address is refused like a public host name: being nearby does not count as
    // being this machine.
    server.enqueue("/api/get", Answer::json("", 307, {{"Location", "http://10.0.0.1/api/get"}}));
    server.enqueue("/api/search", Answer::json("", 302, {{"Location", "http://lyrics.invalid/api/search"}}));
    result = lookUp(song);
    // All three endpoints need a queued redirect here, because one left on its default 404 would
    // count as a miss and turn the result into unavailable.
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->has_value()) << "three failed requests, no definite answer";
    EXPECT_EQ(server.requests().size(), 3);
}

TEST_F(LyricsLookupTest, MissesAndFailuresDecideBetweenUnavailableAndNothing)
{
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, Answer>> answers;
        std::optional<LyricsState::Kind> kind; // absent: every request failed
    };
    // Paths a case does not name answer the default 404, which is a miss. One miss, or one record
    // without words, is enough for unavailable even if other requests fail; the result is empty
    // only when all three fail, and unparsable JSON or a field of the wrong type counts as
    // failing. An instrumental record is loaded although it has no text.
    const Case cases[] = {
        {"404, 404, search failed", {{"/api/search", Answer::json("oops", 500)}}, LyricsState::Kind::unavailable},
        {"three failures",
         {{"/api/get-cached", Answer::json("unavailable", 500)}, {"/api/get", Answer::json("{", 200)}, {"/api/search", Answer::json("x", 503)}},
         std::nullopt},
        {"wordless records then a failed search",
         {{"/api/get-cached", Answer::json(recordJSON("", nullptr))}, {"/api/get", Answer::json("unavailable", 500)},
          {"/api/search", Answer::json("unavailable", 500)}},
         LyricsState::Kind::unavailable},
        {"a wrongly typed field is a failure",
         {{"/api/get-cached", Answer::json(R"({"plainLyrics": 5})")}, {"/api/get", Answer::json("unavailable", 500)},
          {"/api/search", Answer::json("unavailable", 500)}},
         std::nullopt},
        {"get finds it", {{"/api/get", Answer::json(recordJSON("Words"))}}, LyricsState::Kind::loaded},
        {"instrumental", {{"/api/get-cached", Answer::json(recordJSON(nullptr, nullptr, 180, true))}}, LyricsState::Kind::loaded},
        {"search 404", {{"/api/search", Answer::json("{}", 404)}}, LyricsState::Kind::unavailable},
        {"search with nothing usable", {{"/api/search", Answer::json(searchJSON({recordJSON("", nullptr)}))}},
         LyricsState::Kind::unavailable},
    };
    // The cases share one server, so each must use up what it queues. An answer queued for an
    // endpoint after the one that gives the hit would stay behind and be served to the next case.
    for (const Case& c : cases) {
        for (const auto& [path, answer] : c.answers)
            server.enqueue(QString::fromLatin1(path), answer);
        const auto result = lookUp(song);
        // This asserts that the lookup finished; whether it found a definite answer is compared in
        // the next step.
        ASSERT_TRUE(result) << c.name;
        EXPECT_EQ(result->has_value() ? std::optional((*result)->kind) : std::nullopt, c.kind) << c.name;
    }
}

TEST_F(LyricsLookupTest, SearchHitsAreTakenOnlyNearTheKnownLength)
{
    struct Case { double hitDuration; double keyDuration; bool taken; };
    // Against 180 s, hits at 189.5 and 170.5 are 9.5 s away and taken, while 192 is 12 s away and
    // refused. A key of 0 means the length is unknown, so no limit applies and even 500 is taken.
    const Case cases[] = {{189.5, 180, true}, {192, 180, false}, {170.5, 180, true}, {500, 0, true}};
    for (const Case& c : cases) {
        // The first record has no words and lasts 1 s. For the key of 0 it is nearer than the hit
        // at 500 s, so the case passes only if records without words are dropped before the
        // nearest is chosen.
        server.enqueue("/api/search", Answer::json(searchJSON({recordJSON(nullptr, nullptr, 1, false),
                                                               recordJSON("Near", nullptr, c.hitDuration)})));
        const auto result = lookUp(LyricsKey::of("Song", "Artist", "Album", c.keyDuration));
        // A refused hit still gives a definite answer, unavailable, because the first two
        // endpoints answered 404 and search itself worked.
        ASSERT_TRUE(result && *result);
        EXPECT_EQ((*result)->kind == LyricsState::Kind::loaded, c.taken) << c.hitDuration << " " << c.keyDuration;
    }
    // Of equal distances the first wins; a length-less key takes the hit nearest to 0 s.
    server.enqueue("/api/search", Answer::json(searchJSON({recordJSON("Long", nullptr, 200), recordJSON("Short", nullptr, 90),
                                                           recordJSON("Also short", nullptr, 90)})));
    const auto nearest = lookUp(LyricsKey::of("Song", "Artist", "Album", 0));
    ASSERT_TRUE(nearest && *nearest);
    EXPECT_EQ((*nearest)->lyrics.plainText, "Short");
}

TEST_F(LyricsLookupTest, QueriesCarryExactlyTheKeysEachEndpointTakes)
{
    // The result is not needed: the default 404s send the lookup through all three endpoints,
    // leaving one query at each. An empty artist and an unknown length show what is left out: the
    // first two endpoints get an empty artist_name but no duration, and search gets the title
    // alone.
    lookUp(LyricsKey::of("C++ & Rock+Roll", "", "Album", 0));
    EXPECT_EQ(queries("/api/get-cached"), QStringList{"track_name=C%2B%2B%20%26%20Rock%2BRoll&artist_name=&album_name=Album"});
    EXPECT_EQ(queries("/api/get"), queries("/api/get-cached"));
    EXPECT_EQ(queries("/api/search"), QStringList{"track_name=C%2B%2B%20%26%20Rock%2BRoll"});
    // The service reads the title as it was written.
    EXPECT_EQ(server.requests("/api/search").first().queryValue("track_name"), "C++ & Rock+Roll");
}

TEST_F(LyricsLookupTest, AnAnswerOverOneMebibyteCountsAsFailed)
{
    // The record is valid JSON with words, so its size is the one thing that can make it fail: the
    // text alone is 10 bytes over the limit, before the JSON around it.
    const QByteArray huge = recordJSON(QByteArray(LrclibLookup::maximumBodyBytes + 10, 'a').constData());
    server.enqueue("/api/get-cached", Answer::json(huge));
    // The other endpoints must fail too, since their default 404 would make the result unavailable
    // and hide whether the oversized answer counted as a failure or a miss.
    server.enqueue("/api/get", Answer::json("unavailable", 500));
    server.enqueue("/api/search", Answer::json("unavailable", 500));
    const auto result = lookUp(song);
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->has_value());
}

namespace {

class LyricsProviderTest : public LyricsLookupTest {
protected:
    // The album stays unset, so two tracks differ by title and length; elapsed is there to show
    // that the position plays no part in the key.
    NowPlayingTrack track(const QString& title, double duration = 180, double elapsed = 0)
    {
        NowPlayingTrack built;
        built.title = title;
        built.artist = QStringLiteral("Artist");
        built.duration = duration;
        built.elapsed = elapsed;
        return built;
    }
    // A new provider also reports "loading", so this must follow a load, or it waits out the full
    // 30 seconds.
    bool settled() { return QTest::qWaitFor([&] { return provider.stateName() != "loading"; }, 30000); }

    // The address is passed as a callable because members are built before SetUp starts the
    // server. The server belongs to the base fixture and so outlives the provider that may call
    // this.
    LrclibLyricsProvider provider{[this] { return base(); }};
};

}

TEST_F(LyricsProviderTest, EachTrackIsLookedUpOnceAndKept)
{
    EXPECT_EQ(provider.stateName(), "loading");
    server.enqueue("/api/get-cached", Answer::json(recordJSON("Words of A")));
    provider.load(track("A"));
    provider.load(track(" A ", 180.2, 42)); // the same key: no second lookup
    ASSERT_TRUE(settled());
    EXPECT_EQ(provider.plainText(), "Words of A");
    EXPECT_EQ(server.requests().size(), 1);

    // Nothing is queued for B, so all three endpoints answer 404 and the definite miss is kept
    // like a hit.
    provider.load(track("B"));
    EXPECT_EQ(provider.stateName(), "loading");
    ASSERT_TRUE(settled());
    EXPECT_EQ(provider.stateName(), "unavailable");
    const qsizetype requests = server.requests().size();
    provider.load(track("A"));
    // There is no wait before this check: a kept answer must be in place when load returns.
    EXPECT_EQ(provider.plainText(), "Words of A");
    provider.load(track("B"));
    EXPECT_EQ(provider.stateName(), "unavailable");
    EXPECT_EQ(server.requests().size(), requests);
}

TEST_F(LyricsProviderTest, ANewerTrackMakesTheOlderLookupStale)
{
    server.enqueue("/api/get-cached", Answer::heldJson(recordJSON("Words of A")));
    server.enqueue("/api/get-cached", Answer::json(recordJSON("Words of B")));
    provider.load(track("A"));
    // A's request must reach the server before B is loaded, because answers are handed out in
    // queue order and B could otherwise receive the held one.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests().size() == 1; }, 10000));
    provider.load(track("B"));
    ASSERT_TRUE(settled());
    EXPECT_EQ(provider.plainText(), "Words of B");
    // Nothing was kept for A: going back looks it up again.
    server.enqueue("/api/get-cached", Answer::json(recordJSON("Words of A, again")));
    provider.load(track("A"));
    ASSERT_TRUE(settled());
    EXPECT_EQ(provider.plainText(), "Words of A, again");
}

TEST_F(LyricsProviderTest, AFailedLookupIsNotKeptAndRunsAgain)
{
    for (const char* path : {"/api/get-cached", "/api/get", "/api/search"})
        server.enqueue(QString::fromLatin1(path), Answer::json("unavailable", 500));
    provider.load(track("A"));
    ASSERT_TRUE(settled());
    EXPECT_EQ(provider.stateName(), "unavailable");
    // The state reads unavailable as after a miss, but no key is held, so loading the same track
    // again is not taken for a repeat and starts a new lookup.
    EXPECT_FALSE(provider.currentKey());
    server.enqueue("/api/get-cached", Answer::json(recordJSON("Found now")));
    provider.load(track("A"));
    ASSERT_TRUE(settled());
    EXPECT_EQ(provider.plainText(), "Found now");
}

// A title, artist or album of 100 k characters names no song the service holds, and its
// addresses would run to megabytes: such a track is unavailable at once, asked of no one,
// and kept so.
TEST_F(LyricsProviderTest, ATrackNamedBeyondALineIsNotLookedUp)
{
    const QString text = LongText::of(100'000);
    // Each pass makes one of the three fields too long and leaves the others short, so each must
    // be enough by itself to stop the lookup.
    for (QString NowPlayingTrack::*field : {&NowPlayingTrack::title, &NowPlayingTrack::artist, &NowPlayingTrack::album}) {
        NowPlayingTrack named = track("Song");
        named.*field = text;
        provider.load(named);
        EXPECT_EQ(provider.stateName().toStdString(), "unavailable");
        // Switching to another track makes the second load of the long one a real change of track.
        // "Other" has the same key in each pass, so it is looked up in the first and kept for the
        // rest, which gives the single get-cached request below.
        provider.load(track("Other"));
        ASSERT_TRUE(settled());
        provider.load(named);
        EXPECT_EQ(provider.stateName().toStdString(), "unavailable");
    }
    EXPECT_EQ(server.requests("/api/get-cached").size(), 1) << "only the short title was looked up";
    for (const auto& request : server.requests())
        EXPECT_LT(request.rawQuery.size(), 1000);
}

TEST(LyricsAddressTest, SpacesAndPlusSignsAreEncoded)
{
    // A plus sign left as it is could be read as a space by a service that decodes queries as form
    // data, so it must become %2B. FullyEncoded keeps toString from decoding the escapes under
    // test.
    EXPECT_EQ(LrclibLookup::address(QUrl("http://127.0.0.1:9/api/"), "get", {{"track_name", "a b+c"}}).toString(QUrl::FullyEncoded),
              "http://127.0.0.1:9/api/get?track_name=a%20b%2Bc");
}
