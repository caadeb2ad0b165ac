/*
 * Checks the world clock from the stored text up to what its faces show. A comma-separated list of
 * zone ids is parsed into at most four zones, with defaults when none is usable, and the model
 * turns them into city, offset, hand angles and day or night for one given instant. Edits go the
 * other way: the model changes its list and writes it whole under one key, which the tests read
 * back from a temporary home.
 */
#include "TestSupport/TemporaryHome.h"
#include "TimeFixtures.h"
#include "WidgetsPanel/Time/WidgetTime.h"
#include "WidgetsPanel/WorldClock/WorldClockModel.h"
#include "WidgetsPanel/WorldClock/WorldClockZones.h"

#include <gtest/gtest.h>

namespace {

// Ids are compared rather than zones, since an alias such as Etc/UTC must keep its own spelling.
QStringList ids(const QList<QTimeZone>& zones)
{
    QStringList list;
    for (const QTimeZone& zone : zones)
        list.append(QString::fromUtf8(zone.id()));
    return list;
}

}

TEST(WorldClockZones, ParseAndDefaults)
{
    struct Case {
        const char* stored;
        const char* local;
        QStringList expected;
    } cases[] = {
        { "", "America/Los_Angeles", { "America/Los_Angeles", "America/New_York", "Europe/London", "Asia/Tokyo" } },
        { "", "Europe/London", { "Europe/London", "America/New_York", "Asia/Tokyo", "Australia/Sydney" } },
        { "", "Asia/Tokyo", { "Asia/Tokyo", "America/New_York", "Europe/London", "Australia/Sydney" } },
        { "Europe/Paris,Mars/Olympus,Europe/Paris,,Asia/Tokyo", "UTC", { "Europe/Paris", "Asia/Tokyo" } },
        { " Europe/Paris", "Europe/Berlin", { "Europe/Berlin", "America/New_York", "Europe/London", "Asia/Tokyo" } },
        { "Asia/Tokyo,Europe/Rome,Africa/Cairo,Asia/Dubai,Europe/Moscow,Asia/Seoul", "UTC",
          { "Asia/Tokyo", "Europe/Rome", "Africa/Cairo", "Asia/Dubai" } },
        { "Europe/Paris,", "UTC", { "Europe/Paris" } },
        // An alias the system does not list among its zones, as a machine on UTC names its own.
        { "Etc/UTC,Europe/Berlin", "Etc/UTC", { "Etc/UTC", "Europe/Berlin" } },
        { "", "Etc/UTC", { "Etc/UTC", "America/New_York", "Europe/London", "Asia/Tokyo" } },
    };
    // Unknown, repeated and empty entries drop out and the first four left are kept. With none
    // left, the machine's zone comes first, then New York, London, Tokyo and Sydney in that order,
    // without repeating the machine's own, until there are four: London gives London, New York,
    // Tokyo, Sydney. The leading space in " Europe/Paris" is not trimmed, so that entry is unknown
    // and the defaults for Berlin appear.
    for (const Case& c : cases)
        EXPECT_EQ(ids(WorldClockZones::parse(c.stored, QTimeZone(c.local))), c.expected) << c.stored << " in " << c.local;
    EXPECT_EQ(WorldClockZones::serialize(WorldClockZones::parse("Europe/Paris,Asia/Tokyo", QTimeZone::utc())), "Europe/Paris,Asia/Tokyo");
    EXPECT_EQ(WorldClockZones::serialize({}), "");
}

TEST(WorldClockZones, NamesAndOffsetsInThreeLocales)
{
    // In January Berlin is at UTC+1 and New York at UTC-5, hence -6 h; none of the zones below is
    // on summer time.
    const Date winter = at("UTC", 2024, 1, 15, 12, 0);
    struct Case {
        const char* zone;
        const char* reference;
        const char* locale;
        const char* offset;
    } cases[] = {
        { "Asia/Kolkata", "UTC", "en_US", "+5.5 h" },
        { "America/New_York", "Europe/Berlin", "en_US", "-6 h" },
        { "Asia/Kathmandu", "UTC", "en_GB", "+5.75 h" },
        { "Asia/Tokyo", "UTC", "en_GB", "+9 h" },
        { "Asia/Kolkata", "UTC", "de_DE", "+5,5 h" },
        { "America/New_York", "Europe/Berlin", "de_DE", "-6 h" },
        { "Europe/Berlin", "Europe/Paris", "de_DE", "Local" },
        { "Europe/Paris", "Europe/Paris", "en_US", "Local" },
    };
    // "Local" stands for an equal offset, not for the same zone: Berlin seen from Paris gets it.
    // Minutes become a fraction of an hour, 5:45 giving 5.75, with the locale's decimal sign.
    for (const Case& c : cases)
        EXPECT_EQ(WorldClockZones::offsetText(QTimeZone(c.zone), winter, QTimeZone(c.reference), QLocale(c.locale)).toStdString(),
                  c.offset) << c.zone << " from " << c.reference << " in " << c.locale;
    // Offsets are taken at the moment: New York from Berlin in the weeks the clocks differ.
    EXPECT_EQ(WorldClockZones::offsetText(QTimeZone("America/New_York"), at("UTC", 2024, 3, 20, 12, 0), QTimeZone("Europe/Berlin"), QLocale("en_US")), "-5 h");

    // The city is the last part of the id with underscores as spaces; Vienna below is not
    // translated for a German locale.
    EXPECT_EQ(WorldClockZones::cityName(QTimeZone("America/Argentina/Buenos_Aires"), QLocale("en_US")), "Buenos Aires");
    EXPECT_EQ(WorldClockZones::cityName(QTimeZone("Europe/Vienna"), QLocale("de_DE")), "Vienna");
    EXPECT_FALSE(WorldClockZones::cityName(QTimeZone("UTC"), QLocale("en_US")).isEmpty());
}

TEST(WorldClockZones, ChoicesAreSortedByCityWithTheMachinesZone)
{
    const auto choices = WorldClockZones::choices(std::nullopt, QTimeZone("Europe/Vienna"), QLocale("en_US"));
    EXPECT_EQ(choices.size(), 30);
    QStringList names;
    for (const QTimeZone& zone : choices)
        names.append(WorldClockZones::cityName(zone, QLocale("en_US")));
    // The order is by city name, not by id: Pacific/Auckland comes first although ids starting
    // with America sort before it.
    EXPECT_EQ(names.first(), "Auckland");
    EXPECT_EQ(names.last(), "Vienna");
    EXPECT_LT(names.indexOf("Toronto"), names.indexOf("Vienna"));
    EXPECT_LT(names.indexOf("Sao Paulo"), names.indexOf("Seoul"));
    // A zone of the clock that is neither a city nor the machine's is listed too.
    const auto withLima = WorldClockZones::choices(QTimeZone("America/Lima"), QTimeZone("UTC"), QLocale("en_US"));
    // UTC is now the machine's zone in place of Vienna, and Lima makes the list one longer than
    // the 30 above.
    EXPECT_EQ(withLima.size(), 31);
}

TEST(WorldClockModel, FacesAndMenuEditsWriteTheList)
{
    TemporaryHome home;
    SteppedWidgetTime time(at("Europe/Berlin", 2024, 1, 15, 9, 30), QTimeZone("Europe/Berlin"), QLocale("en_US"));
    // The model is not handed a store, yet its edits show up in home.defaults(), so the temporary
    // home has to be there first.
    WorldClockModel model;
    model.setTime(&time);
    model.setInstant(time.now().secondsSinceReferenceDate);

    ASSERT_EQ(model.clocks().size(), 4);
    const QVariantMap berlin = model.clocks()[0].toMap();
    EXPECT_EQ(berlin["city"], "Berlin");
    EXPECT_EQ(berlin["offset"], "Local");
    // 09:30 puts the hour hand at 9.5 * 30 = 285 degrees and the minute hand at 30 * 6 = 180.
    EXPECT_DOUBLE_EQ(berlin["hourAngle"].toDouble(), 285);
    EXPECT_DOUBLE_EQ(berlin["minuteAngle"].toDouble(), 180);
    EXPECT_TRUE(berlin["isDay"].toBool());
    EXPECT_FALSE(model.clocks()[1].toMap()["isDay"].toBool()); // 03:30 in New York
    EXPECT_TRUE(model.clocks()[3].toMap()["isDay"].toBool());  // 17:30 in Tokyo
    // Four clocks are the limit, so nothing can be added until one is removed.
    EXPECT_FALSE(model.canAdd());
    EXPECT_TRUE(model.canRemove());
    EXPECT_FALSE(home.defaults().stringValue(WorldClockZones::key).has_value()); // reading writes nothing

    // The City submenu of the second clock: its own city on, the others' disabled.
    const QVariantList cities = model.cityChoices(1);
    auto choice = [&](const QString& zone) {
        for (const QVariant& c : cities)
            if (c.toMap()["zone"] == zone)
                return c.toMap();
        return QVariantMap();
    };
    EXPECT_TRUE(choice("America/New_York")["checked"].toBool());
    EXPECT_FALSE(choice("Europe/London")["enabled"].toBool());
    EXPECT_TRUE(choice("Europe/Paris")["enabled"].toBool());

    // The first edit writes out the whole remaining list, including defaults that until now were
    // only shown.
    model.remove(1);
    EXPECT_EQ(home.defaults().stringValue(WorldClockZones::key), "Europe/Berlin,Europe/London,Asia/Tokyo");
    EXPECT_EQ(model.clocks().size(), 3);
    model.replace(0, "Europe/Paris");
    EXPECT_EQ(home.defaults().stringValue(WorldClockZones::key), "Europe/Paris,Europe/London,Asia/Tokyo");
    model.add();
    // Auckland, the first of the choices by city name, is not on the list yet and is the one
    // appended.
    EXPECT_EQ(home.defaults().stringValue(WorldClockZones::key), "Europe/Paris,Europe/London,Asia/Tokyo,Pacific/Auckland");
    // An index no longer in the list changes nothing.
    model.remove(7);
    EXPECT_EQ(home.defaults().stringValue(WorldClockZones::key), "Europe/Paris,Europe/London,Asia/Tokyo,Pacific/Auckland");
}

// On a machine whose zone is Etc/UTC, picking another city for one clock keeps every other
// clock, the machine's own first, in the list shown and in the list stored.
TEST(WorldClockModel, ChangingACityKeepsTheOtherClocksOnAMachineOnUTC)
{
    TemporaryHome home;
    SteppedWidgetTime time(at("UTC", 2024, 1, 15, 9, 30), QTimeZone("Etc/UTC"), QLocale("en_US"));
    WorldClockModel model;
    model.setTime(&time);
    model.setInstant(time.now().secondsSinceReferenceDate);
    // Asks the model again on each call, so the list shown can be compared with the list stored
    // after an edit.
    const auto shownZones = [&] {
        QStringList zones;
        for (const QVariant& clock : model.clocks())
            zones.append(clock.toMap()["zone"].toString());
        return zones;
    };
    ASSERT_EQ(shownZones(), QStringList({ "Etc/UTC", "America/New_York", "Europe/London", "Asia/Tokyo" }));
    EXPECT_EQ(model.clocks()[0].toMap()["offset"], "Local");

    model.replace(2, "Europe/Berlin");
    EXPECT_EQ(home.defaults().stringValue(WorldClockZones::key), "Etc/UTC,America/New_York,Europe/Berlin,Asia/Tokyo");
    EXPECT_EQ(shownZones(), QStringList({ "Etc/UTC", "America/New_York", "Europe/Berlin", "Asia/Tokyo" }));
    // The next edit starts from the whole list.
    model.remove(1);
    EXPECT_EQ(home.defaults().stringValue(WorldClockZones::key), "Etc/UTC,Europe/Berlin,Asia/Tokyo");
    // The machine's zone, chosen for another clock, is taken as any city is.
    model.replace(0, "Europe/Paris");
    // Etc/UTC left the list in the step before, so choosing it here makes no duplicate.
    model.replace(2, "Etc/UTC");
    EXPECT_EQ(home.defaults().stringValue(WorldClockZones::key), "Europe/Paris,Europe/Berlin,Etc/UTC");
    model.replace(0, "Mars/Olympus");
    EXPECT_EQ(home.defaults().stringValue(WorldClockZones::key), "Europe/Paris,Europe/Berlin,Etc/UTC") << "an unknown zone changes nothing";
}

TEST(WorldClockModel, TheFaceTurnsDarkAtSix)
{
    TemporaryHome home;
    // Stored before the model is made, so it starts with this single clock instead of the four
    // defaults.
    home.defaults().setValue(WorldClockZones::key, QStringLiteral("UTC"));
    SteppedWidgetTime time(at("UTC", 2024, 1, 15, 17, 59), QTimeZone::utc(), QLocale("en_US"));
    WorldClockModel model;
    model.setTime(&time);
    model.setInstant(time.now().secondsSinceReferenceDate);
    EXPECT_TRUE(model.clocks()[0].toMap()["isDay"].toBool());
    EXPECT_TRUE(model.canAdd());
    // The last clock cannot be removed; an empty list would be stored as empty text, which parses
    // as the defaults.
    EXPECT_FALSE(model.canRemove());
    // Moves only the instant while time stays at 17:59, so the face follows setInstant. 18:00
    // itself already counts as night.
    model.setInstant(time.now().addingSeconds(60).secondsSinceReferenceDate);
    EXPECT_FALSE(model.clocks()[0].toMap()["isDay"].toBool());
}
