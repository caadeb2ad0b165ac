/*
 * Runs the window animator against a fake window and a hand-driven ticker, so time moves only when
 * a test calls refreshAt(). Clock values are in seconds, and an animation begun before any refresh
 * starts at 0. The checks cover the curves, the frame and opacity in between, and when the
 * completion runs: once on arrival, not at all after a cancel or a replacement.
 */
#include "Panel/WindowFrameAnimator.h"
#include "Support/ManualTicker.h"

#include <gtest/gtest.h>

namespace {

// Stores what the animator sets and hands it back, so a test reads the window's state directly. It
// starts at the origin, fully opaque and on a screen.
struct FakeWindow final : AnimatedWindow {
    QRectF frame() const override { return m_frame; }
    void setFrame(const QRectF& frame) override { m_frame = frame; }
    double opacity() const override { return m_opacity; }
    void setOpacity(double opacity) override { m_opacity = opacity; }
    bool hasScreen() const override { return screen; }

    QRectF m_frame{ 0, 0, 100, 100 };
    double m_opacity = 1;
    bool screen = true;
};

class AnimatorFixture : public ::testing::Test {
protected:
    FakeWindow window;
    ManualTickers tickers;
    // Takes the window and a ticker made by `tickers`, so both must be declared above it.
    WindowFrameAnimator animator{ window, tickers.factory()() };
    int completions = 0;
    std::function<void()> countCompletion() { return [this] { ++completions; }; }
};

}

TEST(WindowFrameAnimatorCurves, EaseInAndEaseOutAtTheirCharacteristicPoints)
{
    using Curve = WindowFrameAnimator::Curve;
    struct Case { Curve curve; double t; double p; };
    // Halfway, easing in matches t² (0.25) and easing out 1 - (1 - t)² (0.75).
    const Case cases[] = {
        { Curve::easeIn, 0, 0 }, { Curve::easeIn, 0.5, 0.25 }, { Curve::easeIn, 1, 1 },
        { Curve::easeOut, 0, 0 }, { Curve::easeOut, 0.5, 0.75 }, { Curve::easeOut, 1, 1 },
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(WindowFrameAnimator::progress(c.curve, c.t), c.p) << c.t;
}

TEST_F(AnimatorFixture, AnEaseInSlideHasCoveredAQuarterHalfwayAndLandsOnTheTarget)
{
    animator.animate({ 400, 0, 100, 100 }, 0, 0.32, WindowFrameAnimator::Curve::easeIn, countCompletion());
    EXPECT_TRUE(tickers.anyRunning());
    tickers.refreshAt(0.16);
    // Halfway in time is a quarter of the way: 400 x 0.25 = 100, and the opacity falls from 1 to
    // 0.75.
    EXPECT_DOUBLE_EQ(window.frame().x(), 100);
    EXPECT_DOUBLE_EQ(window.opacity(), 0.75);
    EXPECT_EQ(completions, 0);
    // A late refresh lands exactly on the target, runs the completion once and stops ticking.
    tickers.refreshAt(0.50);
    EXPECT_EQ(window.frame(), QRectF(400, 0, 100, 100));
    EXPECT_DOUBLE_EQ(window.opacity(), 0);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tickers.anyRunning());
}

TEST_F(AnimatorFixture, AnEaseOutSlideHasCoveredThreeQuartersHalfway)
{
    animator.animate({ 400, 0, 100, 100 }, 1, 0.32, WindowFrameAnimator::Curve::easeOut);
    tickers.refreshAt(0.16);
    EXPECT_DOUBLE_EQ(window.frame().x(), 300);
}

TEST_F(AnimatorFixture, ASecondAnimationStartsWhereTheFirstIsAndDropsItsCompletion)
{
    animator.animate({ 400, 0, 100, 100 }, 1, 1.0, WindowFrameAnimator::Curve::easeIn, countCompletion());
    tickers.refreshAt(0.5); // a quarter of the way: x = 100
    animator.animate({ 0, 200, 100, 100 }, 1, 1.0, WindowFrameAnimator::Curve::easeIn);
    tickers.refreshAt(1.0); // half of the second, eased in: a quarter of the way from (100, 0)
    // From (100, 0) towards (0, 200), a quarter of the way gives x = 100 - 25 and y = 0 + 50.
    EXPECT_EQ(window.frame(), QRectF(75, 50, 100, 100));
    tickers.refreshAt(2.0);
    EXPECT_EQ(window.frame(), QRectF(0, 200, 100, 100));
    EXPECT_EQ(completions, 0);
}

TEST_F(AnimatorFixture, CancelLeavesTheWindowInBetweenAndNeverCompletes)
{
    animator.animate({ 400, 0, 100, 100 }, 0, 1.0, WindowFrameAnimator::Curve::easeOut, countCompletion());
    tickers.refreshAt(0.5);
    animator.cancel();
    // Well past the end: an animation still running would land on the target here.
    tickers.refreshAt(5);
    EXPECT_DOUBLE_EQ(window.frame().x(), 300);
    EXPECT_DOUBLE_EQ(window.opacity(), 0.25);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(tickers.anyRunning());
}

TEST_F(AnimatorFixture, WithoutAScreenTheTargetIsAppliedBeforeAnimateReturns)
{
    // No refresh follows in this test, so the target and the completion must both come from
    // animate() itself.
    window.screen = false;
    animator.animate({ 400, 0, 50, 50 }, 0.5, 1.0, WindowFrameAnimator::Curve::easeOut, countCompletion());
    EXPECT_EQ(window.frame(), QRectF(400, 0, 50, 50));
    EXPECT_DOUBLE_EQ(window.opacity(), 0.5);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tickers.anyRunning());
}

TEST_F(AnimatorFixture, ZeroDurationReachesTheTargetOnTheFirstRefreshAndACompletionMayChainTheNext)
{
    animator.animate({ 10, 0, 100, 100 }, 1, 0, WindowFrameAnimator::Curve::easeIn, [this] {
        ++completions;
        // Started from inside the completion, so the animator must be done with the first
        // animation before it calls this; clearing up afterwards would stop the new one.
        animator.animate({ 20, 0, 100, 100 }, 1, 0, WindowFrameAnimator::Curve::easeIn, countCompletion());
    });
    // Unlike a window without a screen, a zero duration still waits for a refresh.
    EXPECT_EQ(window.frame().x(), 0);
    tickers.refreshAt(0);
    EXPECT_EQ(window.frame().x(), 10);
    EXPECT_TRUE(tickers.anyRunning());
    tickers.refreshAt(0);
    EXPECT_EQ(window.frame().x(), 20);
    EXPECT_EQ(completions, 2);
}
