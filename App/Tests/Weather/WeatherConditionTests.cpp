/*
 * Checks how weather codes become conditions, which names, symbols and sky pictures go with them,
 * and how a moment is sorted into night, dawn, day or dusk. A code is folded into a condition
 * first; the symbol then depends on day or night and the picture on the phase. Two neighbouring
 * cases are kept apart throughout: an unknown code looks like cloudy weather, while a missing code
 * reads as a dash. The functions are called directly with fixed moments, so neither the current
 * time nor the machine's zone matters.
 */
#include "WidgetsPanel/Weather/Data/WeatherCondition.h"

#include <gtest/gtest.h>

namespace {

using Condition = WeatherCondition;
using Phase = WeatherDayPhase;

// The date is fixed in June, which puts Berlin at UTC+2 in the clock test.
Date utcAt(int hour, int minute)
{
    return Date::fromQDateTime(QDateTime(QDate(2024, 6, 1), QTime(hour, minute), QTimeZone::utc()));
}

}

TEST(WeatherCondition, WmoCodesFoldIntoNineConditions)
{
    // The table mixes known codes with their neighbours. 52 and 98 are unknown although 51, 57, 95
    // and 99 are known, so a plain check of ranges such as 51 to 57 would fail here.
    const QList<QPair<int, Condition>> cases = {
        {0, Condition::clear},        {1, Condition::partlyCloudy}, {2, Condition::partlyCloudy}, {3, Condition::cloudy},      {45, Condition::fog},
        {48, Condition::fog},         {51, Condition::drizzle},     {57, Condition::drizzle},      {61, Condition::rain},        {82, Condition::rain},
        {71, Condition::snow},        {86, Condition::snow},        {95, Condition::thunderstorm}, {99, Condition::thunderstorm}, {4, Condition::unknown},
        {44, Condition::unknown},     {49, Condition::unknown},     {50, Condition::unknown},      {52, Condition::unknown},     {100, Condition::unknown},
        {-1, Condition::unknown},     {98, Condition::unknown},
    };
    for (const auto& [code, condition] : cases)
        EXPECT_EQ(WeatherConditions::fromWmoCode(code), condition) << code;
    EXPECT_EQ(WeatherConditions::fromWmoCode(std::nullopt), std::nullopt) << "no code is no condition, not code 0";
}

TEST(WeatherCondition, NoConditionReadsAsADash)
{
    EXPECT_EQ(WeatherConditions::displayName(std::nullopt), QString::fromUtf8("\u2014"));
    for (bool night : {false, true})
        EXPECT_EQ(WeatherConditions::symbolName(std::nullopt, night), "minus");
    // There is no picture for a dash, so a missing condition borrows the sky of the unknown one,
    // which the next test ties to the cloudy sky.
    for (Phase phase : {Phase::night, Phase::dawn, Phase::day, Phase::dusk})
        EXPECT_EQ(WeatherConditions::skyImageName(std::nullopt, phase), WeatherConditions::skyImageName(Condition::unknown, phase));
}

TEST(WeatherCondition, UnknownLooksExactlyLikeCloudy)
{
    EXPECT_EQ(WeatherConditions::displayName(Condition::unknown), "Cloudy");
    for (bool night : {false, true})
        EXPECT_EQ(WeatherConditions::symbolName(Condition::unknown, night), WeatherConditions::symbolName(Condition::cloudy, night));
    // Compared with the result for cloudy and not with fixed names, so the two must stay alike
    // even if the pictures are renamed.
    for (Phase phase : {Phase::night, Phase::dawn, Phase::day, Phase::dusk})
        EXPECT_EQ(WeatherConditions::skyImageName(Condition::unknown, phase), WeatherConditions::skyImageName(Condition::cloudy, phase));
}

TEST(WeatherCondition, NamesSymbolsAndSkies)
{
    EXPECT_EQ(WeatherConditions::displayName(Condition::partlyCloudy), "Partly Cloudy");
    EXPECT_EQ(WeatherConditions::displayName(Condition::thunderstorm), "Thunderstorm");
    EXPECT_EQ(WeatherConditions::symbolName(Condition::clear, false), "sun.max.fill");
    EXPECT_EQ(WeatherConditions::symbolName(Condition::clear, true), "moon.stars.fill");
    EXPECT_EQ(WeatherConditions::symbolName(Condition::partlyCloudy, true), "cloud.moon.fill");
    // Clear and partly cloudy skies have a symbol of their own at night; rain keeps the same one.
    EXPECT_EQ(WeatherConditions::symbolName(Condition::rain, true), "cloud.rain.fill");
    EXPECT_EQ(WeatherConditions::skyImageName(Condition::clear, Phase::dawn), "WeatherSkyDawn");
    EXPECT_EQ(WeatherConditions::skyImageName(Condition::partlyCloudy, Phase::dusk), "WeatherSkyDusk");
    // A cloudy night shares the picture of a clear night, and by day it has its own. Rain and
    // storm pictures are expected whatever the phase given here, night and day.
    EXPECT_EQ(WeatherConditions::skyImageName(Condition::cloudy, Phase::night), "WeatherSkyClearNight");
    EXPECT_EQ(WeatherConditions::skyImageName(Condition::cloudy, Phase::day), "WeatherSkyCloudy");
    EXPECT_EQ(WeatherConditions::skyImageName(Condition::drizzle, Phase::night), "WeatherSkyRain");
    EXPECT_EQ(WeatherConditions::skyImageName(Condition::thunderstorm, Phase::day), "WeatherSkyStorm");
}

TEST(WeatherDayPhase, SunTimesGiveAsymmetricDawnAndDusk)
{
    const Date sunrise = utcAt(6, 0), sunset = utcAt(20, 0);
    // Both twilights run from 50 minutes before the sun time to 35 minutes after it, with both
    // ends included. For a sunrise at 06:00 that is 05:10 to 06:35, so 05:09 is night and 06:36 is
    // day; for a sunset at 20:00 it is 19:10 to 20:35.
    const QList<QPair<Date, Phase>> cases = {
        {utcAt(5, 10), Phase::dawn}, {utcAt(5, 9), Phase::night}, {utcAt(6, 35), Phase::dawn}, {utcAt(6, 36), Phase::day},
        {utcAt(19, 10), Phase::dusk}, {utcAt(20, 35), Phase::dusk}, {utcAt(20, 36), Phase::night}, {utcAt(12, 0), Phase::day},
    };
    const QTimeZone tokyo("Asia/Tokyo"); // unused with both sun times
    for (const auto& [now, phase] : cases)
        EXPECT_EQ(WeatherDayPhases::resolve(now, sunrise, sunset, tokyo), phase) << now.toQDateTime().toString().toStdString();
}

TEST(WeatherDayPhase, WithoutBothSunTimesTheLocalClockDecides)
{
    const QTimeZone berlin("Europe/Berlin"); // UTC+2 in June
    // In Berlin these are 05:29, 05:30, 08:00, 18:00 and 20:30, the last minute of night and then
    // the first minute of each phase. A lower bound therefore belongs to the phase it starts.
    const QList<QPair<Date, Phase>> cases = {
        {utcAt(3, 29), Phase::night}, {utcAt(3, 30), Phase::dawn}, {utcAt(6, 0), Phase::day},
        {utcAt(16, 0), Phase::dusk},  {utcAt(18, 30), Phase::night},
    };
    for (const auto& [now, phase] : cases) {
        EXPECT_EQ(WeatherDayPhases::resolve(now, std::nullopt, std::nullopt, berlin), phase);
        // Only the sunset missing: the clock rule still holds although sunrise is known.
        EXPECT_EQ(WeatherDayPhases::resolve(now, utcAt(4, 0), std::nullopt, berlin), phase);
    }
}
