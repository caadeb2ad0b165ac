#include "Clock/Clock.h"
#include "Session/SessionEvents.h"
#include "TestSupport/KeyScrolling.h"
#include "TestSupport/QuickItems.h"
#include "TestSupport/TemporaryHome.h"
#include "WidgetsPanel/Chrome/WidgetsPanelQml.h"
#include "WidgetsPanel/ScreenTime/Data/ScreenTimeDayFile.h"
#include "WidgetsPanel/ScreenTime/Data/ScreenTimeTracker.h"
#include "WidgetsPanel/Store/WidgetStore.h"
#include "Workspace/ApplicationActivity.h"

#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QLineF>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

// The screen-time detail over a tracker whose day file holds `apps`, in a real window.
class ScreenTimePanelView : public ::testing::Test {
protected:
    void show(const QList<AppUsage>& apps, int height = 900)
    {
        const QString folder = QDir(home.root()).filePath("usage");
        DailyUsage today;
        today.day = ScreenTimeDayFile::dayKey(QDate::currentDate());
        today.apps = apps;
        today.switchCount = 12;
        QDir().mkpath(folder);
        ASSERT_TRUE(ScreenTimeDayFile::write(folder, today));
        WidgetProviders providers = WidgetProviders::pending();
        auto made = std::make_unique<ScreenTimeTracker>(ScreenTimeTracker::Environment{
            activity, session, Clock::system(), folder, QTimeZone::systemTimeZone(), "com.kestovan.app", 0,
            std::chrono::hours(1), {}});
        tracker = made.get();
        providers.screenTime = std::move(made);
        store = std::make_unique<WidgetStore>(home.defaults(), std::move(providers));
        tracker->start();

        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        WidgetsPanelQml::install(qml);
        QQmlComponent component(&qml, QUrl("qrc:/kestovan/shell/WidgetsPanel/ScreenTime/ScreenTimePanelView.qml"));
        view.reset(qobject_cast<QQuickItem*>(component.createWithInitialProperties(
            { { "store", QVariant::fromValue<QObject*>(store.get()) }, { "content", "screenTime" } })));
        ASSERT_TRUE(view) << component.errorString().toStdString();
        view->setSize({ 460, double(height) });
        view->setParentItem(window.contentItem());
        window.resize(460, height);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    void TearDown() override
    {
        view.reset();
        if (tracker)
            tracker->stop();
        store.reset();
    }
    QList<QQuickItem*> all(const QString& name)
    {
        return QuickItems::allNamed(window.contentItem(), name, QuickItems::Among::shown);
    }
    QQuickItem* item(const QString& name) { return QuickItems::named(window.contentItem(), name, QuickItems::Among::shown); }
    // The shown segments of the category strip, in order.
    QList<QQuickItem*> stripSegments()
    {
        QList<QQuickItem*> segments;
        if (QQuickItem* strip = item("screenTimeStrip"))
            for (QQuickItem* child : strip->childItems())
                if (child->isVisible() && child->width() > 0)
                    segments.append(child);
        return segments;
    }

    TemporaryHome home;
    ScriptedApplicationActivity activity;
    ScriptedSessionEvents session;
    ScreenTimeTracker* tracker = nullptr;
    std::unique_ptr<WidgetStore> store;
    QQmlEngine qml;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> view;
};

}

// In the detail window's height, ten apps' rows go below its end: the keys scroll the body
// there (the detail window gives the panel the keyboard), from its × too.
TEST_F(ScreenTimePanelView, TheKeysScrollToEveryApp)
{
    QList<AppUsage> apps;
    for (int rank = 0; rank < 10; ++rank)
        apps.append({ QString("com.example.app%1").arg(rank), QString("App %1").arg(rank), 3600 - 300 * rank });
    show(apps, 560);
    window.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    view->forceActiveFocus();
    QQuickItem* body = item("screenTimePanelBody");
    ASSERT_TRUE(body);
    QQuickItem* last = item("screenTimeRank-9");
    ASSERT_TRUE(last);
    const auto lastInSight = [&] {
        const QRectF frame = last->mapRectToItem(body, QRectF(0, 0, last->width(), last->height()));
        return frame.top() >= 0 && frame.bottom() <= body->height();
    };
    ASSERT_FALSE(lastInSight());
    EXPECT_EQ(KeyScrolling::failure(window, body).toStdString(), "");
    QTest::keyClick(&window, Qt::Key_End);
    EXPECT_TRUE(lastInSight());
    QTest::keyClick(&window, Qt::Key_Home);
    QTest::keyClick(&window, Qt::Key_Tab);
    ASSERT_EQ(window.activeFocusItem() ? window.activeFocusItem()->objectName().toStdString() : "", "closeDetail");
    EXPECT_EQ(KeyScrolling::failure(window, body).toStdString(), "");
}

TEST_F(ScreenTimePanelView, OneAppFillsTheStripTheBarAndTheWholeDonut)
{
    show({ { "com.apple.dt.Xcode", "Xcode", 3600 } });
    const QList<QQuickItem*> segments = stripSegments();
    ASSERT_EQ(segments.size(), 1);
    EXPECT_NEAR(segments.first()->width(), item("screenTimeStrip")->width(), 0.5) << "no gaps for one category";
    const QList<QQuickItem*> bars = all("screenTimeBar");
    ASSERT_EQ(bars.size(), 1);
    EXPECT_NEAR(bars.first()->width(), bars.first()->parentItem()->width(), 0.5) << "the longest app fills its track";
    const QVariantList sectors = item("donutTotal")->parentItem()->parentItem()->property("sectors").toList();
    ASSERT_EQ(sectors.size(), 1);
    EXPECT_NEAR(sectors.first().toMap().value("sweepAngle").toDouble(), 360, 1.5);
    EXPECT_EQ(item("donutTotal")->property("text").toString(), "1h 00m");
}

TEST_F(ScreenTimePanelView, WidthsAndSectorsFollowEachCategorysShareWithTheMinimums)
{
    // Development 2 h, browsing 1 h, communication 50 min, a game of 5 s beside them; two
    // apps share development.
    show({ { "com.apple.dt.Xcode", "Xcode", 5400 },
           { "com.apple.Safari", "Safari", 3600 },
           { "com.tinyspeck.slackmacgap", "Slack", 3000 },
           { "com.googlecode.iterm2", "iTerm", 1800 },
           { "com.valvesoftware.steam", "Steam", 5 } });
    const double total = 5400 + 3600 + 3000 + 1800 + 5;
    const QList<QQuickItem*> segments = stripSegments();
    ASSERT_EQ(segments.size(), 4) << "one segment a category";
    const double usable = item("screenTimeStrip")->width() - 2 * 3;
    EXPECT_NEAR(segments[0]->width(), 7200 * usable / total, 0.5) << "development, both apps";
    EXPECT_NEAR(segments[1]->width(), 3600 * usable / total, 0.5);
    EXPECT_NEAR(segments[2]->width(), 3000 * usable / total, 0.5);
    EXPECT_EQ(segments[3]->width(), 4) << "a few seconds still show";
    EXPECT_NE(segments[0]->property("color"), segments[1]->property("color"));

    // The ranking: one row an app, longest first, the bars against the longest app.
    const QList<QQuickItem*> bars = all("screenTimeBar");
    ASSERT_EQ(bars.size(), 5);
    const double track = bars.first()->parentItem()->width();
    EXPECT_NEAR(bars[0]->width(), track, 0.5);
    EXPECT_NEAR(bars[1]->width(), 3600 * track / 5400, 0.5);
    EXPECT_NEAR(bars[3]->width(), 1800 * track / 5400, 0.5);
    EXPECT_EQ(bars[4]->width(), 4);
    for (int rank = 0; rank < 5; ++rank)
        EXPECT_NE(item(QString("screenTimeRank-%1").arg(rank)), nullptr) << rank;

    // The donut: a sector a category, in order, sweeping its share of the circle.
    QQuickItem* totalText = item("donutTotal");
    ASSERT_TRUE(totalText);
    const QVariantList sectors = totalText->parentItem()->parentItem()->property("sectors").toList();
    ASSERT_EQ(sectors.size(), 4);
    double swept = 0;
    for (const QVariant& sector : sectors)
        swept += sector.toMap().value("sweepAngle").toDouble();
    EXPECT_NEAR(sectors[0].toMap().value("sweepAngle").toDouble() / swept, 7200 / total, 0.02);
    EXPECT_NEAR(sectors[1].toMap().value("startAngle").toDouble(),
                sectors[0].toMap().value("startAngle").toDouble() + sectors[0].toMap().value("sweepAngle").toDouble(), 3)
        << "each sector starts where the last ended";
}

// The day's total stays inside the donut's hole, in English on one line and in German
// ("3 Std. 39 Min.") on two, at a readable size.
TEST(ScreenTimeDonut, TheTotalStaysInsideTheHoleInEveryLength)
{
    TemporaryHome home;
    for (const char* language : { "en", "de" }) {
        QTranslator translator;
        if (QLatin1String(language) != QLatin1String("en")) {
            ASSERT_TRUE(translator.load(QStringLiteral(":/i18n/kestovan_%1.qm").arg(QLatin1String(language))));
            QCoreApplication::installTranslator(&translator);
        }
        QQmlEngine qml;
        QQuickWindow window;
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        WidgetsPanelQml::install(qml);
        QQmlComponent component(&qml, QUrl("qrc:/kestovan/shell/WidgetsPanel/ScreenTime/ScreenTimeDonut.qml"));
        std::unique_ptr<QQuickItem> donut(qobject_cast<QQuickItem*>(
            component.createWithInitialProperties({ { "diameter", 92 }, { "totalSeconds", 3 * 3600 + 39 * 60 } })));
        ASSERT_TRUE(donut) << component.errorString().toStdString();
        donut->setParentItem(window.contentItem());
        window.resize(120, 120);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QQuickItem* total = QuickItems::named(donut.get(), "donutTotal");
        ASSERT_TRUE(total);
        const QString text = total->property("text").toString();
        EXPECT_FALSE(total->property("truncated").toBool()) << language;
        EXPECT_EQ(total->property("lineCount").toInt(), QLatin1String(language) == QLatin1String("de") ? 2 : 1) << text.toStdString();
        // The painted text's corners lie inside the hole (62 % of the diameter).
        const double width = total->property("contentWidth").toDouble();
        const double height = total->property("contentHeight").toDouble();
        const QPointF middle = total->mapToItem(donut.get(), QPointF(total->width() / 2, total->height() / 2));
        for (const QPointF corner : { QPointF(-width / 2, -height / 2), QPointF(width / 2, -height / 2),
                                      QPointF(-width / 2, height / 2), QPointF(width / 2, height / 2) })
            EXPECT_LT(QLineF(QPointF(46, 46), middle + corner).length(), 46 * 0.62) << language << " " << text.toStdString();
        QCoreApplication::removeTranslator(&translator);
    }
}
