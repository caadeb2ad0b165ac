#include "DesignSystem/Help/HelpHoverController.h"
#include "DesignSystem/Shapes/SurfaceShape.h"
#include "TestSupport/Waiting.h"

#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr int delay = HelpHoverController::showDelayMilliseconds;

TEST(HelpText, EmptinessIgnoresWhiteSpace)
{
    EXPECT_TRUE(HelpText::verbatim(QStringLiteral(" \n\t ")).isEmpty());
    EXPECT_TRUE(HelpText::verbatim({}).isEmpty());
    EXPECT_TRUE(HelpText::key(QStringLiteral("  ")).isEmpty());
    EXPECT_FALSE(HelpText::verbatim(QStringLiteral(" Refresh ")).isEmpty());
    EXPECT_EQ(HelpText::verbatim(QStringLiteral("%1 stays")).displayText(), QStringLiteral("%1 stays"));
    // Without a translation a key shows as itself.
    EXPECT_EQ(HelpText::key(QStringLiteral("Refresh now")).displayText(), QStringLiteral("Refresh now"));
}

// How long it takes from entering until the bubble shows (-1: never).
qint64 timeUntilShown(HelpHoverController& help)
{
    QElapsedTimer clock;
    clock.start();
    help.handleHover(true);
    return Waiting::until([&] { return help.isVisible(); }) ? clock.elapsed() : -1;
}

// Waits until a show pending since now would have fired.
void waitPastTheShowDelay()
{
    ASSERT_TRUE(Waiting::pastTimersDueWithin(delay + 100));
}

TEST(HelpHover, ShowsOnlyAfterThePointerRests)
{
    HelpHoverController help;
    help.setVerbatim(QStringLiteral("Refresh now"));

    // Leaving before the delay: never shown.
    help.handleHover(true);
    EXPECT_TRUE(help.isPending());
    help.handleHover(false);
    EXPECT_FALSE(help.isPending());
    waitPastTheShowDelay();
    EXPECT_FALSE(help.isVisible());

    // Resting: shown after the delay, never before it.
    EXPECT_GE(timeUntilShown(help), delay - 1);

    // Leaving hides at once; re-entering waits the full delay again.
    help.handleHover(false);
    EXPECT_FALSE(help.isVisible());
    EXPECT_GE(timeUntilShown(help), delay - 1);
}

TEST(HelpHover, BlankTextNeverShowsButStillCancels)
{
    HelpHoverController help;
    help.setVerbatim(QStringLiteral("Later"));
    help.handleHover(true);
    help.setVerbatim(QStringLiteral("  \n "));
    help.handleHover(true); // cancels the pending show of the earlier text
    EXPECT_FALSE(help.isPending());
    EXPECT_TRUE(help.isHovered());
    waitPastTheShowDelay();
    EXPECT_FALSE(help.isVisible());
}

TEST(HelpHover, DisappearingResetsEveryState)
{
    HelpHoverController help;
    help.setVerbatim(QStringLiteral("Refresh now"));
    help.handleHover(true);
    help.reset(); // the view leaves while the show is pending
    EXPECT_FALSE(help.isPending());
    EXPECT_FALSE(help.isHovered());
    waitPastTheShowDelay();
    EXPECT_FALSE(help.isVisible());
}

TEST(HelpBubbleShape, CaretPointsDownFromTheLabel)
{
    const QPainterPath path = HelpBubbleShape().path(QRectF(0, 0, 120, 30)); // label 24 high
    EXPECT_TRUE(path.contains(QPointF(60, 28)));   // inside the caret, under the label
    EXPECT_FALSE(path.contains(QPointF(50, 28)));  // beside the caret
    EXPECT_FALSE(path.contains(QPointF(0.5, 0.5))); // rounded corner
    EXPECT_TRUE(path.contains(QPointF(10, 12)));
    EXPECT_NEAR(path.boundingRect().bottom(), 23.5 + 6, 1e-6); // the caret overlaps the label by 0.5
}

}
