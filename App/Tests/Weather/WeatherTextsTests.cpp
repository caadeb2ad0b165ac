#include "WidgetsPanel/Weather/Data/WeatherTexts.h"

#include <gtest/gtest.h>

TEST(WeatherTiles, FeelsLikeCaptionThresholds)
{
    WeatherData weather;
    weather.temperature = 20;
    EXPECT_EQ(WeatherTexts::feelsLikeCaption(weather), "");
    const QList<QPair<double, QString>> cases = {
        {18, "Wind makes it feel colder."},
        {18.1, "Similar to the actual temperature."},
        {21.9, "Similar to the actual temperature."},
        {22, "Humidity makes it feel warmer."},
    };
    for (const auto& [feelsLike, caption] : cases) {
        weather.feelsLike = feelsLike;
        EXPECT_EQ(WeatherTexts::feelsLikeCaption(weather), caption) << feelsLike;
    }
}

TEST(WeatherTiles, UvLevelsUseTheUnroundedIndex)
{
    const QList<QPair<double, QString>> cases = {
        {2.99, "Low"}, {3, "Moderate"}, {7.99, "High"}, {8, "Very High"}, {11, "Extreme"}, {2.5, "Low"},
    };
    for (const auto& [index, level] : cases)
        EXPECT_EQ(WeatherTexts::uvLevel(index), level) << index;
    EXPECT_EQ(WeatherTexts::uvIndex(2.5), "3");
    EXPECT_EQ(WeatherTexts::uvIndex(std::nullopt), QString::fromUtf8("\u2014"));
}

TEST(WeatherTiles, CompassSectorsWrapBothWays)
{
    const QList<QPair<double, QString>> cases = {
        {0, "From the north"},     {22.4, "From the north"},     {22.5, "From the northeast"},
        {337.4, "From the northwest"}, {337.5, "From the north"}, {360, "From the north"},
        {-10, "From the north"},   {-30, "From the northwest"},  {810, "From the east"},
        {180, "From the south"},   {250, "From the west"},
    };
    for (const auto& [degrees, text] : cases)
        EXPECT_EQ(WeatherTexts::compassDirection(degrees), text) << degrees;
}

TEST(WeatherTiles, PressureIsWholeHectopascals)
{
    EXPECT_EQ(WeatherTexts::pressure(1013.25), "1013 hPa");
    EXPECT_EQ(WeatherTexts::pressure(1013.5), "1014 hPa");
    EXPECT_EQ(WeatherTexts::pressure(std::nullopt), QString::fromUtf8("\u2014"));
    EXPECT_EQ(WeatherTexts::pressure(1e308), "1000000000000000 hPa") << "bounded, never wrapped";
}

TEST(WeatherRangeBar, ColourBands)
{
    const QList<QPair<double, QColor>> cases = {
        {-0.1, QColor::fromRgbF(0.45f, 0.70f, 1.00f)}, {9.9, QColor::fromRgbF(0.40f, 0.85f, 0.85f)},
        {17.9, QColor::fromRgbF(0.55f, 0.85f, 0.45f)}, {24.9, QColor::fromRgbF(1.00f, 0.80f, 0.30f)},
        {31.9, QColor::fromRgbF(1.00f, 0.55f, 0.25f)}, {32, QColor::fromRgbF(1.00f, 0.35f, 0.30f)},
    };
    for (const auto& [celsius, colour] : cases)
        EXPECT_EQ(WeatherTexts::rangeColor(celsius), colour) << celsius;
}

TEST(WeatherRangeBar, FillAndMarkerStayOnTheScale)
{
    using G = WeatherTexts::RangeBarGeometry;
    // A week of 10...30 on a 100 pt bar.
    EXPECT_EQ(WeatherTexts::rangeBar(15, 25, 10, 30, std::nullopt, 100), (G{25, 50, std::nullopt}));
    EXPECT_EQ(WeatherTexts::rangeBar(15, 25, 10, 30, 20, 100).markerX, 47.0);
    EXPECT_EQ(WeatherTexts::rangeBar(15, 25, 10, 30, 5, 100).markerX, 22.0) << "below the low: at the low end";
    EXPECT_EQ(WeatherTexts::rangeBar(15, 25, 10, 30, 40, 100).markerX, 72.0) << "above the high: at the high end";
    EXPECT_EQ(WeatherTexts::rangeBar(10, 10.5, 10, 30, std::nullopt, 100).fillWidth, 6.0) << "never narrower than 6";
    // Everything at 20: a span of 1, every fill 6 wide at 0, the marker at 0.
    EXPECT_EQ(WeatherTexts::rangeBar(20, 20, 20, 20, 20, 100), (G{0, 6, 0.0}));
    EXPECT_EQ(WeatherTexts::rangeBar(10, 30, 10, 30, 30, 100).markerX, 94.0) << "the marker stays inside the bar";
}
