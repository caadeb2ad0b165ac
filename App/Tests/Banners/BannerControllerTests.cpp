#include "BannerTestbed.h"
#include "CalendarKit/EventAlertID.h"
#include "Workspace/Workspace.h"

namespace {

// Each test starts with a running controller. The two helpers make the two notifications that can
// announce one calendar event: the program's own alert and the one from the calendar app.
class OwnBanners : public BannerTestbed {
protected:
    void SetUp() override { start(); }

    NotificationItem eventAlert(const QString& title)
    {
        // The ID is built from the title and a fixed time, so calling this twice with one title
        // gives equal IDs. Tests rely on that when they rebuild an alert just to compare it.
        return makeItem({ .id = EventAlertID::make(title, Date::fromUnixSeconds(1800000000)), .app = QStringLiteral("com.apple.iCal"), .title = title });
    }
    // Shares the app and the title with eventAlert, but its ID is free-form, so the two cannot be
    // paired by comparing IDs.
    NotificationItem calendarNotification(const QString& id, const QString& title)
    {
        return makeItem({ .id = id, .app = QStringLiteral("com.apple.iCal"), .title = title, .appName = QStringLiteral("Calendar") });
    }
};

TEST_F(OwnBanners, BannerLeavesSixSecondsAfterItIsShown)
{
    controller->show(makeItem({ .id = QStringLiteral("a") }), false, std::nullopt);
    // The two steps bracket the limit: at 5.9 seconds the banner is still there, at 6.1 it is
    // gone.
    advance(5.9);
    EXPECT_EQ(queuedItemIDs(queue()), QStringList { QStringLiteral("a") });
    advance(0.2);
    EXPECT_TRUE(queue().isEmpty());
}

// Without the pointer, a would leave at 6 seconds and b, shown at 2, at 8. The pointer leaves at
// 12, and both then run to 18: two rows at 17.9, none at 18.1.
TEST_F(OwnBanners, PointerOnTheWindowHoldsBannersAndLeavingGivesEachAFreshSixSeconds)
{
    controller->show(makeItem({ .id = QStringLiteral("a") }), false, std::nullopt);
    advance(2);
    controller->show(makeItem({ .id = QStringLiteral("b") }), false, std::nullopt);
    // Set before the signal is emitted, because the signal alone does not hold a banner; the
    // surface must also report the pointer as inside.
    surface->pointerInside = true;
    emit surface->hoverChanged(true);

    advance(10); // both deadlines pass while the pointer rests there
    EXPECT_EQ(queuedItemIDs(queue()), (QStringList { QStringLiteral("b"), QStringLiteral("a") }));

    surface->pointerInside = false;
    emit surface->hoverChanged(false);
    advance(5.9);
    EXPECT_EQ(queue().rowCount(), 2);
    advance(0.2);
    EXPECT_TRUE(queue().isEmpty());
}

// Here pointerInside is never set, so the hover signal contradicts the surface. The surface's
// answer wins, otherwise one lost leave event would keep banners up for good.
TEST_F(OwnBanners, StaleHoverWithThePointerElsewhereDoesNotHoldABanner)
{
    controller->show(makeItem({ .id = QStringLiteral("a") }), false, std::nullopt);
    emit surface->hoverChanged(true); // the leave event never came; the pointer is gone
    advance(6.1);
    EXPECT_TRUE(queue().isEmpty());
}

TEST_F(OwnBanners, FourthBannerPushesTheOldestOutAndItsTimerTouchesNoOther)
{
    for (const char* id : { "a", "b", "c" }) {
        controller->show(makeItem({ .id = QString::fromLatin1(id) }), false, std::nullopt);
        advance(1);
    }
    // The queue holds three banners. This one arrives at second 3 and displaces a, the oldest,
    // before a's own time is up.
    controller->show(makeItem({ .id = QStringLiteral("d") }), false, std::nullopt);
    EXPECT_EQ(queuedItemIDs(queue()), (QStringList { QStringLiteral("d"), QStringLiteral("c"), QStringLiteral("b") }));

    // The clock now reads 6.05, past a's deadline at 6 but before b's at 7, so a change in the
    // queue could only come from a's timer hitting the wrong banner.
    advance(3.05); // a's timer fires for a banner no longer queued
    EXPECT_EQ(queuedItemIDs(queue()), (QStringList { QStringLiteral("d"), QStringLiteral("c"), QStringLiteral("b") }));
    EXPECT_TRUE(surface->visible);
}

TEST_F(OwnBanners, CalendarNotificationTakesTheSlotOfItsEventAlert)
{
    // Both rows are in the database, so the feed keeps their banners.
    const NotificationItem calendar = calendarNotification(QStringLiteral("cal-1"), QStringLiteral("Standup"));
    const NotificationItem other = makeItem({ .id = QStringLiteral("x") });
    // The reader's rows reach the feed through a refresh, and settle has to run before the feed
    // can be relied on to list them.
    reader->rows = { calendar, other };
    feed->refreshNow();
    settle();

    controller->showEventAlert(eventAlert(QStringLiteral("Standup")), true);
    // A second, equal alert is enough for the checks below, since the ID depends on title and time
    // and not on the object.
    const NotificationItem alert = eventAlert(QStringLiteral("Standup"));
    EXPECT_EQ(sounds.alertSounds, 1);
    EXPECT_TRUE(feed->isWaitingAlert(alert));
    controller->show(other, false, std::nullopt);

    controller->show(calendar, false, std::nullopt);
    ASSERT_EQ(queue().rowCount(), 2);
    // Index 1 is the alert's old place, behind x, which was shown later. The calendar notification
    // is swapped in there and does not move to the front; the slot keeps the alert's ID and
    // persistence while its item changes, and the alert stops waiting.
    const NotificationBannerQueue::Entry& slot = queue().entries()[1];
    EXPECT_EQ(slot.id, alert.id());
    EXPECT_EQ(slot.item.id(), QStringLiteral("cal-1"));
    EXPECT_TRUE(slot.isPersistent);
    EXPECT_FALSE(feed->isWaitingAlert(alert));

    advance(20); // persistent: only the ordinary banner leaves
    EXPECT_EQ(queuedItemIDs(queue()), QStringList { QStringLiteral("cal-1") });
}

// The reverse order of arrival: when the calendar's notification is already up, the alert is
// dropped entirely, with no sound and no waiting entry in the feed.
TEST_F(OwnBanners, EventAlertIsNotShownBesideTheSystemsOwnNotificationOfTheEvent)
{
    controller->show(calendarNotification(QStringLiteral("cal-1"), QStringLiteral("Standup")), false, std::nullopt);
    controller->showEventAlert(eventAlert(QStringLiteral("Standup")), true);
    EXPECT_EQ(queuedItemIDs(queue()), QStringList { QStringLiteral("cal-1") });
    EXPECT_EQ(sounds.alertSounds, 0);
    EXPECT_FALSE(feed->isWaitingAlert(eventAlert(QStringLiteral("Standup"))));
}

TEST_F(OwnBanners, WindowHidesAfterTheLastBannerUnlessAnotherArrivesMeanwhile)
{
    controller->show(makeItem({ .id = QStringLiteral("a") }), false, std::nullopt);
    ASSERT_TRUE(surface->visible);
    // Removal empties the queue first and hides the window after a delay. By the last check on b,
    // 0.4 seconds have passed since this call, while the ending shows that 0.35 is enough to hide,
    // so b's arrival must have called off the pending hide.
    controller->remove(QStringLiteral("a"));
    advance(0.2);
    EXPECT_TRUE(surface->visible); // the banner is still sliding out
    controller->show(makeItem({ .id = QStringLiteral("b") }), false, std::nullopt);
    advance(0.2);
    EXPECT_TRUE(surface->visible);

    controller->remove(QStringLiteral("b"));
    advance(0.35);
    EXPECT_FALSE(surface->visible);
}

TEST_F(OwnBanners, WindowSitsTopRightAndGrowsAtOnceButShrinksAfterTheSlideOut)
{
    controller->show(makeItem({ .id = QStringLiteral("a") }), false, std::nullopt);
    emit surface->contentSizeChanged(QSizeF(414, 180));
    // The available area is 1440 wide and starts at y 25. The window touches its right edge, 1440
    // - 414 = 1026, and sits 4 below its top, at 29.
    EXPECT_EQ(surface->currentFrame, QRect(1440 - 414, 25 + 4, 414, 180));

    // Shrinking waits so that a banner still sliding out is not cut off; the old height of 180
    // holds until the delay has passed.
    emit surface->contentSizeChanged(QSizeF(414, 90));
    EXPECT_EQ(surface->currentFrame.height(), 180);
    advance(0.35);
    EXPECT_EQ(surface->currentFrame, QRect(1026, 29, 414, 90));

    // The new area starts at y 0, so the window moves at once to x 1506, y 4 and keeps its size of
    // 414 by 90.
    surface->available = QRect(0, 0, 1920, 1080); // another display arrangement
    emit surface->screensChanged();
    EXPECT_EQ(surface->currentFrame, QRect(1920 - 414, 4, 414, 90));
}

TEST_F(OwnBanners, WhileThePanelIsVisibleNothingShowsAndTheItemNeverShowsLater)
{
    center.visible = true;
    controller->show(makeItem({ .id = QStringLiteral("a") }), false, std::nullopt);
    EXPECT_TRUE(queue().isEmpty());
    // The item counts as shown although it never entered the queue, which is what stops it from
    // appearing after the panel closes.
    EXPECT_TRUE(controller->wasShown(QStringLiteral("a")));
    EXPECT_FALSE(surface->visible);
}

// A shown notification's id is kept while the feed lists it and forgotten once its row is
// gone, so a burst's ids do not stay for the life of the process.
TEST_F(OwnBanners, ShownIDsAreForgottenOnceTheFeedNoLongerListsThem)
{
    // Schedules both rows for the reader's next poll, so they arrive as new notifications during
    // the refresh below.
    reader->arrivingAtPoll[reader->polls + 1] = { makeItem({ .id = QStringLiteral("kept") }), makeItem({ .id = QStringLiteral("gone") }) };
    feed->refreshNow();
    settle();
    ASSERT_EQ(feed->items().size(), 2);
    for (const NotificationItem& item : feed->items())
        controller->show(item, false, std::nullopt);
    settle();
    EXPECT_TRUE(controller->wasShown(QStringLiteral("kept")));
    EXPECT_TRUE(controller->wasShown(QStringLiteral("gone")));

    // Only one row is dropped. The refresh that follows makes the feed lose it, and the controller
    // then forgets that ID while keeping the other.
    reader->rows.removeIf([](const NotificationItem& row) { return row.id() == QStringLiteral("gone"); });
    feed->refreshNow();
    settle();
    ASSERT_EQ(feed->items().size(), 1);
    EXPECT_TRUE(controller->wasShown(QStringLiteral("kept")));
    EXPECT_FALSE(controller->wasShown(QStringLiteral("gone")));
}

TEST_F(OwnBanners, OpeningThePanelRemovesEveryBannerAndHidesTheWindowAtOnce)
{
    controller->showEventAlert(eventAlert(QStringLiteral("Standup")), false);
    controller->show(makeItem({ .id = QStringLiteral("a") }), false, std::nullopt);
    // The clock does not move before the checks, so the window hides without the slide-out delay
    // that removing a single banner has.
    controller->removeAll(false);
    EXPECT_TRUE(queue().isEmpty());
    EXPECT_FALSE(surface->visible);
    advance(10); // no stale timer brings anything back or fails
    EXPECT_TRUE(queue().isEmpty());
}

TEST_F(OwnBanners, SwitchingBannersOffGivesTheSystemItsBannersBackAndKeepsEventAlerts)
{
    ASSERT_TRUE(interceptor->enabled);
    controller->showEventAlert(eventAlert(QStringLiteral("Standup")), false);
    controller->show(makeItem({ .id = QStringLiteral("a") }), false, std::nullopt);

    // The change takes effect by the time settle returns: interception stops, the system's banners
    // are restored once, and the ordinary banner goes. The event alert stays, since it is the
    // program's own and no system banner replaces it.
    preferences.setShowsKestovanBanners(false);
    settle();
    EXPECT_FALSE(interceptor->enabled);
    EXPECT_EQ(interceptor->restoreCount, 1);
    EXPECT_EQ(queuedItemIDs(queue()), QStringList { eventAlert(QStringLiteral("Standup")).id() });

    preferences.setShowsKestovanBanners(true);
    settle();
    EXPECT_TRUE(interceptor->enabled);
}

// What each control of a banner does, by the kind of banner.
TEST_F(OwnBanners, ControlsOpenReplyOrDismissThroughTheRightRoad)
{
    const SystemBanner caught = bannerFor(QStringLiteral("Build finished"));
    const NotificationItem plain = makeItem({ .id = QStringLiteral("p"), .title = QStringLiteral("Build finished") });
    const NotificationItem chat = makeItem({ .id = QStringLiteral("m"), .app = QStringLiteral("com.apple.MobileSMS"),
                                             .reply = ReplyCapability::appleScript() });

    // Clicking a banner that stands for a caught system banner presses the system's banner.
    controller->show(plain, false, caught);
    // The interceptor gets the press and the action service is left alone, so the notification is
    // not opened twice.
    emit surface->openRequested(plain);
    EXPECT_EQ(interceptor->opened.size(), 1);
    EXPECT_TRUE(actionService.opened.isEmpty());
    EXPECT_TRUE(queue().isEmpty());

    // When the system's banner is gone, the action service opens the notification.
    interceptor->pressSucceeds = false;
    controller->show(makeItem({ .id = QStringLiteral("p2"), .title = QStringLiteral("Build finished") }), false, caught);
    // The request carries a bare item with just the ID, so the banner is found by ID and not by
    // its title or the object shown.
    emit surface->openRequested(makeItem({ .id = QStringLiteral("p2") }));
    EXPECT_EQ(actionService.opened, QStringList { QStringLiteral("p2") });

    // A notification that can be answered opens the reply view instead of its app.
    controller->show(chat, false, std::nullopt);
    emit surface->openRequested(chat);
    ASSERT_EQ(center.replies.size(), 1);
    EXPECT_EQ(center.replies[0], (QPair<QString, bool>(QStringLiteral("m"), false)));

    // Swiping away removes only the banner; dismissing closes the notification too.
    const NotificationItem swiped = makeItem({ .id = QStringLiteral("s") });
    controller->show(swiped, false, std::nullopt);
    emit surface->closeRequested(swiped);
    EXPECT_TRUE(queue().isEmpty());
    EXPECT_TRUE(actionService.dismissed.isEmpty());

    // Makes closing the system's banner fail. The attempt is still recorded in closed, and the
    // action service then dismisses the notification instead.
    interceptor->closeSucceeds = false;
    const NotificationItem dismissed = makeItem({ .id = QStringLiteral("d"), .title = QStringLiteral("Build finished") });
    controller->show(dismissed, false, caught);
    emit surface->dismissRequested(dismissed);
    EXPECT_EQ(interceptor->closed.size(), 1);
    EXPECT_EQ(actionService.dismissed, QStringList { QStringLiteral("d") });

    // A finished action of the card removes the banner and closes nothing more.
    const NotificationItem acted = makeItem({ .id = QStringLiteral("act") });
    controller->show(acted, false, std::nullopt);
    emit surface->actionCompleted(acted);
    EXPECT_TRUE(queue().isEmpty());
    // The count is still 1 from "d" above, so the finished action added no dismissal.
    EXPECT_EQ(actionService.dismissed.size(), 1);
}

// Clicking one of the program's own event alerts opens its event in the calendar; the
// Notification Center, which never showed it, is not searched for it.
TEST_F(OwnBanners, AnEventAlertOpensItsEventInTheCalendar)
{
    // Opened URLs collect in the shared Workspace; clearing them first makes sure that first()
    // below is this test's own, and clearing at the end leaves nothing for later tests.
    Workspace::shared().clearOpenedURLs();
    const NotificationItem alert = eventAlert(QStringLiteral("Standup"));
    controller->showEventAlert(alert, false);
    emit surface->openRequested(alert);
    EXPECT_TRUE(actionService.opened.isEmpty());
    ASSERT_FALSE(Workspace::shared().openedURLs().isEmpty());
    // The expected address is derived from the alert's ID alone, so that ID must keep enough about
    // the event to locate it in the calendar.
    EXPECT_EQ(Workspace::shared().openedURLs().first(), EventAlertID::calendarURL(alert.id()).value());
    EXPECT_TRUE(queue().isEmpty());
    Workspace::shared().clearOpenedURLs();
}

}
