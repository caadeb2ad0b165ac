#pragma once

#include "Defaults/UserDefaults.h"
#include "StubHttpServer.h"
#include "TestSupport/QuickItems.h"
#include "TestSupport/TemporaryHome.h"
#include "TestSupport/Waiting.h"
#include "WeatherRecordings.h"
#include "WidgetsPanel/Weather/Data/ForecastWeatherProvider.h"
#include "WidgetsPanel/Store/WidgetStore.h"
#include "WidgetsPanel/Chrome/WidgetsPanelQml.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <gtest/gtest.h>

// A weather view over a widget store whose provider asks the stub server, at 14:20 today in
// Lisbon, in US English.
class WeatherViewFixture : public ::testing::Test {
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
        const Date now = Date::fromQDateTime(WeatherRecordings::afternoon());
        time = std::make_shared<SteppedWidgetTime>(now, QTimeZone("Europe/Lisbon"), QLocale("en_US"));
        auto scripted = std::make_unique<ScriptedLocationManager>();
        manager = scripted.get();
        manager->authorization = authorization;
        manager->last = LocationFix{38.7, -9.1, 50, now};
        auto owned = std::make_unique<ForecastWeatherProvider>(home.defaults(), time->clock(), std::move(scripted),
                                                               std::make_unique<ScriptedGeocoder>());
        provider = owned.get();
        WidgetProviders providers = WidgetProviders::pending(time);
        providers.weather = std::move(owned);
        store = std::make_unique<WidgetStore>(home.defaults(), std::move(providers));
        store->panelWillAppear();
        return *provider;
    }

    // Loads `file` of the widgets' views at `size`, given the store and `properties`.
    void load(const char* file, QSize size, QVariantMap properties)
    {
        WidgetsPanelQml::install(*view.engine());
        properties.insert("store", QVariant::fromValue<QObject*>(store.get()));
        view.setInitialProperties(properties);
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        view.resize(size);
        view.setSource(QUrl(QStringLiteral("qrc:/kestovan/shell/WidgetsPanel/Weather/%1").arg(QLatin1String(file))));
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
    // Clicks the middle of `name` once it shows (false when it never does or lies outside).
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
    void type(const QString& text)
    {
        for (QChar c : text)
            QTest::keyClick(&view, c.toLatin1());
    }
    bool settled() { return Waiting::until([&] { return !provider->isLoading(); }); }
    // Answers the next forecast request with the afternoon's recording less three weather
    // codes, null as the service sends them when it has none: now's, 15:00's and tomorrow's.
    void enqueueForecastWithNullCodes()
    {
        QJsonObject answer =
            QJsonDocument::fromJson(WeatherRecordings::forecastNow(QStringLiteral("lisbon"), WeatherRecordings::afternoon())).object();
        const auto withNull = [&answer](const QString& part, const QString& key, std::optional<int> index) {
            QJsonObject object = answer.value(part).toObject();
            if (index) {
                QJsonArray values = object.value(key).toArray();
                values[*index] = QJsonValue::Null;
                object.insert(key, values);
            } else {
                object.insert(key, QJsonValue::Null);
            }
            answer.insert(part, object);
        };
        withNull(QStringLiteral("current"), QStringLiteral("weather_code"), std::nullopt);
        withNull(QStringLiteral("hourly"), QStringLiteral("weather_code"), 15);
        withNull(QStringLiteral("daily"), QStringLiteral("weather_code"), 1);
        server.enqueue(QStringLiteral("/v1/forecast"), StubHttpServer::Answer::json(QJsonDocument(answer).toJson()));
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
