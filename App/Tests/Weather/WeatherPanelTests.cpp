#include "Defaults/UserDefaults.h"
#include "StubHttpServer.h"
#include "TestSupport/QuickItems.h"
#include "TestSupport/TemporaryHome.h"
#include "TestSupport/Waiting.h"
#include "WeatherRecordings.h"
#include "WidgetsPanel/Data/Weather/ForecastWeatherProvider.h"
#include "WidgetsPanel/Widgets/WidgetStore.h"
#include "WidgetsPanel/Widgets/WidgetsPanelQml.h"

#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QTimeZone panelZone("Europe/Lisbon");

// The weather page over a widget store whose provider asks the stub server, at 14:20 today
// in Lisbon, in US English.
class WeatherPanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(server.start(), 0);
        WeatherRecordings::install(server, WeatherRecordings::afternoon);
        UserDefaults& defaults = home.defaults();
        defaults.setValue(OpenMeteo::forecastBaseKey, server.url("").toString());
        defaults.setValue(OpenMeteo::geocodingBaseKey, server.url("").toString());
        defaults.setValue(WidgetLayout::key, QStringList{"worldClock"});
    }

    ForecastWeatherProvider& make()
    {
        const Date now = Date::fromQDateTime(WeatherRecordings::afternoon());
        time = std::make_shared<SteppedWidgetTime>(now, panelZone, QLocale("en_US"));
        auto scripted = std::make_unique<ScriptedLocationManager>();
        scripted->authorization = authorization;
        scripted->last = LocationFix{38.7, -9.1, 50, now};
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
        view.setInitialProperties({{"store", QVariant::fromValue<QObject*>(store.get())}, {"content", "weather"}});
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        view.resize(460, 560);
        view.setSource(QUrl("qrc:/kestovan/shell/WidgetsPanel/Widgets/WeatherPanelView.qml"));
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
        if (!QRectF(0, 0, view.width(), view.height()).contains(centre))
            return false;
        QTest::mouseClick(&view, Qt::LeftButton, {}, centre.toPoint());
        return true;
    }
    // Scrolls the page's reading so `name` is in view.
    void reveal(const QString& name)
    {
        QQuickItem* scroller = item("weatherPanelData");
        QQuickItem* target = item(name);
        if (!scroller || !target)
            return;
        const double y = target->mapToItem(scroller->property("contentItem").value<QQuickItem*>(), QPointF()).y();
        const double most = std::max(0.0, scroller->property("contentHeight").toDouble() - scroller->height());
        scroller->setProperty("contentY", std::min(most, std::max(0.0, y - 40)));
    }
    void type(const QString& text)
    {
        for (QChar c : text)
            QTest::keyClick(&view, c.toLatin1());
    }
    bool settled() { return Waiting::until([&] { return !provider->isLoading(); }); }

    StubHttpServer server;
    TemporaryHome home;
    LocationAuthorization authorization = LocationAuthorization::authorizedWhenInUse;
    std::shared_ptr<SteppedWidgetTime> time;
    ForecastWeatherProvider* provider = nullptr;
    std::unique_ptr<WidgetStore> store;
    QQuickView view;
};

}

TEST_F(WeatherPanelTest, WithNothingYetASpinnerFillsThePage)
{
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
    ASSERT_NE(item("weatherDay-6"), nullptr);
    EXPECT_EQ(QuickItems::named(item("weatherDay-0"), "weatherDayLabel")->property("text").toString(), "Today");
    EXPECT_NE(QuickItems::named(item("weatherDay-0"), "weatherNowMarker", QuickItems::Among::shown), nullptr);
    EXPECT_EQ(QuickItems::named(item("weatherDay-1"), "weatherNowMarker", QuickItems::Among::shown), nullptr);
    EXPECT_TRUE(item("weatherSunTimes")->isVisible());
    EXPECT_NE(item("weatherSky-WeatherSkyClearDay"), nullptr) << "partly cloudy at 14:20";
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
    ASSERT_TRUE(Waiting::until([&] { return (field = item("weatherCityText")) != nullptr && field->hasActiveFocus(); }));
    EXPECT_EQ(field->property("text").toString(), "") << "current location: an empty field";
    server.clearRequests();
    type("Porto");
    QTest::keyClick(&view, Qt::Key_Return);
    EXPECT_EQ(weather.city(), "Porto");
    ASSERT_TRUE(Waiting::until([&] { return item("weatherPanelLoading") != nullptr || text("weatherPanelPlaceName") == "Porto"; }));
    ASSERT_TRUE(Waiting::until([&] { return text("weatherPanelPlaceName") == "Porto"; }));
    ASSERT_EQ(server.requests().size(), 2);
    EXPECT_EQ(server.requests()[0].path, "/v1/search");
    EXPECT_EQ(server.requests()[1].path, "/v1/forecast");
    EXPECT_EQ(item("weatherPanelLocationSymbol"), nullptr) << "a chosen city has no location arrow";

    const QString celsius = text("weatherPanelTemperature");
    reveal("weatherUnitPicker");
    ASSERT_TRUE(click("segment_celsius"));
    ASSERT_TRUE(Waiting::until([&] { return text("weatherPanelTemperature") != celsius; }));
    EXPECT_EQ(home.defaults().stringValue(WeatherUnits::defaultsKey), "celsius");
    EXPECT_TRUE(text("weatherPanelTemperature").endsWith("°"));

    // Escape leaves the stored city alone.
    reveal("weatherChooseCityButton");
    ASSERT_TRUE(click("weatherChooseCityButton"));
    ASSERT_TRUE(Waiting::until([&] { return (field = item("weatherCityText")) != nullptr && field->hasActiveFocus(); }));
    EXPECT_EQ(field->property("text").toString(), "Porto");
    type("x");
    QTest::keyClick(&view, Qt::Key_Escape);
    ASSERT_TRUE(Waiting::until([&] { return item("weatherCityText") == nullptr; }));
    EXPECT_EQ(weather.city(), "Porto");
}

TEST_F(WeatherPanelTest, ANewerFailureShowsAsABannerOverTheReading)
{
    auto& weather = make();
    weather.start();
    load();
    ASSERT_TRUE(settled());
    server.enqueue("/v1/forecast", StubHttpServer::Answer::cut());
    weather.refresh();
    ASSERT_TRUE(Waiting::until([&] { return text("weatherBannerMessage") == "No internet connection."; }));
    EXPECT_NE(item("weatherPanelData"), nullptr);
    server.enqueue("/v1/forecast", StubHttpServer::Answer::silent());
    ASSERT_TRUE(click("weatherBannerRetry"));
    EXPECT_TRUE(weather.isLoading());
    EXPECT_FALSE(item("weatherBannerRetry")->isEnabled());
    EXPECT_FALSE(item("weatherRefresh")->isEnabled());
}

TEST_F(WeatherPanelTest, WithoutAReadingAProblemLeadsToTheCityField)
{
    authorization = LocationAuthorization::denied;
    make().start();
    load();
    ASSERT_NE(item("weatherPanelProblem"), nullptr);
    EXPECT_EQ(text("weatherProblemMessage"), QString::fromUtf8("Kestovan can\u2019t see your location."));
    EXPECT_EQ(text("weatherLocationName"), "Current Location");
    ASSERT_TRUE(click("weatherChooseCity"));
    ASSERT_TRUE(Waiting::until([&] { return item("weatherCityText") != nullptr; }));
    EXPECT_EQ(item("weatherLocationRow"), nullptr);
}

TEST_F(WeatherPanelTest, TheCardsChooseACityOpensTheField)
{
    authorization = LocationAuthorization::denied;
    make().start();
    provider->setCityEditingRequested(true);
    load();
    ASSERT_TRUE(Waiting::until([&] { return item("weatherCityText") != nullptr; }));
    EXPECT_FALSE(provider->cityEditingRequested());
}
