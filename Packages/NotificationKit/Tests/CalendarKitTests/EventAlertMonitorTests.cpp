#include "CalendarFixture.h"

#include "CalendarKit/EventAlertID.h"
#include "CalendarKit/EventAlertMonitor.h"
#include "Power/SystemWake.h"

#include <gtest/gtest.h>

#include <algorithm>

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

TEST(EventAlertMonitorText, RoundsMinutesHalfAwayFromZero)
{
    const struct { double seconds; const char* text; } cases[] = {
        {300, "Starts in 5 min"}, {299.4, "Starts in 5 min"}, {89, "Starts in 1 min"},
        {29, "Starting now"}, {30, "Starts in 1 min"}, {-30, "Starting now"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EventAlertMonitor::startsText(now.addingSeconds(c.seconds), now), QLatin1String(c.text)) << c.seconds;
}
