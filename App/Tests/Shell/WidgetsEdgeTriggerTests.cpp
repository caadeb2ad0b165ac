/*
 * Drives the two ways to reach the widgets panel from the left edge, a two-finger trackpad swipe
 * and a pointer resting there, without real hardware or real waiting for the dwell. The recognizer
 * is fed touch frames with their times and checked after each one for its phase and events. The
 * hover trigger gets scripted screens and mouse moves, and its delay sits in a queue that the test
 * runs by hand. The trackpad listener loads a fake multitouch library, whose frames are injected
 * on other threads and must arrive as events in order.
 */
#include "Edge/EdgeHoverTrigger.h"
#include "Edge/EdgeSwipeRecognizer.h"
#include "Edge/WidgetsPanelTrackpadSwipe.h"
#include "EventMonitors/GlobalEventMonitor.h"
#include "System/MainQueue.h"
#include "TestSupport/Waiting.h"

#include <QTest>

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <thread>

namespace {

using E = EdgeSwipeEvent;
using Points = QList<QPointF>;

// Two fingers around a midpoint (x, y), 0.04 apart.
Points two(double x, double y = 0.5)
{
    // Both fingers shift with x, so the travel between two frames is the difference of their x:
    // from two(0.1) to two(0.14) it is 0.04. For the edge zone the single fingers count: two(0.1)
    // puts its left one at 0.08.
    return { { x - 0.02, y }, { x + 0.02, y } };
}

QString phaseName(const EdgeSwipeRecognizer& recognizer)
{
    return std::visit(
        [](const auto& phase) -> QString {
            using T = std::decay_t<decltype(phase)>;
            // The branches are chosen at compile time for each phase type, so `opening` is read
            // only from the types that reach the last two.
            if constexpr (std::is_same_v<T, EdgeSwipeRecognizer::Idle>)
                return "idle";
            else if constexpr (std::is_same_v<T, EdgeSwipeRecognizer::Ignoring>)
                return "ignoring";
            else if constexpr (std::is_same_v<T, EdgeSwipeRecognizer::Candidate>)
                return phase.opening ? "candidate opening" : "candidate closing";
            else
                return phase.opening ? "tracking opening" : "tracking closing";
        },
        recognizer.phase());
}

// One call of update(): the touches and time that go in, then the phase and the events expected to
// come out of it.
struct Frame {
    Points touches;
    double time;
    QString phase;          // after the frame
    QList<E> events;
    bool pointerMoving = false;
};

// The frames of a row go to the same recognizer in order, so each one starts from the phase the
// one before it left.
struct RecognizerCase {
    const char* name;
    bool panelOpen;
    bool suppressed;
    QList<Frame> frames;
};

}

TEST(EdgeSwipeRecognizer, FollowsEveryRowOfItsPhaseTable)
{
    // This finger lies inside the edge zone, so in the idle row it is the count of fingers, not
    // their place, that keeps the phase idle.
    const Points one = { { 0.1, 0.5 } };
    const Points three = { { 0.1, 0.5 }, { 0.2, 0.5 }, { 0.3, 0.5 } };
    // Progress is travel / 0.4, counted up from 0 when opening and down from 1 when closing: 0.1
    // to 0.14 opens to 0.1, 0.6 to 0.4 closes to 0.5. Passing 1 or 0 ends the swipe at once,
    // unclamped (0.42 / 0.4 = 1.05), and further frames are ignored until the fingers lift. The
    // first tracking frame leaves the velocity at 0; the next gives 0.4 x the change in progress
    // per second, so 0.9 to 0.5 within 1 s gives -0.16. A frame that ends a swipe through a third
    // finger or a moving pointer adds no progress.
    const RecognizerCase cases[] = {
        { "idle: fewer than two fingers stay idle, more than two ignore", false, false,
          { { one, 0, "idle", {} }, { three, 0.01, "ignoring", {} }, { {}, 0.02, "idle", {} } } },
        { "closed: a finger in the edge zone starts an opening candidate", false, false,
          { { { { 0.20, 0.5 }, { 0.14, 0.5 } }, 0, "candidate opening", {} } } },
        { "closed: no finger in the edge zone ignores until all lift", false, false,
          { { { { 0.20, 0.5 }, { 0.16, 0.5 } }, 0, "ignoring", {} }, { two(0.1), 0.01, "ignoring", {} },
            { one, 0.02, "ignoring", {} }, { {}, 0.03, "idle", {} } } },
        { "open and suppressed: ignores", true, true, { { two(0.5), 0, "ignoring", {} } } },
        { "open: a closing candidate", true, false, { { two(0.5), 0, "candidate closing", {} } } },
        { "candidate: lifting goes idle", false, false,
          { { two(0.1), 0, "candidate opening", {} }, { {}, 0.01, "idle", {} } } },
        { "candidate: one finger or three ignore", false, false,
          { { two(0.1), 0, "candidate opening", {} }, { one, 0.01, "ignoring", {} } } },
        { "candidate: a closing one stops when suppressed", true, false,
          { { two(0.5), 0, "candidate closing", {} }, { two(0.5), 0.01, "ignoring", {} } } },
        { "candidate: small moves wait", false, false,
          { { two(0.1), 0, "candidate opening", {} }, { two(0.119, 0.51), 0.01, "candidate opening", {} } } },
        { "candidate: not horizontal enough ignores (0.03 <= 1.5 x 0.021)", false, false,
          { { two(0.1), 0, "candidate opening", {} }, { two(0.13, 0.521), 0.01, "ignoring", {} } } },
        { "candidate: the wrong direction ignores", false, false,
          { { two(0.1), 0, "candidate opening", {} }, { two(0.07), 0.01, "ignoring", {} } } },
        { "candidate: horizontal in its direction starts tracking (0.03, 0.019 -> p 0.075)", false, false,
          { { two(0.1), 0, "candidate opening", {} },
            { two(0.13, 0.519), 0.01, "tracking opening", { E::began(true), E::changed(0.075) } } } },
        { "tracking: lifting ends with the last progress and velocity", false, false,
          { { two(0.1), 0, "candidate opening", {} },
            { two(0.14), 1.0, "tracking opening", { E::began(true), E::changed(0.1) } },
            { two(0.18), 1.1, "tracking opening", { E::changed(0.2) } },
            { {}, 1.2, "idle", { E::ended(0.2, 0.4 * 0.1 / 0.1) } } } },
        { "tracking: a third finger ends and ignores", false, false,
          { { two(0.1), 0, "candidate opening", {} },
            { two(0.14), 1.0, "tracking opening", { E::began(true), E::changed(0.1) } },
            { three, 1.1, "ignoring", { E::ended(0.1, 0) } } } },
        { "tracking: opening to 0.4 or more ends fully open with velocity 1", false, false,
          { { two(0.1), 0, "candidate opening", {} },
            { two(0.14), 1.0, "tracking opening", { E::began(true), E::changed(0.1) } },
            { two(0.52), 1.5, "ignoring", { E::changed(1.05), E::ended(1.05, 1) } },
            { two(0.6), 1.6, "ignoring", {} } } },
        { "tracking: closing by 0.2 reports 0.5 and lifting ends there", true, false,
          { { two(0.6), 0, "candidate closing", {} },
            { two(0.56), 1.0, "tracking closing", { E::began(false), E::changed(0.9) } },
            { two(0.4), 2.0, "tracking closing", { E::changed(0.5) } },
            { {}, 2.1, "idle", { E::ended(0.5, 0.4 * (0.5 - 0.9) / 1.0) } } } },
        { "closing past 0 ends fully closed with velocity -1", true, false,
          { { two(0.6), 0, "candidate closing", {} },
            { two(0.56), 1.0, "tracking closing", { E::began(false), E::changed(0.9) } },
            { two(0.18), 2.0, "ignoring", { E::changed(-0.05), E::ended(-0.05, -1) } } } },
        { "the pointer moving cuts a candidate short", false, false,
          { { two(0.1), 0, "candidate opening", {} }, { one, 0.01, "ignoring", {}, true } } },
        { "the pointer moving ends a swipe in progress", false, false,
          { { two(0.1), 0, "candidate opening", {} },
            { two(0.14), 1.0, "tracking opening", { E::began(true), E::changed(0.1) } },
            { two(0.18), 1.1, "ignoring", { E::ended(0.1, 0) }, true } } },
    };
    for (const RecognizerCase& c : cases) {
        // A new recognizer for each row, so no phase is carried over from the row before.
        EdgeSwipeRecognizer recognizer;
        for (qsizetype i = 0; i < c.frames.size(); ++i) {
            const Frame& frame = c.frames[i];
            recognizer.panelOpen = c.panelOpen;
            // "suppressed" turns on after the first frame in the candidate case.
            recognizer.suppressCloseSwipe = c.suppressed || (i > 0 && QString(c.name).contains("when suppressed"));
            // The flags are set before update(), which has to judge this frame by them.
            recognizer.pointerMoving = frame.pointerMoving;
            const QList<E> events = recognizer.update(frame.touches, frame.time);
            EXPECT_EQ(phaseName(recognizer), frame.phase) << c.name << ", frame " << i;
            // Stops the test on a mismatch, since the loop below indexes both lists by the same k.
            ASSERT_EQ(events.size(), frame.events.size()) << c.name << ", frame " << i;
            for (qsizetype k = 0; k < events.size(); ++k) {
                EXPECT_EQ(events[k].kind, frame.events[k].kind) << c.name << ", frame " << i;
                EXPECT_EQ(events[k].opening, frame.events[k].opening) << c.name;
                // A tolerance is needed because quotients such as 0.04 / 0.4 come out of rounded
                // doubles.
                EXPECT_NEAR(events[k].progress, frame.events[k].progress, 1e-9) << c.name << ", frame " << i;
                EXPECT_NEAR(events[k].velocity, frame.events[k].velocity, 1e-9) << c.name << ", frame " << i;
            }
        }
    }
}

namespace {

// The trigger is built from the screens, the events and the queue, so these must stay declared
// before it: members are constructed in the order of their declaration and destroyed in reverse.
class DwellFixture : public ::testing::Test {
protected:
    DwellFixture()
    {
        trigger.onTrigger = [this] { ++triggered; };
        trigger.start();
    }

    void moveTo(QPointF point)
    {
        // The location is set before the event goes out, so a handler that asks the screens for
        // the pointer finds the new point already.
        screens.setMouseLocation(point);
        events.postMouseMoved(point);
    }

    // The laptop at the origin and a display to its LEFT whose top is 200 lower.
    ScriptedScreens screens{ { ScriptedScreens::screen("laptop", QRectF(0, 0, 1440, 900), 25),
                               ScriptedScreens::screen("left", QRectF(-1920, 200, 1920, 1080), 0) } };
    ScriptedEventMonitor events;
    ManualQueue queue;
    EdgeHoverTrigger trigger{ screens, events, queue };
    int triggered = 0;
};

}

TEST(EdgeHoverTrigger, OuterLeftEdgesOnly)
{
    const QList<ScreenInfo> screens = { ScriptedScreens::screen("laptop", QRectF(0, 0, 1440, 900), 25),
                                        ScriptedScreens::screen("left", QRectF(-1920, 200, 1920, 1080), 0) };
    struct Case { QPointF point; bool atEdge; };
    // The left display covers y from 200 to 1280. The laptop's left edge is therefore an outer one
    // from y 0 down to 200, and an inner one below that, where the pointer can cross to the
    // neighbour.
    const Case cases[] = {
        { { 1, 100 }, true },       // above the left display: an outer edge
        { { 1, 500 }, false },      // beside the left display: inner
        { { 0, 200 }, true },       // the neighbour's top edge itself is not "beside"
        { { 2, 100 }, false },      // more than 1 pt in
        { { -1920, 500 }, true },   // the left display's own left edge
        { { -1919, 500 }, true },
        { { 5000, 100 }, false },   // on no screen
    };
    for (const Case& c : cases)
        EXPECT_EQ(EdgeHoverTrigger::isAtLeftEdge(c.point, screens), c.atEdge) << c.point.x() << "," << c.point.y();
}

TEST_F(DwellFixture, RestingAtTheEdgeFiresAfterTheDwellUnlessCancelled)
{
    moveTo({ 1, 100 });
    moveTo({ 0, 101 }); // still at the edge: one dwell only
    ASSERT_EQ(queue.pending().size(), 1);
    EXPECT_DOUBLE_EQ(queue.pending().first().delay, 0.3);
    queue.runAll();
    EXPECT_EQ(triggered, 1);

    // Leaving the edge before 0.3 s cancels.
    moveTo({ 1, 100 });
    moveTo({ 300, 100 });
    EXPECT_FALSE(trigger.isDwellPending());
    // Runs whatever is still queued: even then the cancelled dwell must not count.
    queue.runAll();
    EXPECT_EQ(triggered, 1);

    // A held button, or the panel opening meanwhile, stops it firing.
    moveTo({ 1, 100 });
    // Pressed only after the dwell was armed, so the button has to be looked at when the delay
    // ends, not just when the pointer arrives.
    events.setMouseButtonPressed(true);
    queue.runAll();
    events.setMouseButtonPressed(false);
    // Out and back in with the button up, so that the panel's state alone decides the next dwell.
    moveTo({ 300, 100 });
    moveTo({ 1, 100 });
    // Like the button, this changes between arming and firing.
    trigger.isPanelOpen = true;
    queue.runAll();
    EXPECT_EQ(triggered, 1);
    // While open nothing is armed at all.
    moveTo({ 300, 100 });
    moveTo({ 1, 100 });
    EXPECT_FALSE(trigger.isDwellPending());
}

TEST_F(DwellFixture, AnInnerEdgeNeverArmsADwell)
{
    // At y 500 the left display is right beside this edge, so resting here must not count.
    moveTo({ 1, 500 });
    EXPECT_FALSE(trigger.isDwellPending());
    queue.runAll();
    EXPECT_EQ(triggered, 0);
}

TEST(WidgetsPanelTrackpadSwipe, WithoutTheLibraryItIsUnavailableAndAttachesNothing)
{
    ScriptedScreens screens;
    WidgetsPanelTrackpadSwipe listener(screens, "/nonexistent/MultitouchSupport");
    listener.start();
    EXPECT_FALSE(listener.isAvailable());
    EXPECT_EQ(listener.attachedDeviceCount(), 0);
}

TEST(WidgetsPanelTrackpadSwipe, FramesOfTwoDevicesAreRecognisedApartAndReachTheMainThreadInOrder)
{
    // Loading the same path again yields the library already loaded, so the device count and
    // frames set through this handle reach the listener's copy too.
    void* library = dlopen(FAKE_MULTITOUCH_PATH, RTLD_NOW);
    ASSERT_NE(library, nullptr);
    auto setDeviceCount = reinterpret_cast<void (*)(int)>(dlsym(library, "FakeMTSetDeviceCount"));
    auto inject = reinterpret_cast<void (*)(int, const void*, int, double)>(dlsym(library, "FakeMTInject"));
    // Must come before start(), which attaches the devices it finds.
    setDeviceCount(2);

    ScriptedScreens screens;
    WidgetsPanelTrackpadSwipe listener(screens, FAKE_MULTITOUCH_PATH);
    QList<EdgeSwipeEvent> received;
    listener.onEvent = [&](const EdgeSwipeEvent& event) { received.append(event); };
    listener.start();
    ASSERT_TRUE(listener.isAvailable());
    EXPECT_EQ(listener.attachedDeviceCount(), 2);

    const auto frame = [&](int device, QList<double> xs, double time) {
        // Room for at least one record, even for a frame without fingers.
        std::vector<char> records(Multitouch::recordSize * std::max<qsizetype>(1, xs.size()));
        for (qsizetype i = 0; i < xs.size(); ++i)
            Multitouch::writeRecord(records.data() + i * Multitouch::recordSize, 4, float(xs[i]), 0.5f);
        // Injects from another thread, as frames don't come on the main one; joining at once keeps
        // the frames in call order and the records alive until the call is over.
        std::thread([&] { inject(device, xs.isEmpty() ? nullptr : records.data(), int(xs.size()), time); }).join();
    };
    // Device 1 rests two fingers in the middle (ignored); device 0 swipes from the edge.
    frame(1, { 0.5, 0.54 }, 0.0);
    frame(0, { 0.08, 0.12 }, 0.0);
    // With one recognizer for both devices, device 1's first frame would have left it ignoring,
    // and the swipe on device 0 would go unseen.
    frame(1, { 0.6, 0.64 }, 0.1);
    // The midpoint went from 0.1 to 0.14, so began and a change to 0.1 are due; the empty frame
    // after it adds the end, three events in all.
    frame(0, { 0.12, 0.16 }, 0.1);
    frame(0, {}, 0.2);
    ASSERT_TRUE(Waiting::until([&] { return received.size() == 3; }));
    EXPECT_EQ(received[0], EdgeSwipeEvent::began(true));
    EXPECT_EQ(received[1].kind, EdgeSwipeEvent::Kind::changed);
    // Wider than in the phase table, since the positions pass through floats.
    EXPECT_NEAR(received[1].progress, 0.1, 1e-6);
    EXPECT_EQ(received[2].kind, EdgeSwipeEvent::Kind::ended);

    // A wake attaches every device again, with fresh recognisers.
    screens.simulateWake();
    // Still two: the earlier attachments must not be counted on top of the new ones.
    EXPECT_EQ(listener.attachedDeviceCount(), 2);
}
