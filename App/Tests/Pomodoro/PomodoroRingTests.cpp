#include "PomodoroFixture.h"

#include "WidgetsPanel/Pomodoro/Data/PomodoroRingGeometry.h"
#include "WidgetsPanel/Pomodoro/Data/PomodoroRingState.h"
#include "WidgetsPanel/Pomodoro/Data/PomodoroTimeline.h"

#include <QTest>

TEST(PomodoroRingGeometry, SizesOfTheCardAndPanelRings)
{
    struct Case {
        double d, w;
        bool draggable;
        PomodoroRingGeometry::Metrics expected;
    };
    const QList<Case> cases = {
        { 92, 7, false, { 92, 92, 0, 2.1, 11, 1.4, 5.84, 43.06, 10, 68 } },
        { 148, 10, true, { 178, 148, 178, 3, 14, 2, 7.7, 69.8, 11.5, 118 } },
    };
    for (const Case& c : cases) {
        const auto m = PomodoroRingGeometry::metrics(c.d, c.w, c.draggable);
        EXPECT_DOUBLE_EQ(m.outer, c.expected.outer);
        EXPECT_DOUBLE_EQ(m.drawing, c.expected.drawing);
        EXPECT_DOUBLE_EQ(m.dragArea, c.expected.dragArea);
        EXPECT_NEAR(m.majorTickWidth, c.expected.majorTickWidth, 1e-9);
        EXPECT_DOUBLE_EQ(m.majorTickLength, c.expected.majorTickLength);
        EXPECT_NEAR(m.minorTickWidth, c.expected.minorTickWidth, 1e-9);
        EXPECT_NEAR(m.minorTickLength, c.expected.minorTickLength, 1e-9);
        EXPECT_NEAR(m.tickRadius, c.expected.tickRadius, 1e-9);
        EXPECT_NEAR(m.knob, c.expected.knob, 1e-9);
        EXPECT_DOUBLE_EQ(m.centreButton, c.expected.centreButton);
    }
}

TEST(PomodoroRingGeometry, AnglesToSeconds)
{
    struct Case {
        double degrees;
        double work, quick;
    };
    const QList<Case> cases = {
        { 3, 60, 60 },       { 90, 900, 900 },   { 93, 960, 930 },     { 180, 1800, 1800 },
        { 270, 2700, 2700 }, { 359.9, 3600, 3600 }, { 0.1, 60, 60 },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PomodoroRingGeometry::scrubSeconds(c.degrees, false), c.work) << c.degrees;
        EXPECT_EQ(PomodoroRingGeometry::scrubSeconds(c.degrees, true), c.quick) << c.degrees;
    }
    // Pointer positions around a centre at (89, 89), y downwards.
    EXPECT_NEAR(PomodoroRingGeometry::angle(178, 89, 89), 90, 1e-9);
    EXPECT_NEAR(PomodoroRingGeometry::angle(89, 178, 89), 180, 1e-9);
    EXPECT_NEAR(PomodoroRingGeometry::angle(0, 89, 89), 270, 1e-9);
    EXPECT_NEAR(PomodoroRingGeometry::angle(89, 0, 89), 0, 1e-9);
    EXPECT_GT(PomodoroRingGeometry::angle(88.9, 0, 89), 359.9);
}

// A key's step from a running timer's time left starts at the drag's step nearest it and
// stays between a minute and the hour.
TEST(PomodoroRingGeometry, KeySteps)
{
    struct Case {
        double remaining;
        int steps;
        bool usesSeconds;
        double seconds;
    };
    const Case cases[] = {
        { 1500, 1, false, 1560 }, { 1500, -1, false, 1440 }, { 1480, 1, false, 1560 }, { 1500, 1, true, 1530 },
        { 1490, -1, true, 1470 }, { 60, -1, false, 60 },     { 3600, 1, false, 3600 }, { 3590, 1, true, 3600 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(PomodoroRingGeometry::keySteppedSeconds(c.remaining, c.steps, c.usesSeconds), c.seconds)
            << c.remaining << " by " << c.steps << (c.usesSeconds ? " in 30 s steps" : "");
}

namespace {

// A panel ring (draggable) or a card ring over the fixture's engine.
class PomodoroRingFixture : public PomodoroFixture {
protected:
    PomodoroRingState& ring(bool draggable = true)
    {
        state.setTimer(&timer());
        state.setDiameter(draggable ? 148 : 92);
        state.setLineWidth(draggable ? 10 : 7);
        state.setDraggable(draggable);
        state.setNow(clock.now().secondsSinceReferenceDate);
        return state;
    }
    // The point of the panel's drag area at an angle, 60 pt from the centre.
    static QPointF pointAt(double degrees)
    {
        const double radians = (degrees - 90) * M_PI / 180;
        return { 89 + 60 * std::cos(radians), 89 + 60 * std::sin(radians) };
    }
    PomodoroRingState state;
};

}

TEST_F(PomodoroRingFixture, CardRingIsDisplayOnly)
{
    PomodoroRingState& r = ring(false);
    EXPECT_EQ(r.outerSize(), 92);
    EXPECT_TRUE(r.progressMode());
    EXPECT_FALSE(r.showsKnob());
    EXPECT_FALSE(r.hasDragArea());
    EXPECT_EQ(r.fraction(), 0);
    EXPECT_EQ(r.timeText(), "25:00");
    EXPECT_EQ(r.buttonLabel(), "Start");
    r.toggle();
    EXPECT_TRUE(timer().isRunning());
    EXPECT_EQ(r.buttonLabel(), "Pause");
    r.dragMoved(10, 10);
    EXPECT_TRUE(timer().isRunning()) << "no drag without a drag area";
}

TEST_F(PomodoroRingFixture, PanelRingDialAndProgress)
{
    PomodoroRingState& r = ring();
    EXPECT_EQ(r.outerSize(), 178);
    EXPECT_FALSE(r.progressMode()) << "idle in the panel: the dial";
    EXPECT_DOUBLE_EQ(r.fraction(), 1500.0 / 3600);
    EXPECT_TRUE(r.showsKnob());
    timer().start();
    EXPECT_TRUE(r.progressMode());
    EXPECT_FALSE(r.showsKnob());
    advance(750);
    r.setNow(clock.now().secondsSinceReferenceDate);
    EXPECT_DOUBLE_EQ(r.fraction(), 0.5);
    // The first drag movement pauses the timer and switches to the dial.
    r.dragMoved(pointAt(180).x(), pointAt(180).y());
    EXPECT_FALSE(timer().isRunning());
    EXPECT_FALSE(r.progressMode());
    EXPECT_DOUBLE_EQ(r.fraction(), 0.5);
    EXPECT_EQ(timer().fullDuration(), 1800);
    EXPECT_FALSE(timer().isPaused()) << "the panel's drag leaves the timer idle at the new length";
    // Above an hour: a full ring on the dial.
    timer().select(PomodoroSession::work);
    timer().setDuration(5400);
    EXPECT_EQ(r.fraction(), 1);
    // Awaiting: a full arc, no drag area, the button off.
    timer().skip();
    EXPECT_TRUE(r.progressMode());
    EXPECT_EQ(r.fraction(), 1);
    EXPECT_FALSE(r.hasDragArea());
    EXPECT_FALSE(r.buttonEnabled());
}

TEST_F(PomodoroRingFixture, DraggingSetsWholeStepsOnly)
{
    PomodoroRingState& r = ring();
    int writes = 0;
    QObject::connect(&home.defaults(), &UserDefaults::changed, [&] { ++writes; });
    r.dragMoved(pointAt(93).x(), pointAt(93).y());
    EXPECT_EQ(timer().fullDuration(), 960);
    EXPECT_EQ(writes, 1);
    // Within the same step nothing is called.
    r.dragMoved(pointAt(94).x(), pointAt(94).y());
    EXPECT_EQ(writes, 1);
    r.dragMoved(pointAt(3).x(), pointAt(3).y());
    EXPECT_EQ(timer().fullDuration(), 60);
    r.dragEnded();

    timer().select(PomodoroSession::quick);
    r.dragMoved(pointAt(93).x(), pointAt(93).y());
    EXPECT_EQ(timer().fullDuration(), 930);
    r.dragMoved(pointAt(359.9).x(), pointAt(359.9).y());
    EXPECT_EQ(timer().fullDuration(), 3600);
}

TEST_F(PomodoroRingFixture, CursorStates)
{
    PomodoroRingState& r = ring();
    EXPECT_EQ(r.cursorShape(), Qt::ArrowCursor);
    r.hoverEntered();
    EXPECT_EQ(r.cursorShape(), Qt::OpenHandCursor);
    r.hoverEntered();
    EXPECT_EQ(r.cursorShape(), Qt::OpenHandCursor) << "one push at most";
    r.dragMoved(pointAt(90).x(), pointAt(90).y());
    EXPECT_TRUE(r.isDragging());
    EXPECT_EQ(r.cursorShape(), Qt::ClosedHandCursor);
    r.hoverExited();
    EXPECT_EQ(r.cursorShape(), Qt::ClosedHandCursor) << "hover is ignored while dragging";
    r.dragEnded();
    EXPECT_FALSE(r.isDragging());
    EXPECT_FALSE(r.cursorPushed()) << "the system's cursor until the pointer re-enters";
    r.hoverEntered();
    EXPECT_TRUE(r.cursorPushed());
    r.disappeared();
    EXPECT_FALSE(r.cursorPushed());
    EXPECT_EQ(r.cursorShape(), Qt::ArrowCursor);
}

TEST(PomodoroTimeline, EntriesAreAnchoredToTheEndDate)
{
    const Date now = Date::fromQDateTime(QDateTime(QDate(2026, 3, 10), QTime(10, 0), QTimeZone::utc()));
    const Date end = now.addingSeconds(1500.4);
    const Date anchor = PomodoroTimeline::anchor(end, now);
    EXPECT_NEAR(anchor.secondsSince(now), -0.6, 1e-6);
    const Date first = PomodoroTimeline::entry(anchor, now.addingSeconds(0.4));
    EXPECT_NEAR(first.secondsSince(now), 0.4, 1e-6);
    EXPECT_NEAR(end.secondsSince(first), 1500, 1e-6);
    const Date second = PomodoroTimeline::entry(anchor, now.addingSeconds(1.9));
    EXPECT_NEAR(end.secondsSince(second), 1499, 1e-6);
    EXPECT_NEAR(PomodoroTimeline::entry(anchor, end).secondsSince(end), 0, 1e-6) << "the last entry is the end";
}

TEST_F(PomodoroFixture, TheTimelineTicksOnlyWhileRunningAndShown)
{
    PomodoroTimeline timeline;
    timeline.setTimer(&timer());
    EXPECT_FALSE(timeline.ticking());
    timer().start();
    EXPECT_FALSE(timeline.ticking()) << "no ring on screen";
    timeline.setActive(true);
    EXPECT_TRUE(timeline.ticking());
    EXPECT_EQ(timeline.now(), clock.now().secondsSinceReferenceDate);
    // The entries step on whole seconds before the end as the clock moves.
    advance(1.5);
    ASSERT_TRUE(QTest::qWaitFor([&] { return timeline.now() == at(9, 0, 1).secondsSinceReferenceDate; }, 5000));
    timer().pause();
    EXPECT_FALSE(timeline.ticking());
    timer().start();
    EXPECT_TRUE(timeline.ticking());
    timeline.setActive(false);
    EXPECT_FALSE(timeline.ticking());
}
