#include "Defaults/UserDefaults.h"
#include "StubHttpServer.h"
#include "TestSupport/QuickItems.h"
#include "TestSupport/TemporaryHome.h"
#include "TestSupport/Waiting.h"
#include "WeatherRecordings.h"
#include "WidgetsPanel/Data/Weather/ForecastWeatherProvider.h"
#include "WidgetsPanel/Widgets/WidgetStore.h"
#include "WidgetsPanel/Widgets/WidgetsPanelQml.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QTimeZone lisbonZone("Europe/Lisbon");


// The weather card over a widget store whose weather provider asks the stub server, at 14:20
// today in Lisbon, in US English.
class WeatherCardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(server.start(), 0);
        WeatherRecordings::install(server, WeatherRecordings::afternoon);
        UserDefaults& defaults = home.defaults();
        defaults.setValue(OpenMeteo::forecastBaseKey, server.url("").toString());
        defaults.setValue(OpenMeteo::geocodingBaseKey, server.url("").toString());
        // A layout that starts nothing: each test starts the weather as it needs.
        defaults.setValue(WidgetLayout::key, QStringList{"worldClock"});
    }

    ForecastWeatherProvider& make()
    {
        time = std::make_shared<SteppedWidgetTime>(Date::fromQDateTime(WeatherRecordings::afternoon()), lisbonZone, QLocale("en_US"));
        auto scripted = std::make_unique<ScriptedLocationManager>();
        manager = scripted.get();
        manager->authorization = authorization;
        manager->last = LocationFix{38.7, -9.1, 50, time->now()};
        auto owned = std::make_unique<ForecastWeatherProvider>(home.defaults(), time->clock(), std::move(scripted),
                                                               std::make_unique<ScriptedGeocoder>());
        provider = owned.get();
        WidgetProviders providers = WidgetProviders::pending(time);
        providers.weather = std::move(owned);
        store = std::make_unique<WidgetStore>(home.defaults(), std::move(providers));
        store->panelWillAppear();
        return *provider;
    }

    void load()
    {
        WidgetsPanelQml::install(*view.engine());
        view.setInitialProperties({{"store", QVariant::fromValue<QObject*>(store.get())}, {"kind", "weather"}});
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        view.resize(352, 158);
        view.setSource(QUrl("qrc:/kestovan/shell/WidgetsPanel/Widgets/WeatherWidget.qml"));
        ASSERT_EQ(view.status(), QQuickView::Ready) << view.errors().value(0).toString().toStdString();
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    }

    QQuickItem* item(const QString& name) { return QuickItems::named(view.rootObject(), name, QuickItems::Among::shown); }
    QString text(const QString& name)
    {
        QQuickItem* found = item(name);
        return found ? found->property("text").toString() : QStringLiteral("<missing %1>").arg(name);
    }
    bool click(const QString& name)
    {
        QQuickItem* target = nullptr;
        if (!Waiting::until([&] { return (target = item(name)) != nullptr; }))
            return false;
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(&view, Qt::LeftButton, {}, centre.toPoint());
        return true;
    }
    QString detail() { return store->detailPanel()->property("content").toString(); }

    StubHttpServer server;
    TemporaryHome home;
    LocationAuthorization authorization = LocationAuthorization::authorizedWhenInUse;
    std::shared_ptr<SteppedWidgetTime> time;
    ScriptedLocationManager* manager = nullptr;
    ForecastWeatherProvider* provider = nullptr;
    std::unique_ptr<WidgetStore> store;
    QQuickView view;
};

}

TEST_F(WeatherCardTest, BeforeAnyReadingThePlaceholderPulses)
{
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
    ASSERT_TRUE(Waiting::until([&] { return item("weatherReading") != nullptr; }));
    EXPECT_EQ(text("weatherPlace"), "Weather") << "no name found for the position";
    EXPECT_NE(item("weatherLocationSymbol"), nullptr);
    EXPECT_EQ(text("weatherTemperature"), "80°") << "26.8 °C in US English";
    QQuickItem* now = item("weatherHour-0");
    ASSERT_NE(now, nullptr);
    ASSERT_NE(QuickItems::named(now, "weatherHourLabel"), nullptr);
    EXPECT_EQ(QuickItems::named(now, "weatherHourLabel")->property("text").toString(), "Now");
    EXPECT_EQ(QuickItems::named(item("weatherHour-1"), "weatherHourLabel")->property("text").toString(), QString::fromUtf8("3\u202FPM")) << "the locale's own hour style";
    EXPECT_NE(item("weatherHour-6"), nullptr);
    EXPECT_EQ(item("weatherHour-7"), nullptr);

    ASSERT_TRUE(click("weatherTemperature"));
    EXPECT_EQ(detail(), "weather");
    EXPECT_EQ(item("weatherChevron")->property("name").toString(), "chevron.left");
    ASSERT_TRUE(click("weatherHours"));
    EXPECT_EQ(detail(), "");
    EXPECT_EQ(item("weatherChevron")->property("name").toString(), "chevron.right");

    home.defaults().setValue(WeatherUnits::defaultsKey, "celsius");
    ASSERT_TRUE(Waiting::until([&] { return text("weatherTemperature") == "27°"; }));
}

TEST_F(WeatherCardTest, AChosenCityHasNoLocationSymbolAndLoadingDimsTheReading)
{
    home.defaults().setValue(ForecastWeatherProvider::cityKey, "Porto");
    auto& weather = make();
    weather.start();
    load();
    ASSERT_TRUE(Waiting::until([&] { return text("weatherPlace") == "Porto"; }));
    EXPECT_EQ(item("weatherLocationSymbol"), nullptr);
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
    EXPECT_EQ(text("weatherProblemButton"), "Retry");
    EXPECT_EQ(item("weatherChooseCity"), nullptr) << "no Choose a City when the city was not found";

    // Network failure: Retry and Choose a City; choosing opens the page with the city field.
    server.enqueue("/v1/search", StubHttpServer::Answer::cut());
    ASSERT_TRUE(click("weatherProblemButton"));
    ASSERT_TRUE(Waiting::until([&] { return text("weatherProblemMessage") == "No internet connection."; }));
    ASSERT_TRUE(click("weatherChooseCity"));
    EXPECT_EQ(detail(), "weather");
    EXPECT_TRUE(weather.cityEditingRequested());
    ASSERT_TRUE(click("weatherChooseCity"));
    EXPECT_EQ(detail(), "weather") << "choosing a city never closes the page";
}

TEST_F(WeatherCardTest, NeedingPermissionAsksThroughAllowAccess)
{
    authorization = LocationAuthorization::notDetermined;
    auto& weather = make();
    weather.start();
    load();
    ASSERT_TRUE(Waiting::until([&] { return text("weatherProblemButton") == "Allow Access"; }));
    EXPECT_EQ(manager->authorizationRequests, 1);
    manager->answer = LocationAuthorization::authorizedWhenInUse;
    ASSERT_TRUE(click("weatherProblemButton"));
    ASSERT_TRUE(Waiting::until([&] { return item("weatherReading") != nullptr; }));
    EXPECT_EQ(manager->authorizationRequests, 2);
}
