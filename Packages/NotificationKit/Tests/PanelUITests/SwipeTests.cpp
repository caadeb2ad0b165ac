#include "PanelUI/Components/Swipe/ScrollEventHub.h"
#include "PanelUI/Components/Swipe/ScrollPhaseTranslator.h"
#include "PanelUI/Components/Swipe/SwipeDismissal.h"
#include "PanelUI/Components/Swipe/SwipeToDismissController.h"
#include "PanelUI/Components/Swipe/SwipeableCardHover.h"
#include "PanelUI/Components/Swipe/TrackpadSwipeRecognizer.h"
#include "TestSupport/Waiting.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QUuid>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

// A precise trackpad step with natural scrolling, so deltas equal the steps.
Scroll step(unsigned phase, double x, double y = 0)
{
    Scroll scroll;
    scroll.phase = phase;
    scroll.hasPreciseScrollingDeltas = true;
    scroll.isDirectionInvertedFromDevice = true;
    scroll.scrollingDeltaX = x;
    scroll.scrollingDeltaY = y;
    return scroll;
}

Scroll momentum(unsigned phase)
{
    Scroll scroll;
    scroll.momentumPhase = phase;
    scroll.hasPreciseScrollingDeltas = true;
    return scroll;
}

struct Recording {
    QList<double> changes;
    QList<std::pair<double, bool>> ends;
};

void attach(TrackpadSwipeRecognizer& recognizer, Recording& recording)
{
    recognizer.onChange = [&recording](double dx) { recording.changes.append(dx); };
    recognizer.onEnd = [&recording](double dx, bool flicked) { recording.ends.append({dx, flicked}); };
}

QWheelEvent wheel(Qt::ScrollPhase phase, QPoint pixelDelta, QPoint angleDelta = {}, bool inverted = false)
{
    return QWheelEvent(QPointF(5, 5), QPointF(5, 5), pixelDelta, angleDelta, Qt::NoButton, Qt::NoModifier, phase, inverted);
}

}

TEST(TrackpadSwipeRecognizer, Sequences)
{
    using S = Scroll;
    using State = TrackpadSwipeRecognizer::State;
    struct Case {
        const char* what;
        bool hovered;
        QList<Scroll> events;
        QList<bool> consumed;
        State finalState;
        QList<std::pair<double, bool>> ends;
    };
    const QList<Case> cases = {
        {"4 right, 3 down stays undecided", true, {step(S::began, 4), step(S::changed, 0, 3)}, {false, false}, State::undecided, {}},
        {"6 right locks horizontal and swallows to the lift", true,
         {step(S::began, 2), step(S::changed, 4), step(S::changed, 3), step(S::changed, 0), step(S::ended, 0)},
         {false, true, true, true, true}, State::idle, {{9, false}}},
        {"a 6/6 tie is left to the list", true,
         {step(S::began, 3, 3), step(S::changed, 3, 3), step(S::changed, 10), step(S::ended, 0)},
         {false, false, false, false}, State::idle, {}},
        {"vertical is left to the list", true, {step(S::began, 0, 7), step(S::changed, 20)}, {false, false}, State::ignored, {}},
        {"a last step of 8 is a flick", true,
         {step(S::began, 7), step(S::changed, 3), step(S::changed, 8), step(S::changed, 0), step(S::ended, 0)},
         {true, true, true, true, true}, State::idle, {{18, true}}},
        {"a last step of 7 is not", true, {step(S::began, 7), step(S::changed, 7), step(S::ended, 0)},
         {true, true, true}, State::idle, {{14, false}}},
        {"not hovered at the start", false, {step(S::began, 10), step(S::changed, 10), step(S::ended, 0)},
         {false, false, false}, State::idle, {}},
        {"lift below 6 pt", true, {step(S::began, 2), step(S::ended, 1)}, {false, false}, State::idle, {}},
        {"may-begin starts a gesture too", true, {step(S::mayBegin, 6.5)}, {true}, State::horizontal, {}},
        {"cancelled ends like ended", true, {step(S::began, 9), step(S::cancelled, 0)}, {true, true}, State::idle, {{9, false}}},
    };
    for (const Case& c : cases) {
        TrackpadSwipeRecognizer recognizer;
        Recording recording;
        attach(recognizer, recording);
        recognizer.isHovered = c.hovered;
        QList<bool> consumed;
        for (const Scroll& event : c.events)
            consumed.append(recognizer.consumes(event));
        EXPECT_EQ(consumed, c.consumed) << c.what;
        EXPECT_EQ(recognizer.state(), c.finalState) << c.what;
        EXPECT_EQ(recording.ends, c.ends) << c.what;
    }
}

TEST(TrackpadSwipeRecognizer, StepsPointTowardsTheTrailingEdgeWithEitherScrollingDirection)
{
    for (bool inverted : {true, false}) {
        TrackpadSwipeRecognizer recognizer;
        Recording recording;
        attach(recognizer, recording);
        recognizer.isHovered = true;
        Scroll first = step(Scroll::began, inverted ? 10 : -10);
        first.isDirectionInvertedFromDevice = inverted;
        EXPECT_TRUE(recognizer.consumes(first));
        EXPECT_EQ(recording.changes, QList<double>({10})) << inverted;
    }
}

TEST(TrackpadSwipeRecognizer, MomentumIsSwallowedOnlyAfterAHorizontalSwipe)
{
    TrackpadSwipeRecognizer recognizer;
    recognizer.isHovered = true;
    recognizer.consumes(step(Scroll::began, 10));
    recognizer.consumes(step(Scroll::ended, 0));
    EXPECT_TRUE(recognizer.consumes(momentum(Scroll::began)));
    EXPECT_TRUE(recognizer.consumes(momentum(Scroll::changed)));
    EXPECT_TRUE(recognizer.consumes(momentum(Scroll::ended)));
    EXPECT_FALSE(recognizer.consumes(momentum(Scroll::changed)));

    recognizer.consumes(step(Scroll::began, 0, 10));
    recognizer.consumes(step(Scroll::ended, 0));
    EXPECT_FALSE(recognizer.consumes(momentum(Scroll::began)));

    Scroll mouseWheel = step(Scroll::began, 50);
    mouseWheel.hasPreciseScrollingDeltas = false;
    EXPECT_FALSE(recognizer.consumes(mouseWheel));
    EXPECT_FALSE(recognizer.consumes(step(Scroll::none, 50)));
    EXPECT_EQ(recognizer.state(), TrackpadSwipeRecognizer::State::idle);
}

TEST(SwipeDismissal, DragsAndReleases)
{
    using Release = SwipeDismissal::Release;
    struct Case {
        const char* what;
        QList<QPointF> moves;
        QPointF predicted;
        double offsetBeforeRelease;
        Release release;
        double finalOffset;
    };
    const QList<Case> cases = {
        {"100 right then back to 40", {{100, 0}, {40, 0}}, {60, 0}, 40, Release::springBack, 0},
        {"72 right", {{72, 2}}, {72, 0}, 72, Release::flyOut, 480},
        {"30 right, fast", {{30, 0}}, {500, 0}, 30, Release::flyOut, 480},
        {"30 right, a little slower", {{30, 0}}, {499, 0}, 30, Release::springBack, 0},
        {"leftward flick", {{-100, 0}}, {-2000, 0}, -25, Release::springBack, 0},
        {"leftward, predicted right", {{-10, 0}}, {900, 0}, -2.5, Release::springBack, 0},
        {"mostly vertical", {{80, 90}}, {900, 0}, 0, Release::springBack, 0},
    };
    for (const Case& c : cases) {
        SwipeDismissal swipe;
        for (QPointF move : c.moves)
            swipe.dragChanged(move);
        EXPECT_EQ(swipe.offsetX(), c.offsetBeforeRelease) << c.what;
        EXPECT_EQ(swipe.dragEnded(c.moves.last(), c.predicted), c.release) << c.what;
        EXPECT_EQ(swipe.offsetX(), c.finalOffset) << c.what;
        EXPECT_EQ(swipe.isClosing(), c.release == Release::flyOut) << c.what;
    }
}

TEST(SwipeDismissal, AClosingCardClosesOnceAndNoLongerMoves)
{
    SwipeDismissal swipe;
    swipe.trackpadChanged(20);
    EXPECT_EQ(swipe.offsetX(), 20);
    EXPECT_EQ(swipe.finish(20, true), SwipeDismissal::Release::flyOut);
    swipe.dragChanged({10, 0});
    swipe.trackpadChanged(5);
    EXPECT_EQ(swipe.offsetX(), 480);
    EXPECT_EQ(swipe.finish(100, false), SwipeDismissal::Release::none);
    EXPECT_EQ(swipe.dragEnded({100, 0}, {900, 0}), SwipeDismissal::Release::none);
}

TEST(ScrollPhaseTranslator, MapsQtPhasesAndSynthesisesTheFingerLiftBeforeMomentum)
{
    ScrollPhaseTranslator translator;
    auto only = [&](const QWheelEvent& event) {
        const auto scrolls = translator.translate(event);
        EXPECT_EQ(scrolls.size(), 1);
        return scrolls.value(0);
    };
    const Scroll begin = only(wheel(Qt::ScrollBegin, {3, 1}, {}, true));
    EXPECT_EQ(begin.phase, unsigned(Scroll::began));
    EXPECT_TRUE(begin.hasPreciseScrollingDeltas);
    EXPECT_TRUE(begin.isDirectionInvertedFromDevice);
    EXPECT_EQ(begin.scrollingDeltaX, 3);
    EXPECT_EQ(only(wheel(Qt::ScrollUpdate, {4, 0})).phase, unsigned(Scroll::changed));

    const auto firstMomentum = translator.translate(wheel(Qt::ScrollMomentum, {6, 0}));
    ASSERT_EQ(firstMomentum.size(), 2);
    EXPECT_EQ(firstMomentum[0].phase, unsigned(Scroll::ended));
    EXPECT_EQ(firstMomentum[0].momentumPhase, unsigned(Scroll::none));
    EXPECT_EQ(firstMomentum[1].momentumPhase, unsigned(Scroll::began));
    EXPECT_EQ(only(wheel(Qt::ScrollMomentum, {2, 0})).momentumPhase, unsigned(Scroll::changed));
    const Scroll momentumEnd = only(wheel(Qt::ScrollEnd, {}));
    EXPECT_EQ(momentumEnd.momentumPhase, unsigned(Scroll::ended));
    EXPECT_EQ(momentumEnd.phase, unsigned(Scroll::none));

    only(wheel(Qt::ScrollBegin, {1, 0}));
    EXPECT_EQ(only(wheel(Qt::ScrollEnd, {})).phase, unsigned(Scroll::ended));
}

TEST(ScrollPhaseTranslator, EventsWithoutPhasesGetASynthesisedBeginAndQuietEnd)
{
    ScrollPhaseTranslator translator;
    EXPECT_TRUE(translator.quietEnd().isEmpty());
    EXPECT_EQ(translator.translate(wheel(Qt::NoScrollPhase, {5, 0}))[0].phase, unsigned(Scroll::began));
    EXPECT_TRUE(translator.awaitsQuietEnd());
    EXPECT_EQ(translator.translate(wheel(Qt::NoScrollPhase, {5, 0}))[0].phase, unsigned(Scroll::changed));
    const auto end = translator.quietEnd();
    ASSERT_EQ(end.size(), 1);
    EXPECT_EQ(end[0].phase, unsigned(Scroll::ended));
    EXPECT_TRUE(end[0].hasPreciseScrollingDeltas);
    EXPECT_TRUE(translator.quietEnd().isEmpty());

    const Scroll notch = translator.translate(wheel(Qt::NoScrollPhase, {}, {0, 120}))[0];
    EXPECT_FALSE(notch.hasPreciseScrollingDeltas);
    EXPECT_EQ(notch.phase, unsigned(Scroll::began));
}

TEST(ScrollEventHub, OffersInRegistrationOrderAndStopsAtTheFirstConsumer)
{
    ScrollEventHub& hub = ScrollEventHub::shared();
    QStringList seen;
    const int first = hub.addMonitor([&](const Scroll&) { seen.append("first"); return false; });
    const int second = hub.addMonitor([&](const Scroll&) { seen.append("second"); return true; });
    const int third = hub.addMonitor([&](const Scroll&) { seen.append("third"); return false; });
    EXPECT_TRUE(hub.dispatch({step(Scroll::began, 1)}));
    EXPECT_EQ(seen, QStringList({"first", "second"}));
    hub.removeMonitor(second);
    seen.clear();
    EXPECT_FALSE(hub.dispatch({step(Scroll::began, 1)}));
    EXPECT_EQ(seen, QStringList({"first", "third"}));
    hub.removeMonitor(first);
    hub.removeMonitor(third);
}

// The application deletes the hub among its children at exit, possibly before a card's
// controller goes; a later ask makes a new hub.
TEST(ScrollEventHub, AControllerOutlivingTheHubLeavesItAlone)
{
    {
        SwipeToDismissController controller;
        delete &ScrollEventHub::shared();
    }
    SwipeToDismissController hovered;
    hovered.setHovered(true);
    EXPECT_TRUE(ScrollEventHub::shared().dispatch({step(Scroll::began, 10)}));
    EXPECT_EQ(hovered.offsetX(), 10);
    hovered.setHovered(false);
}

TEST(SwipeableCardHover, TrueWhileAnyCardIsHovered)
{
    SwipeableCardHover& hover = SwipeableCardHover::shared();
    QSignalSpy changes(&hover, &SwipeableCardHover::isPointerOverCardChanged);
    const QUuid a = QUuid::createUuid();
    const QUuid b = QUuid::createUuid();
    hover.insert(a);
    hover.insert(b);
    hover.remove(a);
    EXPECT_TRUE(hover.isPointerOverCard());
    hover.remove(b);
    hover.remove(b);
    EXPECT_FALSE(hover.isPointerOverCard());
    EXPECT_EQ(changes.count(), 2);
}

TEST(SwipeToDismissController, FlyOutClosesOnceAfterTheDelay)
{
    SwipeToDismissController controller(nullptr, false);
    QSignalSpy closed(&controller, &SwipeToDismissController::closed);
    controller.dragChanged({100, 0});
    controller.dragChanged({40, 0});
    controller.dragEnded({40, 0}, {0, 0});
    EXPECT_EQ(controller.offsetX(), 0);
    EXPECT_EQ(controller.animation(), SwipeToDismissController::Animation::SpringBack);

    QElapsedTimer clock;
    clock.start();
    controller.dragChanged({80, 0});
    controller.dragEnded({80, 0}, {0, 0});
    EXPECT_EQ(controller.offsetX(), 480);
    EXPECT_EQ(controller.animation(), SwipeToDismissController::Animation::FlyOut);
    controller.dragEnded({200, 0}, {0, 0});
    ASSERT_TRUE(closed.wait(Waiting::generousMilliseconds));
    EXPECT_GE(clock.elapsed(), 150);
    // A second close would be due a delay after the second release.
    ASSERT_TRUE(Waiting::pastTimersDueWithin(SwipeToDismissController::closeDelayMilliseconds + 100));
    EXPECT_EQ(closed.count(), 1);
}

TEST(SwipeToDismissController, PredictedEndFromVelocityAndDisabling)
{
    SwipeToDismissController controller(nullptr, false);
    controller.dragChanged({30, 0});
    controller.dragEnded({30, 0}, {(500 - 30) / SwipeToDismissController::predictionSeconds, 0});
    EXPECT_TRUE(controller.isClosing());

    SwipeToDismissController disabled(nullptr, false);
    disabled.dragChanged({50, 0});
    disabled.setEnabled(false);
    EXPECT_EQ(disabled.offsetX(), 0);
    disabled.dragChanged({90, 0});
    disabled.dragEnded({90, 0}, {0, 0});
    EXPECT_FALSE(disabled.isClosing());

    // Hovering a disabled wrapper still counts as over a card, but does not arm the trackpad.
    disabled.setHovered(true);
    EXPECT_TRUE(SwipeableCardHover::shared().isPointerOverCard());
    EXPECT_FALSE(disabled.trackpad().isHovered);
    disabled.setEnabled(true);
    EXPECT_FALSE(disabled.trackpad().isHovered) << "enabling takes effect at the next entry";
    disabled.setHovered(false);
    EXPECT_FALSE(SwipeableCardHover::shared().isPointerOverCard());
}

TEST(SwipeToDismissController, TrackpadSwipesThroughTheHubMoveOnlyTheHoveredCard)
{
    SwipeToDismissController hovered;
    SwipeToDismissController other;
    hovered.setHovered(true);
    EXPECT_TRUE(ScrollEventHub::shared().dispatch({step(Scroll::began, 10)}));
    EXPECT_EQ(hovered.offsetX(), 10);
    EXPECT_EQ(other.offsetX(), 0);
    EXPECT_TRUE(ScrollEventHub::shared().dispatch({step(Scroll::changed, 70)}));
    EXPECT_TRUE(ScrollEventHub::shared().dispatch({step(Scroll::ended, 0)}));
    EXPECT_TRUE(hovered.isClosing());
    hovered.setHovered(false);
}
