#include "CalendarFixture.h"
#include "DesignSystem/Appearance/Appearance.h"
#include "NotificationModels/ViewText.h"
#include "TestSupport/KeyboardSight.h"
#include "TestSupport/KeyboardWalk.h"
#include "TestSupport/KeyScrolling.h"
#include "TestSupport/QuickItems.h"
#include "TestSupport/TemporaryHome.h"
#include "System/FinishTyping.h"
#include "WidgetsPanel/Store/WidgetStore.h"
#include "WidgetsPanel/Chrome/WidgetsPanelQml.h"
#include "WidgetsPanel/WorldClock/WorldClockZones.h"
#include "Workspace/DesktopDefaultApplication.h"
#include "Workspace/Workspace.h"
#include "PropertyList/PropertyList.h"

#include <QImage>
#include <QQmlEngine>
#include <QQmlPropertyMap>
#include <QQuickItem>
#include <QDir>
#include <QQuickView>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

using F = CalendarFixture;

// One card or panel view over a widget store whose calendar provider reads a scripted
// store, at 13:30 on Wednesday 15 May 2024 in Berlin.
class CalendarViewFixture : public ::testing::Test {
protected:
    CalendarViewFixture()
    {
        time = std::make_shared<SteppedWidgetTime>(F::local(5, 15, 13, 30), QTimeZone(F::zone), QLocale("en_US"));
        auto scripted = std::make_unique<ScriptedCalendarStore>();
        calendarStore = scripted.get();
        calendarStore->scriptedEvents = {
            F::event("review", "Design review", F::local(5, 15, 14), F::local(5, 15, 15)),
            F::event("lunch", "Lunch", F::local(5, 15, 12), F::local(5, 15, 13)),
            F::event("planning", "Planning", F::local(5, 20, 10), F::local(5, 20, 11), F::calendar("Home", "#34C759")),
        };
        calendarStore->reminders = { F::reminder("invoice", F::due(5, 15)) };
        auto owned = std::make_unique<StoreCalendarProvider>(std::move(scripted), *time);
        provider = owned.get();
        WidgetProviders providers = WidgetProviders::pending(time);
        providers.calendar = std::move(owned);
        // A layout that starts nothing: each test starts the provider as it needs.
        home.defaults().setValue(WidgetLayout::key, QStringList{ "worldClock" });
        store = std::make_unique<WidgetStore>(home.defaults(), std::move(providers));
        store->panelWillAppear();
        provider->startReminders();
    }

    QQuickItem* load(const char* file, QVariantMap properties)
    {
        WidgetsPanelQml::install(*view.engine());
        properties.insert("store", QVariant::fromValue<QObject*>(store.get()));
        view.setInitialProperties(properties);
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        view.resize(QByteArray(file).endsWith("PanelView.qml") ? QSize(460, 560) : QSize(352, 158));
        view.setSource(QUrl(QStringLiteral("qrc:/kestovan/shell/WidgetsPanel/%1").arg(QLatin1String(file))));
        EXPECT_EQ(view.status(), QQuickView::Ready) << view.errors().value(0).toString().toStdString();
        view.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
        return view.rootObject();
    }
    QQuickItem* item(const QString& name) { return find(view.rootObject(), name); }
    static QQuickItem* find(QQuickItem* scope, const QString& name)
    {
        return QuickItems::named(scope, name, QuickItems::Among::shown);
    }
    QString text(const QString& name)
    {
        QQuickItem* found = item(name);
        return found ? found->property("text").toString() : QStringLiteral("<missing %1>").arg(name);
    }
    bool click(const QString& name, Qt::MouseButton button = Qt::LeftButton)
    {
        QQuickItem* target = nullptr;
        if (!QTest::qWaitFor([&] { return (target = item(name)) != nullptr; }, 5000))
            return false;
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(&view, button, {}, centre.toPoint());
        return true;
    }
    // The shown menu entry titled `title` once it shows (menus show in the window's overlay).
    QQuickItem* menuEntry(const QString& title)
    {
        QQuickItem* entry = nullptr;
        const std::function<void(QQuickItem*)> visit = [&](QQuickItem* at) {
            if (!entry && at->isVisible() && at->inherits("QQuickMenuItem") && at->property("text").toString() == title)
                entry = at;
            for (QQuickItem* child : at->childItems())
                visit(child);
        };
        const bool shown = QTest::qWaitFor([&] { visit(view.contentItem()); return entry && entry->width() > 0; }, 5000);
        return shown ? entry : nullptr;
    }
    // Rows, columns and menus place what they made on the next frame: clicks aimed before it
    // land where items stood before.
    bool laidOut()
    {
        QSignalSpy frames(&view, &QQuickWindow::frameSwapped);
        view.update();
        return QTest::qWaitFor([&] { return !frames.isEmpty(); }, 5000);
    }
    void clickAt(QQuickItem* target)
    {
        QTest::mouseClick(&view, Qt::LeftButton, {}, target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint());
    }

    // Every visible item named `name`, in the order of the item tree.
    QList<QQuickItem*> everyItem(const QString& name)
    {
        return QuickItems::allNamed(view.rootObject(), name, QuickItems::Among::shown);
    }
    void typeText(const char* text)
    {
        for (const char* c = text; *c; ++c)
            QTest::keyClick(&view, *c);
    }

    TemporaryHome home;
    std::shared_ptr<SteppedWidgetTime> time;
    ScriptedCalendarStore* calendarStore = nullptr;
    StoreCalendarProvider* provider = nullptr;
    std::unique_ptr<WidgetStore> store;
    QQuickView view;
};

}

TEST_F(CalendarViewFixture, TheCardListsEventsAndCompletesAReminder)
{
    provider->start();
    load("Calendar/CalendarWidget.qml", { { "kind", "calendar" } });
    EXPECT_EQ(text("weekday"), "WED");
    EXPECT_EQ(text("dayNumber"), "15");
    ASSERT_NE(item("event-e-review@" + shortestDecimalText(F::local(5, 15, 14).unixSeconds())), nullptr);
    ASSERT_NE(item("reminder-invoice"), nullptr);
    EXPECT_EQ(item("reminder-invoice")->property("reminder").toMap()["detail"], "Reminder · Today");

    ASSERT_TRUE(click("completeReminder"));
    EXPECT_TRUE(provider->completingReminderIDs().contains("invoice"));
    EXPECT_TRUE(find(item("reminder-invoice"), "reminderTitle")->property("font").value<QFont>().strikeOut());
    EXPECT_EQ(store->detailPanel()->contentName(), ""); // the circle is not the card
    ASSERT_TRUE(QTest::qWaitFor([&] { return item("reminder-invoice") == nullptr; }, 10000));
    ASSERT_EQ(calendarStore->savedReminders.size(), 1);
    EXPECT_TRUE(calendarStore->savedReminders[0].isCompleted);
}

// A clock's menu is made by the secondary click and let go once closed, so the card holds none
// while nobody asks; its entries edit the clocks, Remove Clock included, which takes the clicked
// clock away while its menu closes.
TEST_F(CalendarViewFixture, AClocksMenuIsMadeWhenAskedForAndEditsTheClocks)
{
    QQuickItem* card = load("WorldClock/WorldClockWidget.qml", { { "kind", "worldClock" } });
    view.resize(352, 900); // the City submenu shows whole
    struct Case {
        int clock;
        QStringList path;
        QString zones;
    };
    const Case cases[] = {
        { 1, { "Remove Clock" }, "Europe/Berlin,Europe/London,Asia/Tokyo" },
        { 2, { "Add Clock" }, "Europe/Berlin,Europe/London,Asia/Tokyo,Pacific/Auckland" },
        { 1, { "City", "Paris" }, "Europe/Berlin,Europe/Paris,Asia/Tokyo,Pacific/Auckland" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.join(" > ").toStdString());
        EXPECT_EQ(QuickItems::menusOwned(card), 0) << "no menu before the secondary click";
        ASSERT_TRUE(laidOut());
        ASSERT_TRUE(click("clock-" + QString::number(c.clock), Qt::RightButton));
        for (const QString& title : c.path) {
            QQuickItem* entry = menuEntry(title);
            ASSERT_TRUE(entry) << title.toStdString();
            EXPECT_GT(QuickItems::menusOwned(card), 0);
            ASSERT_TRUE(laidOut());
            clickAt(entry);
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return QuickItems::menusOwned(card) == 0; }, 5000)) << "the closed menu is let go";
        EXPECT_EQ(home.defaults().stringValue(WorldClockZones::key), c.zones);
    }
    const QList<QQuickItem*> cities = everyItem("city");
    ASSERT_EQ(cities.size(), 4);
    EXPECT_EQ(cities[1]->property("text").toString(), "Paris");
}

// The City submenu stays on the screen: the panel's full height (880 on a 900 pt screen)
// shows all thirty cities at once; a shorter one scrolls to the last of them.
TEST_F(CalendarViewFixture, TheCitySubmenuStaysOnTheScreenAndReachesEveryCity)
{
    load("WorldClock/WorldClockWidget.qml", { { "kind", "worldClock" } });
    struct Case {
        int height;
        int clock;
        QString city;
        bool scrolls;
        QString zones;
    };
    const Case cases[] = {
        { 880, 1, "Toronto", false, "Europe/Berlin,America/Toronto,Europe/London,Asia/Tokyo" },
        { 420, 2, "Sydney", true, "Europe/Berlin,America/Toronto,Australia/Sydney,Asia/Tokyo" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        view.resize(352, c.height);
        ASSERT_TRUE(laidOut());
        ASSERT_TRUE(click("clock-" + QString::number(c.clock), Qt::RightButton));
        QQuickItem* city = menuEntry("City");
        ASSERT_TRUE(city);
        ASSERT_TRUE(laidOut());
        clickAt(city);
        QQuickItem* entry = menuEntry(c.city);
        ASSERT_TRUE(entry);
        ASSERT_TRUE(laidOut());
        // The submenu's list of cities, which shows what of them fits.
        QQuickItem* list = entry->parentItem();
        while (list && !list->inherits("QQuickListView"))
            list = list->parentItem();
        ASSERT_TRUE(list);
        const auto shownArea = [&] { return list->mapRectToScene(QRectF(0, 0, list->width(), list->height())); };
        EXPECT_GE(shownArea().top(), 0);
        EXPECT_LE(shownArea().bottom(), view.height()) << "the submenu runs off the screen";
        // A city near the end, placed by the list (one it has not placed yet stands at its
        // top) where the list shows it.
        const auto entryShown = [&] {
            const QRectF area = entry->mapRectToScene(QRectF(0, 0, entry->width(), entry->height()));
            return entry->y() > 0 && shownArea().contains(area);
        };
        EXPECT_EQ(entryShown(), !c.scrolls);
        for (int turn = 0; turn < 40 && !entryShown(); ++turn) {
            const QPointF at = list->mapToScene(QPointF(list->width() / 2, list->height() / 2));
            QWheelEvent wheel(at, view.mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            wheel.setTimestamp(ulong(turn + 1) * 100);
            QCoreApplication::sendEvent(&view, &wheel);
            ASSERT_TRUE(QTest::qWaitFor([&] { return !list->property("moving").toBool(); }, 5000));
            ASSERT_TRUE(laidOut());
        }
        ASSERT_TRUE(entryShown()) << "the last cities cannot be reached";
        clickAt(entry);
        EXPECT_TRUE(QTest::qWaitFor([&] { return home.defaults().stringValue(WorldClockZones::key) == c.zones; }, 5000))
            << home.defaults().stringValue(WorldClockZones::key).value_or("<none>").toStdString();
        EXPECT_TRUE(QTest::qWaitFor([&] { return QuickItems::menusOwned(view.rootObject()) == 0; }, 5000)) << "the menu closes";
    }
}

TEST_F(CalendarViewFixture, TheCardTogglesTheCalendarDetail)
{
    provider->start();
    load("Calendar/CalendarWidget.qml", { { "kind", "calendar" } });
    ASSERT_TRUE(click("dateColumn"));
    EXPECT_EQ(store->detailPanel()->contentName(), "calendar");
    EXPECT_TRUE(view.rootObject()->property("showsDetail").toBool());
    ASSERT_TRUE(click("calendarMore"));
    EXPECT_EQ(store->detailPanel()->contentName(), "");
    // Another widget's details switch to the calendar.
    store->detailPanel()->toggle("weather");
    ASSERT_TRUE(click("dateColumn"));
    EXPECT_EQ(store->detailPanel()->contentName(), "calendar");
}

TEST_F(CalendarViewFixture, TheCardsAccessStates)
{
    load("Calendar/CalendarWidget.qml", { { "kind", "calendar" } });
    EXPECT_NE(item("calendarLoading"), nullptr); // not started: undecided
    calendarStore->eventsAuthorization = CalendarAuthorization::denied;
    provider->start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return item("calendarDenied") != nullptr; }, 5000));
    EXPECT_EQ(item("reminder-invoice"), nullptr);
    // No desktop has a panel for calendar access: the card says so instead of a button
    // that opens nothing.
    EXPECT_EQ(item("allowCalendarAccess"), nullptr);
    EXPECT_EQ(text("calendarNoSettings"), "No settings panel on this desktop grants it.");
    EXPECT_EQ(store->detailPanel()->contentName(), "");
}

// While the calendars are still being read (a large calendar takes seconds) the card shows it
// is loading and never claims an empty day; once the read ends it lists the day, or says that
// nothing more is on it.
TEST_F(CalendarViewFixture, BeforeTheCalendarsAreReadTheCardClaimsNoEmptyDay)
{
    const struct {
        const char* name;
        bool withEvents;
    } cases[] = { { "a day with events", true }, { "an empty day", false } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        calendarStore->reminders.clear();
        if (!c.withEvents)
            calendarStore->scriptedEvents.clear();
        calendarStore->holdsLoading = true;
        provider->startReminders();
        provider->start();
        load("Calendar/CalendarWidget.qml", { { "kind", "calendar" } });
        ASSERT_TRUE(laidOut());
        EXPECT_NE(item("calendarLoading"), nullptr);
        // The loading state is seen: the spinner draws its dots on the card.
        QQuickItem* spinner = item("calendarLoading");
        const QRect spot = spinner->mapRectToScene(QRectF(0, 0, spinner->width(), spinner->height())).toAlignedRect();
        const auto dotsDrawn = [&] {
            const QImage shot = view.grabWindow();
            const int card = qGray(shot.pixel(spot.right() + 12, spot.center().y()));
            int drawn = 0;
            for (int y = spot.top(); y <= spot.bottom(); ++y)
                for (int x = spot.left(); x <= spot.right(); ++x)
                    drawn += std::abs(qGray(shot.pixel(x, y)) - card) > 40 ? 1 : 0;
            return drawn;
        };
        EXPECT_TRUE(QTest::qWaitFor([&] { return dotsDrawn() >= 8; }, 5000)) << dotsDrawn() << " pixels of dots";
        EXPECT_EQ(item("nothingMore"), nullptr) << "an empty day claimed before the calendars were read";
        EXPECT_EQ(item("calendarRows"), nullptr);
        // Opening the calendar details meanwhile changes nothing of it.
        ASSERT_TRUE(click("dateColumn"));
        ASSERT_TRUE(click("dateColumn"));
        EXPECT_EQ(item("nothingMore"), nullptr);

        calendarStore->finishLoading();
        const QString shown = c.withEvents ? QStringLiteral("calendarRows") : QStringLiteral("nothingMore");
        ASSERT_TRUE(QTest::qWaitFor([&] { return item(shown) != nullptr; }, 5000));
        EXPECT_EQ(item("calendarLoading"), nullptr);
        if (c.withEvents) {
            EXPECT_NE(item("event-e-review@" + shortestDecimalText(F::local(5, 15, 14).unixSeconds())), nullptr);
        } else {
            EXPECT_EQ(text("nothingMore"), "Nothing more for today");
        }
    }
}

// At launch the calendars are read ahead for a layout whose widgets show them, and only then.
TEST_F(CalendarViewFixture, TheCalendarsAreReadAheadOnlyForALayoutThatShowsThem)
{
    const struct {
        QStringList layout;
        bool readAhead;
    } cases[] = {
        { { "calendar", "weather" }, true },
        { { "dayProgress" }, true },
        { { "worldClock", "weather", "note" }, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout.join(u',').toStdString());
        auto scripted = std::make_unique<ScriptedCalendarStore>();
        ScriptedCalendarStore* reading = scripted.get();
        WidgetProviders providers = WidgetProviders::pending(time);
        providers.calendar = std::make_unique<StoreCalendarProvider>(std::move(scripted), *time);
        home.defaults().setValue(WidgetLayout::key, c.layout);
        WidgetStore launched(home.defaults(), std::move(providers));
        EXPECT_EQ(reading->loadsAhead, 0) << "nothing is read before the launch asks";
        launched.readCalendarsAhead();
        EXPECT_EQ(reading->loadsAhead, c.readAhead ? 1 : 0);
        EXPECT_EQ(reading->accessRequests, 0) << "reading ahead asks the user nothing";
        EXPECT_FALSE(launched.hasStarted(WidgetStore::Provider::calendar)) << "nor starts the provider";
    }
}

// While the calendars are first read (a large calendar takes seconds) the detail shows that it
// is loading, not a month of days without events; once the read ends it shows the month and
// the day.
TEST_F(CalendarViewFixture, BeforeTheCalendarsAreReadTheDetailClaimsNoEmptyDay)
{
    calendarStore->holdsLoading = true;
    provider->start();
    load("Calendar/CalendarPanelView.qml", { { "content", "calendar" } });
    ASSERT_TRUE(laidOut());
    EXPECT_NE(item("calendarPanelLoading"), nullptr);
    EXPECT_EQ(item("noEvents"), nullptr) << "an empty day claimed before the calendars were read";
    EXPECT_EQ(item("day-2024-05-15"), nullptr) << "a month without dots shown before the calendars were read";

    calendarStore->finishLoading();
    const QString review = "agenda-review@" + shortestDecimalText(F::local(5, 15, 14).unixSeconds());
    ASSERT_TRUE(QTest::qWaitFor([&] { return item(review) != nullptr; }, 5000));
    EXPECT_EQ(item("calendarPanelLoading"), nullptr);
    EXPECT_NE(find(item("day-2024-05-20"), "dot"), nullptr);
    EXPECT_EQ(text("dayTitle"), "Today · Wednesday, May 15");
}

TEST_F(CalendarViewFixture, ThePanelPagesSelectsAndReturnsToToday)
{
    provider->start();
    load("Calendar/CalendarPanelView.qml", { { "content", "calendar" } });
    EXPECT_EQ(text("monthTitle"), "May 2024");
    EXPECT_EQ(item("todayButton"), nullptr);
    EXPECT_EQ(text("dayTitle"), "Today · Wednesday, May 15");

    // 42 cells from Sunday 28 April; today red; dots where events are.
    int cells = 0;
    for (QDate day(2024, 4, 28); day <= QDate(2024, 6, 8); day = day.addDays(1))
        cells += item("day-" + day.toString("yyyy-MM-dd")) ? 1 : 0;
    EXPECT_EQ(cells, 42);
    EXPECT_EQ(item("day-2024-04-27"), nullptr);
    EXPECT_EQ(find(item("day-2024-05-15"), "dayCircle")->property("color").value<QColor>(), QColor("#FF3B30"));
    EXPECT_NE(find(item("day-2024-05-20"), "dot"), nullptr);
    EXPECT_EQ(find(item("day-2024-05-21"), "dot"), nullptr);
    // Drawn: the left of today's circle is red once the grid has faded in.
    const QQuickItem* todayCircle = find(item("day-2024-05-15"), "dayCircle");
    const QPoint inCircle = (todayCircle->mapToScene(QPointF(4, 14)) * view.devicePixelRatio()).toPoint();
    QColor pixel;
    EXPECT_TRUE(QTest::qWaitFor([&] {
        pixel = view.grabWindow().pixelColor(inCircle);
        return pixel.red() > 200 && pixel.green() < 110;
    }, 5000)) << pixel.name().toStdString();

    ASSERT_TRUE(click("nextMonth"));
    EXPECT_EQ(text("monthTitle"), "June 2024");
    ASSERT_TRUE(QTest::qWaitFor([&] { return item("todayButton") != nullptr; }, 5000));
    EXPECT_EQ(text("dayTitle"), "Today · Wednesday, May 15"); // the selection stays

    ASSERT_TRUE(click("day-2024-07-02")); // a trailing day turns the grid
    EXPECT_EQ(text("monthTitle"), "July 2024");
    EXPECT_EQ(text("dayTitle"), "Tuesday, July 2");
    EXPECT_NE(item("noEvents"), nullptr);

    ASSERT_TRUE(click("todayButton"));
    EXPECT_EQ(text("monthTitle"), "May 2024");
    EXPECT_EQ(text("dayTitle"), "Today · Wednesday, May 15");
    ASSERT_TRUE(QTest::qWaitFor([&] { return item("todayButton") == nullptr; }, 5000));

    ASSERT_TRUE(click("day-2024-05-16"));
    EXPECT_EQ(text("dayTitle"), "Tomorrow · Thursday, May 16");
    ASSERT_TRUE(click("previousMonth"));
    EXPECT_EQ(text("monthTitle"), "April 2024");
}

// The month grid from the keyboard: one Tab stop, on the selected day, whose ring the arrow
// keys move without selecting (and never off the grid); Return or Space selects the day
// there as a click does, and the keyboard stays on that day in the month it turns to.
TEST_F(CalendarViewFixture, TheMonthGridIsOneStopWhoseDayTheArrowsMoveAndReturnSelects)
{
    provider->start();
    load("Calendar/CalendarPanelView.qml", { { "content", "calendar" } });
    view.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    const auto onADay = [&] { return KeyboardWalk::focusedName(view).startsWith("day-"); };
    for (int press = 0; press < 30 && !onADay(); ++press)
        QTest::keyClick(&view, Qt::Key_Tab);
    // (once the grid has faded in)
    ASSERT_TRUE(QTest::qWaitFor([&] { return KeyboardSight::stop(view) == "day-2024-05-15"; }, 5000)) << KeyboardSight::stop(view);
    QTest::keyClick(&view, Qt::Key_Tab);
    EXPECT_FALSE(onADay()) << KeyboardSight::stop(view);
    QTest::keyClick(&view, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(KeyboardSight::stop(view), "day-2024-05-15");

    struct Case {
        Qt::Key key;
        const char* stop;
        const char* monthTitle;
        const char* dayTitle;
    };
    const Case cases[] = {
        { Qt::Key_Right, "day-2024-05-16", "May 2024", "Today · Wednesday, May 15" },
        { Qt::Key_Down, "day-2024-05-23", "May 2024", "Today · Wednesday, May 15" },
        { Qt::Key_Left, "day-2024-05-22", "May 2024", "Today · Wednesday, May 15" },
        { Qt::Key_Down, "day-2024-05-29", "May 2024", "Today · Wednesday, May 15" },
        { Qt::Key_Down, "day-2024-06-05", "May 2024", "Today · Wednesday, May 15" }, // a trailing day
        { Qt::Key_Down, "day-2024-06-05", "May 2024", "Today · Wednesday, May 15" }, // the last row
        { Qt::Key_Return, "day-2024-06-05", "June 2024", "Wednesday, June 5" },
        { Qt::Key_Up, "day-2024-05-29", "June 2024", "Wednesday, June 5" },
        { Qt::Key_Up, "day-2024-05-29", "June 2024", "Wednesday, June 5" }, // the first row
        { Qt::Key_Right, "day-2024-05-30", "June 2024", "Wednesday, June 5" },
        { Qt::Key_Space, "day-2024-05-30", "May 2024", "Thursday, May 30" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stop) + " " + c.dayTitle);
        QTest::keyClick(&view, c.key);
        EXPECT_TRUE(QTest::qWaitFor([&] { return KeyboardSight::stop(view) == c.stop; }, 5000)) << KeyboardSight::stop(view);
        EXPECT_EQ(text("monthTitle"), c.monthTitle);
        EXPECT_EQ(text("dayTitle"), c.dayTitle);
    }
}

TEST_F(CalendarViewFixture, ThePanelsAgendaAndReminders)
{
    provider->start();
    load("Calendar/CalendarPanelView.qml", { { "content", "calendar" } });
    // The lunch is over (dimmed), the review is still to come.
    QQuickItem* lunch = item("agenda-lunch@" + shortestDecimalText(F::local(5, 15, 12).unixSeconds()));
    QQuickItem* review = item("agenda-review@" + shortestDecimalText(F::local(5, 15, 14).unixSeconds()));
    ASSERT_NE(lunch, nullptr);
    ASSERT_NE(review, nullptr);
    EXPECT_DOUBLE_EQ(lunch->opacity(), 0.55);
    EXPECT_DOUBLE_EQ(review->opacity(), 1);
    ASSERT_NE(item("dayReminders"), nullptr);
    EXPECT_EQ(item("reminder-invoice")->property("reminder").toMap()["detail"], "All day");
    EXPECT_NE(item("openReminders"), nullptr);
    ASSERT_TRUE(click("closeDetail"));
}

// A repeating event the store read only in part says so in the agenda: the last occurrence
// read of a day that holds more, and one that may lie past its series' end.
TEST_F(CalendarViewFixture, TheAgendaSaysWhatOfARepeatingEventWasLeftOut)
{
    auto cut = F::event("ticks", "Ticks", F::local(5, 16, 9), F::local(5, 16, 9, 1));
    cut.event.laterOccurrencesLeftOut = true;
    auto unchecked = F::event("counted", "Counted", F::local(5, 16, 10), F::local(5, 16, 11));
    unchecked.event.occurrenceCountUnchecked = true;
    calendarStore->scriptedEvents += { cut, unchecked };
    provider->start();
    load("Calendar/CalendarPanelView.qml", { { "content", "calendar" } });
    const QString cutRow = "agenda-ticks@" + shortestDecimalText(F::local(5, 16, 9).unixSeconds());
    const QString uncheckedRow = "agenda-counted@" + shortestDecimalText(F::local(5, 16, 10).unixSeconds());
    EXPECT_EQ(item(cutRow), nullptr);

    ASSERT_TRUE(click("day-2024-05-16"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return item(cutRow) && item(uncheckedRow); }, 5000));
    // The texts the rows show, from the row down.
    const auto shown = [&](const QString& row) {
        QStringList texts;
        const std::function<void(QQuickItem*)> visit = [&](QQuickItem* at) {
            if (at->isVisible() && !at->property("text").toString().isEmpty())
                texts.append(at->property("text").toString());
            for (QQuickItem* child : at->childItems())
                visit(child);
        };
        if (QQuickItem* shownRow = item(row))
            visit(shownRow);
        return texts;
    };
    EXPECT_EQ(shown(cutRow), (QStringList{ "Ticks", "9:00 AM – 9:01 AM · Later repeats not shown" }));
    EXPECT_EQ(shown(uncheckedRow), (QStringList{ "Counted", "10:00 AM – 11:00 AM · May be past the series' end" }));
    EXPECT_EQ(shown("agenda-planning@" + shortestDecimalText(F::local(5, 20, 10).unixSeconds())), QStringList()); // another day
}

// An event's summary of megabytes shows a part of a line's worth in the card and in the
// panel's agenda (a whole one laid out on one line drew nothing), and a location with a
// right-to-left override is shown isolated.
TEST_F(CalendarViewFixture, ALongSummaryShowsAPartAndAReorderingLocationIsIsolated)
{
    const QString words = QStringLiteral("design review ");
    const QString summary = words.repeated((qsizetype(5) << 20) / words.size());
    calendarStore->scriptedEvents[0].event.title = summary;
    calendarStore->scriptedEvents[0].event.location = QStringLiteral("Room \u202E4.1");
    provider->start();
    const QString key = "review@" + shortestDecimalText(F::local(5, 15, 14).unixSeconds());
    const struct {
        const char* file;
        const char* content;
        QString row;
        const char* values;
    } cases[] = {
        { "Calendar/CalendarWidget.qml", "kind", "event-e-" + key, "event" },
        { "Calendar/CalendarPanelView.qml", "content", "agenda-" + key, "modelData" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        view.setSource({});
        load(c.file, { { c.content, "calendar" } });
        QQuickItem* row = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] { return (row = item(c.row)) != nullptr; }, 10000));
        const QVariantMap values = row->property(c.values).toMap();
        const QString title = values.value("title").toString();
        EXPECT_LE(title.size(), ViewText::lineLength + 1);
        EXPECT_TRUE(summary.startsWith(title.chopped(1)));
        bool showsTitle = false;
        const std::function<void(QQuickItem*)> visit = [&](QQuickItem* at) {
            if (at->inherits("QQuickText") && at->property("text").toString() == title && at->width() > 0 && at->height() > 0)
                showsTitle = true;
            for (QQuickItem* child : at->childItems())
                visit(child);
        };
        visit(row);
        EXPECT_TRUE(showsTitle);
        if (values.contains("location")) {
            EXPECT_EQ(values.value("location").toString(), QStringLiteral("\u2068Room \u202E4.1\u202C\u2069"));
        }
    }
}

// The day's agenda can be read from the keyboard: the arrows, Page Up, Page Down, Home and End
// scroll the panel (the detail window gives it the keyboard).
TEST_F(CalendarViewFixture, TheKeysScrollThePanel)
{
    for (int hour = 8; hour < 20; ++hour) {
        const QByteArray id = "extra" + QByteArray::number(hour);
        const QByteArray title = "Meeting " + QByteArray::number(hour);
        calendarStore->scriptedEvents.append(F::event(id.constData(), title.constData(), F::local(5, 15, hour), F::local(5, 15, hour, 30)));
    }
    provider->start();
    QQuickItem* panel = load("Calendar/CalendarPanelView.qml", { { "content", "calendar" } });
    view.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    panel->forceActiveFocus();
    QQuickItem* scroller = item("calendarPanelBody");
    ASSERT_TRUE(QTest::qWaitFor([&] { return scroller && scroller->property("contentHeight").toDouble() > scroller->height(); }, 5000));
    EXPECT_EQ(KeyScrolling::failure(view, scroller).toStdString(), "");
}

TEST_F(CalendarViewFixture, ThePanelWithoutAccess)
{
    calendarStore->eventsAuthorization = CalendarAuthorization::denied;
    calendarStore->remindersAuthorization = CalendarAuthorization::fullAccess;
    provider->start();
    load("Calendar/CalendarPanelView.qml", { { "content", "calendar" } });
    EXPECT_NE(item("calendarPanelDenied"), nullptr);
    EXPECT_EQ(item("allowCalendarAccess"), nullptr);
    EXPECT_NE(item("calendarNoSettings"), nullptr);
    EXPECT_EQ(item("monthGrid"), nullptr);
    EXPECT_NE(item("openCalendar"), nullptr);
    EXPECT_NE(item("openReminders"), nullptr);
}

// Reminders refused: with no settings panel here to grant them, the prompt says so instead
// of offering a button that opens nothing.
TEST_F(CalendarViewFixture, TheRemindersPromptWithoutASettingsPanel)
{
    QQmlPropertyMap refused;
    refused.insert("reminderAccess", "denied");
    refused.insert("reminders", QVariantList());
    WidgetsPanelQml::install(*view.engine());
    view.setInitialProperties({ { "model", QVariant::fromValue<QObject*>(&refused) }, { "provider", QVariant::fromValue<QObject*>(provider) } });
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(QSize(420, 60));
    view.setSource(QUrl(QStringLiteral("qrc:/kestovan/shell/WidgetsPanel/Calendar/DayRemindersView.qml")));
    ASSERT_EQ(view.status(), QQuickView::Ready) << view.errors().value(0).toString().toStdString();
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    ASSERT_NE(item("remindersDenied"), nullptr);
    EXPECT_EQ(item("allowRemindersAccess"), nullptr);
    EXPECT_NE(item("remindersNoSettings"), nullptr);
    view.setSource({}); // before the model goes
}

// Open Calendar and Open Reminders open the app's bundle, else the desktop's default
// application for calendar files; where neither starts anything, the panel says so under the
// links until a later click opens something.
TEST_F(CalendarViewFixture, OpenCalendarStartsTheDesktopsCalendarAppOrSaysWhyNot)
{
    const auto restore = qScopeGuard([] {
        DesktopDefaultApplication::setLookup({});
        DesktopDefaultApplication::setLauncher({});
        Workspace::shared().setScriptedOpenAnswer({});
        Workspace::shared().refresh();
    });
    struct Case {
        const char* name;
        bool hasBundles;
        bool bundleOpens;
        bool hasDefault;
        bool defaultStarts;
        bool opens;
        QStringList launched;
    };
    const QString desktopID = QStringLiteral("org.example.Calendar.desktop");
    const Case cases[] = {
        { "the bundle opens", true, true, true, true, true, {} },
        { "a bundle nothing opens gives way to the default app", true, false, true, true, true, { desktopID } },
        { "no bundle: the default app", false, false, true, true, true, { desktopID } },
        { "a bundle nothing opens and no default app", true, false, false, false, false, {} },
        { "a default app that does not start", false, false, true, false, false, { desktopID } },
    };
    const auto installBundles = [&](bool installed) {
        for (const auto& [name, bundleID] : { std::pair { "Calendar", "com.apple.iCal" }, std::pair { "Reminders", "com.apple.reminders" } }) {
            const QString app = QStringLiteral("System/Applications/%1.app").arg(QLatin1String(name));
            if (installed)
                home.writeFile(app + "/Contents/Info.plist", PropertyList::toBinary(QVariantMap { { "CFBundleIdentifier", bundleID } }).value());
            else
                QDir(home.root() + "/" + app).removeRecursively();
        }
        Workspace::shared().refresh();
    };
    provider->start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        installBundles(c.hasBundles);
        Workspace::shared().clearOpenedURLs();
        Workspace::shared().setScriptedOpenAnswer([&](const QUrl&) { return c.bundleOpens; });
        QStringList launched;
        DesktopDefaultApplication::setLookup([&](const QString& type) -> std::optional<DesktopDefaultApplication::Application> {
            if (!c.hasDefault || type != "text/calendar")
                return std::nullopt;
            return DesktopDefaultApplication::Application { desktopID, "Calendar" };
        });
        DesktopDefaultApplication::setLauncher([&](const QString& id) {
            launched.append(id);
            return c.defaultStarts;
        });
        view.setSource({});
        load("Calendar/CalendarPanelView.qml", { { "content", "calendar" } });
        EXPECT_EQ(text("openCalendar"), "Open Calendar");
        EXPECT_EQ(item("openProblem"), nullptr);

        ASSERT_TRUE(click("openCalendar"));
        ASSERT_TRUE(laidOut());
        EXPECT_EQ(launched, c.launched);
        if (c.hasBundles) {
            EXPECT_EQ(Workspace::shared().openedURLs().value(0).fileName(), "Calendar.app");
        }
        if (c.opens) {
            EXPECT_EQ(item("openProblem"), nullptr);
            continue;
        }
        EXPECT_EQ(text("problemText"), "No app could open Calendar. Set up a calendar app and try again.");
        ASSERT_TRUE(click("openReminders"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return text("problemText") == "No app could open Reminders. Set up a calendar app and try again."; }, 5000))
            << text("problemText").toStdString();
        // A tap on an agenda row opens Calendar too, and says so alike.
        ASSERT_TRUE(click("agenda-review@" + shortestDecimalText(F::local(5, 15, 14).unixSeconds())));
        EXPECT_TRUE(QTest::qWaitFor([&] { return text("problemText") == "No app could open Calendar. Set up a calendar app and try again."; }, 5000));
        Workspace::shared().setScriptedOpenAnswer([](const QUrl&) { return true; });
        DesktopDefaultApplication::setLauncher([](const QString&) { return true; });
        DesktopDefaultApplication::setLookup([&](const QString&) { return DesktopDefaultApplication::Application { desktopID, "Calendar" }; });
        ASSERT_TRUE(click("openCalendar"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return item("openProblem") == nullptr; }, 5000)) << "a later click that opens takes the line away";
    }
    installBundles(false);

    // Nothing at all to open calendars: the links say so and take no click.
    DesktopDefaultApplication::setLookup([](const QString&) { return std::nullopt; });
    view.setSource({});
    load("Calendar/CalendarPanelView.qml", { { "content", "calendar" } });
    EXPECT_EQ(text("openCalendar"), "No Calendar App");
    EXPECT_EQ(text("openReminders"), "No Reminders App");
    ASSERT_TRUE(click("openCalendar"));
    EXPECT_EQ(item("openProblem"), nullptr);
}

namespace {

// The fills of the day-progress card's hour pills, in order, and their widths.
QList<std::pair<double, double>> hourPills(QQuickItem* bar)
{
    QList<std::pair<double, double>> pills;
    if (!bar)
        return pills;
    QList<QQuickItem*> children = bar->childItems();
    std::sort(children.begin(), children.end(), [](QQuickItem* a, QQuickItem* b) { return a->x() < b->x(); });
    for (QQuickItem* pill : children) {
        if (pill->objectName() != QLatin1String("hourPill"))
            continue;
        const QQuickItem* fill = pill->childItems().value(0);
        pills.append({ pill->width(), fill && pill->width() > 0 ? fill->width() / pill->width() : -1 });
    }
    return pills;
}

QList<double> fills(const QList<std::pair<double, double>>& pills)
{
    QList<double> result;
    for (const auto& pill : pills)
        result.append(std::round(pill.second * 100) / 100);
    return result;
}

}

TEST_F(CalendarViewFixture, TheDayProgressCardFollowsTheWorkingDay)
{
    // 13:30 with the default hours, 9:00 to 18:00: half done, four hours full and the fifth half.
    load("DayProgress/DayProgressWidget.qml", { { "kind", "dayProgress" } });
    EXPECT_EQ(text("workingHours"), "9:00 AM – 6:00 PM");
    EXPECT_EQ(text("percent"), "50%");
    EXPECT_EQ(text("remaining"), "4h 30m");
    EXPECT_EQ(text("caption"), "Ends at 6:00 PM");
    EXPECT_NE(item("endDot"), nullptr);
    EXPECT_EQ(fills(hourPills(item("hourBar"))), QList<double>({ 1, 1, 1, 1, 0.5, 0, 0, 0, 0 }));

    // Drawn: the arc runs clockwise from twelve to its white end dot at six o'clock; the left
    // half is still the grey track.
    QQuickItem* ring = item("dayProgressRing");
    const auto onRing = [&](double x, double y) { return (ring->mapToScene(QPointF(x, y)) * view.devicePixelRatio()).toPoint(); };
    const double middle = ring->width() / 2, stroke = 4.5; // half the 9 pt line
    const QPoint three = onRing(ring->width() - stroke, middle), six = onRing(middle, ring->height() - stroke),
                 nine = onRing(stroke, middle);
    const auto isTeal = [](QColor c) { return c.blue() > 140 && c.green() > 120 && c.red() < 130; };
    QImage frame;
    EXPECT_TRUE(QTest::qWaitFor([&] {
        frame = view.grabWindow();
        return isTeal(frame.pixelColor(three)) && frame.pixelColor(six).lightness() > 220;
    }, 5000)) << frame.pixelColor(three).name().toStdString() << " " << frame.pixelColor(six).name().toStdString();
    const QColor track = frame.pixelColor(nine);
    EXPECT_FALSE(isTeal(track)) << track.name().toStdString();
    EXPECT_LT(std::abs(track.red() - track.blue()), 30) << track.name().toStdString();

    // At 18:00 the day is done: every pill full, no end dot, the checkmark in the ring.
    time->advanceTo(F::local(5, 15, 18));
    ASSERT_TRUE(QTest::qWaitFor([&] { return item("doneForToday") != nullptr; }, 5000));
    EXPECT_EQ(text("caption"), "Rest well, you’ve earned it.");
    EXPECT_EQ(item("endDot"), nullptr);
    EXPECT_EQ(item("ringCenterSymbol")->property("name"), "checkmark");
    EXPECT_EQ(fills(hourPills(item("hourBar"))), QList<double>(9, 1));
}

// The panel's date card turns at midnight while the panel stays open, and its timeline
// sleeps while the panel is hidden.
TEST_F(CalendarViewFixture, TheDateCardTurnsAtMidnight)
{
    load("Chrome/DateHeader.qml", {});
    EXPECT_EQ(text("weekday"), "Wednesday");
    EXPECT_EQ(text("dayAndMonth"), "May 15");
    time->advanceTo(F::local(5, 15, 23, 59));
    EXPECT_EQ(text("dayAndMonth"), "May 15");
    time->advanceTo(F::local(5, 16, 0, 0));
    EXPECT_EQ(text("weekday"), "Thursday");
    EXPECT_EQ(text("dayAndMonth"), "May 16");
    // A second midnight: the minute keeps coming back.
    time->advanceTo(F::local(5, 17, 0, 1));
    EXPECT_EQ(text("weekday"), "Friday");
    EXPECT_EQ(text("dayAndMonth"), "May 17");

    // Hidden, it waits for nothing; shown again, it takes the day at once.
    view.rootObject()->setProperty("isShown", false);
    EXPECT_EQ(time->pendingWakes(), 0);
    time->advanceTo(F::local(5, 18, 9, 0));
    view.rootObject()->setProperty("isShown", true);
    EXPECT_EQ(text("dayAndMonth"), "May 18");
}

TEST_F(CalendarViewFixture, TheDayProgressCardRedrawsWhenTheHoursChange)
{
    load("DayProgress/DayProgressWidget.qml", { { "kind", "dayProgress" } });
    // A start at 15:00 puts 13:30 before the day.
    home.defaults().setValue("widgetsPanel.dayProgress.startMinutes", 900);
    ASSERT_TRUE(QTest::qWaitFor([&] { return text("untilStart") == "1h 30m"; }, 5000)) << text("untilStart").toStdString();
    EXPECT_EQ(text("caption"), "Starts at 3:00 PM");
    EXPECT_EQ(item("endDot"), nullptr);
    EXPECT_EQ(item("ringCenterSymbol")->property("name"), "sunrise.fill");

    // 9:30 to 10:15: a half-hour pill and a quarter-hour pill, in width 2 : 1.
    home.defaults().setValue("widgetsPanel.dayProgress.startMinutes", 570);
    home.defaults().setValue("widgetsPanel.dayProgress.endMinutes", 615);
    QList<std::pair<double, double>> pills;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (pills = hourPills(item("hourBar"))).size() == 2; }, 5000));
    EXPECT_NEAR(pills[0].first / pills[1].first, 2.0, 0.01);
    EXPECT_EQ(text("workingHours"), "9:30 AM – 10:15 AM");
}

TEST_F(CalendarViewFixture, TheDayProgressCardTogglesItsDetail)
{
    load("DayProgress/DayProgressWidget.qml", { { "kind", "dayProgress" } });
    EXPECT_EQ(item("detailChevron")->property("name"), "chevron.right");
    ASSERT_TRUE(click("dayProgressRing"));
    EXPECT_EQ(store->detailPanel()->contentName(), "dayProgress");
    EXPECT_EQ(item("detailChevron")->property("name"), "chevron.left");
    ASSERT_TRUE(click("caption"));
    EXPECT_EQ(store->detailPanel()->contentName(), "");
    EXPECT_EQ(item("detailChevron")->property("name"), "chevron.right");
}

TEST_F(CalendarViewFixture, TheDayProgressPanelSumsUpTheDayAndItsEvents)
{
    // 13:30: lunch (12:00–13:00) is over, the review starts at 14:00.
    provider->start();
    load("DayProgress/DayProgressPanelView.qml", { { "content", "dayProgress" } });
    ASSERT_TRUE(QTest::qWaitFor([&] { return item("timelineList") != nullptr; }, 5000));
    EXPECT_EQ(text("itemCount"), "2 items today");
    EXPECT_EQ(text("nextEvent"), "Next in 30m");
    EXPECT_EQ(text("today"), "Wednesday, May 15");
    EXPECT_EQ(text("elapsed"), "4h 30m");
    EXPECT_EQ(text("workdayPercent"), "50%");
    EXPECT_EQ(text("workdayCaption"), "4h 30m left");
    EXPECT_EQ(text("eventCount"), "2");

    // The free half hour after lunch, counted from now.
    EXPECT_EQ(text("gapMessage"), "You've got 30m 'til kickoff.");
    EXPECT_EQ(item("gapSymbol")->property("name"), "sparkles");
    EXPECT_EQ(item("nowBadge"), nullptr) << "nothing runs at 13:30";
    QStringList labels;
    for (QQuickItem* label : everyItem("rangeLabel"))
        labels.append(label->property("text").toString());
    EXPECT_EQ(labels, QStringList({ "12:00 PM – 1:00 PM (1h)", "2:00 PM – 3:00 PM (1h)" }));

    // At 14:30 the review runs: its badge shows and its pill is half full.
    time->advanceTo(F::local(5, 15, 14, 30));
    ASSERT_TRUE(QTest::qWaitFor([&] { return item("nowBadge") != nullptr; }, 5000));
    EXPECT_EQ(text("nextEvent"), "<missing nextEvent>");
    EXPECT_EQ(item("gapMessage"), nullptr);
    const auto fills = [&] {
        QList<double> heights;
        for (QQuickItem* fill : everyItem("pillFill"))
            heights.append(fill->height());
        return heights;
    };
    EXPECT_EQ(fills(), QList<double>({ 72, 36 })) << "a one-hour pill is 72 pt";
    time->advance(15 * 60); // the pills follow every second
    EXPECT_EQ(fills(), QList<double>({ 72, 54 }));
}

TEST_F(CalendarViewFixture, TheDayProgressPanelsPickersWriteTheWorkingHours)
{
    provider->start();
    load("DayProgress/DayProgressPanelView.qml", { { "content", "dayProgress" } });
    EXPECT_EQ(text("workStartInput"), "9:00 AM");
    ASSERT_TRUE(click("workStartInput"));
    QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
    typeText("17:50");
    QTest::keyClick(&view, Qt::Key_Return);
    EXPECT_EQ(home.defaults().integerValue("widgetsPanel.dayProgress.startMinutes"), 1070);
    EXPECT_EQ(home.defaults().integerValue("widgetsPanel.dayProgress.endMinutes"), 1085);
    EXPECT_EQ(text("workStartInput"), "5:50 PM");
    EXPECT_EQ(text("workEndInput"), "6:05 PM");
    EXPECT_EQ(text("workdayCaption"), "Starts at 5:50 PM");

    // A text that is no time puts the shown time back; an arrow steps a quarter of an hour.
    ASSERT_TRUE(click("workEndInput"));
    QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
    typeText("later");
    QTest::keyClick(&view, Qt::Key_Return);
    EXPECT_EQ(text("workEndInput"), "6:05 PM");
    ASSERT_TRUE(click("workEndLater"));
    EXPECT_EQ(home.defaults().integerValue("widgetsPanel.dayProgress.endMinutes"), 1100);
    ASSERT_TRUE(click("closeDetail"));
}

TEST_F(CalendarViewFixture, ATimeTypedWithoutReturnIsTakenWhenTheProgramEnds)
{
    provider->start();
    load("DayProgress/DayProgressPanelView.qml", { { "content", "dayProgress" } });
    ASSERT_TRUE(click("workStartInput"));
    QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
    typeText("8:15");
    EXPECT_NE(home.defaults().integerValue("widgetsPanel.dayProgress.startMinutes"), 495) << "not taken while typed";
    finishTypingInEveryWindow();
    EXPECT_EQ(home.defaults().integerValue("widgetsPanel.dayProgress.startMinutes"), 495);
    EXPECT_EQ(text("workStartInput"), "8:15 AM");
}

TEST_F(CalendarViewFixture, TheDayProgressPanelWithoutCalendarAccess)
{
    calendarStore->eventsAuthorization = CalendarAuthorization::denied;
    load("DayProgress/DayProgressPanelView.qml", { { "content", "dayProgress" } });
    EXPECT_NE(item("timelineWaiting"), nullptr) << "undecided until the provider asks";
    provider->start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return item("timelineDenied") != nullptr; }, 5000));
    EXPECT_EQ(item("itemCount"), nullptr);
    EXPECT_EQ(item("nextEvent"), nullptr);
    EXPECT_EQ(text("eventCount"), "0");
    EXPECT_EQ(text("workdayPercent"), "50%") << "the working day needs no access";
    // No settings panel here grants calendar access: the prompt says so instead of offering a
    // button that opens nothing.
    EXPECT_EQ(item("allowCalendarAccess"), nullptr);
    EXPECT_NE(item("calendarNoSettings"), nullptr);
}

// An event of the day-progress timeline and the empty day's "Open Calendar" say under the
// timeline when no app opened the calendar; one that opens takes the line away.
TEST_F(CalendarViewFixture, TheDayProgressTimelineSaysWhenNoAppOpensTheCalendar)
{
    bool starts = false;
    DesktopDefaultApplication::setLookup([](const QString&) { return DesktopDefaultApplication::Application { "org.example.Calendar.desktop", "Calendar" }; });
    DesktopDefaultApplication::setLauncher([&](const QString&) { return starts; });
    const auto restore = qScopeGuard([] {
        DesktopDefaultApplication::setLookup({});
        DesktopDefaultApplication::setLauncher({});
    });
    struct Case {
        const char* name;
        bool emptyDay;
        QString target;
    };
    const Case cases[] = {
        { "an event", false, "openEvent" },
        { "the empty day's button", true, "openCalendar" },
    };
    provider->start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        starts = false;
        view.setSource({});
        if (c.emptyDay)
            time->advanceTo(F::local(5, 18, 13, 30));
        load("DayProgress/DayProgressPanelView.qml", { { "content", "dayProgress" } });
        ASSERT_TRUE(QTest::qWaitFor([&] { return item(c.emptyDay ? "timelineEmpty" : "timelineList") != nullptr; }, 5000));
        EXPECT_EQ(item("openProblem"), nullptr);
        ASSERT_TRUE(click(c.target));
        ASSERT_TRUE(QTest::qWaitFor([&] { return item("openProblem") != nullptr; }, 5000)) << "the click did nothing without a word";
        EXPECT_EQ(text("problemText"), "No app could open Calendar. Set up a calendar app and try again.");
        if (!c.emptyDay) {
            const QQuickItem* list = item("timelineList");
            const QQuickItem* line = item("openProblem");
            EXPECT_LE(list->mapToScene(QPointF(0, list->height())).y(), line->mapToScene(QPointF()).y() + 0.5) << "the events end above the line";
        }
        starts = true;
        ASSERT_TRUE(click(c.target));
        EXPECT_TRUE(QTest::qWaitFor([&] { return item("openProblem") == nullptr; }, 5000));
    }
}

// The minute's tick moves the hands of the clocks the card shows; the clock with the keyboard
// keeps it, with its ring, so the next Tab goes on from there.
TEST_F(CalendarViewFixture, AClockKeepsTheKeyboardAcrossTheMinutesTick)
{
    home.defaults().setValue(WorldClockZones::key, QString("Europe/Berlin,Asia/Tokyo,America/New_York"));
    load("WorldClock/WorldClockWidget.qml", { { "kind", "worldClock" } });
    view.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    ASSERT_TRUE(QTest::qWaitFor([&] { return item("clock-2") != nullptr; }, 5000));
    QTest::keyClick(&view, Qt::Key_Tab);
    QTest::keyClick(&view, Qt::Key_Tab);
    ASSERT_EQ(KeyboardSight::stop(view), "clock-1");
    QQuickItem* focused = view.activeFocusItem();
    const double minuteAngle = item("clock-1")->property("modelData").toMap().value("minuteAngle").toDouble();
    time->advance(60);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return item("clock-1")->property("modelData").toMap().value("minuteAngle").toDouble() != minuteAngle;
    }, 5000)) << "the clocks never ticked";
    EXPECT_EQ(view.activeFocusItem(), focused);
    EXPECT_EQ(KeyboardSight::stop(view), "clock-1");
    QTest::keyClick(&view, Qt::Key_Tab);
    EXPECT_EQ(KeyboardSight::stop(view), "clock-2");
}

// On a dark card a night face keeps a rim lighter than the card around it (the face itself is
// as dark as the card); in light, and by day, the faces are drawn as they were.
TEST_F(CalendarViewFixture, ANightClockFaceStandsOutOfADarkCard)
{
    home.defaults().setValue(WorldClockZones::key, QString("Europe/Berlin,Asia/Tokyo"));
    Appearance::shared().setColorScheme(ColorScheme::Dark);
    const auto restore = qScopeGuard([] { Appearance::shared().followSystem(); });
    load("WorldClock/WorldClockWidget.qml", { { "kind", "worldClock" } });
    // How much lighter than the card the face's top edge is drawn, at its brightest.
    const auto rimContrast = [&](const QString& clock) {
        const QQuickItem* face = find(item(clock), "face");
        const QImage frame = view.grabWindow();
        const double ratio = view.devicePixelRatio();
        const QPointF top = face->mapToScene(QPointF(face->width() / 2, 0));
        const int card = frame.pixelColor((QPointF(top.x(), top.y() - 6) * ratio).toPoint()).lightness();
        int brightest = 0;
        for (double dy = -1; dy <= 3; dy += 0.5)
            brightest = std::max(brightest, frame.pixelColor((QPointF(top.x(), top.y() + dy) * ratio).toPoint()).lightness());
        return brightest - card;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return item("clock-1") != nullptr && find(item("clock-1"), "face"); }, 5000));
    ASSERT_FALSE(item("clock-1")->property("modelData").toMap().value("isDay").toBool()) << "20:30 in Tokyo";
    EXPECT_TRUE(QTest::qWaitFor([&] { return rimContrast("clock-1") >= 40; }, 5000))
        << "the night face merges with its card: " << rimContrast("clock-1");
    EXPECT_GE(rimContrast("clock-0"), 150) << "the day face is white";
}

// The working hours with the keyboard: Tab goes from one time to the other and on out of the
// pair (it never keeps the keyboard there), Shift+Tab back through both, with the ring on the
// tile that has the keyboard; what is typed after Tab replaces that
// time and is what Return keeps; the arrow keys step it by a quarter of an hour.
TEST_F(CalendarViewFixture, TabGoesRoundTheWorkingHoursAndWhatIsTypedAfterItIsKept)
{
    provider->start();
    load("DayProgress/DayProgressPanelView.qml", { { "content", "dayProgress" } });
    ASSERT_TRUE(click("workStartInput"));
    EXPECT_EQ(KeyboardWalk::stop(view), "workStartInput");
    EXPECT_EQ(KeyboardWalk::walk(view, 2), KeyboardWalk::names({ "workEndInput", "openEvent" }));
    EXPECT_EQ(KeyboardWalk::walk(view, 3, true), KeyboardWalk::names({ "workEndInput", "workStartInput", "closeDetail" }));
    QTest::keyClick(&view, Qt::Key_Tab);

    QTest::keyClick(&view, Qt::Key_Tab);
    typeText("18:30");
    QTest::keyClick(&view, Qt::Key_Return);
    EXPECT_EQ(home.defaults().integerValue("widgetsPanel.dayProgress.endMinutes"), 18 * 60 + 30);
    EXPECT_EQ(text("workEndInput"), "6:30 PM");
    QTest::keyClick(&view, Qt::Key_Up);
    EXPECT_EQ(home.defaults().integerValue("widgetsPanel.dayProgress.endMinutes"), 18 * 60 + 45);
    QTest::keyClick(&view, Qt::Key_Backtab, Qt::ShiftModifier);
    typeText("8:00");
    QTest::keyClick(&view, Qt::Key_Tab);
    EXPECT_EQ(home.defaults().integerValue("widgetsPanel.dayProgress.startMinutes"), 8 * 60) << "Tab takes it as well";
    EXPECT_EQ(KeyboardWalk::stop(view), "workEndInput");
}
