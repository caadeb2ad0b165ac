/*
 * Checks the two-finger edge swipe from raw touch records up to the open and close callbacks. Some
 * tests call the recogniser directly; others inject records into a test touch library on a
 * separate thread, from which the bridge passes x positions to the main thread. Those tests must
 * let the main thread process its events before they look at the results. One table of frame
 * sequences covers the thresholds and the rules for when a touch begins and ends, and each of its
 * rows gets a new recogniser and bridge.
 */
#include "Edge/MultitouchBridge.h"
#include "Edge/TrackpadEdgeSwipe.h"
#include "Multitouch/MultitouchLibrary.h"
#include "Screens/Screens.h"
#include "TestSupport/Waiting.h"

#include <QCoreApplication>
#include <QTest>

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <thread>

namespace {

// Frames are lists of touching x positions; the recogniser's outcome per step.
struct Step {
    // One x per finger, from 0.0 to 1.0 in these tests; an empty list means that every finger is
    // up.
    QList<float> xs;
    const char* fired; // "", "open" or "close" after this frame
};

// One touch sequence with its expected outcome. In the third-finger row the last frame is only
// 0.02 left of the first touch but 0.07 left of the second, so "open" there proves that the start
// position was taken anew. In the lifting row, 0.90 to 0.83 would have opened had the touch
// survived the empty frame.
struct SwipeCase {
    const char* name;
    bool closeBlocked;
    QList<Step> steps;
};

// Every case starts without a touch in progress; "fired" lists what has run so far.
const SwipeCase swipeCases[] = {
    { "two fingers at the right edge moving left open once",
      false,
      { { { 0.90f, 0.92f }, "" }, { { 0.83f, 0.85f }, "open" }, { { 0.50f, 0.52f }, "open" } } },
    { "a start just inside 0.88 never opens, but a move right closes",
      false,
      { { { 0.86f, 0.88f }, "" }, { { 0.40f, 0.42f }, "" }, { { 0.97f, 0.99f }, "close" } } },
    { "from the middle, right by 0.11 closes",
      false,
      { { { 0.30f, 0.32f }, "" }, { { 0.41f, 0.43f }, "close" } } },
    { "the close guard asked at touch-down holds for the whole touch",
      true,
      { { { 0.30f, 0.32f }, "" }, { { 0.41f, 0.43f }, "" }, { { 0.60f, 0.62f }, "" } } },
    { "exactly -0.06 from 0.88 opens",
      false,
      { { { 0.88f, 0.88f }, "" }, { { 0.82f, 0.82f }, "open" } } },
    { "exactly 0.1 closes",
      false,
      { { { 0.2f, 0.2f }, "" }, { { 0.3f, 0.3f }, "close" } } },
    { "one finger up for a moment keeps the touch",
      false,
      { { { 0.90f, 0.92f }, "" }, { { 0.87f }, "" }, { { 0.83f, 0.85f }, "open" } } },
    { "a third finger ends the touch; the next starts afresh",
      false,
      { { { 0.90f, 0.92f }, "" }, { { 0.88f, 0.90f, 0.5f }, "" }, { { 0.95f, 0.97f }, "" }, { { 0.88f, 0.90f }, "open" } } },
    { "lifting every finger ends the touch",
      false,
      { { { 0.90f, 0.92f }, "" }, { {}, "" }, { { 0.83f, 0.85f }, "" }, { { 0.81f, 0.83f }, "" } } },
};

class SwipeRecorder {
public:
    // The callbacks capture this recorder, so it must outlive the recogniser it makes; tests
    // declare it first. Without a bridge, frames are fed through handle().
    std::unique_ptr<TrackpadEdgeSwipe> make(std::unique_ptr<MultitouchBridge> bridge = nullptr)
    {
        return std::make_unique<TrackpadEdgeSwipe>([this] { fired.append("open"); }, [this] { fired.append("close"); },
                                                   std::move(bridge));
    }
    QStringList fired;
};

}

// The frames sent while off move 0.20 left from the right edge, far enough to open if they were
// still followed.
TEST(TrackpadEdgeSwipe, DisablingDropsTheTouchAndNothingFiresWhileOff)
{
    SwipeRecorder recorder;
    auto swipe = recorder.make();
    swipe->handle({ 0.90f, 0.92f });
    ASSERT_TRUE(swipe->tracking().has_value());
    swipe->setEnabled(false);
    EXPECT_FALSE(swipe->tracking().has_value());
    swipe->handle({ 0.90f, 0.92f });
    swipe->handle({ 0.70f, 0.72f });
    EXPECT_TRUE(recorder.fired.isEmpty());
    EXPECT_FALSE(swipe->tracking().has_value());
}

TEST(TrackpadEdgeSwipe, WithoutTheTouchLibraryStartDoesNothing)
{
    SwipeRecorder recorder;
    auto swipe = recorder.make(std::make_unique<MultitouchBridge>("/nonexistent/MultitouchSupport"));
    swipe->start();
    EXPECT_FALSE(swipe->isReceiving());
}

// The bridge over the test library: frames injected on another thread, as the library's own
// thread delivers them, reach the recogniser on the main thread.
class FakeLibrary : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Loading the same path as the bridge yields the same library image, so frames injected
        // and counts read here concern the devices the bridge is using.
        handle = dlopen(FAKE_MULTITOUCH_PATH, RTLD_NOW);
        ASSERT_NE(handle, nullptr);
        setDeviceCount = reinterpret_cast<void (*)(int)>(dlsym(handle, "FakeMTSetDeviceCount"));
        inject = reinterpret_cast<void (*)(int, const void*, int, double)>(dlsym(handle, "FakeMTInject"));
        count = reinterpret_cast<int (*)(int)>(dlsym(handle, "FakeMTCount"));
        setDeviceCount(1);
    }

    // Injects one frame of records (state, x) from a thread of its own.
    void injectFrame(const QList<std::pair<int, float>>& touches)
    {
        // Room for at least one record keeps the buffer non-empty even for a frame without
        // touches, which is injected as a null pointer with count 0.
        std::vector<char> records(Multitouch::recordSize * std::max<qsizetype>(1, touches.size()));
        for (qsizetype i = 0; i < touches.size(); ++i)
            Multitouch::writeRecord(records.data() + i * Multitouch::recordSize, touches[i].first, touches[i].second, 0.5f);
        // Joining at once keeps `records` and `touches` alive while the thread reads them by
        // reference, and means the library has handled the frame when this returns.
        std::thread([&] { inject(0, touches.isEmpty() ? nullptr : records.data(), int(touches.size()), 1.0); }).join();
    }

    void* handle = nullptr;
    void (*setDeviceCount)(int) = nullptr;
    void (*inject)(int, const void*, int, double) = nullptr;
    int (*count)(int) = nullptr;
};

TEST_F(FakeLibrary, FramesFromTheLibraryThreadDriveTheSwipe)
{
    // Declared before the bridge so that it is destroyed after it: the callback appends to this
    // list.
    QList<QList<float>> delivered;
    MultitouchBridge bridge(FAKE_MULTITOUCH_PATH);
    ASSERT_TRUE(bridge.start([&](const QList<float>& xs) { delivered.append(xs); }));
    EXPECT_EQ(count(1), 1); // the one device was started
    EXPECT_EQ(count(3), 1); // and its callback registered

    // States other than 4 and 5 are no touch; empty frames go on once after the last lift.
    injectFrame({ { 4, 0.90f }, { 5, 0.92f }, { 1, 0.10f } });
    injectFrame({ { 7, 0.5f } });
    injectFrame({});
    injectFrame({ { 4, 0.5f } });
    // Four frames go in and three lists come out. The first drops the state 1 finger at 0.10, the
    // state 7 frame becomes the empty list, and the empty frame after it adds nothing.
    ASSERT_TRUE(Waiting::until([&] { return delivered.size() == 3; }));
    EXPECT_EQ(delivered, QList<QList<float>>({ { 0.90f, 0.92f }, {}, { 0.5f } }));
}

TEST_F(FakeLibrary, TheSwipeOpensFromInjectedFramesAndDevicesReregisterAfterWake)
{
    SwipeRecorder recorder;
    // The recogniser is given a pointer to this, so it is declared first and outlives it.
    ScriptedScreens screens;
    auto swipe = std::make_unique<TrackpadEdgeSwipe>([&] { recorder.fired.append("open"); }, [] {},
                                                     std::make_unique<MultitouchBridge>(FAKE_MULTITOUCH_PATH), &screens);
    swipe->start();
    ASSERT_TRUE(swipe->isReceiving());
    // After sleep the devices are listed and registered again, once each.
    screens.simulateWake();
    // Listing and starting have each happened twice, at start and at wake, yet one callback
    // remains registered; a second one would deliver each frame twice.
    EXPECT_EQ(count(0), 2);
    EXPECT_EQ(count(1), 2);
    EXPECT_EQ(count(3), 1);
    injectFrame({ { 4, 0.90f }, { 4, 0.92f } });
    injectFrame({ { 4, 0.83f }, { 4, 0.85f } });
    ASSERT_TRUE(Waiting::until([&] { return !recorder.fired.isEmpty(); }));
    EXPECT_EQ(recorder.fired, QStringList({ "open" }));
}

TEST(MultitouchRecords, OnlyTouchingRecordsAreReadAtTheirOffsets)
{
    std::vector<char> records(Multitouch::recordSize * 3);
    Multitouch::writeRecord(records.data(), 4, 0.25f, 0.75f);
    // The literal offsets 96 and 192 pin the record stride. State 3 is not a touch, so this middle
    // record must be missing from both results below.
    Multitouch::writeRecord(records.data() + 96, 3, 0.5f, 0.5f);
    Multitouch::writeRecord(records.data() + 192, 5, 1.0f, 0.0f);
    EXPECT_EQ(Multitouch::touchingX(records.data(), 3), QList<float>({ 0.25f, 1.0f }));
    // The coordinates are exact in binary, so they compare equal after widening from float to
    // double.
    EXPECT_EQ(Multitouch::touchingPositions(records.data(), 3), QList<QPointF>({ { 0.25, 0.75 }, { 1.0, 0.0 } }));
    EXPECT_TRUE(Multitouch::touchingX(nullptr, 3).isEmpty());
    EXPECT_TRUE(Multitouch::touchingX(records.data(), 0).isEmpty());
    // The bytes themselves: state at 20, x at 32.
    qint32 state = 0;
    float x = 0;
    // Copying the bytes reads the fields without assuming that the buffer is aligned for them.
    std::memcpy(&state, records.data() + 20, 4);
    std::memcpy(&x, records.data() + 32, 4);
    EXPECT_EQ(state, 4);
    EXPECT_EQ(x, 0.25f);
}

TEST_F(FakeLibrary, RecognisesEachRowOfItsTableFromInjectedFrames)
{
    for (const SwipeCase& c : swipeCases) {
        setDeviceCount(1);
        SwipeRecorder recorder;
        auto swipe = recorder.make(std::make_unique<MultitouchBridge>(FAKE_MULTITOUCH_PATH));
        // Set before any frame arrives, because the guard is asked when a touch begins. In the
        // blocked row, moves of 0.11 and then 0.30 to the right must both stay silent.
        swipe->blocksClose = [&] { return c.closeBlocked; };
        swipe->start();
        ASSERT_TRUE(swipe->isReceiving());
        for (qsizetype i = 0; i < c.steps.size(); ++i) {
            QList<std::pair<int, float>> touches;
            for (float x : c.steps[i].xs)
                touches.append({ 4, x });
            injectFrame(touches);
            // The frame was posted to the main thread before the injecting thread ended.
            QCoreApplication::processEvents();
            const QString expected = c.steps[i].fired;
            // Compares the whole history, so a second "open" in the same touch would fail as
            // surely as a missing one. A mismatch does not stop the loop, and the later frames and
            // rows are still checked.
            EXPECT_EQ(recorder.fired, expected.isEmpty() ? QStringList() : QStringList({ expected }))
                << c.name << ", frame " << i;
        }
    }
}
