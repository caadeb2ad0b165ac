#include "CalendarStore/IcsCalendarStore.h"
#include "TestSupport/QuickItems.h"
#include "TestSupport/TemporaryHome.h"
#include "TimeFixtures.h"
#include "WidgetsPanel/Calendar/CalendarPanelModel.h"
#include "WidgetsPanel/Calendar/Data/StoreCalendarProvider.h"
#include "WidgetsPanel/Chrome/WidgetsPanelQml.h"
#include "WidgetsPanel/Store/WidgetLayout.h"
#include "WidgetsPanel/Store/WidgetStore.h"
#include "WidgetsPanel/Time/WidgetTime.h"

#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

QString stamp(const QDateTime& time)
{
    return time.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
}

// Busy (blue): six one-hour meetings every day of 2024, from 07:00 UTC every 90 minutes, with
// a few lines of notes and attendees: 2,196 events, about 1.5 MB. Home (green): an evening
// at 19:00 UTC every third day of the year. Every event lies within one day in Berlin.
QDateTime meetingStart(QDate day, int index)
{
    return QDateTime(day, QTime(7, 0), QTimeZone::utc()).addSecs(qint64(index) * 90 * 60);
}

bool isHomeDay(QDate day)
{
    return QDate(2024, 1, 1).daysTo(day) % 3 == 0;
}

QByteArray calendar(const char* name, const char* color, const QString& events)
{
    return QStringLiteral("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Kestovan tests//EN\r\nNAME:%1\r\nCOLOR:%2\r\n%3END:VCALENDAR\r\n")
        .arg(QLatin1String(name), QLatin1String(color), events)
        .toUtf8();
}

QString event(const QString& uid, const QDateTime& start, const QString& title, const QString& more = {})
{
    return QStringLiteral("BEGIN:VEVENT\r\nUID:%1\r\nDTSTAMP:20240101T000000Z\r\nDTSTART:%2\r\nDTEND:%3\r\nSUMMARY:%4\r\n%5END:VEVENT\r\n")
        .arg(uid, stamp(start), stamp(start.addSecs(3600)), title, more);
}

QByteArray busyCalendar()
{
    const QString notes = QStringLiteral("DESCRIPTION:%1\r\nORGANIZER;CN=Anna:mailto:anna@example.com\r\n"
                                         "ATTENDEE;PARTSTAT=ACCEPTED:mailto:me@example.com\r\n")
                              .arg(QString(400, u'n'));
    QString events;
    for (QDate day(2024, 1, 1); day.year() == 2024; day = day.addDays(1))
        for (int i = 0; i < 6; ++i)
            events += event(QStringLiteral("m-%1-%2").arg(day.toString(QStringLiteral("yyyyMMdd"))).arg(i), meetingStart(day, i),
                            QStringLiteral("Meeting %1").arg(i + 1), notes);
    return calendar("Busy", "#3478F6", events);
}

QString homeEvents()
{
    QString events;
    for (QDate day(2024, 1, 1); day.year() == 2024; day = day.addDays(1))
        if (isHomeDay(day))
            events += event(QStringLiteral("h-%1").arg(day.toString(QStringLiteral("yyyyMMdd"))),
                            QDateTime(day, QTime(19, 0), QTimeZone::utc()), QStringLiteral("Evening"));
    return events;
}

// The agenda rows a day shows, as the view names them.
QStringList expectedRows(QDate day)
{
    QStringList rows;
    for (int i = 0; i < 6; ++i)
        rows.append(QStringLiteral("agenda-m-%1-%2@%3")
                        .arg(day.toString(QStringLiteral("yyyyMMdd")))
                        .arg(i)
                        .arg(shortestDecimalText(Date::fromQDateTime(meetingStart(day, i)).unixSeconds())));
    if (isHomeDay(day))
        rows.append(QStringLiteral("agenda-h-%1@%2")
                        .arg(day.toString(QStringLiteral("yyyyMMdd")))
                        .arg(shortestDecimalText(Date::fromQDateTime(QDateTime(day, QTime(19, 0), QTimeZone::utc())).unixSeconds())));
    return rows;
}

// The calendar detail over the two calendars as the program reads them, at 13:30 on
// Wednesday 15 May 2024 in Berlin.
struct DetailOverFiles {
    DetailOverFiles()
    {
        home.defaults().setValue(IcsCalendarStore::accessKey(CalendarEntity::events), QStringLiteral("fullAccess"));
        home.writeFile("Users/me/Library/Calendars/Busy.ics", busyCalendar());
        homeFile = home.writeFile("Users/me/Library/Calendars/Home.ics", calendar("Home", "#34C759", homeEvents()));
        auto files = std::make_unique<IcsCalendarStore>(IcsCalendarStore::defaultFolder());
        files->setClock(time->fixedClock());
        store = files.get();
        auto owned = std::make_unique<StoreCalendarProvider>(std::move(files), *time);
        provider = owned.get();
        WidgetProviders providers = WidgetProviders::pending(time);
        providers.calendar = std::move(owned);
        home.defaults().setValue(WidgetLayout::key, QStringList{ "calendar" });
        widgets = std::make_unique<WidgetStore>(home.defaults(), std::move(providers));
        widgets->panelWillAppear();
    }

    QQuickItem* item(const QString& name) { return QuickItems::named(view.rootObject(), name, QuickItems::Among::shown); }
    // The agenda rows shown, in their order.
    QStringList rows()
    {
        QStringList names;
        const std::function<void(QQuickItem*)> visit = [&](QQuickItem* at) {
            if (!at->isVisible())
                return;
            if (at->objectName().startsWith(QStringLiteral("agenda-")))
                names.append(at->objectName());
            for (QQuickItem* child : at->childItems())
                visit(child);
        };
        visit(view.rootObject());
        return names;
    }
    int dots(QDate day)
    {
        QQuickItem* cell = item(QStringLiteral("day-") + day.toString(Qt::ISODate));
        return cell ? int(QuickItems::allNamed(cell, QStringLiteral("dot"), QuickItems::Among::shown).size()) : -1;
    }
    bool click(const QString& name)
    {
        QQuickItem* target = nullptr;
        if (!QTest::qWaitFor([&] { return (target = item(name)) != nullptr; }, 5000))
            return false;
        QTest::mouseClick(&view, Qt::LeftButton, {}, target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint());
        return true;
    }

    TemporaryHome home;
    QString homeFile;
    std::shared_ptr<SteppedWidgetTime> time = std::make_shared<SteppedWidgetTime>(at("Europe/Berlin", 2024, 5, 15, 13, 30),
                                                                                  QTimeZone("Europe/Berlin"), QLocale("en_US"));
    IcsCalendarStore* store = nullptr;
    StoreCalendarProvider* provider = nullptr;
    std::unique_ptr<WidgetStore> widgets;
    QQuickView view;
};

}

// Over a calendar of thousands of events the detail shows each day's events and each month's
// dots as the calendar holds them while it pages and selects; turning the page asks only for
// the month turned to (once: a month shown again is not asked for again), never again for the
// selected day, and reads no file; a change to a file shows at once.
TEST(CalendarDetailOverFiles, ShowsTheRightEventsWhilePagingAndReadsNothingAgain)
{
    DetailOverFiles d;
    // The calendars are read off the GUI thread, then the provider refreshes by itself.
    ASSERT_TRUE(QTest::qWaitFor([&] { return d.provider->hasReadCalendars() && !d.provider->events().isEmpty(); }, 60000));
    const int parsed = d.store->parseCount();

    WidgetsPanelQml::install(*d.view.engine());
    d.view.setInitialProperties({ { "store", QVariant::fromValue<QObject*>(d.widgets.get()) }, { "content", "calendar" } });
    d.view.setResizeMode(QQuickView::SizeRootObjectToView);
    d.view.resize(460, 1400);
    d.view.setSource(QUrl(QStringLiteral("qrc:/kestovan/shell/WidgetsPanel/Calendar/CalendarPanelView.qml")));
    ASSERT_EQ(d.view.status(), QQuickView::Ready);
    d.view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d.view));
    auto* model = d.view.rootObject()->findChild<CalendarPanelModel*>();
    ASSERT_NE(model, nullptr);

    const struct Step {
        const char* click; // none: the panel as opened
        const char* title;
        QDate selected;
        int monthQueries; // so far
    } steps[] = {
        { nullptr, "May 2024", QDate(2024, 5, 15), 1 },
        { "previousMonth", "April 2024", QDate(2024, 5, 15), 2 },
        { "previousMonth", "March 2024", QDate(2024, 5, 15), 3 },
        { "nextMonth", "April 2024", QDate(2024, 5, 15), 3 },
        { "day-2024-04-09", "April 2024", QDate(2024, 4, 9), 3 },
        { "nextMonth", "May 2024", QDate(2024, 4, 9), 3 },
        { "day-2024-06-01", "June 2024", QDate(2024, 6, 1), 4 },
    };
    int dayQueries = 0;
    QDate selected;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.click ? step.click : "opened");
        if (step.click) {
            ASSERT_TRUE(d.click(QString::fromLatin1(step.click)));
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return d.item("monthTitle") && d.item("monthTitle")->property("text") == step.title; }, 5000));
        EXPECT_TRUE(QTest::qWaitFor([&] { return d.rows() == expectedRows(step.selected); }, 5000))
            << d.rows().join(u' ').toStdString();
        // Every day of the month shown: blue, and green every third day; none outside it.
        const QDate month = QDate::fromString(QString::fromLatin1(step.title), QStringLiteral("MMMM yyyy"));
        for (QDate day = month.addDays(-6); day < month.addMonths(1).addDays(6); day = day.addDays(1)) {
            const bool shown = d.item(QStringLiteral("day-") + day.toString(Qt::ISODate)) != nullptr;
            if (!shown)
                continue;
            const bool inMonth = day.month() == month.month();
            EXPECT_EQ(d.dots(day), inMonth ? (isHomeDay(day) ? 2 : 1) : 0) << day.toString(Qt::ISODate).toStdString();
        }
        if (step.selected != selected)
            ++dayQueries;
        selected = step.selected;
        EXPECT_EQ(model->monthQueryCount(), step.monthQueries);
        EXPECT_EQ(model->dayQueryCount(), dayQueries);
        EXPECT_EQ(d.store->parseCount(), parsed) << "a file was read again";
    }

    // Another program adds an evening to the day shown: it shows, read once.
    const QString added = event(QStringLiteral("added"), QDateTime(QDate(2024, 6, 1), QTime(20, 30), QTimeZone::utc()), QStringLiteral("Late"));
    d.home.writeFile("Users/me/Library/Calendars/Home.ics", calendar("Home", "#34C759", homeEvents() + added));
    const QString addedRow = QStringLiteral("agenda-added@%1")
                                 .arg(shortestDecimalText(Date::fromQDateTime(QDateTime(QDate(2024, 6, 1), QTime(20, 30), QTimeZone::utc())).unixSeconds()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return d.rows() == expectedRows(QDate(2024, 6, 1)) + QStringList{ addedRow }; }, 20000))
        << d.rows().join(u' ').toStdString();
}
