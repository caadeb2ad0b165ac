/*
 * Drives the small weather card as a user would: it loads the QML, finds items by name, reads
 * their texts and clicks them. The fixture supplies a weather provider, a stub HTTP server, a
 * location manager and stored defaults. A test first sets the city, the permission or the queued
 * answers, then calls make(), in most cases start(), and last load(). Readings arrive
 * asynchronously, so checks that depend on one wait for an item or a text first.
 */
#include "WeatherViewFixture.h"

namespace {

class WeatherCardTest : public WeatherViewFixture {
protected:
    // Hides the fixture's load so that the tests here share one QML file, size and kind. The name
    // needs its class in front, or the function would call itself.
    void load() { WeatherViewFixture::load("WeatherWidget.qml", QSize(352, 158), {{"kind", "weather"}}); }
};

}

TEST_F(WeatherCardTest, BeforeAnyReadingThePlaceholderPulses)
{
    // The provider is made but not started, so no reading can replace the placeholder while the
    // test looks at it.
    make();
    load();
    ASSERT_NE(item("weatherPlaceholder"), nullptr);
    EXPECT_EQ(item("weatherReading"), nullptr);
    EXPECT_EQ(text("weatherPlace"), "San Francisco");
    EXPECT_EQ(item("weatherPlace")->property("redacted").toBool(), true);
    EXPECT_NE(item("weatherHour-6"), nullptr) << "a strip of seven sample hours";
}

TEST_F(WeatherCardTest, AReadingShowsThePlaceTheNextHoursAndTogglesThePage)
{
    make().start();
    load();
    // The items below exist only once the reading is shown; without the wait they would be looked
    // up too early.
    ASSERT_TRUE(Waiting::until([&] { return item("weatherReading") != nullptr; }));
    EXPECT_EQ(text("weatherPlace"), "Weather") << "no name found for the position";
    EXPECT_NE(item("weatherLocationSymbol"), nullptr);
    // 26.8 × 1.8 + 32 is 80.24, which rounds to 80.
    EXPECT_EQ(text("weatherTemperature"), "80°") << "26.8 °C in US English";
    QQuickItem* now = item("weatherHour-0");
    ASSERT_NE(now, nullptr);
    // Checked on its own first, since the next line reads a property through this pointer.
    ASSERT_NE(QuickItems::named(now, "weatherHourLabel"), nullptr);
    EXPECT_EQ(QuickItems::named(now, "weatherHourLabel")->property("text").toString(), "Now");
    EXPECT_EQ(QuickItems::named(item("weatherHour-1"), "weatherHourLabel")->property("text").toString(), QString::fromUtf8("3\u202FPM")) << "the locale's own hour style";
    EXPECT_NE(item("weatherHour-6"), nullptr);
    // The strip holds seven hours, numbered 0 to 6.
    EXPECT_EQ(item("weatherHour-7"), nullptr);

    // The first click opens the detail page, and the click on the hours closes it again; the
    // chevron turns with it.
    ASSERT_TRUE(click("weatherTemperature"));
    EXPECT_EQ(detail(), "weather");
    EXPECT_EQ(item("weatherChevron")->property("name").toString(), "chevron.left");
    ASSERT_TRUE(click("weatherHours"));
    EXPECT_EQ(detail(), "");
    EXPECT_EQ(item("weatherChevron")->property("name").toString(), "chevron.right");

    // The unit is changed in the defaults with no refresh in between: the card converts the
    // reading it already has, 26.8 to 27.
    home.defaults().setValue(WeatherUnits::defaultsKey, "celsius");
    ASSERT_TRUE(Waiting::until([&] { return text("weatherTemperature") == "27°"; }));
}

// The service sends a null code for a reading it has no condition for: a dash shows where
// the condition would, as for a missing temperature, and never the clear sky of code 0.
TEST_F(WeatherCardTest, AReadingWithoutAWeatherCodeShowsADashForItsCondition)
{
    // Queued before start() so that the first forecast request receives it; the later refresh gets
    // an answer with codes again.
    enqueueForecastWithNullCodes();
    make().start();
    load();
    ASSERT_TRUE(Waiting::until([&] { return item("weatherReading") != nullptr; }));
    // A missing symbol gives a text of its own, so a comparison fails with a readable message and
    // no null pointer is read.
    const auto symbolOf = [&](const QString& hour) {
        QQuickItem* symbol = QuickItems::named(item(hour), "weatherHourSymbol");
        return symbol ? symbol->property("name").toString() : QStringLiteral("<missing>");
    };
    const QString dash = QString::fromUtf8("\u2014");
    EXPECT_EQ(item("weatherSymbol")->property("name").toString(), "minus");
    EXPECT_TRUE(item("weatherSymbol")->property("isKnown").toBool()) << "a drawn dash, not an empty place";
    EXPECT_EQ(text("weatherCondition"), dash);
    EXPECT_EQ(text("weatherTemperature"), "80°") << "the rest of the reading shows";
    EXPECT_EQ(symbolOf("weatherHour-1"), "minus") << "15:00 has no code";
    EXPECT_NE(QuickItems::named(item("weatherHour-1"), "weatherHourTemperature")->property("text").toString(), dash);
    EXPECT_EQ(symbolOf("weatherHour-0"), "cloud.sun.fill");
    EXPECT_EQ(symbolOf("weatherHour-2"), "cloud.sun.fill");

    // The next reading has every code: the conditions come back.
    provider->refresh();
    ASSERT_TRUE(Waiting::until([&] { return symbolOf("weatherHour-1") == "cloud.sun.fill"; }));
    EXPECT_EQ(text("weatherCondition"), "Partly Cloudy");
    EXPECT_EQ(item("weatherSymbol")->property("name").toString(), "cloud.sun.fill");
}

TEST_F(WeatherCardTest, AChosenCityHasNoLocationSymbolAndLoadingDimsTheReading)
{
    // Set before the provider is made, so its first request is already for this city and not for
    // the position.
    home.defaults().setValue(ForecastWeatherProvider::cityKey, "Porto");
    auto& weather = make();
    weather.start();
    load();
    ASSERT_TRUE(Waiting::until([&] { return text("weatherPlace") == "Porto"; }));
    EXPECT_EQ(item("weatherLocationSymbol"), nullptr);
    // The search is left without an answer, so the refresh stays under way long enough to see the
    // dimmed reading. The old reading stays in place meanwhile.
    server.enqueue("/v1/search", StubHttpServer::Answer::silent());
    weather.refresh();
    ASSERT_TRUE(Waiting::until([&] { return item("weatherReading")->opacity() == 0.75; }));
}

TEST_F(WeatherCardTest, AProblemWithoutAReadingOffersItsWayOut)
{
    home.defaults().setValue(ForecastWeatherProvider::cityKey, "Atlantis");
    auto& weather = make();
    weather.start();
    load();
    ASSERT_TRUE(Waiting::until([&] { return item("weatherProblem") != nullptr; }));
    EXPECT_EQ(text("weatherProblemMessage"), "City not found.");
    // Asking the same name again would find nothing: the way out is another city.
    EXPECT_EQ(text("weatherProblemButton"), QString::fromUtf8("Choose City\u2026"));
    EXPECT_EQ(item("weatherChooseCity"), nullptr) << "one way to choose a city";
    ASSERT_TRUE(click("weatherProblemButton"));
    EXPECT_EQ(detail(), "weather");
    EXPECT_TRUE(weather.cityEditingRequested());
    // Cleared by hand while the page stays open, so the second click starts from the state of a
    // card whose request has been dealt with. Unlike a click on the temperature, it must not
    // toggle the page shut.
    weather.setCityEditingRequested(false);
    ASSERT_TRUE(click("weatherProblemButton"));
    EXPECT_EQ(detail(), "weather") << "choosing a city never closes the page";
    weather.setCityEditingRequested(false);

    // A broken answer: Retry and Choose a City; choosing opens the page with the city field.
    server.enqueue("/v1/search", StubHttpServer::Answer::cut());
    // The answer breaks off, which is a different problem from an unknown city: trying again may
    // help, so Retry becomes the main button and choosing a city moves to a second one.
    weather.refresh();
    ASSERT_TRUE(Waiting::until([&] { return text("weatherProblemMessage") == QString::fromUtf8("Weather couldn\u2019t be loaded."); }));
    EXPECT_EQ(text("weatherProblemButton"), "Retry");
    ASSERT_TRUE(click("weatherChooseCity"));
    EXPECT_EQ(detail(), "weather");
    EXPECT_TRUE(weather.cityEditingRequested());
    ASSERT_TRUE(click("weatherChooseCity"));
    EXPECT_EQ(detail(), "weather") << "choosing a city never closes the page";
}

TEST_F(WeatherCardTest, NeedingPermissionAsksThroughAllowAccess)
{
    // Must be set before make() and start(), because starting already asks for the permission
    // once, as the count below shows.
    authorization = LocationAuthorization::notDetermined;
    auto& weather = make();
    weather.start();
    load();
    ASSERT_TRUE(Waiting::until([&] { return text("weatherProblemButton") == "Allow Access"; }));
    EXPECT_EQ(manager->authorizationRequests, 1);
    // Decides how the next request is answered; the click then makes that second request, and the
    // reading follows without another start().
    manager->answer = LocationAuthorization::authorizedWhenInUse;
    ASSERT_TRUE(click("weatherProblemButton"));
    ASSERT_TRUE(Waiting::until([&] { return item("weatherReading") != nullptr; }));
    EXPECT_EQ(manager->authorizationRequests, 2);
}
