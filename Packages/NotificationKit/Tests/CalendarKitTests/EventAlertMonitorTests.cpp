#include "CalendarFixture.h"

#include "CalendarKit/CalendarService.h"
#include "CalendarKit/EventAlertID.h"
#include "CalendarKit/EventAlertMonitor.h"
#include "CalendarStore/IcsCalendarStore.h"
#include "Power/SystemWake.h"
#include "TestSupport/TemporaryHome.h"

#include <QMap>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace CalendarFixture;

namespace {

struct MonitorFixture : testing::Test {
    FixedClock clock{now};
    QList<ScriptedCalendarStore*> stores;
    CalendarAuthorization authorization = CalendarAuthorization::fullAccess;
    std::unique_ptr<EventAlertMonitor> monitor;
    QList<NotificationItem> alerts;
    int lead = 5;
    bool enabled = true;

    void SetUp() override
    {
        monitor = std::make_unique<EventAlertMonitor>(
            [this] {
                auto made = CalendarFixture::store();
                made->eventsAuthorization = authorization;
                stores.append(made.get());
                return made;
            },
            clock);
        monitor->onAlert = [this](const NotificationItem& item) { alerts.append(item); };
        monitor->leadMinutes = [this] { return lead; };
        monitor->isEnabled = [this] { return enabled; };
    }
    ScriptedCalendarStore& store() { return *stores.last(); }
    QStringList alertTexts() const
    {
        QStringList texts;
        for (const NotificationItem& item : alerts)
            texts.append(item.title() + u'/' + item.subtitle().value_or(QString()));
        texts.sort(); // alerts due together come in no particular order
        return texts;
    }
    void keepOnly(QStringList ids)
    {
        store().scriptedEvents.removeIf([&](const auto& e) { return !ids.contains(e.event.id); });
    }
};

}

TEST_F(MonitorFixture, AlertsOncePerOccurrenceAtTheLeadTime)
{
    monitor->start();
    // Due at once: starting in 3 min, and started 30 s ago (no title); not the one that
    // started 2 min ago, the all-day, the cancelled or the declined one.
    EXPECT_EQ(alertTexts(), QStringList({"Dentist/Starts in 3 min", "New Event/Starting now"}));
    const auto pending = monitor->pendingFireDates();
    EXPECT_EQ(pending.value(EventAlertID::make("standup", now.addingSeconds(600))), now.addingSeconds(300));
    EXPECT_EQ(pending.size(), 1) << QStringList(pending.keys()).join(", ").toStdString();

    const NotificationItem& first = *std::find_if(alerts.begin(), alerts.end(),
                                                  [](const NotificationItem& item) { return item.title() == "New Event"; });
    EXPECT_EQ(first.id(), EventAlertID::make("started", now.addingSeconds(-30)));
    EXPECT_EQ(first.appBundleID(), "com.apple.iCal");
    EXPECT_TRUE(first.isCalendar());
    EXPECT_EQ(first.source(), NotificationSource::accessibility);
    EXPECT_EQ(first.replyCapability().kind(), ReplyCapability::Kind::openApp);

    alerts.clear();
    clock.advance(300.4); // the timer fires a little late: still 5 min
    monitor->refresh();
    EXPECT_EQ(alertTexts(), QStringList({"Team standup/Starts in 5 min"}));
    EXPECT_TRUE(monitor->pendingFireDates().isEmpty());
    monitor->refresh();
    EXPECT_EQ(alerts.size(), 1) << "never twice";
}

TEST_F(MonitorFixture, TheLeadTimeMovesTimersAndSwitchingOffKeepsWhatWasAlerted)
{
    monitor->start();
    alerts.clear();
    const QString standup = EventAlertID::make("standup", now.addingSeconds(600));
    lead = 10;
    monitor->refresh();
    EXPECT_EQ(alertTexts(), QStringList({"Team standup/Starts in 10 min"})) << "its new alert time has passed";

    enabled = false;
    monitor->refresh();
    EXPECT_TRUE(monitor->pendingFireDates().isEmpty());
    enabled = true;
    lead = -3; // counts as 0
    monitor->refresh();
    EXPECT_EQ(alerts.size(), 1) << "switching back on repeats nothing";
    EXPECT_FALSE(monitor->pendingFireDates().contains(standup));
    EXPECT_FALSE(monitor->pendingFireDates().contains(EventAlertID::make("review", now.addingSeconds(109800))))
        << "beyond two hours: no timer";
}

TEST_F(MonitorFixture, MovedAndDeletedEventsLoseTheirTimers)
{
    monitor->start();
    const QString oldID = EventAlertID::make("standup", now.addingSeconds(600));
    ASSERT_TRUE(monitor->pendingFireDates().contains(oldID));
    for (auto& scripted : store().scriptedEvents) {
        if (scripted.event.id == "standup")
            scripted.event.startDate = now.addingSeconds(1800);
    }
    store().notifyChanged();
    const auto moved = monitor->pendingFireDates();
    EXPECT_FALSE(moved.contains(oldID));
    EXPECT_EQ(moved.value(EventAlertID::make("standup", now.addingSeconds(1800))), now.addingSeconds(1500));

    keepOnly({});
    store().notifyChanged();
    EXPECT_TRUE(monitor->pendingFireDates().isEmpty());
}

TEST_F(MonitorFixture, ALateGrantMakesANewStoreAndWakeRefreshes)
{
    authorization = CalendarAuthorization::notDetermined;
    SetUp();
    monitor->start();
    EXPECT_TRUE(alerts.isEmpty());
    EXPECT_TRUE(monitor->pendingFireDates().isEmpty());

    const qsizetype madeBefore = stores.size();
    authorization = CalendarAuthorization::fullAccess;
    stores.last()->eventsAuthorization = CalendarAuthorization::fullAccess;
    stores.last()->notifyChanged();
    EXPECT_EQ(stores.size(), madeBefore + 1) << "a store made before the grant is replaced";
    EXPECT_EQ(monitor->pendingFireDates().size(), 1);
    EXPECT_EQ(alerts.size(), 2);

    // Asleep past the standup's alert time: alerted at once on waking.
    clock.advance(420);
    SystemWake::shared().simulateWake();
    EXPECT_TRUE(alertTexts().contains("Team standup/Starts in 3 min"));
    EXPECT_EQ(alerts.size(), 3);
}

namespace {

// A repeating event of its own: an occurrence every `step` seconds from `first`, enough of
// them to fill the monitor's window for as long as a test runs.
ScriptedCalendarStore::ScriptedEvent series(const QString& id, double step, Date first, double seconds)
{
    ScriptedCalendarStore::ScriptedEvent scripted;
    scripted.event.id = id;
    scripted.event.title = QStringLiteral("Ping");
    const double until = seconds + EventAlertMonitor::window + 3600;
    for (Date start = first; start.secondsSince(now) < until; start = start.addingSeconds(step))
        scripted.occurrences.append({start, start.addingSeconds(std::min(step, 1800.0))});
    return scripted;
}

}

TEST_F(MonitorFixture, ASeriesRaisesOneAlertForWhatIsDueAndAtMostOneAMinute)
{
    // `tick`: how often the clock moves and the monitor refreshes (every second is what a
    // timer per occurrence of a dense series did).
    const struct {
        const char* name;
        double step;
        int lead;
        double seconds;
        double tick;
    } cases[] = {
        {"every second", 1, 5, 180, 1},
        {"every second, alert at the start", 1, 0, 150, 1},
        {"every minute", 60, 5, 300, 1},
        {"every minute, half an hour ahead", 60, 30, 180, 1},
        {"every 20 s, two minutes ahead", 20, 2, 150, 5},
        {"hourly", 3600, 5, 3 * 3600, 30},
        {"daily", day, 10, 3 * day, 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clock.set(now);
        alerts.clear();
        SetUp();
        lead = c.lead;
        keepOnly({});
        store().scriptedEvents.append(series("ping", c.step, now.addingSeconds(-2 * c.step), c.seconds));

        QList<double> alertTimes;
        qsizetype mostTimers = 0;
        // The series' timer never wakes the monitor within a minute of its last alert.
        const auto checkTimers = [&] {
            mostTimers = std::max(mostTimers, monitor->pendingFireDates().size());
            for (const Date fireDate : monitor->pendingFireDates())
                EXPECT_GE(fireDate.secondsSince(now), alertTimes.last() + 60) << "at " << clock.now().secondsSince(now) << " s";
        };
        monitor->onAlert = [&](const NotificationItem& item) {
            alertTimes.append(clock.now().secondsSince(now));
            alerts.append(item);
        };
        monitor->start();
        ASSERT_EQ(alerts.size(), 1) << "what is due at once gives one alert";
        checkTimers();
        EXPECT_EQ(alerts.first().id(), EventAlertID::make("ping", now)) << "it names the occurrence starting next";
        EXPECT_EQ(alerts.first().subtitle().value_or(QString()), "Starting now");
        for (double t = c.tick; t <= c.seconds; t += c.tick) {
            clock.set(now.addingSeconds(t));
            monitor->refresh();
            checkTimers();
        }

        EXPECT_LE(mostTimers, 1) << "one timer for the series";
        QSet<QString> named;
        for (qsizetype i = 0; i < alerts.size(); ++i) {
            if (i > 0) {
                EXPECT_GE(alertTimes[i] - alertTimes[i - 1], 60) << "at " << alertTimes[i] << " s";
            }
            EXPECT_FALSE(named.contains(alerts[i].id())) << "an occurrence is named once";
            named.insert(alerts[i].id());
            const auto start = EventAlertID::startDate(alerts[i].id());
            ASSERT_TRUE(start);
            EXPECT_GT(start->secondsSince(now.addingSeconds(alertTimes[i])), -60)
                << "no occurrence that started over a minute before its alert";
        }
        if (c.step <= 60) {
            EXPECT_EQ(alerts.size(), qsizetype(c.seconds / 60) + 1) << "one alert a minute, not silence";
        } else {
            // A sparse series alerts once per occurrence, each at its own lead time.
            QStringList expected;
            for (double start = 0; start - c.lead * 60 <= c.seconds; start += c.step)
                expected.append(EventAlertID::make("ping", now.addingSeconds(start)));
            QStringList raised;
            for (qsizetype i = 0; i < alerts.size(); ++i) {
                raised.append(alerts[i].id());
                if (i > 0) {
                    EXPECT_EQ(alerts[i].subtitle().value_or(QString()), QStringLiteral("Starts in %1 min").arg(c.lead));
                }
            }
            EXPECT_EQ(raised, expected) << raised.join(u' ').toStdString();
        }
    }
}

TEST_F(MonitorFixture, AfterSleepEachSeriesGivesOneAlertForWhatWasMissed)
{
    store().scriptedEvents.append(series("ping", 60, now.addingSeconds(-120), 900));
    monitor->start();
    // The dense series gives one; the fixture's own events their usual ones.
    EXPECT_EQ(alertTexts(), QStringList({"Dentist/Starts in 3 min", "New Event/Starting now", "Ping/Starting now"}));

    alerts.clear();
    clock.advance(600); // asleep past ten of the series' alert times and the standup's
    SystemWake::shared().simulateWake();
    EXPECT_EQ(alertTexts(), QStringList({"Ping/Starting now", "Team standup/Starting now"})) << alertTexts().join(u' ').toStdString();
    EXPECT_EQ(alerts.size(), 2);
    monitor->refresh();
    EXPECT_EQ(alerts.size(), 2) << "nothing more within the minute";
    clock.advance(60);
    monitor->refresh();
    EXPECT_EQ(alertTexts(), QStringList({"Ping/Starting now", "Ping/Starts in 5 min", "Team standup/Starting now"}));
}

namespace {

// Events with a sound and a banner alarm each, as a calendar file writes them: one every
// second and one every minute since ten minutes ago, one every hour starting in 3 min.
constexpr char repeatingCalendar[] = R"(BEGIN:VCALENDAR
VERSION:2.0
PRODID:-//Kestovan//Tests//EN
BEGIN:VEVENT
UID:every-second
DTSTAMP:20260316T070000Z
DTSTART:20260316T075000Z
DURATION:PT1S
RRULE:FREQ=SECONDLY
SUMMARY:Tick
BEGIN:VALARM
ACTION:AUDIO
TRIGGER:-PT5M
END:VALARM
BEGIN:VALARM
ACTION:DISPLAY
DESCRIPTION:Tick
TRIGGER:-PT5M
END:VALARM
END:VEVENT
BEGIN:VEVENT
UID:every-minute
DTSTAMP:20260316T070000Z
DTSTART:20260316T075000Z
DURATION:PT30S
RRULE:FREQ=MINUTELY
SUMMARY:Tock
BEGIN:VALARM
ACTION:AUDIO
TRIGGER:-PT5M
END:VALARM
BEGIN:VALARM
ACTION:DISPLAY
DESCRIPTION:Tock
TRIGGER:-PT5M
END:VALARM
END:VEVENT
BEGIN:VEVENT
UID:hourly
DTSTAMP:20260316T070000Z
DTSTART:20260316T080300Z
DURATION:PT15M
RRULE:FREQ=HOURLY
SUMMARY:Check-in
END:VEVENT
END:VCALENDAR
)";

}

namespace {

// A monitor over one calendar file of a fresh home with full access, at `now` on a clock the
// test sets, noting each alert's time (seconds after `now`) by its title.
struct CalendarFileMonitor {
    CalendarFileMonitor(const QString& fileName, const QByteArray& text)
    {
        home.writeFile(folder + u'/' + fileName, text);
        home.defaults().setValue(IcsCalendarStore::accessKey(CalendarEntity::events), QStringLiteral("fullAccess"));
        monitor = std::make_unique<EventAlertMonitor>([this] { return std::make_unique<IcsCalendarStore>(folder); }, clock);
        monitor->onAlert = [this](const NotificationItem& item) { alertTimes[item.title()].append(clock.now().secondsSince(now)); };
        QObject::connect(monitor.get(), &EventAlertMonitor::refreshed, [this] { ++refreshes; });
    }
    // Starts the monitor (or refreshes it) and waits for the refresh to end.
    bool refreshAndWait(bool start)
    {
        const int before = refreshes;
        start ? monitor->start() : monitor->refresh();
        return QTest::qWaitFor([&] { return refreshes > before; }, 20000);
    }

    TemporaryHome home;
    const QString folder = home.root() + QStringLiteral("/Calendars");
    FixedClock clock{ now };
    std::unique_ptr<EventAlertMonitor> monitor;
    QMap<QString, QList<double>> alertTimes;
    int refreshes = 0;
};

}

TEST(EventAlertMonitorFiles, ARepeatingCalendarFileAlertsOncePerSeriesAndOnceAMinute)
{
    CalendarFileMonitor files(QStringLiteral("Repeating.ics"), QByteArray(repeatingCalendar));

    ASSERT_TRUE(files.refreshAndWait(true));
    EXPECT_EQ(files.alertTimes, (QMap<QString, QList<double>>{{"Tick", {0}}, {"Tock", {0}}, {"Check-in", {0}}}))
        << "hundreds of occurrences due at once give one alert per event";
    for (int t = 1; t <= 130; ++t) {
        files.clock.set(now.addingSeconds(t));
        ASSERT_TRUE(files.refreshAndWait(false)) << t;
        ASSERT_LE(files.monitor->pendingFireDates().size(), 3) << "a timer per event, not per occurrence";
    }
    EXPECT_EQ(files.alertTimes, (QMap<QString, QList<double>>{{"Tick", {0, 60, 120}}, {"Tock", {0, 60, 120}}, {"Check-in", {0}}}));
}

namespace {

QString icsUtc(Date date)
{
    return date.toQDateTime().toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
}

// A series of 3,000,000 occurrences every ten seconds begun 730 days ago (its last one about
// 383 days ago, past what the store counts in one query), three events without a UID 2, 3
// and 4 minutes ahead, and one with a UID 10 minutes ahead.
QByteArray endedSeriesAndEventsWithoutUID()
{
    QString text = QStringLiteral("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Kestovan//Tests//EN\r\n"
                                  "BEGIN:VEVENT\r\nUID:ended\r\nDTSTAMP:20260316T070000Z\r\nDTSTART:%1\r\nDURATION:PT5S\r\n"
                                  "RRULE:FREQ=SECONDLY;BYSECOND=0,10,20,30,40,50;COUNT=3000000\r\nSUMMARY:Ended long ago\r\nEND:VEVENT\r\n")
                       .arg(icsUtc(now.addingSeconds(-730 * 86400.0)));
    for (int minutes : {2, 3, 4})
        text += QStringLiteral("BEGIN:VEVENT\r\nDTSTAMP:20260316T070000Z\r\nDTSTART:%1\r\nDURATION:PT30M\r\nSUMMARY:No UID %2\r\nEND:VEVENT\r\n")
                    .arg(icsUtc(now.addingSeconds(minutes * 60.0)))
                    .arg(minutes);
    text += QStringLiteral("BEGIN:VEVENT\r\nUID:review\r\nDTSTAMP:20260316T070000Z\r\nDTSTART:%1\r\nDURATION:PT30M\r\nSUMMARY:Review\r\nEND:VEVENT\r\n"
                           "END:VCALENDAR\r\n")
                .arg(icsUtc(now.addingSeconds(600)));
    return text.toUtf8();
}

}

TEST(EventAlertMonitorFiles, AnEndedCountedSeriesNeverAlertsAndEventsWithoutUIDEachAlertOnce)
{
    CalendarFileMonitor files(QStringLiteral("Mixed.ics"), endedSeriesAndEventsWithoutUID());

    ASSERT_TRUE(files.refreshAndWait(true));
    EXPECT_EQ(files.alertTimes, (QMap<QString, QList<double>>{{"No UID 2", {0}}, {"No UID 3", {0}}, {"No UID 4", {0}}}));
    // Eighteen minutes of the minute's refresh: the store counts the series on at each query.
    for (int minute = 1; minute <= 18; ++minute) {
        files.clock.set(now.addingSeconds(minute * 60.0));
        ASSERT_TRUE(files.refreshAndWait(false)) << minute;
    }
    EXPECT_EQ(files.alertTimes, (QMap<QString, QList<double>>{{"No UID 2", {0}}, {"No UID 3", {0}}, {"No UID 4", {0}}, {"Review", {300}}}));
}

// Events without a UID due at the same time, each with its own title or in a calendar of its
// own: each raises its own alert, under an id of its own (the banners and the panel keep one
// alert per id), that names the start but no event, as it has none to name.
TEST(EventAlertMonitorFiles, EventsWithoutUIDStartingTogetherEachAlertUnderAnIdOfItsOwn)
{
    TemporaryHome home;
    const QString folder = home.root() + QStringLiteral("/Calendars");
    const Date start = now.addingSeconds(180);
    QString text = QStringLiteral("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Kestovan//Tests//EN\r\n");
    for (const char* title : {"Standup", "Dentist"})
        text += QStringLiteral("BEGIN:VEVENT\r\nDTSTAMP:20260316T070000Z\r\nDTSTART:%1\r\nDURATION:PT30M\r\nSUMMARY:%2\r\nEND:VEVENT\r\n")
                    .arg(icsUtc(start), QLatin1String(title));
    text += QStringLiteral("END:VCALENDAR\r\n");
    home.writeFile(folder + QStringLiteral("/Work.ics"), text.toUtf8());
    home.writeFile(folder + QStringLiteral("/Home.ics"), text.section(QStringLiteral("BEGIN:VEVENT"), 0, 1).toUtf8() + "END:VCALENDAR\r\n");
    home.defaults().setValue(IcsCalendarStore::accessKey(CalendarEntity::events), QStringLiteral("fullAccess"));
    FixedClock clock(now);
    EventAlertMonitor monitor([&] { return std::make_unique<IcsCalendarStore>(folder); }, clock);
    QMap<QString, QString> titlesByID;
    int alerts = 0;
    monitor.onAlert = [&](const NotificationItem& item) {
        ++alerts;
        titlesByID.insert(item.id(), item.title());
    };
    bool refreshed = false;
    QObject::connect(&monitor, &EventAlertMonitor::refreshed, [&] { refreshed = true; });
    monitor.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return refreshed; }, 20000));

    EXPECT_EQ(alerts, 3);
    ASSERT_EQ(titlesByID.size(), 3) << "two alerts under one id show as one";
    EXPECT_EQ(QStringList(titlesByID.values()).count("Standup"), 2) << "one in each calendar";
    EXPECT_EQ(QStringList(titlesByID.values()).count("Dentist"), 1);
    for (const QString& id : titlesByID.keys()) {
        SCOPED_TRACE(id.toStdString());
        EXPECT_TRUE(EventAlertID::isEventAlert(id));
        EXPECT_EQ(EventAlertID::eventID(id), std::nullopt) << "no event is named: Calendar opens as it is";
        EXPECT_EQ(EventAlertID::calendarURL(id), std::nullopt);
        EXPECT_EQ(EventAlertID::startDate(id), Date::fromUnixSeconds(std::trunc(start.unixSeconds())));
    }
}

namespace {

// A daily series (`rule`) begun `daysAgo` days ago at 15:00, away from the morning the tests
// run in, that lists `pastDates` RDATEs, one every ten minutes back from an hour ago, and two
// more 10 and 40 minutes ahead.
QByteArray dailySeriesWithExtraDates(const char* rule, int daysAgo, int pastDates)
{
    QString extras;
    extras.reserve(pastDates * 17 + 40);
    for (int i = pastDates; i >= 1; --i)
        extras += icsUtc(now.addingSeconds(-3600.0 - (i - 1) * 600.0)) + u',';
    extras += icsUtc(now.addingSeconds(600)) + u',' + icsUtc(now.addingSeconds(2400));
    return QStringLiteral("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Kestovan//Tests//EN\r\n"
                          "BEGIN:VEVENT\r\nUID:listed\r\nDTSTAMP:20260316T070000Z\r\nDTSTART:%1\r\nDURATION:PT15M\r\n"
                          "RRULE:%3\r\nRDATE:%2\r\nSUMMARY:Listed\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n")
        .arg(icsUtc(now.addingSeconds(-daysAgo * day + 6 * 3600.0)), extras, QLatin1String(rule))
        .toUtf8();
}

}

// However many dates a series lists before now and however long ago it began, each date it
// lists ahead alerts once, at its lead time, over the minute's refreshes.
TEST(EventAlertMonitorFiles, EveryDateASeriesListsAheadAlertsOnce)
{
    const char* const daily = "FREQ=DAILY";
    const struct {
        const char* rule;
        int daysAgo;
        int pastDates;
    } cases[] = {
        { daily, 1, 0 }, { daily, 1, 10 }, { daily, 1, 2000 }, { daily, 1, 100000 },
        { daily, 3000, 10 }, { daily, 3000, 2000 }, { daily, 3000, 100000 },
        // Rules the store expands by arithmetic with a count, by libical's iterator, and by
        // counting from the start.
        { "FREQ=DAILY;COUNT=5000", 3000, 2000 }, { "FREQ=DAILY;BYHOUR=15,16", 3000, 2000 },
        { "FREQ=DAILY;BYDAY=MO,TU,WE,TH,FR", 3000, 10 }, { "FREQ=DAILY;BYHOUR=15,16;COUNT=100000", 3000, 2000 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rule << " begun " << c.daysAgo << " days ago, " << c.pastDates << " dates before now");
        CalendarFileMonitor files(QStringLiteral("Listed.ics"), dailySeriesWithExtraDates(c.rule, c.daysAgo, c.pastDates));
        ASSERT_TRUE(files.refreshAndWait(true));
        for (int minute = 1; minute <= 45; ++minute) {
            files.clock.set(now.addingSeconds(minute * 60.0));
            ASSERT_TRUE(files.refreshAndWait(false)) << minute;
        }
        EXPECT_EQ(files.alertTimes.value(QStringLiteral("Listed")), (QList<double>{ 300, 2100 }));
    }
}

// Events without a UID of one title and start in two calendar files, named alike or not: each
// alerts once over the minute's refreshes, under an id of its own, and the card of each alert
// finds its own event, in its own calendar.
TEST(EventAlertMonitorFiles, EventsWithoutUIDAreToldApartByTheirCalendarNotItsName)
{
    const struct {
        const char* first;
        const char* second;
    } cases[] = { { "Shared", "Shared" }, { "Alpha", "Beta" } };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << " and " << c.second);
        const Date start = now.addingSeconds(600);
        const auto calendar = [&](const char* name, const char* room) {
            return QStringLiteral("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Kestovan//Tests//EN\r\nX-WR-CALNAME:%1\r\n"
                                  "BEGIN:VEVENT\r\nDTSTAMP:20260316T070000Z\r\nDTSTART:%2\r\nDURATION:PT30M\r\nSUMMARY:Standup\r\n"
                                  "LOCATION:%3\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n")
                .arg(QLatin1String(name), icsUtc(start), QLatin1String(room))
                .toUtf8();
        };
        CalendarFileMonitor files(QStringLiteral("One.ics"), calendar(c.first, "Room 1"));
        files.home.writeFile(files.folder + QStringLiteral("/Two.ics"), calendar(c.second, "Room 2"));
        QList<NotificationItem> alerts;
        files.monitor->onAlert = [&](const NotificationItem& item) { alerts.append(item); };
        ASSERT_TRUE(files.refreshAndWait(true));
        for (int minute = 1; minute <= 12; ++minute) {
            files.clock.set(now.addingSeconds(minute * 60.0));
            ASSERT_TRUE(files.refreshAndWait(false)) << minute;
        }

        EXPECT_EQ(alerts.size(), 2);
        if (alerts.size() != 2)
            continue;
        EXPECT_NE(alerts[0].id(), alerts[1].id());
        CalendarService service(std::make_unique<IcsCalendarStore>(files.folder), files.clock);
        QMap<QString, QString> calendarByRoom;
        for (const NotificationItem& alert : alerts) {
            const auto details = wait(service.details(alert));
            EXPECT_TRUE(details) << alert.id().toStdString();
            if (details)
                calendarByRoom.insert(details->location.value_or(QString()), details->calendarName);
        }
        EXPECT_EQ(calendarByRoom, (QMap<QString, QString>{ { "Room 1", c.first }, { "Room 2", c.second } }));
    }
}

TEST(EventAlertMonitorText, RoundsMinutesHalfAwayFromZero)
{
    const struct { double seconds; const char* text; } cases[] = {
        {300, "Starts in 5 min"}, {299.4, "Starts in 5 min"}, {89, "Starts in 1 min"},
        {29, "Starting now"}, {30, "Starts in 1 min"}, {-30, "Starting now"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EventAlertMonitor::startsText(now.addingSeconds(c.seconds), now), QLatin1String(c.text)) << c.seconds;
}
