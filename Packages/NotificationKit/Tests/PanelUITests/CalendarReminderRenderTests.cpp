// Render checks of the calendar and reminder cards' gallery scenes, light (left half) and
// dark (right half): the answer states' colours, Join, the overdue reminder in red, the
// snooze list opened at 17:45 and the custom picker.

#include "DrawnPixels.h"
#include "PanelSceneRendering.h"
#include "TestSupport/ColourPixels.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

const QColor answeredGreen("#34C759");
const QColor maybeOrange("#FF9500");

}

TEST(CalendarReminderRender, CalendarCardsShowEachAnswerStateAndJoinInBothSchemes)
{
    const QImage image = renderPanelScene(QStringLiteral("calendar-card"));
    ASSERT_FALSE(image.isNull());
    ASSERT_EQ(image.width(), 880);
    for (int half = 0; half < 2; ++half) {
        const int left = half * 440;
        // From 20 pt down, a card every 165 pt: idle, working, failed, accepted, declined,
        // maybe, fall-back, Join.
        auto card = [&](int index) { return QRect(left, 20 + index * 165, 440, 165); };
        const QRect accepted = card(3);
        const QRect maybe = card(5);
        EXPECT_GT(pixelsNearColour(image, accepted, answeredGreen), 20) << "the green check of \"Accepted\", half " << half;
        EXPECT_GT(pixelsNearColour(image, maybe, maybeOrange), 20) << "the orange mark of \"Maybe\", half " << half;
        EXPECT_EQ(pixelsNearColour(image, card(0).united(card(2)), answeredGreen), 0) << "no answer shown before one is given";
        // The Join card's bar holds the primary capsule, centred.
        const QRect joinBar(left + 150, card(7).top() + 100, 140, 50);
        EXPECT_GT(drawnPixels(image, joinBar), 300) << "Join, half " << half;
    }
}

TEST(CalendarReminderRender, ReminderCardsShowOverdueInRedAndTheSnoozePopovers)
{
    const QImage image = renderPanelScene(QStringLiteral("reminder-card"));
    ASSERT_FALSE(image.isNull());
    ASSERT_EQ(image.width(), 880);
    for (int half = 0; half < 2; ++half) {
        const int left = half * 440;
        EXPECT_GT(pixelsNearColour(image, QRect(left, 60, 440, 40), QColor("#FF3B30")) + pixelsNearColour(image, QRect(left, 60, 440, 40), QColor("#FF453A")), 20)
            << "the overdue date in red, half " << half;
        EXPECT_GT(pixelsNearColour(image, QRect(left, 500, 440, 80), answeredGreen), 20) << "\"Completed\", half " << half;
        // The snooze list (four choices at 17:45, the divider and "Custom…") under the cards,
        // and the picker with the chosen day in a red circle below it.
        EXPECT_GT(drawnPixels(image, QRect(left + 30, 730, 220, 130)), 400) << "the snooze list, half " << half;
        EXPECT_GT(pixelsNearColour(image, QRect(left + 20, 960, 260, 240), QColor("#FF3B30")), 100) << "the picker's chosen day, half " << half;
    }
}
