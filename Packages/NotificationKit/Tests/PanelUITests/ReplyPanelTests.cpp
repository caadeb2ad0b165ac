/*
 * Checks how the reply panel moves, which item it presents and how its bubble is drawn. The
 * transition tests compare geometry and curves with fixed numbers. The presenter tests take a
 * selection through emerging, fully out, absorbing and hidden; a scripted animator holds the
 * started run, so a test decides when a frame or the end arrives, and one further test uses the
 * real animator. The shape tests probe the bubble's path, the clamping of its caret and the
 * scaling and shift applied during a reveal.
 */
#include "PanelUI/ReplyPanel/ChatBubbleShape.h"
#include "PanelUI/ReplyPanel/ReplyPanelPresenter.h"
#include "PanelUI/ReplyPanel/ReplyPanelTransition.h"
#include "TestSupport/Waiting.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(ReplyPanelTransition, GeometryFollowsTheReferenceValues)
{
    struct Case {
        double progress;
        bool absorbing;
        double width, height, offsetX, outline, content, opacity;
    };
    // The widths follow 0.02 + 0.98 * progress: 0.5 gives 0.51, and the overshoot 1.05 gives
    // 1.049. At -0.1 that would be negative, so the width is held at 0.001. The offset is 26 * (1
    // - progress), kept between 0 and 26. Absorbing differs from emerging in the two opacities:
    // the content fades sooner, and the whole panel is gone at 0.1 already.
    const Case cases[] = {
        { 0, false, 0.02, 0.06, 26, 0, 0, 1 },
        { 0, true, 0.02, 0.06, 26, 0, 0, 0 },
        { 0.1, false, 0.118, 0.06, 23.4, 0.5, 0, 1 },
        { 0.1, true, 0.118, 0.06, 23.4, 0.5, 0, 0 },
        { 0.5, false, 0.51, 0.336427, 13, 1, 0.259259, 1 },
        { 0.5, true, 0.51, 0.336427, 13, 1, 0, 1 },
        { 0.8, false, 0.804, 0.846289, 5.2, 1, 1, 1 },
        { 0.8, true, 0.804, 0.846289, 5.2, 1, 0.104, 1 },
        { 1, false, 1, 1, 0, 1, 1, 1 },
        { 1, true, 1, 1, 0, 1, 1, 1 },
        { 1.05, false, 1.049, 1.047, 0, 1, 1, 1 },
        { 1.05, true, 1.049, 1.047, 0, 1, 1, 1 },
        { -0.1, false, 0.001, 0.06, 26, 0, 0, 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "progress " << c.progress << (c.absorbing ? " absorbing" : " emerging"));
        const auto g = ReplyPanelTransition::geometry(c.progress, c.absorbing);
        EXPECT_NEAR(g.scale.width(), c.width, 1e-6);
        EXPECT_NEAR(g.scale.height(), c.height, 1e-6);
        EXPECT_NEAR(g.offsetX, c.offsetX, 1e-6);
        EXPECT_NEAR(g.outlineOpacity, c.outline, 1e-6);
        EXPECT_NEAR(g.contentOpacity, c.content, 1e-6);
        EXPECT_NEAR(g.opacity, c.opacity, 1e-6);
    }
}

TEST(ReplyPanelTransition, CurvesEndOnTargetAndTheEmergeOvershoots)
{
    const QEasingCurve emerge = ReplyPanelTransition::emergeCurve();
    EXPECT_DOUBLE_EQ(emerge.valueForProgress(0), 0);
    EXPECT_DOUBLE_EQ(emerge.valueForProgress(1), 1);
    // The peak must pass 1 for an overshoot to exist, yet stay under 1.05, the largest progress in
    // the geometry table above.
    double peak = 0;
    for (int i = 0; i <= 100; ++i)
        peak = std::max(peak, emerge.valueForProgress(i / 100.0));
    EXPECT_GT(peak, 1.001);
    EXPECT_LT(peak, 1.05);
    EXPECT_NEAR(emerge.valueForProgress(0.99), 1, 0.002) << "settled before the animation ends";

    const QEasingCurve absorb = ReplyPanelTransition::absorbCurve();
    EXPECT_NEAR(absorb.valueForProgress(1), 1, 1e-9);
    EXPECT_LT(absorb.valueForProgress(0.5), 0.5) << "eases in";
}

// Records the animations the presenter starts; the test finishes them.
class ScriptedAnimator final : public RevealAnimator {
public:
    // What a test needs to play an animation by hand. The start value is not kept.
    struct Run {
        double to;
        Curve curve;
        std::function<void(double)> onValue;
        std::function<void()> onFinished;
    };
    // Empty while nothing runs. It is held by shared pointer because the animator moves into the
    // presenter, and the fixture still has to reach the run.
    std::shared_ptr<std::optional<Run>> running = std::make_shared<std::optional<Run>>();
    // Counts restarts too, which tells "no motion" from "replaced by the same motion".
    std::shared_ptr<int> starts = std::make_shared<int>(0);

    // A start during a run drops the old callbacks uncalled. Whatever an interrupted absorb still
    // has to do must therefore come through the callbacks of the run that replaced it.
    void start(double, double to, Curve curve, std::function<void(double)> onValue, std::function<void()> onFinished) override
    {
        ++*starts;
        *running = Run { to, curve, std::move(onValue), std::move(onFinished) };
    }
    // Ends the run without a last value or a completion.
    void stop() override { running->reset(); }
};

class PresenterTest : public ::testing::Test {
protected:
    PresenterTest()
    {
        // The shared pointers are copied before the move, after which the local pointer is null.
        auto scripted = std::make_unique<ScriptedAnimator>();
        running = scripted->running;
        starts = scripted->starts;
        presenter = std::make_unique<ReplyPanelPresenter>(std::move(scripted));
    }

    // Runs the current animation to its end.
    void finish()
    {
        // Guards the dereference below. A failed ASSERT leaves just this function, so the calling
        // test goes on.
        ASSERT_TRUE(running->has_value());
        // The run is taken out and the slot emptied before the callbacks, so an animation started
        // by one of them is not wiped afterwards.
        auto run = std::move(**running);
        running->reset();
        // The target value comes before the completion, so the completion has the last word on the
        // reveal: an absorb arrives at 0.1 and then ends at 0.
        run.onValue(run.to);
        run.onFinished();
    }
    // A frame of the current animation.
    void advanceTo(double reveal) { (*running)->onValue(reveal); }
    // Lets the event loop handle what is pending, including a start the presenter deferred.
    void nextTurn() { QTest::qWait(0); }
    // Needs a hidden panel: with one fully out, a selection starts no animation and finish() would
    // fail.
    void show(const QString& id)
    {
        presenter->selectionChanged(id);
        nextTurn();
        finish();
    }
    // Gives nullopt when nothing runs, so a comparison fails cleanly instead of reading an empty
    // run.
    std::optional<RevealAnimator::Curve> runningCurve() const
    {
        return running->has_value() ? std::optional((*running)->curve) : std::nullopt;
    }

    std::shared_ptr<std::optional<ScriptedAnimator::Run>> running;
    std::shared_ptr<int> starts;
    std::unique_ptr<ReplyPanelPresenter> presenter;
};

TEST_F(PresenterTest, AFirstSelectionEmergesOnTheNextTurn)
{
    presenter->selectionChanged(QStringLiteral("A"));
    EXPECT_EQ(presenter->presentedItemID(), QStringLiteral("A"));
    EXPECT_EQ(presenter->reveal(), 0);
    EXPECT_FALSE(running->has_value()) << "nothing moves in the same turn";
    nextTurn();
    ASSERT_EQ(runningCurve(), RevealAnimator::Curve::emerge);
    EXPECT_EQ((*running)->to, 1);
    finish();
    EXPECT_EQ(presenter->reveal(), 1);
}

TEST_F(PresenterTest, SwitchingCardsSwapsInPlaceOrEmergesAtOnce)
{
    show("A");
    // show() has already started an animation, so the count is compared with this value and not
    // with 0.
    const int before = *starts;
    presenter->selectionChanged(QStringLiteral("B"));
    EXPECT_EQ(presenter->presentedItemID(), QStringLiteral("B"));
    EXPECT_EQ(*starts, before) << "fully out: no motion";

    presenter->selectionChanged(std::nullopt);
    // Leaves the reveal at 0.6 in mid-absorb, so the next selection cannot take the in-place swap
    // used for a panel fully out.
    advanceTo(0.6);
    presenter->selectionChanged(QStringLiteral("C"));
    EXPECT_EQ(runningCurve(), RevealAnimator::Curve::emerge) << "below 1: emerges at the call";
}

TEST_F(PresenterTest, TwoSelectionsInOneTurnEmergeOnceForTheLast)
{
    presenter->selectionChanged(QStringLiteral("A"));
    presenter->selectionChanged(QStringLiteral("B"));
    // A merely queued its start. B finds an item presented at reveal 0, which is below 1, and so
    // emerges within the call, before any turn has passed.
    EXPECT_EQ(runningCurve(), RevealAnimator::Curve::emerge);
    EXPECT_EQ(*starts, 1);
    nextTurn();
    EXPECT_EQ(*starts, 1) << "A's deferred step finds B presented";
    EXPECT_EQ(presenter->presentedItemID(), QStringLiteral("B"));
}

TEST_F(PresenterTest, ClearingAbsorbsThenHides)
{
    presenter->selectionChanged(std::nullopt);
    EXPECT_FALSE(running->has_value()) << "nothing presented, nothing to absorb";

    show("A");
    presenter->selectionChanged(std::nullopt);
    EXPECT_TRUE(presenter->isAbsorbing());
    ASSERT_EQ(runningCurve(), RevealAnimator::Curve::absorb);
    // The absorb stops at 0.1, where the geometry table gives an absorbing panel opacity 0. The
    // completion's jump from there to 0 is thus not visible.
    EXPECT_DOUBLE_EQ((*running)->to, 0.1);
    EXPECT_EQ(presenter->presentedItemID(), QStringLiteral("A")) << "stays on screen while absorbing";
    finish();
    EXPECT_FALSE(presenter->isAbsorbing());
    EXPECT_EQ(presenter->reveal(), 0);
    EXPECT_FALSE(presenter->presentedItemID().has_value());
}

TEST_F(PresenterTest, ANewSelectionDuringAnAbsorbWinsOverItsCompletion)
{
    show("A");
    presenter->selectionChanged(std::nullopt);
    advanceTo(0.6);
    presenter->selectionChanged(QStringLiteral("B"));
    // Selecting B ends the absorbing state within the call. If it lasted, the completion would
    // hide B at the end of its own emerge.
    EXPECT_FALSE(presenter->isAbsorbing());
    ASSERT_EQ(runningCurve(), RevealAnimator::Curve::emerge);
    finish(); // runs the absorb's completion too
    EXPECT_EQ(presenter->presentedItemID(), QStringLiteral("B"));
    EXPECT_EQ(presenter->reveal(), 1);
}

TEST_F(PresenterTest, AClearBeforeTheDeferredEmergeStillEndsHidden)
{
    presenter->selectionChanged(QStringLiteral("A"));
    presenter->selectionChanged(std::nullopt);
    nextTurn(); // the deferred emerge overtakes the absorb
    ASSERT_EQ(runningCurve(), RevealAnimator::Curve::emerge);
    // Nothing new was selected, so the clear still holds although the emerge curve has taken over.
    // The run goes to 1, and its completion then hides the panel.
    EXPECT_TRUE(presenter->isAbsorbing());
    finish();
    EXPECT_FALSE(presenter->presentedItemID().has_value());
    EXPECT_EQ(presenter->reveal(), 0);
}

TEST_F(PresenterTest, ClearingAgainDuringAnAbsorbRestartsIt)
{
    show("A");
    presenter->selectionChanged(std::nullopt);
    // This replaces the first absorb, whose callbacks are dropped, so a single finish() must be
    // enough to hide the item.
    presenter->selectionChanged(std::nullopt);
    ASSERT_EQ(runningCurve(), RevealAnimator::Curve::absorb);
    EXPECT_EQ(presenter->presentedItemID(), QStringLiteral("A"));
    finish();
    EXPECT_FALSE(presenter->presentedItemID().has_value());
}

TEST(ReplyPanelPresenter, TheRealAnimatorReachesFullRevealAndBack)
{
    ReplyPanelPresenter presenter;
    presenter.selectionChangedTo(QStringLiteral("A"));
    // Real time passes here, so the test polls for the end state.
    ASSERT_TRUE(Waiting::until([&] { return presenter.reveal() == 1; }));
    // A null QString clears the selection here, as nullopt does in the tests above.
    presenter.selectionChangedTo(QString());
    ASSERT_TRUE(Waiting::until([&] { return !presenter.hasPresentedItem(); }));
    EXPECT_EQ(presenter.reveal(), 0);
    EXPECT_FALSE(presenter.isAbsorbing());
}

TEST(ChatBubbleShape, CaretStaysBetweenTheEdgeInsets)
{
    const QRectF panel(0, 0, 414, 460);
    struct Case {
        const char* name;
        QRectF rect;
        double wanted;
        double expected;
    };
    // The caret centre keeps 12 + 18 + 4 = 34 from the top and bottom: 5 becomes 34, and 455
    // becomes 460 - 34 = 426. With the top at 100 the least is 134. At height 60 the limits 34 and
    // 26 cross, so the middle, 30, is taken.
    const Case cases[] = {
        { "inside the range", panel, 200, 200 },
        { "above it", panel, 5, 34 },
        { "below it", panel, 455, 426 },
        { "rectangle lower down", QRectF(0, 100, 414, 460), 5, 134 },
        { "too low for both insets", QRectF(0, 0, 414, 60), 10, 30 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(ChatBubbleShape::panel(c.wanted).clampedCenterY(c.rect), c.expected);
    }
    ChatBubbleShape padded = ChatBubbleShape::panel(0);
    padded.caretEdgePadding = 50; // larger than 12 + 18 + 4
    // The larger of the padding and 34 counts, so a wanted centre of 0 becomes 50.
    EXPECT_DOUBLE_EQ(padded.clampedCenterY(panel), 50);
}

TEST(ChatBubbleShape, OutlineCoversBodyAndCaretOnly)
{
    const QRectF panel(0, 0, 414, 460);
    const QPainterPath outline = ChatBubbleShape::panel(200).fullPath(panel);
    const QRectF bounds = outline.boundingRect();
    EXPECT_NEAR(bounds.left(), 0, 1e-6);
    EXPECT_NEAR(bounds.top(), 0, 1e-6);
    EXPECT_NEAR(bounds.bottom(), 460, 1e-6);
    EXPECT_GT(bounds.right(), 412) << "the rounded tip reaches almost to the edge";
    EXPECT_LE(bounds.right(), 414 + 1e-6);

    // The body ends at x = 400, and the last 14 hold the caret. So x = 405 is inside just near the
    // caret's centre at y = 200, while (399, 20) is still body.
    EXPECT_TRUE(outline.contains(QPointF(200, 230)));
    EXPECT_TRUE(outline.contains(QPointF(405, 200))) << "inside the caret";
    EXPECT_FALSE(outline.contains(QPointF(405, 260))) << "beside the caret";
    EXPECT_FALSE(outline.contains(QPointF(1, 1))) << "outside the rounded corner";
    EXPECT_TRUE(outline.contains(QPointF(399, 20)));
}

TEST(ChatBubbleShape, NarrowRectanglesGetCornersOfHalfTheBodyWidth)
{
    // Body 20 wide: radius 10, so the outline's top is flat only at x = 10.
    const QPainterPath outline = ChatBubbleShape::panel(100).fullPath(QRectF(0, 0, 34, 200));
    EXPECT_TRUE(outline.contains(QPointF(10, 0.5)));
    // Both points lie 9 across and 9 down from the corner circle's centre (10, 10), about 12.7
    // away and so beyond the radius of 10.
    EXPECT_FALSE(outline.contains(QPointF(1, 1)));
    EXPECT_FALSE(outline.contains(QPointF(19, 1)));
}

TEST(ChatBubbleShape, RevealScalesAboutTheCaretTip)
{
    const QRectF panel(0, 0, 414, 460);
    ChatBubbleShape shape = ChatBubbleShape::panel(200);
    EXPECT_EQ(shape.path(panel), shape.fullPath(panel));

    shape.revealScale = QSizeF(0.5, 0.5);
    const QRectF half = shape.path(panel).boundingRect();
    // The fixed point is (414, 200), on the rectangle's edge and not at the rounded tip just short
    // of it. An x becomes 414 + (x - 414) * 0.5, which is x * 0.5 + 207; the top goes from 0 to
    // 100.
    EXPECT_NEAR(half.right(), shape.fullPath(panel).boundingRect().right() * 0.5 + 207, 1e-6);
    EXPECT_NEAR(half.top(), 200 - 0.5 * 200, 1e-6);
    EXPECT_NEAR(half.height(), 230, 1e-6);
    EXPECT_TRUE(shape.path(panel).contains(QPointF(400, 200)));

    // The tip is given as fractions of the size, so x = 1 is the right edge.
    EXPECT_EQ(shape.unitCaretTip(QSizeF(414, 460)), QPointF(1, 200.0 / 460));
    EXPECT_EQ(ChatBubbleShape::panel(5).unitCaretTip(QSizeF(414, 460)), QPointF(1, 34.0 / 460)) << "the clamped tip";

    // The shift applies after the scaling: at scale 0.5 the left edge still moves by the full 26,
    // not 13.
    shape.revealOffsetX = 26;
    EXPECT_NEAR(shape.path(panel).boundingRect().left(), half.left() + 26, 1e-6);
}

TEST(ChatBubbleShape, TangentArcMeetsBothLegs)
{
    QPainterPath path;
    path.moveTo(0, 0);
    // With a right angle the arc touches each leg 10 from the corner, from (90, 0) to (100, 10),
    // and does not bulge past x = 100.
    ChatBubbleShape::tangentArc(path, QPointF(100, 0), QPointF(100, 100), 10);
    EXPECT_NEAR(path.currentPosition().x(), 100, 1e-6);
    EXPECT_NEAR(path.currentPosition().y(), 10, 1e-6);
    EXPECT_NEAR(path.boundingRect().right(), 100, 1e-6);

    QPainterPath straight;
    straight.moveTo(0, 0);
    // No circle touches both legs of a straight line at its corner, so the radius is ignored.
    ChatBubbleShape::tangentArc(straight, QPointF(50, 0), QPointF(100, 0), 10);
    EXPECT_EQ(straight.currentPosition(), QPointF(50, 0)) << "collinear legs draw a line to the corner";
}

TEST(ChatBubbleShape, SurfaceShapeTellsItsChanges)
{
    ChatBubbleSurfaceShape shape;
    QSignalSpy changes(&shape, &SurfaceShape::shapeChanged);
    shape.setCaretCenterY(100);
    shape.setCaretCenterY(100);
    shape.setRevealScale(QSizeF(0.5, 1));
    // Three calls give two signals, since setting the same centre again changes nothing.
    EXPECT_EQ(changes.count(), 2);
    // The surface shape must draw what the plain shape draws with the same values; the lambda
    // builds that shape because the scale is set after panel().
    EXPECT_EQ(shape.path(QRectF(0, 0, 414, 460)), ChatBubbleShape { [] {
                  ChatBubbleShape s = ChatBubbleShape::panel(100);
                  s.revealScale = QSizeF(0.5, 1);
                  return s;
              }() }.path(QRectF(0, 0, 414, 460)));
}

}
