/*
 * Loads the System card and its detail panel from QML into real windows and checks what they show
 * against readings from a made-up machine. The fixture writes proc and sys files under a temporary
 * root, builds two samplers over them and hands both to a WidgetStore, which the views receive as
 * their "store" property. A test rewrites the files, asks a sampler for a reading, then waits for
 * the QML items, found by object name, to follow. Loads are differences between two readings, so a
 * test needs a baseline before it changes the files. The detail sampler also takes its time from a
 * counter the test moves on by hand.
 */
#include "MachineFixture.h"

#include "TestSupport/KeyScrolling.h"
#include "TestSupport/QuickItems.h"
#include "TestSupport/TemporaryHome.h"
#include "WidgetsPanel/System/SystemDetailSampler.h"
#include "WidgetsPanel/System/SystemSummarySampler.h"
#include "WidgetsPanel/Store/WidgetStore.h"
#include "WidgetsPanel/Store/WidgetViewRegistry.h"
#include "WidgetsPanel/Chrome/WidgetsPanelQml.h"

#include <QQmlEngine>

#include <algorithm>
#include <cmath>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// The System card and its detail panel over samplers of a fixture machine, in windows of
// their own.
class SystemCardAndPanel : public ::testing::Test {
protected:
    void SetUp() override
    {
        WidgetsPanelQml::registerTypes(); // the registry's own views
        // The baseline reading: 200 busy ticks out of 1000 in all, split evenly over two cores.
        // Later writes must keep these counters growing, as the tests work out their percentages
        // from the increase.
        root.write("proc/stat", "cpu 100 0 100 800 0 0 0 0\ncpu0 50 0 50 400 0 0 0 0\ncpu1 50 0 50 400 0 0 0 0\n");
        root.write("proc/meminfo", "MemTotal: 16777216 kB\nMemAvailable: 4194304 kB\n");
        root.write("proc/loadavg", "0.42 0.30 0.20 1/100 1\n");
        WidgetProviders providers = WidgetProviders::pending();
        // With intervals of an hour no periodic reading falls inside a test, so new readings come
        // when a test asks for them and cannot pick up half-written files.
        auto summary = std::make_unique<SystemSummarySampler>(MachineCounters(root.path()), 1h, 1h);
        // The clock is a lambda over the fixture's own field, read at the time of the call, so
        // adding to nanoseconds is enough to let time pass for this sampler.
        auto detail = std::make_unique<SystemDetailSampler>(
            SystemDetailSampling::Environment{ MachineCounters(root.path(), {}, [](const QString&) { return std::optional<QString>(); }),
                                               ProcessTable(root.path()), [this] { return nanoseconds; }, {}, 1e6 },
            1h, 1h);
        // Plain pointers are taken before the moves below empty the unique_ptrs. The objects stay
        // where they are, so the tests can drive them for as long as the store lives.
        stats = summary.get();
        sampler = detail.get();
        providers.system = std::move(summary);
        providers.systemDetail = std::move(detail);
        store = std::make_unique<WidgetStore>(home.defaults(), std::move(providers));
    }
    // The order matters: the QML setup must be on the engine and the initial properties set before
    // setSource, which creates the root object. The checks are EXPECT because an ASSERT returns
    // without a value and cannot stand in a function that returns one; a failed load is therefore
    // reported and the view still returned.
    std::unique_ptr<QQuickView> show(const QUrl& source, const QSize& size, const QVariantMap& properties)
    {
        auto view = std::make_unique<QQuickView>();
        WidgetsPanelQml::install(*view->engine());
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        view->setInitialProperties(properties);
        view->setSource(source);
        EXPECT_EQ(view->status(), QQuickView::Ready) << view->errors().value(0).toString().toStdString();
        view->resize(size);
        view->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        return view;
    }
    std::unique_ptr<QQuickView> showCard()
    {
        return show(WidgetViewRegistry::cardView(WidgetKind::system), { 352, 158 },
                    { { "store", QVariant::fromValue<QObject*>(store.get()) }, { "kind", "system" } });
    }
    std::unique_ptr<QQuickView> showPanel()
    {
        return show(WidgetViewRegistry::detailView(DetailContent::system), { 460, 560 },
                    { { "store", QVariant::fromValue<QObject*>(store.get()) }, { "content", "system" } });
    }
    // Presses the middle of the item, turned from its own coordinates into the window's. On a
    // missing item the ASSERT leaves this helper but not the test, which goes on with its next
    // line.
    static void click(QQuickView& view, QQuickItem* item)
    {
        ASSERT_TRUE(item);
        QTest::mouseClick(&view, Qt::LeftButton, {}, item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
    }
    static QString text(QQuickItem* item) { return item ? item->property("text").toString() : QString("<none>"); }
    QString content() const { return store->detailPanel()->contentName(); }

    TemporaryHome home;
    MachineRoot root;
    // Declared before the store, as root is, so both outlive the samplers that the store was
    // given.
    qint64 nanoseconds = 1'000'000'000;
    SystemSummarySampler* stats = nullptr;
    SystemDetailSampler* sampler = nullptr;
    std::unique_ptr<WidgetStore> store;
};

}

TEST_F(SystemCardAndPanel, TheCardShowsTheRingsAndTogglesTheDetail)
{
    stats->start();
    auto view = showCard();
    QQuickItem* card = view->rootObject();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->objectName(), "systemWidget");
    // One reading has nothing to be compared with, so the processor ring shows an en dash in place
    // of a percentage.
    EXPECT_EQ(text(QuickItems::named(QuickItems::named(card, "systemRing0"), "ringDetail")), QString(QChar(0x2013)));
    // Memory needs no second reading: 16777216 kB in all less 4194304 kB available is 12582912 kB,
    // or 12 GB in use.
    EXPECT_EQ(text(QuickItems::named(QuickItems::named(card, "systemRing1"), "ringDetail")), "12 GB");

    // The next reading shows without any help from the view.
    root.write("proc/stat", "cpu 150 0 150 900 0 0 0 0\n");
    // Against the baseline the total grows from 1000 to 1200 and idle from 800 to 900, so 100 of
    // 200 ticks were busy: 50%.
    stats->sample();
    ASSERT_TRUE(QTest::qWaitFor([&] { return text(QuickItems::named(QuickItems::named(card, "systemRing0"), "ringDetail")) == QString("50%"); }, 5000));

    EXPECT_EQ(text(QuickItems::named(card, "systemMoreLabel")), "More");
    click(*view, QuickItems::named(card, "systemMoreButton"));
    // The store's content has changed by the time the click returns, while the label gets time to
    // follow.
    EXPECT_EQ(content(), "system");
    ASSERT_TRUE(QTest::qWaitFor([&] { return text(QuickItems::named(card, "systemMoreLabel")) == QString("Hide"); }, 5000));
    click(*view, QuickItems::named(card, "systemRing2")); // anywhere on the card toggles
    EXPECT_EQ(content(), "");
    ASSERT_TRUE(QTest::qWaitFor([&] { return text(QuickItems::named(card, "systemMoreLabel")) == QString("More"); }, 5000));

    // Another widget's detail is replaced; the card going away closes its own only.
    store->detailPanel()->setContent(DetailContent::screenTime);
    // With another widget's detail open, the same button switches to the System detail instead of
    // closing the panel.
    click(*view, QuickItems::named(card, "systemMoreButton"));
    EXPECT_EQ(content(), "system");
    view.reset();
    EXPECT_EQ(content(), "");
}

// The whole detail can be read from the keyboard: the arrows, Page Up, Page Down, Home and End
// scroll its body (the detail window gives the panel the keyboard), from its × too.
TEST_F(SystemCardAndPanel, TheKeysScrollThePanelsBody)
{
    store->detailPanel()->setContent(DetailContent::system);
    auto view = showPanel();
    QQuickItem* panel = view->rootObject();
    ASSERT_TRUE(panel);
    // Key events need an active window and an item with focus, so both are settled before the
    // first key is sent.
    view->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
    panel->forceActiveFocus();
    QQuickItem* body = QuickItems::named(panel, "systemPanelBody");
    // Scrolling can be seen only once the content is taller than the body. The test for null makes
    // a missing body fail the wait instead of crashing it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return body && body->property("contentHeight").toDouble() > body->height(); }, 10000));
    EXPECT_EQ(KeyScrolling::failure(*view, body).toStdString(), "");
    // Tab moves the focus to the close button, and the second round shows that the scrolling keys
    // still work from there.
    QTest::keyClick(view.get(), Qt::Key_Tab);
    ASSERT_EQ(view->activeFocusItem() ? view->activeFocusItem()->objectName().toStdString() : "", "closeDetail");
    EXPECT_EQ(KeyScrolling::failure(*view, body).toStdString(), "");
}

TEST_F(SystemCardAndPanel, ThePanelRunsTheDetailSamplerWhileShown)
{
    store->detailPanel()->setContent(DetailContent::system);
    auto view = showPanel();
    QQuickItem* panel = view->rootObject();
    ASSERT_TRUE(panel);
    // The test has started neither sampler itself; showing the panel did.
    EXPECT_TRUE(stats->isRunning());
    EXPECT_TRUE(sampler->isRunning());

    // The machine strip: the memory right away, the rest once the machine is read.
    QQuickItem* strip = QuickItems::named(panel, "machineStrip");
    ASSERT_TRUE(strip);
    ASSERT_TRUE(QTest::qWaitFor([&] { return text(QuickItems::named(panel, "systemSubtitle")) == QString("Mac \u00b7 Mac"); }, 10000));
    QStringList values;
    for (QQuickItem* cell : strip->childItems()) {
        // Children of the strip without a cellValue are passed over, so the count below is of
        // cells that carry a value.
        if (QQuickItem* value = QuickItems::named(cell, "cellValue"))
            values.append(text(value));
    }
    ASSERT_EQ(values.size(), 6);
    EXPECT_EQ(values[0], "Mac");
    EXPECT_EQ(values[2], "16 GB");

    // Seven tiles (no battery here); no per-core section and no apps before a second reading.
    QQuickItem* grid = QuickItems::named(panel, "metricGrid");
    ASSERT_TRUE(grid);
    // The Repeater is itself a child of the grid, hence the one taken off: eight children are
    // seven tiles.
    ASSERT_TRUE(QTest::qWaitFor([&] { return int(grid->childItems().size()) - 1 == 7; }, 5000)); // and the Repeater
    EXPECT_FALSE(QuickItems::named(panel, "coresSection", QuickItems::Among::shown));
    EXPECT_FALSE(QuickItems::named(panel, "topApps", QuickItems::Among::shown));

    root.write("sys/class/power_supply/BAT0/type", "Battery\n");
    root.write("sys/class/power_supply/BAT0/status", "Discharging\n");
    root.write("sys/class/power_supply/BAT0/capacity", "95\n");
    root.write("proc/stat", "cpu 200 0 200 900 0 0 0 0\ncpu0 95 0 95 410 0 0 0 0\ncpu1 105 0 105 490 0 0 0 0\n");
    root.process(300, 50, 0, 7, "compiler");
    // Time has to move between readings, since an app's share is its processor time over the time
    // that passed.
    nanoseconds += 1'000'000'000;
    // Counted before the request, because the reading finishes later and the wait must see the
    // number go up from here.
    const int before = sampler->samplesTaken();
    sampler->sampleNow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return sampler->samplesTaken() > before; }, 10000));
    // The battery files written above add the eighth tile.
    ASSERT_TRUE(QTest::qWaitFor([&] { return int(grid->childItems().size()) - 1 == 8; }, 5000));
    QQuickItem* battery = QuickItems::named(grid, "tile-Battery");
    ASSERT_TRUE(battery);
    EXPECT_EQ(text(QuickItems::named(battery, "tileValue")), "95%");
    // A healthy battery's bar is green, not the red of a full usage bar.
    EXPECT_EQ(QuickItems::named(battery, "tileBar")->property("color").value<QColor>(), QColor(0x34, 0xc7, 0x59));

    click(*view, QuickItems::named(panel, "closeDetail"));
    EXPECT_EQ(content(), "");
    view.reset();
    EXPECT_FALSE(sampler->isRunning());
    EXPECT_TRUE(stats->isRunning()); // the widgets panel stops that one when it hides
}

// Watches a number while an update plays out: every value it took on the way to `target`.
static QList<double> valuesOnTheWay(QObject* item, const char* property, double target)
{
    // Polls while the event loop runs, so animations go on between looks; a value that comes and
    // goes between two polls is missed. Repeats in a row are dropped. The wait's result is ignored
    // on purpose: after 5 s without reaching the target the caller still gets what was seen and
    // checks the last value itself.
    QList<double> seen;
    (void)QTest::qWaitFor([&] {
        const double now = item->property(property).toDouble();
        if (seen.isEmpty() || seen.last() != now)
            seen.append(now);
        return std::abs(now - target) < 1e-6;
    }, 5000);
    return seen;
}

TEST_F(SystemCardAndPanel, ANewReadingMovesTheRingsOfTheSameDelegates)
{
    stats->start();
    auto view = showCard();
    QQuickItem* card = view->rootObject();
    QQuickItem* memory = QuickItems::named(card, "systemRing1");
    ASSERT_TRUE(memory);
    QQuickItem* arc = QuickItems::named(memory, "ringArc");
    ASSERT_TRUE(arc);
    // The arc must rest at 12 of 16 GB, 0.75, before the change, or the first animation could pass
    // for the movement looked for below.
    ASSERT_TRUE(QTest::qWaitFor([&] { return std::abs(arc->property("fill").toDouble() - 0.75) < 1e-6; }, 5000));

    // Now 12 GB are available and 4 GB in use, so the ring is to go from 0.75 to 0.25.
    root.write("proc/meminfo", "MemTotal: 16777216 kB\nMemAvailable: 12582912 kB\n");
    stats->sample();
    ASSERT_TRUE(QTest::qWaitFor([&] { return text(QuickItems::named(memory, "ringDetail")) == QString("4 GB"); }, 5000))
        << text(QuickItems::named(memory, "ringDetail")).toStdString();
    // The same pointers as before show that the reading updated the existing items; delegates made
    // anew would have other addresses.
    EXPECT_EQ(QuickItems::named(card, "systemRing1"), memory);
    EXPECT_EQ(QuickItems::named(memory, "ringArc"), arc);
    // Watching has to begin while the arc is still moving, so keep slow steps out from between the
    // new reading and this line.
    const QList<double> seen = valuesOnTheWay(arc, "fill", 0.25);
    ASSERT_FALSE(seen.isEmpty());
    EXPECT_NEAR(seen.last(), 0.25, 1e-6);
    // A value clear of both ends, 0.75 and 0.25, proves the arc passed through the middle.
    EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [](double fill) { return fill > 0.26 && fill < 0.74; }))
        << "the ring jumped instead of moving";
}

TEST_F(SystemCardAndPanel, CoreBarsAndTopApps)
{
    // Both processes exist before the panel's first reading, so that their later processor time
    // has a starting point of zero.
    root.process(300, 0, 0, 7, "compiler");
    root.process(301, 0, 0, 8, "editor");
    store->detailPanel()->setContent(DetailContent::system);
    auto view = showPanel();
    QQuickItem* panel = view->rootObject();
    // The files may change only after the first reading is complete; otherwise it could take in
    // the new numbers and leave no difference to show.
    ASSERT_TRUE(QTest::qWaitFor([&] { return sampler->samplesTaken() == 1; }, 10000));

    // core 1 at 90 % (red), core 2 at 10 %; the compiler used 25 %, the editor 12.5 %.
    root.write("proc/stat", "cpu 190 0 110 1250 0 0 0 0\ncpu0 140 0 95 415 0 0 0 0\ncpu1 50 0 55 490 0 0 0 0\n");
    // Over the one second added below, 250 units more come out as 25.0%. The editor's two counters
    // are added together: 100 and 25 make 125, or 12.5%.
    root.process(300, 250, 0, 7, "compiler");
    root.process(301, 100, 25, 8, "editor");
    nanoseconds += 1'000'000'000;
    sampler->sampleNow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return sampler->samplesTaken() == 2; }, 10000));

    QQuickItem* cores = QuickItems::named(panel, "coresSection", QuickItems::Among::shown);
    ASSERT_TRUE(cores);
    EXPECT_EQ(text(QuickItems::named(cores, "coresLoad")), "Load 0.42");
    QQuickItem* first = QuickItems::named(cores, "coreBar0");
    QQuickItem* second = QuickItems::named(cores, "coreBar1");
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(QTest::qWaitFor([&] { return first->x() < second->x(); }, 5000)); // laid out left to right
    EXPECT_EQ(QuickItems::named(first, "coreFill")->property("color").value<QColor>(), QColor(0xff, 0x3b, 0x30));
    EXPECT_EQ(QuickItems::named(second, "coreFill")->property("color").value<QColor>(), QColor(0x00, 0x7a, 0xff));

    QQuickItem* apps = QuickItems::named(panel, "topApps", QuickItems::Among::shown);
    ASSERT_TRUE(apps);
    QQuickItem* compiler = QuickItems::named(apps, "topApp-pid:300");
    QQuickItem* editor = QuickItems::named(apps, "topApp-pid:301");
    ASSERT_TRUE(compiler && editor);
    EXPECT_TRUE(QTest::qWaitFor([&] { return compiler->y() < editor->y(); }, 5000)); // busiest first
    EXPECT_EQ(text(QuickItems::named(compiler, "appName")), "compiler");
    EXPECT_EQ(text(QuickItems::named(compiler, "appPercent")), "25.0%");
    EXPECT_EQ(text(QuickItems::named(editor, "appPercent")), "12.5%");
    // The busiest app's bar fills the row; half its share fills half.
    QQuickItem* full = QuickItems::named(compiler, "appBar");
    QQuickItem* half = QuickItems::named(editor, "appBar");
    ASSERT_TRUE(QTest::qWaitFor([&] { return std::abs(half->width() * 2 - full->width()) < 1; }, 5000));
    // Two bars of no width would also pass the check for half, so the full one must have a real
    // width.
    EXPECT_GT(full->width(), 100);

    // The next sample changes the bars of the same delegates, moving: core 1 drops to 10 %.
    QQuickItem* firstFill = QuickItems::named(first, "coreFill");
    // The fill stands 44 high at full load, so 90% is 39.6. It must have arrived there before the
    // next reading, so that the movement recorded later starts from a known height.
    ASSERT_TRUE(QTest::qWaitFor([&] { return std::abs(firstFill->height() - 44 * 0.9) < 0.01; }, 5000)) << firstFill->height();
    // For cpu0 the busy counters grow by 5 and 5 and idle by 90, so 10 of 100 ticks were busy:
    // 10%.
    root.write("proc/stat", "cpu 200 0 120 1430 0 0 0 0\ncpu0 145 0 100 505 0 0 0 0\ncpu1 55 0 60 580 0 0 0 0\n");
    root.process(300, 350, 0, 7, "compiler");
    root.process(301, 150, 25, 8, "editor");
    nanoseconds += 1'000'000'000;
    sampler->sampleNow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return sampler->samplesTaken() == 3; }, 10000));
    EXPECT_EQ(QuickItems::named(cores, "coreBar0"), first);
    EXPECT_EQ(QuickItems::named(apps, "topApp-pid:300"), compiler);
    // The target is 4.4. The watch ends early only within a millionth of it, while the check after
    // it allows a hundredth.
    const QList<double> heights = valuesOnTheWay(firstFill, "height", 44 * 0.1);
    ASSERT_FALSE(heights.isEmpty());
    EXPECT_NEAR(heights.last(), 44 * 0.1, 0.01);
    // Heights between 5.28 and 38.72 lie clear of both the old 39.6 and the new 4.4, so one of
    // them shows the bar on its way.
    EXPECT_TRUE(std::any_of(heights.begin(), heights.end(), [](double h) { return h > 44 * 0.12 && h < 44 * 0.88; }))
        << "the bar jumped instead of moving";
}
