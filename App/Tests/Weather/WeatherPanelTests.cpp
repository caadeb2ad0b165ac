/*
 * Shows the weather page in a real Qt Quick view over a provider fed by a stub server, then works
 * it with clicks and keys and reads the result back from named items. The usual path is make() for
 * the provider, start() for its first fetch, load() for the page, then a wait, because answers and
 * the items they create arrive through the event loop. Answers queued on the stub are taken by the
 * next request for their path, so they are queued before the action that fetches. Many tests also
 * compare the page with the city or unit the provider has stored.
 */
#include "WeatherViewFixture.h"

#include "NotificationModels/ViewText.h"
#include "TestSupport/KeyboardSight.h"
#include "TestSupport/KeyboardWalk.h"
#include "TestSupport/KeyScrolling.h"
#include "TestSupport/LongText.h"
#include "WidgetsPanel/Panel/EscapeTakers.h"

#include <QKeyEvent>

#include <algorithm>
#include <functional>

namespace {

class WeatherPanelTest : public WeatherViewFixture {
protected:
    // Hides the base fixture's load() and calls it with this page, its size and its context, so
    // the tests below need no arguments.
    void load() { WeatherViewFixture::load("WeatherPanelView.qml", QSize(460, 560), {{"content", "weather"}}); }
    // Scrolls the page's reading so `name` is in view.
    void reveal(const QString& name)
    {
        // If either item is missing this returns without scrolling; the click that follows in the
        // tests is what reports the failure.
        QQuickItem* scroller = item("weatherPanelData");
        QQuickItem* target = item(name);
        if (!scroller || !target)
            return;
        // Measured against the content item, the position does not depend on how far the page is
        // scrolled already.
        const double y = target->mapToItem(scroller->property("contentItem").value<QQuickItem*>(), QPointF()).y();
        // Content shorter than the scroller would give a negative limit, so the limit stops at 0.
        const double most = std::max(0.0, scroller->property("contentHeight").toDouble() - scroller->height());
        // Leaves 40 units above the target and stays within the scroll range: a target at 300
        // scrolls to 260, or to the limit if that is less, and one at 30 scrolls to 0.
        scroller->setProperty("contentY", std::min(most, std::max(0.0, y - 40)));
    }
};

}

TEST_F(WeatherPanelTest, WithNothingYetASpinnerFillsThePage)
{
    // The provider is made but not started, so it has neither a reading nor a problem to show.
    make();
    load();
    EXPECT_NE(item("weatherPanelLoading"), nullptr);
    EXPECT_EQ(item("weatherPanelSymbol")->property("name").toString(), "cloud.sun.fill");
    EXPECT_EQ(item("weatherPanelPlace"), nullptr);
    EXPECT_EQ(item("weatherPanelData"), nullptr);
}

TEST_F(WeatherPanelTest, AReadingShowsHoursDaysAndTiles)
{
    make().start();
    load();
    ASSERT_TRUE(Waiting::until([&] { return item("weatherPanelData") != nullptr; }));
    EXPECT_EQ(text("weatherPanelTemperature"), "80°");
    EXPECT_EQ(item("weatherBanner"), nullptr);
    EXPECT_EQ(item("weatherPanelPlace"), nullptr) << "no place name found for the position";
    QQuickItem* hours = item("weatherPanelHours");
    ASSERT_NE(hours, nullptr);
    EXPECT_EQ(hours->property("count").toInt(), 24);
    // Rows count from 0, so row 6 is the seventh day.
    ASSERT_NE(item("weatherDay-6"), nullptr);
    EXPECT_EQ(QuickItems::named(item("weatherDay-0"), "weatherDayLabel")->property("text").toString(), "Today");
    EXPECT_NE(QuickItems::named(item("weatherDay-0"), "weatherNowMarker", QuickItems::Among::shown), nullptr);
    EXPECT_EQ(QuickItems::named(item("weatherDay-1"), "weatherNowMarker", QuickItems::Among::shown), nullptr);
    EXPECT_TRUE(item("weatherSunTimes")->isVisible());
    EXPECT_NE(item("weatherSky-WeatherSkyClearDay"), nullptr) << "partly cloudy at 14:20";
}

// Null weather codes show as a dash on the page too: now's, an hour's and a day's.
// The whole reading can be read from the keyboard: the arrows, Page Up, Page Down, Home and
// End scroll it (the detail window gives the page the keyboard), from its × too.
TEST_F(WeatherPanelTest, TheKeysScrollTheReading)
{
    make().start();
    load();
    ASSERT_TRUE(Waiting::until([&] { return item("weatherPanelData") != nullptr; }));
    // The view has to be the active window before its items can hold the active focus that the key
    // presses go to.
    view.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    view.rootObject()->forceActiveFocus();
    EXPECT_EQ(KeyScrolling::failure(view, item("weatherPanelData")).toStdString(), "");
    // The bound of 30 presses turns a page whose Tab order misses the button into a failed
    // assertion instead of an endless loop.
    for (int press = 0; press < 30 && KeyboardWalk::focusedName(view) != "closeDetail"; ++press)
        QTest::keyClick(&view, Qt::Key_Tab);
    ASSERT_EQ(KeyboardWalk::focusedName(view).toStdString(), "closeDetail");
    EXPECT_EQ(KeyScrolling::failure(view, item("weatherPanelData")).toStdString(), "");
}

TEST_F(WeatherPanelTest, ReadingsWithoutAWeatherCodeShowADashAndRefreshBringsThemBack)
{
    // Queued before start(), whose fetch takes it. Refreshing later finds the queue empty and gets
    // the stub's standing answer, which has the codes.
    enqueueForecastWithNullCodes();
    make().start();
    load();
    ASSERT_TRUE(Waiting::until([&] { return item("weatherPanelData") != nullptr && !provider->isLoading(); }));
    // Gives a text naming the row when the symbol is missing, so the comparison fails readably
    // instead of reading a property through a null pointer.
    const auto symbolIn = [&](const QString& row, const char* symbol) {
        QQuickItem* found = QuickItems::named(item(row), symbol);
        return found ? found->property("name").toString() : QStringLiteral("<missing in %1>").arg(row);
    };
    const QString dash = QString::fromUtf8("\u2014");
    EXPECT_EQ(item("weatherPanelSymbol")->property("name").toString(), "minus");
    EXPECT_EQ(item("weatherPanelConditionSymbol")->property("name").toString(), "minus");
    EXPECT_EQ(text("weatherPanelCondition"), dash);
    // The code alone is null, so the temperature beside it still shows; the same holds for hour 1
    // below.
    EXPECT_EQ(text("weatherPanelTemperature"), "80°");
    EXPECT_NE(item("weatherSky-WeatherSkyCloudy"), nullptr) << "no condition: the sky of an unknown one";
    EXPECT_EQ(symbolIn("weatherPanelHour-1", "weatherHourSymbol"), "minus");
    EXPECT_NE(QuickItems::named(item("weatherPanelHour-1"), "weatherHourTemperature")->property("text").toString(), dash);
    EXPECT_EQ(symbolIn("weatherPanelHour-2", "weatherHourSymbol"), "cloud.sun.fill");
    EXPECT_EQ(symbolIn("weatherDay-0", "weatherDaySymbol"), "cloud.sun.fill");
    EXPECT_EQ(symbolIn("weatherDay-1", "weatherDaySymbol"), "minus") << "tomorrow has no code";
    EXPECT_EQ(symbolIn("weatherDay-2", "weatherDaySymbol"), "sun.max.fill");

    ASSERT_TRUE(click("weatherRefresh"));
    ASSERT_TRUE(Waiting::until([&] { return text("weatherPanelCondition") == "Partly Cloudy"; }));
    EXPECT_EQ(symbolIn("weatherPanelHour-1", "weatherHourSymbol"), "cloud.sun.fill");
    EXPECT_EQ(symbolIn("weatherDay-1", "weatherDaySymbol"), "cloud.sun.fill");
    EXPECT_NE(item("weatherSky-WeatherSkyClearDay"), nullptr);
}

TEST_F(WeatherPanelTest, TypingACityFetchesItAndTheUnitPickerConvertsEverything)
{
    auto& weather = make();
    weather.start();
    load();
    ASSERT_TRUE(settled());
    reveal("weatherChooseCityButton");
    ASSERT_TRUE(click("weatherChooseCityButton"));
    QQuickItem* field = nullptr;
    // The item is looked up again on each pass because opening the field creates it. The wait also
    // covers focus, since typed keys go to whatever item has it.
    ASSERT_TRUE(Waiting::until([&] { return (field = item("weatherCityText")) != nullptr && field->hasActiveFocus(); }));
    EXPECT_EQ(field->property("text").toString(), "") << "current location: an empty field";
    // Drops the requests of the first fetch, so the two counted below are the city's search and
    // then its forecast.
    server.clearRequests();
    type("Porto");
    QTest::keyClick(&view, Qt::Key_Return);
    ASSERT_TRUE(Waiting::until([&] { return text("weatherPanelPlaceName") == "Porto"; }));
    EXPECT_EQ(weather.city(), "Porto");
    // The event is offered to the Escape takers directly and is not sent to the window: true means
    // something on the page claims the key, false leaves it to the panel.
    const QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    EXPECT_FALSE(EscapeTakers::take(view, escape)) << "the hidden field kept the panel's Escape";
    ASSERT_EQ(server.requests().size(), 2);
    EXPECT_EQ(server.requests()[0].path, "/v1/search");
    EXPECT_EQ(server.requests()[1].path, "/v1/forecast");
    EXPECT_EQ(item("weatherPanelLocationSymbol"), nullptr) << "a chosen city has no location arrow";

    // Keeps the text from before the unit changes, so the wait below ends as soon as the page
    // shows a different one.
    const QString celsius = text("weatherPanelTemperature");
    reveal("weatherUnitPicker");
    ASSERT_TRUE(click("segment_celsius"));
    ASSERT_TRUE(Waiting::until([&] { return text("weatherPanelTemperature") != celsius; }));
    EXPECT_EQ(home.defaults().stringValue(WeatherUnits::defaultsKey), "celsius");
    EXPECT_TRUE(text("weatherPanelTemperature").endsWith("°"));

    // The field opens on the stored city, selected: typing replaces it. Escape is the field's
    // while it shows, and leaves the stored city alone; then it is the panel's again.
    reveal("weatherChooseCityButton");
    ASSERT_TRUE(click("weatherChooseCityButton"));
    ASSERT_TRUE(Waiting::until([&] { return (field = item("weatherCityText")) != nullptr && field->hasActiveFocus(); }));
    EXPECT_EQ(field->property("text").toString(), "Porto");
    type("Lisbon");
    EXPECT_EQ(field->property("text").toString(), "Lisbon");
    EXPECT_TRUE(EscapeTakers::take(view, escape));
    ASSERT_TRUE(Waiting::until([&] { return item("weatherCityText") == nullptr; }));
    EXPECT_EQ(weather.city(), "Porto");
    EXPECT_FALSE(EscapeTakers::take(view, escape));
}

// A typo in the city field leaves the city and its forecast on the page, with a line that
// says which city was not found; its button opens the field again on the typo, to correct it.
TEST_F(WeatherPanelTest, ACityThatIsNotFoundKeepsTheForecastAndOffersTheFieldAgain)
{
    // Stored before the provider is made, so its first fetch is already for this city.
    home.defaults().setValue(ForecastWeatherProvider::cityKey, "Porto");
    auto& weather = make();
    weather.start();
    load();
    ASSERT_TRUE(Waiting::until([&] { return text("weatherPanelPlaceName") == "Porto"; }));
    reveal("weatherChooseCityButton");
    ASSERT_TRUE(click("weatherChooseCityButton"));
    QQuickItem* field = nullptr;
    ASSERT_TRUE(Waiting::until([&] { return (field = item("weatherCityText")) != nullptr && field->hasActiveFocus(); }));
    // The field opens holding the stored city, so it is emptied to make the typed text the whole
    // entry.
    field->setProperty("text", QString());
    type("Atlantisxyz");
    QTest::keyClick(&view, Qt::Key_Return);
    const QString missing = QString::fromUtf8("No city named \u201cAtlantisxyz\u201d was found. Check the spelling or try a larger city nearby.");
    ASSERT_TRUE(Waiting::until([&] { return text("weatherBannerMessage") == missing; })) << text("weatherBannerMessage").toStdString();
    EXPECT_NE(item("weatherPanelData"), nullptr) << "the forecast is gone";
    EXPECT_EQ(text("weatherPanelPlaceName"), "Porto");
    EXPECT_EQ(text("weatherLocationName"), "Porto");
    EXPECT_EQ(text("weatherMissingCityMessage"), missing) << "said by the city row too, where it was typed";
    EXPECT_EQ(weather.city(), "Porto");

    // For a missing city the banner's button offers the field, because asking again for the same
    // name would not help.
    EXPECT_EQ(text("weatherBannerRetry"), QString::fromUtf8("Choose City\u2026"));
    reveal("weatherBannerRetry");
    ASSERT_TRUE(click("weatherBannerRetry"));
    ASSERT_TRUE(Waiting::until([&] { return (field = item("weatherCityText")) != nullptr && field->hasActiveFocus(); }));
    EXPECT_EQ(field->property("text").toString(), "Atlantisxyz") << "the typo comes back to be corrected";
}

TEST_F(WeatherPanelTest, ANewerFailureShowsAsABannerOverTheReading)
{
    auto& weather = make();
    weather.start();
    load();
    ASSERT_TRUE(settled());
    // Queued once the first reading is in, so the refresh takes the broken answer and the reading
    // is already there to be kept.
    server.enqueue("/v1/forecast", StubHttpServer::Answer::cut());
    weather.refresh();
    ASSERT_TRUE(Waiting::until([&] { return text("weatherBannerMessage") == QString::fromUtf8("Weather couldn\u2019t be loaded."); }));
    EXPECT_NE(item("weatherPanelData"), nullptr);
    // A request that gets no answer keeps the provider loading, which gives the checks below a
    // steady state in which both buttons are disabled.
    server.enqueue("/v1/forecast", StubHttpServer::Answer::silent());
    ASSERT_TRUE(click("weatherBannerRetry"));
    EXPECT_TRUE(weather.isLoading());
    EXPECT_FALSE(item("weatherBannerRetry")->isEnabled());
    EXPECT_FALSE(item("weatherRefresh")->isEnabled());
}

TEST_F(WeatherPanelTest, WithoutAReadingAProblemLeadsToTheCityField)
{
    // Access is denied before the provider is made, so start() ends in a problem with no reading
    // behind it.
    authorization = LocationAuthorization::denied;
    make().start();
    load();
    ASSERT_NE(item("weatherPanelProblem"), nullptr);
    EXPECT_EQ(text("weatherProblemMessage"), QString::fromUtf8("Kestovan can\u2019t see your location."));
    EXPECT_EQ(text("weatherLocationName"), "Current Location");
    ASSERT_TRUE(click("weatherChooseCity"));
    ASSERT_TRUE(Waiting::until([&] { return item("weatherCityText") != nullptr; }));
    // The field takes the place of the location row, so the two are not on the page together.
    EXPECT_EQ(item("weatherLocationRow"), nullptr);
}

TEST_F(WeatherPanelTest, TheCardsChooseACityOpensTheField)
{
    authorization = LocationAuthorization::denied;
    make().start();
    // The request is made before the page exists, so the page has to find it while loading. It is
    // cleared once taken, or the field would open again the next time.
    provider->setCityEditingRequested(true);
    load();
    ASSERT_TRUE(Waiting::until([&] { return item("weatherCityText") != nullptr; }));
    EXPECT_FALSE(provider->cityEditingRequested());
}

// The city field walked with the keyboard: Tab goes round field, Cancel and Done with the ring
// on the one that has the keyboard, Shift+Tab back; Done is the default button, so Return takes
// the typed city wherever the keyboard is on the row; Space presses the focused button; Escape
// leaves from any of them.
TEST_F(WeatherPanelTest, TheCityFieldsKeysTabRoundItAndReturnTakesTheCityAnywhere)
{
    auto& weather = make();
    weather.start();
    load();
    ASSERT_TRUE(settled());
    // Returns a bool for the caller to assert, because gtest's ASSERT macros need a function that
    // returns void.
    const auto open = [&] {
        reveal("weatherChooseCityButton");
        if (!click("weatherChooseCityButton"))
            return false;
        return Waiting::until([&] { return item("weatherCityText") != nullptr && KeyboardWalk::focusedName(view) == "weatherCityText"; });
    };
    ASSERT_TRUE(open());
    EXPECT_EQ(KeyboardWalk::stop(view), "weatherCityText");
    // Three stops make a full round, so both walks end on the field where they began.
    EXPECT_EQ(KeyboardWalk::walk(view, 3), KeyboardWalk::names({ "weatherCityCancel", "weatherCityDone", "weatherCityText" }));
    EXPECT_EQ(KeyboardWalk::walk(view, 3, true), KeyboardWalk::names({ "weatherCityDone", "weatherCityCancel", "weatherCityText" }));

    struct Case {
        const char* name;
        const char* typed;
        int tabs;           // from the field
        Qt::Key key;        // pressed there
        const char* city;   // stored after
    };
    // The cases build on each other, since the stored city carries over. The first stores Porto,
    // the second types Lisbon but cancels and keeps Porto, the third stores Lisbon, the fourth
    // stores Porto again, and the fifth leaves it alone. From the field, one Tab reaches Cancel
    // and two reach Done.
    const Case cases[] = {
        { "Return on Cancel presses the default Done", "Porto", 1, Qt::Key_Return, "Porto" },
        { "Space on Cancel cancels", "Lisbon", 1, Qt::Key_Space, "Porto" },
        { "Space on Done takes the city", "Lisbon", 2, Qt::Key_Space, "Lisbon" },
        { "Enter on Done takes the city", "Porto", 2, Qt::Key_Enter, "Porto" },
        { "Escape on Done leaves it", "Lisbon", 2, Qt::Key_Escape, "Porto" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case uses the field left open by the walks above; the later ones find it
        // closed and open it again.
        if (!item("weatherCityText")) {
            ASSERT_TRUE(open());
        }
        item("weatherCityText")->setProperty("text", QString());
        type(c.typed);
        for (int tab = 0; tab < c.tabs; ++tab)
            QTest::keyClick(&view, Qt::Key_Tab);
        QTest::keyClick(&view, c.key);
        EXPECT_TRUE(Waiting::until([&] { return item("weatherCityText") == nullptr; })) << "the field closes";
        // A typed city becomes the stored one only after its search has found it, so the
        // comparison waits until loading ends.
        ASSERT_TRUE(settled());
        EXPECT_EQ(weather.city().toStdString(), c.city);
    }
}

// The page walked with Tab and Shift+Tab from its top: every stop (refresh, close, the
// location's buttons, the units) scrolls into view with its ring; the city field that Space
// opens shows where it is, and when it closes, by key or by click, the keyboard is back on the
// button that opened it, and the next Tab lands in sight.
TEST_F(WeatherPanelTest, EveryStopIsInSightAndTheCityFieldGivesTheKeyboardBackToItsOpener)
{
    auto& weather = make();
    weather.start();
    load();
    ASSERT_TRUE(settled());
    ASSERT_TRUE(Waiting::until([&] { return item("weatherPanelData") != nullptr; }));
    for (const bool backwards : { false, true }) {
        SCOPED_TRACE(backwards ? "Shift+Tab" : "Tab");
        const std::vector<std::string> stops = KeyboardSight::stops(view, 12, backwards);
        // A stop in order is reported as its bare item name. Text in brackets after the name fails
        // the check here and is printed with it.
        for (const std::string& stop : stops)
            EXPECT_EQ(stop.find(" ("), std::string::npos) << stop;
        for (const char* name : { "weatherRefresh", "closeDetail", "weatherChooseCityButton" })
            EXPECT_NE(std::find(stops.begin(), stops.end(), name), stops.end()) << name;
    }

    struct Case {
        const char* name;
        std::function<void()> close;
        const char* city;
    };
    // The stored city starts empty, for the current location. Escape and Cancel leave it so,
    // Return stores Porto, and the last case cancels with Porto kept. An ASSERT that fails inside
    // one of these functions leaves just that function, and the wait for the field to close then
    // fails in the test itself.
    const Case cases[] = {
        { "Escape", [&] { QTest::keyClick(&view, Qt::Key_Escape); }, "" },
        { "Space on Cancel", [&] { QTest::keyClick(&view, Qt::Key_Tab); QTest::keyClick(&view, Qt::Key_Space); }, "" },
        { "Return on the field", [&] { type("Porto"); QTest::keyClick(&view, Qt::Key_Return); }, "Porto" },
        { "a click on Cancel", [&] { ASSERT_TRUE(click("weatherCityCancel")); }, "Porto" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QQuickItem* scroller = item("weatherPanelData");
        ASSERT_NE(scroller, nullptr);
        // Starting from the top makes the keyboard walk bring the button into view by itself, not
        // by a scroll left over from the case before.
        scroller->setProperty("contentY", 0);
        for (int press = 0; press < 20 && KeyboardWalk::focusedName(view) != "weatherChooseCityButton"; ++press)
            QTest::keyClick(&view, Qt::Key_Tab);
        ASSERT_EQ(KeyboardSight::stop(view), "weatherChooseCityButton");
        QTest::keyClick(&view, Qt::Key_Space);
        ASSERT_TRUE(Waiting::until([&] { return KeyboardWalk::focusedName(view) == "weatherCityText"; }));
        EXPECT_EQ(KeyboardSight::stop(view), "weatherCityText");
        c.close();
        ASSERT_TRUE(Waiting::until([&] { return item("weatherCityText") == nullptr; }));
        ASSERT_TRUE(settled());
        // Focus may come back a little after the field has gone, so it is waited for before the
        // ring and position are checked.
        EXPECT_TRUE(Waiting::until([&] { return KeyboardWalk::focusedName(view) == "weatherChooseCityButton"; }))
            << KeyboardWalk::focusedName(view).toStdString();
        EXPECT_EQ(KeyboardSight::stop(view), "weatherChooseCityButton");
        // One more Tab from the opener shows that the walk carries on from there within sight.
        const std::string next = KeyboardSight::stops(view, 1).front();
        EXPECT_EQ(next.find(" ("), std::string::npos) << next;
        EXPECT_EQ(weather.city().toStdString(), c.city);
    }
}

// A city whose found name runs to 200 k or 1 M characters (typed so, the first time): the
// page's heading, its location line and the card show a part of a line's worth, isolated
// when it can reorder.
TEST_F(WeatherPanelTest, ALongOrReorderingPlaceNameShowsABoundedIsolatedPart)
{
    auto& weather = make();
    weather.start();
    load();
    ASSERT_TRUE(settled());
    struct Case { qsizetype length; bool reordering; };
    // The first case types the long name itself, so it becomes the stored city too. The second
    // types a short name and gets the long one back from the search.
    for (const Case& c : {Case{200'000, true}, Case{1'000'000, false}}) {
        SCOPED_TRACE(testing::Message() << c.length << (c.reordering ? " reordering" : ""));
        const QString name = LongText::of(c.length, c.reordering);
        // Starts from a recorded answer and changes nothing but the name, so the place keeps valid
        // coordinates and its forecast can follow.
        QJsonObject answer = QJsonDocument::fromJson(WeatherRecordings::search(QStringLiteral("Porto"))).object();
        QJsonArray results = answer.value("results").toArray();
        QJsonObject place = results.first().toObject();
        place.insert("name", name);
        // Qt's JSON getters return copies, so the changed place has to be put back into the array,
        // and the array into the answer.
        results[0] = place;
        answer.insert("results", results);
        server.enqueue(QStringLiteral("/v1/search"), StubHttpServer::Answer::json(QJsonDocument(answer).toJson(QJsonDocument::Compact)));
        const QString before = text("weatherPanelPlaceName");
        weather.setCity(c.reordering ? name : QStringLiteral("porto"));
        ASSERT_TRUE(Waiting::until([&] { return text("weatherPanelPlaceName") != before; }));
        EXPECT_TRUE(LongText::isShownPart(text("weatherPanelPlaceName"), name, ViewText::lineLength, c.reordering));
        // In the second case the typed city is short, so the long text reaches the heading but is
        // not checked in the location line.
        if (c.reordering) {
            EXPECT_EQ(weather.city(), name);
            EXPECT_TRUE(LongText::isShownPart(text("weatherLocationName"), name, ViewText::lineLength, true));
        }
    }
    // Puts the card in the view over the same provider, which still holds the second case's name
    // of 1,000,000 characters.
    WeatherViewFixture::load("WeatherWidget.qml", QSize(352, 158), {{"kind", "weather"}});
    ASSERT_TRUE(Waiting::until([&] { return item("weatherPlace") != nullptr; }));
    EXPECT_TRUE(LongText::isShownPart(text("weatherPlace"), LongText::of(1'000'000), ViewText::lineLength, false));
}
