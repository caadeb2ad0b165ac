#include "WidgetsPanel/Weather/WeatherModel.h"
#include "NotificationModels/ViewText.h"

#include "WidgetsPanel/Weather/Data/ForecastWeatherProvider.h"
#include "WidgetsPanel/Weather/Data/WeatherTexts.h"
#include "WidgetsPanel/Time/WidgetTime.h"
#include "WidgetsPanel/Chrome/DateFormats.h"
#include "WidgetsPanel/Store/WidgetViewRegistry.h"
#include "Workspace/Workspace.h"

#include <QCoreApplication>
#include <QQmlEngine>

namespace {

const QString emDash = QStringLiteral("\u2014");

QString optionalText(const std::optional<double>& value, const std::function<QString(double)>& text)
{
    return value ? text(*value) : emDash;
}

// The calendar of the place: its zone, with the user's locale.
FixedSystemCalendar placeCalendar(const WeatherData& weather, const SystemCalendar& user)
{
    return FixedSystemCalendar(weather.timeZone(), user.locale());
}

QString hourLabel(int index, Date date, const SystemCalendar& place)
{
    if (index == 0)
        return QCoreApplication::translate("Weather", "Now");
    return DateFormats::skeleton(date, QStringLiteral("j"), place);
}

QString conditionSymbol(const WeatherData& weather, Date now)
{
    return WeatherConditions::symbolName(WeatherConditions::fromWmoCode(weather.code),
                                         weather.phase(now) == WeatherDayPhase::night);
}

}

WeatherModel::WeatherModel(QObject* parent) : QObject(parent) {}

void WeatherModel::install()
{
    qmlRegisterType<WeatherModel>("Kestovan.WidgetsPanel", 1, 0, "WeatherModel");
    WidgetViewRegistry::registerCard(WidgetKind::weather,
                                     QUrl(QStringLiteral("qrc:/kestovan/shell/WidgetsPanel/Weather/WeatherWidget.qml")));
    WidgetViewRegistry::registerDetail(DetailContent::weather,
                                       QUrl(QStringLiteral("qrc:/kestovan/shell/WidgetsPanel/Weather/WeatherPanelView.qml")));
}

QObject* WeatherModel::providerObject() const
{
    return m_provider.data();
}

void WeatherModel::setProvider(QObject* provider)
{
    auto* weather = qobject_cast<ForecastWeatherProvider*>(provider);
    if (weather == m_provider)
        return;
    if (m_provider)
        m_provider->disconnect(this);
    m_provider = weather;
    if (weather) {
        for (auto signal : {&ForecastWeatherProvider::weatherChanged, &ForecastWeatherProvider::problemChanged,
                            &ForecastWeatherProvider::loadingChanged, &ForecastWeatherProvider::cityChanged,
                            &ForecastWeatherProvider::unitChanged})
            connect(weather, signal, this, &WeatherModel::bump);
    }
    emit providerChanged();
    bump();
}

void WeatherModel::setTime(WidgetTime* time)
{
    if (time == m_time)
        return;
    m_time = time;
    emit timeChanged();
    bump();
}

void WeatherModel::bump()
{
    ++m_revision;
    emit changed();
}

QString WeatherModel::cardLayout() const
{
    if (m_provider && m_provider->weather())
        return QStringLiteral("reading");
    if (m_provider && m_provider->problem())
        return QStringLiteral("problem");
    return QStringLiteral("placeholder");
}

QString WeatherModel::panelState() const
{
    if (m_provider && m_provider->weather())
        return QStringLiteral("data");
    if (m_provider && m_provider->problem())
        return QStringLiteral("problem");
    return QStringLiteral("loading");
}

QColor WeatherModel::rainColor()
{
    static const QColor color = QColor::fromRgbF(0.35f, 0.65f, 1.0f);
    return color;
}

QColor WeatherModel::humidityColor()
{
    static const QColor color = QColor::fromRgbF(0.45f, 0.75f, 0.95f);
    return color;
}

QVariantMap WeatherModel::card(double instant) const
{
    if (!m_time)
        return {};
    const Date now{instant};
    const SystemCalendar& calendar = m_time->calendar();
    const bool placeholder = !m_provider || !m_provider->weather();
    const WeatherData weather = placeholder ? ForecastWeatherProvider::sample(now, calendar.timeZone())
                                            : *m_provider->weather();
    const WeatherUnit unit = m_provider ? m_provider->unit() : WeatherUnit::system;
    const QLocale locale = calendar.locale();
    const FixedSystemCalendar place = placeCalendar(weather, calendar);

    QVariantList hours;
    const QList<WeatherHour> upcoming = weather.upcomingHours(now, 7);
    for (qsizetype i = 0; i < upcoming.size(); ++i) {
        const WeatherHour& hour = upcoming[i];
        hours.append(QVariantMap{{"label", hourLabel(int(i), hour.date, place)},
                                 {"symbol", hour.symbolName()},
                                 {"temperature", optionalText(hour.temperature, [&](double celsius) {
                                      return WeatherUnits::temperature(unit, celsius, locale);
                                  })}});
    }
    const auto wind = [&](double kmh) { return WeatherUnits::wind(unit, kmh, locale); };
    return {
        {"symbol", conditionSymbol(weather, now)},
        {"temperature", WeatherUnits::temperature(unit, weather.temperature, locale)},
        {"place", weather.locationName.isEmpty() ? QCoreApplication::translate("Weather", "Weather") : ViewText::line(weather.locationName)},
        {"showsLocationSymbol", !m_provider || m_provider->city().isEmpty()},
        {"condition", WeatherConditions::displayName(WeatherConditions::fromWmoCode(weather.code))},
        {"wind", optionalText(weather.windSpeedKmh, wind)},
        {"rain", optionalText(weather.precipitationChance(now), WeatherUnits::percent)},
        {"humidity", optionalText(weather.humidity, WeatherUnits::percent)},
        {"hours", hours},
    };
}

QVariantMap WeatherModel::problem() const
{
    if (!m_provider || !m_provider->problem())
        return {};
    const WeatherProblem problem = *m_provider->problem();
    QString symbol = QStringLiteral("location.slash.fill");
    if (problem == WeatherProblem::cityNotFound)
        symbol = QStringLiteral("magnifyingglass");
    else if (problem == WeatherProblem::noNetwork)
        symbol = QStringLiteral("wifi.slash");
    else if (problem == WeatherProblem::failed)
        symbol = QStringLiteral("exclamationmark.triangle.fill");
    QString button = QCoreApplication::translate("Weather", "Retry");
    QString action = QStringLiteral("retry");
    if (problem == WeatherProblem::needsPermission) {
        button = QCoreApplication::translate("Weather", "Allow Access");
        action = QStringLiteral("allow");
    } else if (problem == WeatherProblem::locationDenied) {
        button = QCoreApplication::translate("Weather", "Open System Settings\u2026");
        action = QStringLiteral("settings");
    } else if (problem == WeatherProblem::cityNotFound) {
        // Asking the same name again finds nothing again: the way out is another name.
        button = QCoreApplication::translate("Weather", "Choose City\u2026");
        action = QStringLiteral("chooseCity");
    }
    return {
        {"name", WeatherProblems::name(problem)},
        {"symbol", symbol},
        {"message", m_provider->problemMessage()},
        {"button", button},
        {"buttonAction", action},
        {"buttonIsPrimary", action != QLatin1String("retry")},
        {"offersChooseCity", problem != WeatherProblem::cityNotFound},
        {"usesOrange", problem != WeatherProblem::needsPermission},
    };
}

QString WeatherModel::sky(double instant) const
{
    if (!m_provider || !m_provider->weather())
        return QStringLiteral("WeatherSkyCloudy");
    const WeatherData& weather = *m_provider->weather();
    return WeatherConditions::skyImageName(WeatherConditions::fromWmoCode(weather.code), weather.phase(Date{instant}));
}

QVariantList WeatherModel::skyColors(const QString& name) const
{
    static const QHash<QString, QStringList> skies = {
        {QStringLiteral("WeatherSkyClearDay"), {"#2F7FD8", "#5BA4E8", "#9CCBF0"}},
        {QStringLiteral("WeatherSkyClearNight"), {"#050A1F", "#0E1A3D", "#1E2F5C"}},
        {QStringLiteral("WeatherSkyDawn"), {"#2B3A6B", "#C86F7A", "#F2B27A"}},
        {QStringLiteral("WeatherSkyDusk"), {"#1F2352", "#7A3F73", "#E0785A"}},
        {QStringLiteral("WeatherSkyCloudy"), {"#4A5563", "#6E7886", "#97A1AD"}},
        {QStringLiteral("WeatherSkyFog"), {"#7C838B", "#9BA1A7", "#B9BDC1"}},
        {QStringLiteral("WeatherSkyRain"), {"#28313D", "#3F4B5A", "#5B6878"}},
        {QStringLiteral("WeatherSkySnow"), {"#7E8FA6", "#A9B7C8", "#D5DEE8"}},
        {QStringLiteral("WeatherSkyStorm"), {"#14161F", "#2A2D3D", "#45465A"}},
    };
    QVariantList colors;
    for (const QString& color : skies.value(name, skies.value(QStringLiteral("WeatherSkyCloudy"))))
        colors.append(QColor(color));
    return colors;
}

void WeatherModel::openAttribution() const
{
    Workspace::shared().openURL(OpenMeteo::websiteURL());
}

QVariantMap WeatherModel::panel(double instant, double rangeBarWidth) const
{
    QVariantMap page{{"symbol", QStringLiteral("cloud.sun.fill")}, {"place", QString()}, {"sunrise", QString()},
                     {"sunset", QString()}};
    if (!m_time || !m_provider || !m_provider->weather())
        return page;
    const Date now{instant};
    const WeatherData& weather = *m_provider->weather();
    const WeatherUnit unit = m_provider->unit();
    const QLocale locale = m_time->calendar().locale();
    const FixedSystemCalendar place = placeCalendar(weather, m_time->calendar());
    const auto temperature = [&](double celsius) { return WeatherUnits::temperature(unit, celsius, locale); };
    const auto wind = [&](double kmh) { return WeatherUnits::wind(unit, kmh, locale); };

    page["symbol"] = conditionSymbol(weather, now);
    page["place"] = ViewText::line(weather.locationName);
    page["showsLocationSymbol"] = m_provider->city().isEmpty();
    page["temperature"] = temperature(weather.temperature);
    page["condition"] = WeatherConditions::displayName(WeatherConditions::fromWmoCode(weather.code));
    page["wind"] = optionalText(weather.windSpeedKmh, wind);
    page["rain"] = optionalText(weather.precipitationChance(now), WeatherUnits::percent);
    page["humidity"] = optionalText(weather.humidity, WeatherUnits::percent);
    if (!weather.daily.isEmpty()) {
        const WeatherDay& today = weather.daily.first();
        page["highLow"] = QCoreApplication::translate("Weather", "H: %1  L: %2").arg(temperature(today.high), temperature(today.low));
        if (today.sunrise)
            page["sunrise"] = DateFormats::skeleton(*today.sunrise, QStringLiteral("jmm"), place);
        if (today.sunset)
            page["sunset"] = DateFormats::skeleton(*today.sunset, QStringLiteral("jmm"), place);
        // Polar day and night: what the sun does instead of two times.
        if (!today.sunrise && !today.sunset) {
            if (const std::optional<bool> up = weather.sunStaysUp(today)) {
                if (*up)
                    page["sunset"] = QCoreApplication::translate("Weather", "Sun does not set");
                else
                    page["sunrise"] = QCoreApplication::translate("Weather", "Sun does not rise");
            }
        }
    }

    QVariantList hours;
    const QList<WeatherHour> upcoming = weather.upcomingHours(now, 24);
    for (qsizetype i = 0; i < upcoming.size(); ++i) {
        const WeatherHour& hour = upcoming[i];
        const bool showsChance = hour.precipitationProbability && *hour.precipitationProbability >= 10;
        hours.append(QVariantMap{{"label", hourLabel(int(i), hour.date, place)},
                                 {"symbol", hour.symbolName()},
                                 {"chance", showsChance ? WeatherUnits::percent(*hour.precipitationProbability) : QStringLiteral(" ")},
                                 {"temperature", optionalText(hour.temperature, temperature)}});
    }
    page["hours"] = hours;

    const QList<WeatherDay> days = weather.daily.mid(0, 7);
    double lowest = 0, highest = 1;
    if (!days.isEmpty()) {
        lowest = days.first().low;
        highest = days.first().high;
        for (const WeatherDay& day : days) {
            lowest = std::min(lowest, day.low);
            highest = std::max(highest, day.high);
        }
    }
    QVariantList dayRows;
    // The reading may be older than the place's last midnight: only the day that is today
    // there says so and carries the current temperature.
    const QDate placeToday = place.dayOf(now);
    for (qsizetype i = 0; i < days.size(); ++i) {
        const WeatherDay& day = days[i];
        const bool isToday = place.dayOf(day.date) == placeToday;
        const auto bar = WeatherTexts::rangeBar(day.low, day.high, lowest, highest,
                                                isToday ? std::optional(weather.temperature) : std::nullopt, rangeBarWidth);
        const bool showsChance = day.precipitationProbability && *day.precipitationProbability >= 10;
        dayRows.append(QVariantMap{
            {"label", isToday ? QCoreApplication::translate("Weather", "Today")
                              : DateFormats::skeleton(day.date, QStringLiteral("EEE"), place)},
            {"symbol", WeatherConditions::symbolName(WeatherConditions::fromWmoCode(day.code), false)},
            {"chance", showsChance ? WeatherUnits::percent(*day.precipitationProbability) : QString()},
            {"low", temperature(day.low)},
            {"high", temperature(day.high)},
            {"fillX", bar.fillX},
            {"fillWidth", bar.fillWidth},
            {"markerX", bar.markerX ? QVariant(*bar.markerX) : QVariant()},
            {"lowColor", WeatherTexts::rangeColor(day.low)},
            {"highColor", WeatherTexts::rangeColor(day.high)},
        });
    }
    page["days"] = dayRows;

    const std::optional<double> uv = weather.daily.isEmpty() ? std::nullopt : weather.daily.first().uvIndexMax;
    page["tiles"] = QVariantList{
        QVariantMap{{"title", QCoreApplication::translate("Weather", "Feels Like")}, {"symbol", "thermometer.medium"},
                    {"value", optionalText(weather.feelsLike, temperature)},
                    {"caption", WeatherTexts::feelsLikeCaption(weather)}},
        QVariantMap{{"title", QCoreApplication::translate("Weather", "UV Index")}, {"symbol", "sun.max.fill"},
                    {"value", WeatherTexts::uvIndex(uv)}, {"caption", uv ? WeatherTexts::uvLevel(*uv) : QString()}},
        QVariantMap{{"title", QCoreApplication::translate("Weather", "Wind")}, {"symbol", "wind"},
                    {"value", optionalText(weather.windSpeedKmh, wind)},
                    {"caption", weather.windDirection ? WeatherTexts::compassDirection(*weather.windDirection) : QString()}},
        QVariantMap{{"title", QCoreApplication::translate("Weather", "Pressure")},
                    {"symbol", "gauge.with.dots.needle.50percent"},
                    {"value", WeatherTexts::pressure(weather.pressureHpa)}, {"caption", QString()}},
    };
    return page;
}
