#include "Location/LocationManager.h"
#include "TestSupport/Waiting.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

// This machine's location service answers a one-shot request promptly: with a fix, or, where
// no fix can be had (no source, no GeoClue2 daemon), with a failure that is not "not known
// yet", which would leave the request waiting for its time-out.
TEST(SystemLocationManager, AnswersARequestWithoutLeavingItOpen)
{
    SystemLocationManager manager;
    QSignalSpy fixes(&manager, &LocationManager::locationsUpdated);
    QSignalSpy failures(&manager, &LocationManager::failed);
    manager.requestLocation();
    ASSERT_TRUE(Waiting::until([&] { return !fixes.isEmpty() || !failures.isEmpty(); }));
    if (!failures.isEmpty()) {
        EXPECT_NE(failures.first().first().value<LocationErrorCode>(), LocationErrorCode::locationUnknown);
    }
    if (manager.authorizationStatus() == LocationAuthorization::restricted) {
        EXPECT_TRUE(fixes.isEmpty()) << "no source, no fix";
    }
}

TEST(ScriptedLocationManager, AnswersThePromptAndKeepsTheNewestFix)
{
    ScriptedLocationManager manager;
    manager.authorization = LocationAuthorization::notDetermined;
    manager.answer = LocationAuthorization::denied;
    QSignalSpy changes(&manager, &LocationManager::authorizationChanged);
    manager.requestWhenInUseAuthorization();
    ASSERT_TRUE(Waiting::until([&] { return changes.size() == 1; }));
    EXPECT_EQ(manager.authorizationStatus(), LocationAuthorization::denied);
    manager.requestWhenInUseAuthorization(); // decided: no prompt, no change
    Waiting::queuedWorkRun();
    EXPECT_EQ(changes.size(), 1);

    const LocationFix older{1, 2, 10, {5}}, newer{3, 4, 10, {6}};
    manager.deliver({older, newer});
    EXPECT_EQ(manager.lastLocation(), newer);
}

TEST(SystemGeocoder, NamesNothingAndAnswersLater)
{
    SystemGeocoder geocoder;
    std::optional<QList<Placemark>> answer;
    geocoder.reverseGeocode({38.7, -9.1, 10, {}}, [&](QList<Placemark> places) { answer = places; });
    EXPECT_FALSE(answer) << "never before returning";
    ASSERT_TRUE(Waiting::until([&] { return answer.has_value(); }));
    EXPECT_TRUE(answer->isEmpty());
}
