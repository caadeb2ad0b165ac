/*
 * Drives a NotificationCenterCoordinator through changes of the stored design mode and checks
 * which of its two presenters, side panel or floating, is active and visible. A mode set in the
 * preferences reaches the coordinator without a further call. Reopening after a switch is delayed
 * work that waits in the fixture's queue until a test runs it, so the state between hiding and
 * showing can be examined.
 */
#include "NotificationModels/NotificationItem.h"
#include "Panel/NotificationCenterCoordinator.h"
#include "Panel/SlidingPanelPresenter.h"
#include "PanelUI/Navigation/PanelNavigation.h"
#include "Support/ShellFixture.h"

#include <QTest>

namespace {

class CoordinatorFixture : public ShellFixture {
protected:
    std::unique_ptr<NotificationCenterCoordinator> make()
    {
        auto coordinator = std::make_unique<NotificationCenterCoordinator>(services());
        // The callback captures the fixture, which outlives the coordinator each test holds
        // locally. It is set after construction, so only later changes are recorded.
        coordinator->setOnVisibilityChange([this](bool visible) { visibility.append(visible); });
        return coordinator;
    }

    static NotificationItem item(const QString& id)
    {
        NotificationItemFields fields;
        fields.id = id;
        return NotificationItem(fields);
    }

    // Every reported change in order, so a repeated or missing report shows up as well as a wrong
    // final state.
    QList<bool> visibility;
};

}

TEST_F(CoordinatorFixture, StartsWithThePresenterOfTheStoredDesignModeOnly)
{
    preferences.setDesignMode(NotificationDesignMode::panelClassic);
    auto coordinator = make();
    // Compares addresses: the active presenter has to be the very object panelController()
    // returns, not merely one like it.
    EXPECT_EQ(&coordinator->active(), coordinator->panelController());
    EXPECT_EQ(coordinator->floatingController(), nullptr);
}

TEST_F(CoordinatorFixture, SwitchingLayoutsWhileOpenHidesAndShowsTheOtherOneAFiftiethLater)
{
    preferences.setDesignMode(NotificationDesignMode::panel);
    auto coordinator = make();
    coordinator->show();
    finishAnimations();

    // Within one layout nothing moves.
    preferences.setDesignMode(NotificationDesignMode::panelClassic);
    // Both modes use the side presenter, so the list still holds only the first show and no
    // reopening is queued.
    EXPECT_EQ(visibility, QList<bool>({ true }));
    EXPECT_TRUE(queue.pending().isEmpty());

    preferences.setDesignMode(NotificationDesignMode::floating);
    // Remembered so that the end of the test can tell a reused presenter from a newly built one.
    SlidingPanelPresenter* side = coordinator->panelController();
    ASSERT_NE(coordinator->floatingController(), nullptr);
    EXPECT_EQ(&coordinator->active(), coordinator->floatingController());
    EXPECT_FALSE(side->isVisible());
    // The hide is reported at once, but the matching show is still queued; the third entry appears
    // only after runAll().
    EXPECT_EQ(visibility, QList<bool>({ true, false }));
    ASSERT_EQ(queue.pending().size(), 1);
    EXPECT_DOUBLE_EQ(queue.pending().first().delay, 0.05);
    queue.runAll();
    EXPECT_TRUE(coordinator->floatingController()->isVisible());
    EXPECT_EQ(visibility, QList<bool>({ true, false, true }));

    // Back again: the same side presenter and window are reused.
    preferences.setDesignMode(NotificationDesignMode::panel);
    queue.runAll();
    EXPECT_EQ(coordinator->panelController(), side);
    EXPECT_TRUE(side->isVisible());
}

// Shown by the user the panel takes the keyboard, and a layout switched while it had it hands
// it on to the other layout. (Shown beside the settings, it leaves the keyboard with them: an
// offscreen window takes the keyboard as it shows, so that is tried under X.)
TEST_F(CoordinatorFixture, ThePanelTakesTheKeyboardWhenShownAndTheOtherLayoutTakesItOver)
{
    preferences.setDesignMode(NotificationDesignMode::panel);
    auto coordinator = make();
    coordinator->show();
    // Keyboard focus may arrive through the event loop, so this polls for up to 5000 ms and fails
    // only if the time runs out.
    EXPECT_TRUE(QTest::qWaitFor([&] { return coordinator->active().hasKeyboard(); }, 5000));
    preferences.setDesignMode(NotificationDesignMode::floating);
    queue.runAll();
    ASSERT_NE(coordinator->floatingController(), nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return coordinator->floatingController()->hasKeyboard(); }, 5000));
}

TEST_F(CoordinatorFixture, SwitchingWhileHiddenOnlyChangesWhatTheNextToggleOpens)
{
    preferences.setDesignMode(NotificationDesignMode::floatingPlain);
    auto coordinator = make();
    preferences.setDesignMode(NotificationDesignMode::panel);
    EXPECT_TRUE(queue.pending().isEmpty());
    EXPECT_TRUE(visibility.isEmpty());
    coordinator->toggle();
    EXPECT_TRUE(coordinator->panelController()->isVisible());
    // The floating presenter from the start is kept after the switch, which is why it can still be
    // asked here.
    EXPECT_FALSE(coordinator->floatingController()->isVisible());
    // Set after both exist, the callback reaches both.
    QList<QString> seen;
    coordinator->setOnVisibilityChange([&](bool visible) { seen.append(visible ? "shown" : "hidden"); });
    coordinator->toggle();
    preferences.setDesignMode(NotificationDesignMode::floating);
    coordinator->toggle();
    // The first toggle hides the side panel, the switch while hidden reports nothing, and the last
    // toggle shows the floating one. A callback given to just one presenter would miss one of the
    // two entries.
    EXPECT_EQ(seen, QList<QString>({ "hidden", "shown" }));
}

TEST_F(CoordinatorFixture, ReplyOpensThePanelWithTheItemAndOnlyItsOwnIDCancelsAPendingOne)
{
    auto coordinator = make();
    coordinator->showReply(item("slack-1"), true);
    EXPECT_TRUE(coordinator->isVisible());
    ASSERT_TRUE(coordinator->navigation().pendingReply().has_value());
    // An ID that doesn't match has to leave the pending reply alone, so cancelling for one
    // notification can't drop the reply to another.
    coordinator->cancelPendingReply("other");
    EXPECT_TRUE(coordinator->navigation().pendingReply().has_value());
    coordinator->cancelPendingReply("slack-1");
    EXPECT_FALSE(coordinator->navigation().pendingReply().has_value());
    EXPECT_FALSE(coordinator->navigation().isShowingChat());

    // On a visible panel it only changes the selection.
    coordinator->showReply(item("messages-2"), false);
    EXPECT_EQ(coordinator->navigation().selectedItemID(), std::optional<QString>("messages-2"));
    // Still a single entry: the panel opened for the first reply and was neither hidden nor shown
    // again for the second.
    EXPECT_EQ(visibility, QList<bool>({ true }));
}
