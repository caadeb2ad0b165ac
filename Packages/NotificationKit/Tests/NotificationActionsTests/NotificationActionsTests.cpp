/*
 * Checks that outcomes convert to names and back, and that the scripted service lets a test decide
 * when a result arrives and what it says. The service is told to hold its results, takes three
 * calls, then releases them one by one, so a future can be looked at before and after its turn.
 * The recorded call texts are compared at the end.
 */
#include "NotificationActions/ActionOutcome.h"
#include "NotificationActions/Testing/ScriptedNotificationActionService.h"

#include <gtest/gtest.h>

TEST(ActionOutcome, NamesRoundTripAndUnknownNamesReadAsNothing)
{
    for (ActionOutcome outcome : {ActionOutcome::succeeded, ActionOutcome::openedApp,
                                  ActionOutcome::needsAccessibilityPermission, ActionOutcome::failed,
                                  ActionOutcome::notificationCenterUnreachable})
        EXPECT_EQ(actionOutcomeFromName(actionOutcomeName(outcome)), outcome);
    // The round trip passes for any consistent spelling, so one name is pinned to its literal
    // text.
    EXPECT_EQ(actionOutcomeName(ActionOutcome::needsAccessibilityPermission), QStringLiteral("needsAccessibilityPermission"));
    // Look-up is case sensitive: a capital S gives an empty optional.
    EXPECT_FALSE(actionOutcomeFromName(QStringLiteral("Succeeded")).has_value());
}

// Other modules' tests rely on this service to show running states; a held result must stay
// pending until released, in call order, and carry the scripted value.
TEST(ScriptedNotificationActionService, HeldResultsFinishInCallOrderWithTheirScriptedValues)
{
    ScriptedNotificationActionService service;
    service.holdsResults = true;
    // Only a2 is scripted. The a1 call and the dismissal have no entry and finish as succeeded.
    service.setOutcome(QStringLiteral("a2"), ActionOutcome::failed);
    NotificationItemFields fields;
    fields.id = QStringLiteral("item");
    const NotificationItem item(fields);
    const NotificationAction a1(QStringLiteral("a1"), QStringLiteral("Accept"), QStringLiteral("accept"), false,
                                NotificationAction::Route::pressBanner());
    const NotificationAction a2(QStringLiteral("a2"), QStringLiteral("Decline"), QStringLiteral("decline"), true,
                                NotificationAction::Route::pressBanner());

    auto first = service.perform(a1, item);
    auto second = service.perform(a2, item);
    // The same item is passed twice on purpose: duplicates are kept, so the result counts 2 and
    // the call text reads "item,item".
    auto dismissed = service.dismiss({item, item});
    EXPECT_FALSE(first.isFinished());
    EXPECT_EQ(service.pendingCount(), 3);

    ASSERT_TRUE(service.finishNext());
    EXPECT_TRUE(first.isFinished());
    EXPECT_FALSE(second.isFinished());
    EXPECT_EQ(first.result(), ActionOutcome::succeeded);
    ASSERT_TRUE(service.finishNext());
    EXPECT_EQ(second.result(), ActionOutcome::failed);
    ASSERT_TRUE(service.finishNext());
    EXPECT_EQ(dismissed.result(), (NotificationActionService::RemovalResult { 2, ActionOutcome::succeeded }));
    // With all three results released, finishNext reports false.
    EXPECT_FALSE(service.finishNext());
    EXPECT_EQ(service.calls(), QStringList({"perform a1 item", "perform a2 item", "dismiss item,item"}));
}
