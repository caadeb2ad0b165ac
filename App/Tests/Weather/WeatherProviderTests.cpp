/*
 * Runs the weather provider against a local stub server with scripted location services and a
 * clock the tests move. A fetch for a city goes to the search and then the forecast; one for the
 * current location takes a fix from the location manager, and then the forecast. A good answer
 * becomes the reading and a snapshot in the defaults, while a failure is mapped to one of a few
 * problems and leaves an earlier reading in place. Cities and snapshots a provider should begin
 * with are written to the defaults before make(). The later tests check the failure mapping, the
 * HTTP layer and the location access shared with the settings.
 */
#include "Defaults/UserDefaults.h"
#include "Location/LocationManager.h"
#include "PanelUI/Onboarding/WidgetsPanelPermissions.h"
#include "StubHttpServer.h"
#include "TestSupport/Waiting.h"
#include "WeatherRecordings.h"
#include "Workspace/Workspace.h"
#include "WidgetsPanel/Weather/Data/ForecastWeatherProvider.h"
#include "WidgetsPanel/Weather/Data/WeatherHttp.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

using Answer = StubHttpServer::Answer;
using Problem = WeatherProblem;

const QString search = "/v1/search";
const QString forecast = "/v1/forecast";

// A provider over the stub server, a scripted location service and a fixed clock.
class WeatherProviderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(server.start(), 0);
        WeatherRecordings::install(server, WeatherRecordings::afternoon);
        // Both services are pointed at the one stub and told apart by path, so no test here needs
        // the real ones.
        defaults.setValue(OpenMeteo::forecastBaseKey, server.url("").toString());
        defaults.setValue(OpenMeteo::geocodingBaseKey, server.url("").toString());
    }

    // Each call replaces the provider and both fakes. The reference and the raw pointers from an
    // earlier call must not be used after it.
    ForecastWeatherProvider& make(WeatherLimits limits = {})
    {
        auto scriptedManager = std::make_unique<ScriptedLocationManager>();
        auto scriptedGeocoder = std::make_unique<ScriptedGeocoder>();
        manager = scriptedManager.get();
        geocoder = scriptedGeocoder.get();
        // The value is copied into the new manager, so a test sets the fixture's field before
        // make() and uses the manager's setAuthorization() afterwards.
        manager->authorization = authorization;
        // A fresh fix lets a fetch for the current location go on without a location request.
        // Tests about the request itself reset it first.
        manager->last = LocationFix{38.7, -9.1, 65, clock.now()};
        provider = std::make_unique<ForecastWeatherProvider>(defaults, clock, std::move(scriptedManager),
                                                             std::move(scriptedGeocoder), limits);
        return *provider;
    }

    WeatherData storedReading(Date fetchedAt, const QString& name = "Lisbon") const
    {
        WeatherData data;
        data.locationName = name;
        data.timeZoneIdentifier = "Europe/Lisbon";
        data.fetchedAt = fetchedAt;
        // The stub's Lisbon forecast says 26.8, so 12 marks a reading that came from the snapshot.
        data.temperature = 12;
        return data;
    }

    // The source says whom the snapshot is for: "current" for the position, or "city:" with the
    // name in lower case. It is restored only when it matches the chosen place.
    void store(const WeatherData& data, const QString& source)
    {
        defaults.setData(ForecastWeatherProvider::snapshotKey, data.encoded());
        defaults.setValue(ForecastWeatherProvider::snapshotSourceKey, source);
    }

    bool settled() { return Waiting::until([&] { return !provider->isLoading(); }); }

    StubHttpServer server;
    UserDefaults defaults;
    // Starts at the real time and then moves only when a test advances it, so the ages of readings
    // are exact.
    FixedClock clock{Date::fromQDateTime(QDateTime::currentDateTimeUtc())};
    LocationAuthorization authorization = LocationAuthorization::authorizedWhenInUse;
    ScriptedLocationManager* manager = nullptr;
    ScriptedGeocoder* geocoder = nullptr;
    std::unique_ptr<ForecastWeatherProvider> provider;
};

}

TEST_F(WeatherProviderTest, AReadingUnderTenMinutesOldIsShownAndNotFetched)
{
    // 599 s is the last whole second at which a reading is fresh. One more makes 600, which is
    // already stale.
    store(storedReading(clock.now().addingSeconds(-599)), "current");
    auto& weather = make();
    weather.start();
    ASSERT_TRUE(weather.weather());
    EXPECT_EQ(weather.weather()->temperature, 12);
    EXPECT_FALSE(weather.isLoading());
    EXPECT_TRUE(server.requests().isEmpty());

    clock.advance(1); // 600 s
    weather.refreshIfStale();
    EXPECT_TRUE(weather.isLoading());
    ASSERT_TRUE(settled());
    EXPECT_EQ(server.requests(forecast).size(), 1);
    EXPECT_EQ(weather.weather()->temperature, 26.8) << "the stub's Lisbon reading";
    EXPECT_EQ(weather.weather()->locationName, "Lisbon") << "no name found: the previous one stays";
}

TEST_F(WeatherProviderTest, AReadingFromTheFutureIsStale)
{
    // Its age comes out as -120 s, which a plain "less than 600" would take for fresh, so a
    // negative age has to be ruled out as well.
    store(storedReading(clock.now().addingSeconds(120)), "current");
    auto& weather = make();
    weather.start();
    EXPECT_TRUE(weather.isLoading());
    ASSERT_TRUE(settled());
    EXPECT_EQ(server.requests(forecast).size(), 1);
}

TEST_F(WeatherProviderTest, ASnapshotBelongsToItsSource)
{
    const WeatherData paris = storedReading(clock.now(), "Paris");
    // "Paris" and "paris" both give the source "city:paris". The empty city stands for the current
    // location, whose source is "current", and "Lisbon" gives another city's source, so neither
    // may show the Paris reading.
    const QList<QPair<QString, bool>> cases = {{"Paris", true}, {"paris", true}, {"", false}, {"Lisbon", false}};
    for (const auto& [city, restored] : cases) {
        store(paris, "city:paris");
        defaults.setValue(ForecastWeatherProvider::cityKey, city);
        auto& weather = make();
        server.setDefault(search, Answer::silent());
        weather.start();
        EXPECT_EQ(weather.weather().has_value(), restored) << city.toStdString();
        EXPECT_EQ(weather.isLoading(), !restored) << "a restored fresh reading is not fetched again";
    }
}

TEST_F(WeatherProviderTest, ACorruptSnapshotIsIgnored)
{
    // The JSON breaks off after a key, so it cannot be decoded even though its source matches.
    defaults.setData(ForecastWeatherProvider::snapshotKey, "{\"locationName\":");
    defaults.setValue(ForecastWeatherProvider::snapshotSourceKey, "current");
    auto& weather = make();
    server.setDefault(forecast, Answer::silent());
    weather.start();
    EXPECT_FALSE(weather.weather());
    EXPECT_TRUE(weather.isLoading());
}

TEST_F(WeatherProviderTest, ACityIsTrimmedStoredSearchedAndFetched)
{
    // No city is stored yet, so the spy counts the change from the current location to Porto and
    // nothing else.
    auto& weather = make();
    QSignalSpy cityChanges(&weather, &ForecastWeatherProvider::cityChanged);
    weather.setCity("  Porto \n");
    ASSERT_TRUE(settled());
    EXPECT_EQ(weather.city(), "Porto");
    EXPECT_EQ(defaults.stringValue(ForecastWeatherProvider::cityKey), "Porto");
    ASSERT_EQ(server.requests().size(), 2);
    EXPECT_EQ(server.requests()[0].path, search);
    EXPECT_TRUE(server.requests()[0].rawQuery.startsWith("name=Porto&count=1&language="));
    EXPECT_EQ(server.requests()[1].path, forecast);
    // These coordinates come from the search answer, which shows that the forecast is asked for
    // the place found.
    EXPECT_TRUE(server.requests()[1].rawQuery.startsWith("latitude=41.14961&longitude=-8.61099&current="));
    ASSERT_TRUE(weather.weather());
    EXPECT_EQ(weather.weather()->locationName, "Porto");
    EXPECT_EQ(weather.weather()->fetchedAt, clock.now());
    EXPECT_EQ(weather.weather()->daily.size(), 7);
    EXPECT_EQ(weather.problem(), std::nullopt);
    EXPECT_EQ(defaults.stringValue(ForecastWeatherProvider::snapshotSourceKey), "city:porto");
    // The snapshot decodes to exactly the reading shown, so nothing is lost between a save and the
    // next start.
    EXPECT_EQ(WeatherData::decode(*defaults.dataValue(ForecastWeatherProvider::snapshotKey)).toOptional(), weather.weather());

    weather.setCity("Porto");
    // Lets queued work run first; a request sent by mistake would otherwise be missed by the
    // count.
    Waiting::queuedWorkRun();
    EXPECT_EQ(server.requests().size(), 2) << "the same city fetches nothing";
    EXPECT_EQ(cityChanges.size(), 1);
}

TEST_F(WeatherProviderTest, ASecondCityWinsOverTheFirst)
{
    auto& weather = make();
    // The answer is held until release(), long enough for the second city to overtake the first.
    server.enqueue(search, Answer::heldJson(WeatherRecordings::search("Lisbon")));
    weather.setCity("Lisbon");
    // The first search must have reached the stub before the second is sent, or Porto's search
    // could take the held answer.
    ASSERT_TRUE(Waiting::until([&] { return server.requests(search).size() == 1; }));
    weather.setCity("Porto");
    ASSERT_TRUE(settled());
    EXPECT_EQ(weather.weather()->locationName, "Porto");
    // The overtaken answer is let go after Porto has settled. The waits below give it time to do
    // harm, and the reading must not change.
    server.release();
    Waiting::queuedWorkRun();
    EXPECT_TRUE(Waiting::pastTimersDueWithin(50));
    EXPECT_EQ(weather.weather()->locationName, "Porto");
    EXPECT_EQ(server.requests(forecast).size(), 1) << "the first city's forecast is never asked";
    EXPECT_FALSE(weather.isLoading());
}

// A typed city the search does not find, or cannot look up, leaves the city shown, its reading
// and its snapshot as they were; the problem names the missing city until a reading comes.
TEST_F(WeatherProviderTest, ACityThatIsNotFoundLeavesTheShownCityAndItsReading)
{
    auto& weather = make();
    weather.setCity("Lisbon");
    ASSERT_TRUE(settled());
    ASSERT_TRUE(weather.weather());
    // Copies of the reading and the snapshot are kept, so the checks below compare with what was
    // there before the typo.
    const WeatherData lisbon = *weather.weather();
    const QByteArray snapshot = *defaults.dataValue(ForecastWeatherProvider::snapshotKey);
    QSignalSpy cityChanges(&weather, &ForecastWeatherProvider::cityChanged);

    weather.setCity("Atlantisxyz");
    EXPECT_EQ(weather.weather(), lisbon) << "the reading stays while the city is searched";
    EXPECT_TRUE(weather.isLoading());
    ASSERT_TRUE(settled());
    EXPECT_EQ(weather.city(), "Lisbon");
    EXPECT_EQ(defaults.stringValue(ForecastWeatherProvider::cityKey), "Lisbon");
    EXPECT_EQ(weather.weather(), lisbon);
    EXPECT_EQ(defaults.dataValue(ForecastWeatherProvider::snapshotKey), snapshot);
    EXPECT_EQ(defaults.stringValue(ForecastWeatherProvider::snapshotSourceKey), "city:lisbon");
    EXPECT_EQ(weather.problem(), Problem::cityNotFound);
    EXPECT_EQ(weather.missingCity(), "Atlantisxyz");
    EXPECT_EQ(weather.problemMessage(),
              QString::fromUtf8("No city named \u201cAtlantisxyz\u201d was found. Check the spelling or try a larger city nearby."));
    EXPECT_EQ(server.requests(forecast).size(), 1) << "nothing fetched for a city not found";
    EXPECT_TRUE(cityChanges.isEmpty());

    // The next opening refreshes the city shown; its reading ends the problem.
    clock.advance(5);
    // The reading is only a few seconds old, so its age would not cause a fetch; the problem still
    // standing does.
    weather.refreshIfStale();
    ASSERT_TRUE(settled());
    EXPECT_EQ(weather.problem(), std::nullopt);
    EXPECT_EQ(weather.missingCity(), "");
    EXPECT_EQ(weather.weather()->locationName, "Lisbon");

    // A search that fails on the way keeps the shown city too; the typo is not taken either.
    server.enqueue(search, Answer::cut());
    // The city was found in other tests, but here its search breaks off, so nothing is known about
    // it and the problem is a failure, not a missing city.
    weather.setCity("Porto");
    ASSERT_TRUE(settled());
    EXPECT_EQ(weather.problem(), Problem::failed);
    EXPECT_EQ(weather.city(), "Lisbon");
    EXPECT_EQ(weather.weather()->locationName, "Lisbon");
    EXPECT_EQ(weather.problemMessage(), QString::fromUtf8("Weather couldn\u2019t be loaded."));

    // Found, the city becomes the choice with its reading.
    weather.setCity("Porto");
    ASSERT_TRUE(settled());
    EXPECT_EQ(weather.city(), "Porto");
    EXPECT_EQ(defaults.stringValue(ForecastWeatherProvider::cityKey), "Porto");
    EXPECT_EQ(weather.weather()->locationName, "Porto");
    EXPECT_EQ(weather.problem(), std::nullopt);
    // The spy was set up after Lisbon was chosen. The typo and the broken search emit nothing,
    // which leaves the one change to Porto.
    EXPECT_EQ(cityChanges.size(), 1);
}

TEST_F(WeatherProviderTest, EveryFailureBecomesOneOfTheProblems)
{
    struct Case {
        const char* what;
        QString path;
        Answer answer;
        Problem problem;
    };
    // A whole, valid forecast goes with the error statuses, so it is the status alone that makes
    // them fail.
    const QByteArray lisbon = WeatherRecordings::forecast("lisbon", QDate::currentDate());
    // Each row queues one answer on one path; the other path keeps its standing answer. The
    // oversized row puts 1,100,000 spaces before a valid forecast, against a limit of 1,048,576
    // bytes. Leading spaces are legal in JSON, so its size is all that is wrong with it.
    const QList<Case> cases = {
        {"forecast 503", forecast, Answer::json(lisbon, 503), Problem::failed},
        {"forecast 500", forecast, Answer::json(lisbon, 500), Problem::failed},
        {"forecast 304", forecast, Answer::json(lisbon, 304), Problem::failed},
        {"forecast not JSON", forecast, Answer::json("<html>"), Problem::failed},
        {"forecast without daily", forecast, Answer::json(R"({"timezone":"UTC","current":{"temperature_2m":1,"weather_code":0}})"), Problem::failed},
        {"forecast over 1 MiB", forecast, Answer::json(QByteArray(1100000, ' ') + lisbon), Problem::failed},
        {"forecast cut short", forecast, Answer::cut(), Problem::failed},
        {"geocoding cut short", search, Answer::cut(), Problem::failed},
        {"geocoding without results", search, Answer::json("{}"), Problem::cityNotFound},
        {"geocoding with an empty list", search, Answer::json(R"({"results":[]})"), Problem::cityNotFound},
        {"geocoding with a bad place", search, Answer::json(R"({"results":[{}]})"), Problem::failed},
        {"geocoding 404 JSON", search, Answer::json(R"({"error":true,"reason":"Not Found"})", 404), Problem::failed},
        {"geocoding 500 text", search, {Answer::Kind::respond, 500, {}, "Internal Server Error"}, Problem::failed},
        // Last: the network layer sends a request again once when the connection closes
        // before any answer, so the drop is queued more than once.
        {"connection dropped", forecast, Answer::dropped(), Problem::noNetwork},
    };
    for (const Case& c : cases) {
        // With a city stored, the fetch goes through the search first, so rows for either path are
        // reached.
        defaults.setValue(ForecastWeatherProvider::cityKey, "Lisbon");
        auto& weather = make();
        for (int i = 0; i < (c.answer.kind == Answer::Kind::dropConnection ? 4 : 1); ++i)
            server.enqueue(c.path, c.answer);
        weather.refresh();
        ASSERT_TRUE(settled()) << c.what;
        EXPECT_EQ(weather.problem(), c.problem) << c.what;
        // Each row has a new provider and no snapshot is stored, so a failure leaves no reading at
        // all.
        EXPECT_FALSE(weather.weather()) << c.what;
    }
}

TEST_F(WeatherProviderTest, ARefusedConnectionFailsAndAStalledOneTimesOut)
{
    defaults.setValue(ForecastWeatherProvider::cityKey, "Lisbon");
    {
        // Listening briefly and closing again yields a port number on this machine where nothing
        // listens, so the connection is refused at once instead of timing out.
        QTcpServer closed;
        ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
        const quint16 port = closed.serverPort();
        closed.close();
        defaults.setValue(OpenMeteo::geocodingBaseKey, QString("http://127.0.0.1:%1").arg(port));
        auto& weather = make();
        weather.refresh();
        ASSERT_TRUE(settled());
        EXPECT_EQ(weather.problem(), Problem::failed);
    }
    defaults.setValue(OpenMeteo::geocodingBaseKey, server.url("").toString());
    // Each round shortens one of the two limits to 300 ms and leaves the other at its default, so
    // each has to end a silent request by itself.
    for (bool overall : {false, true}) {
        WeatherLimits limits;
        (overall ? limits.overallTimeoutMs : limits.transferTimeoutMs) = 300;
        auto& weather = make(limits);
        server.enqueue(search, Answer::silent());
        weather.refresh();
        ASSERT_TRUE(settled());
        EXPECT_EQ(weather.problem(), Problem::noNetwork) << "a time-out is not a cancel";
    }
}

TEST_F(WeatherProviderTest, ANetworkFailureKeepsTheOldReadingAndTheNextOpeningRetries)
{
    WeatherLimits limits;
    // The silent answer below is given up after 1.5 s, which bounds the wait for the failure.
    limits.transferTimeoutMs = 1500;
    auto& weather = make(limits);
    weather.start();
    ASSERT_TRUE(settled());
    const WeatherData good = *weather.weather();
    const QByteArray snapshot = *defaults.dataValue(ForecastWeatherProvider::snapshotKey);
    // 700 s is past the 600 s limit, so the opening below fetches.
    clock.advance(700);
    server.enqueue(forecast, Answer::silent());
    weather.refreshIfStale();
    ASSERT_TRUE(settled());
    EXPECT_EQ(weather.problem(), Problem::noNetwork);
    EXPECT_EQ(weather.problemMessage(), "No internet connection.");
    EXPECT_EQ(weather.weather(), good);
    EXPECT_EQ(defaults.dataValue(ForecastWeatherProvider::snapshotKey), snapshot);
    // 700 less 690 leaves the reading 10 s old. The three forecast requests counted below are the
    // first fetch, the silent one and this retry.
    clock.advance(-690); // a fresh reading, but with a problem it is stale
    weather.refreshIfStale();
    ASSERT_TRUE(settled());
    EXPECT_EQ(weather.problem(), std::nullopt);
    EXPECT_EQ(server.requests(forecast).size(), 3);
}

TEST_F(WeatherProviderTest, ACancelledFetchLeavesNoTraceAndNoStuckLoading)
{
    defaults.setValue(ForecastWeatherProvider::cityKey, "Lisbon");
    // With location access denied, going back to the current location cannot start a new fetch, so
    // nothing hides what the cancelled one leaves behind.
    authorization = LocationAuthorization::denied;
    auto& weather = make();
    server.enqueue(search, Answer::heldJson(WeatherRecordings::search("Lisbon")));
    weather.refresh();
    EXPECT_TRUE(weather.isLoading());
    // Waits until the search is really under way, so that clearing the city cancels a request in
    // flight.
    ASSERT_TRUE(Waiting::until([&] { return server.requests(search).size() == 1; }));
    weather.setCity("");
    EXPECT_FALSE(weather.weather());
    EXPECT_EQ(weather.problem(), Problem::locationDenied);
    EXPECT_FALSE(weather.isLoading()) << "nothing replaced the cancelled fetch";
    EXPECT_EQ(manager->locationRequests, 0);
    // The held answer arrives after the cancel. It must not bring back a reading, clear the
    // problem or lead to a forecast request.
    server.release();
    EXPECT_TRUE(Waiting::pastTimersDueWithin(50));
    Waiting::queuedWorkRun();
    EXPECT_EQ(weather.problem(), Problem::locationDenied);
    EXPECT_FALSE(weather.weather());
    EXPECT_EQ(server.requests(forecast).size(), 0);
}

TEST_F(WeatherProviderTest, GrantingAccessFetchesTheLocalWeatherAtOnce)
{
    authorization = LocationAuthorization::notDetermined;
    auto& weather = make();
    weather.start();
    EXPECT_EQ(weather.problem(), Problem::needsPermission);
    EXPECT_EQ(manager->authorizationRequests, 1);
    EXPECT_FALSE(weather.isLoading());
    // Without a last fix the provider has to ask for a position when access is granted, so the
    // count of location requests can show that it did.
    manager->last.reset();
    manager->setAuthorization(LocationAuthorization::authorizedWhenInUse);
    EXPECT_EQ(weather.authorization(), LocationAuthorization::authorizedWhenInUse);
    EXPECT_TRUE(weather.isLoading());
    EXPECT_EQ(manager->locationRequests, 1);
    manager->deliver({{38.72, -9.14, 20, clock.now()}});
    ASSERT_TRUE(settled());
    EXPECT_EQ(server.requests(forecast).size(), 1);
    // 38.72 and -9.14 are the delivered fix; the one make() sets is 38.7 and -9.1.
    EXPECT_TRUE(server.requests(forecast)[0].rawQuery.startsWith("latitude=38.72&longitude=-9.14&"));
    ASSERT_TRUE(weather.weather());
    EXPECT_EQ(weather.weather()->locationName, "") << "no name found and no earlier reading";
    EXPECT_EQ(defaults.stringValue(ForecastWeatherProvider::snapshotSourceKey), "current");
}

TEST_F(WeatherProviderTest, AnAuthorizationChangeWhileACityIsShownFetchesNothing)
{
    defaults.setValue(ForecastWeatherProvider::cityKey, "Porto");
    authorization = LocationAuthorization::notDetermined;
    auto& weather = make();
    weather.start();
    ASSERT_TRUE(settled());
    // The count after the city's own fetch is the baseline: the grant must add no request, since a
    // chosen city does not need the position.
    const int requests = int(server.requests().size());
    manager->setAuthorization(LocationAuthorization::authorizedWhenInUse);
    EXPECT_FALSE(weather.isLoading());
    EXPECT_EQ(server.requests().size(), requests);
    EXPECT_EQ(manager->locationRequests, 0);
}

TEST_F(WeatherProviderTest, APlaceNameFromTheGeocoderNamesTheReading)
{
    auto& weather = make();
    // Set after make(), which creates the geocoder. The placemark's first name is empty, so the
    // second one is used.
    geocoder->places = {{std::nullopt, QString("Lisboa")}};
    weather.refresh();
    ASSERT_TRUE(settled());
    EXPECT_EQ(weather.weather()->locationName, "Lisboa");
}

TEST_F(WeatherProviderTest, LocationFailuresAndAllowAccess)
{
    const QList<QPair<LocationErrorCode, Problem>> cases = {{LocationErrorCode::denied, Problem::locationDenied},
                                                     {LocationErrorCode::network, Problem::locationUnavailable}};
    for (const auto& [code, problem] : cases) {
        auto& weather = make();
        // make() supplies a fresh fix that would answer the fetch at once. Without it a location
        // request is open when the scripted failure comes.
        manager->last.reset();
        weather.refresh();
        manager->fail(code);
        ASSERT_TRUE(settled());
        EXPECT_EQ(weather.problem(), problem);
    }
    // Restricted access has already been decided, so asking again is no use and allowAccess()
    // opens the system's location settings instead.
    authorization = LocationAuthorization::restricted;
    auto& weather = make();
    // The workspace is shared by the whole process, so addresses opened earlier are cleared before
    // the comparison.
    Workspace::shared().clearOpenedURLs();
    weather.allowAccess();
    EXPECT_EQ(Workspace::shared().openedURLs(), QList<QUrl>{QUrl(ForecastWeatherProvider::locationSettingsURL)});
}

TEST(WeatherProblem, FailuresMapToProblems)
{
    using K = WeatherFailure::Kind;
    using E = QNetworkReply::NetworkError;
    // Location failures are split by their code: 1 is a denial, 2 any fault in finding the
    // position. Network errors that suggest the connection is gone become noNetwork, while a
    // refused connection, a failed TLS handshake or an unknown error become a plain failure.
    const QList<QPair<WeatherFailure, Problem>> cases = {
        {{K::cityNotFound, 0}, Problem::cityNotFound},
        {{K::locationUnavailable, 0}, Problem::locationUnavailable},
        {{K::badResponse, 503}, Problem::failed},
        {{K::location, 1}, Problem::locationDenied},
        {{K::location, 2}, Problem::locationUnavailable},
        {WeatherFailure::network(E::HostNotFoundError), Problem::noNetwork},
        {WeatherFailure::network(E::TimeoutError), Problem::noNetwork},
        {WeatherFailure::network(E::RemoteHostClosedError), Problem::noNetwork},
        {WeatherFailure::network(E::TemporaryNetworkFailureError), Problem::noNetwork},
        {WeatherFailure::network(E::NetworkSessionFailedError), Problem::noNetwork},
        {WeatherFailure::network(E::ConnectionRefusedError), Problem::failed},
        {WeatherFailure::network(E::SslHandshakeFailedError), Problem::failed},
        {WeatherFailure::network(E::UnknownNetworkError), Problem::failed},
        {{K::undecodable, 0}, Problem::failed},
    };
    for (const auto& [failure, problem] : cases)
        EXPECT_EQ(WeatherProblems::forFailure(failure), problem) << int(failure.kind) << ' ' << failure.code;
    EXPECT_EQ(WeatherProblems::message(Problem::locationDenied), QString::fromUtf8("Kestovan can\u2019t see your location."));
    EXPECT_EQ(WeatherProblems::message(Problem::failed), QString::fromUtf8("Weather couldn\u2019t be loaded."));
}

// An answer whose connection closes before its body is whole is a broken answer, not a
// missing network; a connection that closes before any answer is the network's failure.
TEST(WeatherHttp, AnAnswerCutShortIsBrokenAndAConnectionClosedBeforeAnyAnswerIsTheNetwork)
{
    StubHttpServer server;
    ASSERT_NE(server.start(), 0);
    const struct {
        const char* what;
        Answer answer;
        WeatherFailure failure;
    } cases[] = {
        {"a body shorter than its length", Answer::cut(), {WeatherFailure::Kind::undecodable, 0}},
        {"closed before the status line", Answer::dropped(), WeatherFailure::network(QNetworkReply::RemoteHostClosedError)},
    };
    for (const auto& c : cases) {
        // The network layer sends a request again when the connection closes before any
        // answer: every attempt meets the same answer.
        server.setDefault("/forecast", c.answer);
        WeatherHttp http(WeatherLimits{});
        // Stays empty until the callback runs, which is what the wait below looks for.
        std::optional<WeatherHttp::Result> result;
        http.get(server.url("/forecast"), [&](WeatherHttp::Result answer) { result = std::move(answer); });
        ASSERT_TRUE(Waiting::until([&] { return result.has_value(); })) << c.what;
        ASSERT_TRUE(std::holds_alternative<WeatherFailure>(*result)) << c.what;
        EXPECT_EQ(std::get<WeatherFailure>(*result), c.failure) << c.what;
        // Follows the failure through to its text, so the two endings are seen to give the user
        // different messages.
        EXPECT_EQ(WeatherProblems::message(WeatherProblems::forFailure(std::get<WeatherFailure>(*result))),
                  c.answer.kind == Answer::Kind::cutOff ? QString::fromUtf8("Weather couldn\u2019t be loaded.")
                                                        : QString::fromUtf8("No internet connection."))
            << c.what;
    }
}

// A redirect is followed only to an address the service's own must be (HTTPS, or plain HTTP
// to this machine); any other ends the request as a bad answer, and the request never goes
// there.
TEST(WeatherHttp, FollowsARedirectOnlyToAnAddressTheServiceRuleTakes)
{
    StubHttpServer server;
    ASSERT_NE(server.start(), 0);
    server.setDefault("/moved", Answer::json(R"({"moved":true})"));
    // "body" means the redirect was followed and answered, "refused" that it ended as a bad
    // response with status 302, and "transferFailed" that it was accepted but the transfer broke.
    enum class Outcome { body, refused, transferFailed };
    const struct {
        const char* what;
        QString location;
        Outcome outcome;
    } cases[] = {
        {"plain http to this machine", server.url("/moved").toString(), Outcome::body},
        {"a relative address", "/moved", Outcome::body},
        {"plain http elsewhere", "http://weather.invalid/moved", Outcome::refused},
        {"plain http into the local network", "http://192.168.0.1/moved", Outcome::refused},
        // HTTPS is taken anywhere; the stub speaks no TLS, so the transfer then fails.
        {"https", QString("https://127.0.0.1:%1/moved").arg(server.port()), Outcome::transferFailed},
    };
    for (const auto& c : cases) {
        // The counts below are for one case, so the requests of the case before are dropped.
        server.clearRequests();
        server.enqueue("/start", Answer::json("", 302, {{"Location", c.location.toUtf8()}}));
        WeatherLimits limits;
        // Ends a case whose transfer stalls after 8 s, such as HTTPS spoken to a stub without TLS.
        limits.overallTimeoutMs = 8000;
        WeatherHttp http(limits);
        std::optional<WeatherHttp::Result> result;
        http.get(server.url("/start"), [&](WeatherHttp::Result answer) { result = std::move(answer); });
        ASSERT_TRUE(Waiting::until([&] { return result.has_value(); })) << c.what;
        switch (c.outcome) {
        case Outcome::body:
            ASSERT_TRUE(std::holds_alternative<QByteArray>(*result)) << c.what;
            EXPECT_EQ(std::get<QByteArray>(*result), R"({"moved":true})") << c.what;
            EXPECT_EQ(server.requests("/moved").size(), 1) << c.what;
            break;
        case Outcome::refused:
            ASSERT_TRUE(std::holds_alternative<WeatherFailure>(*result)) << c.what;
            EXPECT_EQ(std::get<WeatherFailure>(*result), (WeatherFailure{WeatherFailure::Kind::badResponse, 302})) << c.what;
            // The one request is /start itself; nothing followed it to the stub.
            EXPECT_EQ(server.requests().size(), 1) << c.what;
            break;
        case Outcome::transferFailed:
            ASSERT_TRUE(std::holds_alternative<WeatherFailure>(*result)) << c.what;
            // Just the kind is compared, because the exact network error of a failed TLS start is
            // not what this case is about.
            EXPECT_EQ(std::get<WeatherFailure>(*result).kind, WeatherFailure::Kind::network) << c.what;
            EXPECT_TRUE(server.requests("/moved").isEmpty()) << c.what;
            break;
        }
    }
}

// The settings' location row and the weather read location access from one answer about the
// system's location service (GeoClue2's daemon): both say it is missing, or both that it is
// there, and the weather is told when the answer changes.
TEST(LocationAccess, TheSettingsAndTheWeatherTellTheSameAccess)
{
    using State = LocationServiceAvailability::State;
    LocationServiceAvailability& service = LocationServiceAvailability::shared();
    // Where the position source needs no daemon, its availability decides nothing, so there would
    // be nothing to compare.
    if (!SystemLocationManager().needsDaemon())
        GTEST_SKIP() << "this machine's position source needs no daemon";
    UserDefaults defaults;
    FixedClock clock { Date { 800'000'000 } };
    // A known state is set before the provider is built, so the first step of the loop is a real
    // change.
    service.setState(State::available);
    const auto weather = ForecastWeatherProvider::system(defaults, clock);
    // Every step differs from the one before, and the same provider is kept throughout, so it
    // passes only if it hears of each change. Going down, up and down again covers both
    // directions.
    for (const State state : { State::unavailable, State::available, State::unavailable }) {
        service.setState(state);
        const bool settingsGranted = WidgetsPanelPermissions::location() == WidgetsPanelPermissions::Status::granted;
        const bool weatherAuthorized = weather->authorization() == LocationAuthorization::authorizedWhenInUse;
        EXPECT_EQ(settingsGranted, state == State::available);
        EXPECT_EQ(weatherAuthorized, settingsGranted);
    }
    // The service object is shared by the process, so it is set back to unknown and later tests do
    // not inherit the last state.
    service.setState(State::unknown);
}
