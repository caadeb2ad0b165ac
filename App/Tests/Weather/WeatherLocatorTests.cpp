/*
 * Drives a WeatherLocator with a scripted location manager, a scripted geocoder and a fixed clock,
 * so each test decides how old a fix is and what the services answer. The fixture gives both fakes
 * to the locator, keeps raw pointers to steer them, and collects position answers in one list. The
 * locator's two time limits still run in real time and are cut to 200 and 100 ms to keep the waits
 * short.
 */
#include "TestSupport/Waiting.h"
#include "WidgetsPanel/Weather/Data/WeatherLocator.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

class WeatherLocatorTest : public ::testing::Test {
protected:
    WeatherLocatorTest()
    {
        auto scriptedManager = std::make_unique<ScriptedLocationManager>();
        auto scriptedGeocoder = std::make_unique<ScriptedGeocoder>();
        // The raw pointers are taken before the moves below empty the unique_ptrs. They are
        // borrowed: the fakes go when the locator goes.
        manager = scriptedManager.get();
        geocoder = scriptedGeocoder.get();
        WeatherLimits limits;
        limits.locationTimeoutMs = 200;
        limits.placeNameTimeoutMs = 100;
        locator = std::make_unique<WeatherLocator>(std::move(scriptedManager), std::move(scriptedGeocoder), clock, limits);
    }

    LocationFix fixAged(double seconds, double accuracy = 65) const
    {
        return {38.7, -9.1, accuracy, clock.now().addingSeconds(-seconds)};
    }

    // Asks for the position; the results land in `results` in the order they come.
    void ask()
    {
        locator->currentLocation([this](WeatherLocator::Result result) { results.append(result); });
    }

    // Members are destroyed in reverse order, so the clock outlives the locator that was given it.
    FixedClock clock{Date{740000000}};
    ScriptedLocationManager* manager = nullptr;
    ScriptedGeocoder* geocoder = nullptr;
    std::unique_ptr<WeatherLocator> locator;
    QList<WeatherLocator::Result> results;
};

const WeatherFailure unavailable{WeatherFailure::Kind::locationUnavailable, 0};

}

TEST_F(WeatherLocatorTest, ARecentValidFixServesAtOnce)
{
    // 1799 s is one second inside the limit. The answer is there when ask() returns, without the
    // event loop running.
    manager->last = fixAged(1799);
    ask();
    ASSERT_EQ(results.size(), 1);
    EXPECT_EQ(std::get<LocationFix>(results[0]), *manager->last);
    EXPECT_EQ(manager->locationRequests, 0);

    manager->last = fixAged(1800);
    ask();
    EXPECT_EQ(manager->locationRequests, 1) << "half an hour old is too old";
    // This fix is 10 s old, so its negative accuracy alone keeps it from being served. The size of
    // 1 checked below covers both unanswered asks.
    manager->last = fixAged(10, -1);
    ask();
    EXPECT_EQ(results.size(), 1) << "a recent fix without a valid accuracy is never served directly";
}

TEST_F(WeatherLocatorTest, WaitersShareOneRequestAndGetTheNewestFix)
{
    ask();
    ask();
    EXPECT_EQ(manager->locationRequests, 1);
    const LocationFix older = fixAged(5), newer = fixAged(1);
    manager->deliver({older, newer});
    ASSERT_EQ(results.size(), 2);
    EXPECT_EQ(std::get<LocationFix>(results[0]), newer);
    EXPECT_EQ(std::get<LocationFix>(results[1]), newer);
    EXPECT_FALSE(locator->isRequesting());
}

TEST_F(WeatherLocatorTest, NotKnownYetKeepsTheRequestOpenAndOtherFailuresEndIt)
{
    ask();
    // This error leaves the waiter in place, so the fix delivered next still answers the same ask.
    manager->fail(LocationErrorCode::locationUnknown);
    EXPECT_TRUE(results.isEmpty());
    manager->deliver({fixAged(0)});
    ASSERT_EQ(results.size(), 1);
    EXPECT_TRUE(std::holds_alternative<LocationFix>(results[0]));
    // The time-out was stopped with the answer: nothing more arrives.
    EXPECT_TRUE(Waiting::pastTimersDueWithin(400));
    EXPECT_EQ(results.size(), 1);

    // With no last fix to serve, the ask has to wait on a request, which the denial then ends.
    manager->last.reset();
    ask();
    manager->fail(LocationErrorCode::denied);
    ASSERT_EQ(results.size(), 2);
    EXPECT_EQ(std::get<WeatherFailure>(results[1]), (WeatherFailure{WeatherFailure::Kind::location, 1}));
}

TEST_F(WeatherLocatorTest, TheTimeOutDeliversOnlyAValidLastFix)
{
    // At 4000 s both fixes are past the 1800 s limit, so no ask is served at once and each runs
    // into the 200 ms time-out. An accuracy of 3000 is coarse but still counts as valid.
    const QList<QPair<std::optional<LocationFix>, bool>> cases = {
        {std::nullopt, false},
        {fixAged(4000, -1), false}, // invalid: no position at all
        {fixAged(4000, 3000), true}, // old but valid
    };
    for (const auto& [last, delivered] : cases) {
        results.clear();
        manager->last = last;
        ask();
        ASSERT_TRUE(Waiting::until([&] { return !results.isEmpty(); }));
        if (delivered)
            EXPECT_EQ(std::get<LocationFix>(results[0]), *last);
        else
            EXPECT_EQ(std::get<WeatherFailure>(results[0]), unavailable);
    }
}

TEST_F(WeatherLocatorTest, PlaceNames)
{
    const QList<QPair<QList<Placemark>, std::optional<QString>>> cases = {
        {{{QString("Lisbon"), QString("Lisboa")}}, QString("Lisbon")},
        {{{std::nullopt, QString("Lisboa")}}, QString("Lisboa")},
        {{{std::nullopt, std::nullopt}}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const auto& [places, name] : cases) {
        geocoder->places = places;
        // The outer optional says whether the callback ran, the inner one whether it brought a
        // name.
        std::optional<std::optional<QString>> found;
        locator->placeName(fixAged(0), [&](std::optional<QString> result) { found = result; });
        ASSERT_TRUE(Waiting::until([&] { return found.has_value(); }));
        EXPECT_EQ(*found, name);
    }
}

TEST_F(WeatherLocatorTest, ASlowGeocoderIsCutOffAtTheLimit)
{
    // The held geocoder has a name ready but does not give it, so the answer can come only from
    // the 100 ms limit.
    geocoder->hold = true;
    geocoder->places = {{QString("Lisbon"), std::nullopt}};
    std::optional<std::optional<QString>> found;
    locator->placeName(fixAged(0), [&](std::optional<QString> result) { found = result; });
    ASSERT_TRUE(Waiting::until([&] { return found.has_value(); }));
    EXPECT_EQ(*found, std::nullopt);
    EXPECT_EQ(geocoder->cancels, 1);
}

// A locator that goes while its place name is being looked up (its provider rebuilt) takes
// the lookup's answer with it: nothing reaches the freed locator or its caller.
TEST_F(WeatherLocatorTest, ALocatorDestroyedDuringALookupIsNeverAnswered)
{
    geocoder->places = {{QString("Lisbon"), std::nullopt}};
    bool answered = false;
    locator->placeName(fixAged(0), [&](std::optional<QString>) { answered = true; });
    locator.reset();
    geocoder = nullptr;
    manager = nullptr;
    // Runs whatever was queued before the locator went, so a late answer would show here.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_FALSE(answered);
}
