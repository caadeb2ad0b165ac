/*
 * Checks what becomes of a system banner once it is caught: it is matched with a row of the
 * notification feed, or shown under a provisional item while the feed is polled again for that
 * row. The tests fill a fake reader, call start(), hand over banners with catchBanners() and move
 * time by hand with advance(), then read the queue and the recorded calls. Rows in
 * reader->arrivingAtPoll turn up only at a given poll count, which sets how late a row is. The
 * expected times follow from one poll at the catch and further ones 0.25 seconds apart.
 */
#include "BannerTestbed.h"

#include "Banners/ProvisionalItems.h"

namespace {

class CaughtBanners : public BannerTestbed { };

TEST_F(CaughtBanners, BannerWhoseRowIsInTheFeedShowsTheFullNotificationWithItsAppsSound)
{
    reader->rows = { makeItem({ .id = QStringLiteral("row-1"), .app = QStringLiteral("com.example.mail"), .age = 2,
                                .title = QStringLiteral("Invoice"), .body = QStringLiteral("Due Friday"), .requestsSound = false }) };
    start();

    catchBanners({ bannerFor(QStringLiteral("Invoice"), QStringLiteral("Due Friday")) });
    EXPECT_EQ(queuedItemIDs(queue()), QStringList { QStringLiteral("row-1") });
    ASSERT_EQ(sounds.played.size(), 1);
    EXPECT_EQ(sounds.played[0].first, QStringLiteral("com.example.mail"));
    EXPECT_EQ(sounds.played[0].second, std::optional<bool>(false));
    EXPECT_TRUE(controller->appleBanner(queue().entries()[0].item).has_value());
}

TEST_F(CaughtBanners, RowAlreadyShownOrOlderThanTwoMinutesIsNotMatchedAgain)
{
    // At 121 seconds this row is one second past the limit, so its equal title must not count. The
    // other row is young enough at 5 seconds and can be refused only because it was already shown.
    reader->rows = { makeItem({ .id = QStringLiteral("old"), .age = 121, .title = QStringLiteral("Ping") }),
                     makeItem({ .id = QStringLiteral("seen"), .age = 5, .title = QStringLiteral("Pong") }) };
    start();
    center.visible = true;
    // The call puts nothing in the queue while the panel is visible, but it still marks the row as
    // shown.
    controller->show(reader->rows[1], false, std::nullopt); // suppressed while the panel was open
    center.visible = false;

    catchBanners({ bannerFor(QStringLiteral("Ping")), bannerFor(QStringLiteral("Pong")) });
    ASSERT_EQ(queue().rowCount(), 2);
    for (const NotificationBannerQueue::Entry& entry : queue().entries())
        EXPECT_TRUE(entry.item.id().startsWith(ProvisionalItems::idPrefix)) << entry.item.id().toStdString();
}

TEST_F(CaughtBanners, ProvisionalBannerIsUpgradedInPlaceWhenItsRowArrivesOnALaterPoll)
{
    start();
    // Counted before the catch, because catchBanners() itself takes one poll. The fourth poll
    // therefore falls on the third timed step, 0.75 seconds after the catch.
    const int pollsBefore = reader->polls;
    // The row shows up with the fourth poll after the banner was caught.
    reader->arrivingAtPoll[pollsBefore + 4] = { makeItem({ .id = QStringLiteral("row-9"), .app = QStringLiteral("com.example.chat"),
                                                           .title = QStringLiteral("Ana"), .body = QStringLiteral("lunch?") }) };

    catchBanners({ bannerFor(QStringLiteral("Ana"), QStringLiteral("lunch?"), false, QStringLiteral("Chat")) });
    ASSERT_EQ(queue().rowCount(), 1);
    // A copy, so the provisional values are still at hand for comparison once the queue's entry
    // has changed.
    const NotificationBannerQueue::Entry provisional = queue().entries()[0];
    EXPECT_EQ(provisional.item.id(), QStringLiteral("banner-UUID-1"));
    EXPECT_EQ(provisional.item.source(), NotificationSource::accessibility);
    EXPECT_EQ(provisional.item.title(), QStringLiteral("Ana"));

    // At 0.51 seconds three polls have been made: at the catch, at 0.25 and at 0.5. The next 0.25
    // brings the time to 0.76, just past the fourth.
    advance(0.25 * 2 + 0.01);
    EXPECT_EQ(queue().entries()[0].item.id(), QStringLiteral("banner-UUID-1"));
    advance(0.25);
    ASSERT_EQ(queue().rowCount(), 1);
    EXPECT_EQ(queue().entries()[0].id, provisional.id); // same slot, same place
    EXPECT_EQ(queue().entries()[0].item.id(), QStringLiteral("row-9"));
    EXPECT_TRUE(controller->wasShown(QStringLiteral("row-9")));

    const int pollsAfterUpgrade = reader->polls;
    advance(2);
    EXPECT_EQ(reader->polls, pollsAfterUpgrade); // the search has ended

    // The upgraded banner keeps the timer of the provisional one.
    advance(6 - 0.76 - 2 - 0.1);
    // 5.9 seconds have passed since the catch, and the next step makes it 6.1. A timer restarted
    // at the upgrade would run to about 6.75 and leave the banner standing at the last check.
    EXPECT_EQ(queue().rowCount(), 1);
    advance(0.2);
    EXPECT_TRUE(queue().isEmpty());
}

TEST_F(CaughtBanners, SearchGivesUpAfterFortyAttemptsAndAReplyBegunOnItOpensTheNotificationInstead)
{
    start();
    catchBanners({ bannerFor(QStringLiteral("Mum"), QStringLiteral("call me"), false, QStringLiteral("Messages")) });
    ASSERT_EQ(queue().rowCount(), 1);
    const NotificationItem provisional = queue().entries()[0].item;
    EXPECT_EQ(provisional.appBundleID(), QString()); // no app of that name is known here
    const int pollsAtCatch = reader->polls;

    emit surface->replyRequested(provisional);
    ASSERT_EQ(center.replies.size(), 1);
    EXPECT_EQ(center.replies[0], (QPair<QString, bool>(provisional.id(), true)));
    EXPECT_TRUE(controller->hasPendingReply(provisional.id()));

    // The clock stands at 9.85 seconds, after 39 polls. The next 0.25 passes 10 seconds and with
    // it the fortieth and last poll, where the pending reply is cancelled and the notification
    // opened.
    advance(0.25 * 39 + 0.1);
    EXPECT_TRUE(center.cancelled.isEmpty());
    advance(0.25);
    EXPECT_EQ(reader->polls - pollsAtCatch, 40);
    EXPECT_EQ(center.cancelled, QStringList { provisional.id() });
    EXPECT_EQ(actionService.opened, QStringList { provisional.id() });
    EXPECT_FALSE(controller->hasPendingReply(provisional.id()));

    advance(2);
    EXPECT_EQ(reader->polls - pollsAtCatch, 40);
}

TEST_F(CaughtBanners, ReplyOnAProvisionalBannerContinuesOnTheFullItemWhenTheRowArrives)
{
    start();
    // The third poll from here is the one at 0.5 seconds, as the first is made by the catch;
    // advancing 0.8 leaves room for it.
    reader->arrivingAtPoll[reader->polls + 3] = { makeItem({ .id = QStringLiteral("row-m"), .app = QStringLiteral("com.apple.MobileSMS"),
                                                             .title = QStringLiteral("Mum"), .body = QStringLiteral("call me"),
                                                             .reply = ReplyCapability::appleScript() }) };
    catchBanners({ bannerFor(QStringLiteral("Mum"), QStringLiteral("call me")) });
    const NotificationItem provisional = queue().entries()[0].item;
    emit surface->replyRequested(provisional);
    // The banner has left the queue, but the pending reply keeps the search going, unlike a banner
    // that is closed.
    ASSERT_TRUE(queue().isEmpty());

    advance(0.8);
    EXPECT_EQ(center.resolved, (QList<QPair<QString, QString>> { { provisional.id(), QStringLiteral("row-m") } }));
    EXPECT_FALSE(controller->hasPendingReply(provisional.id()));
}

TEST_F(CaughtBanners, ClosingAProvisionalBannerStopsTheSearchAtTheNextStep)
{
    start();
    catchBanners({ bannerFor(QStringLiteral("Quiet")) });
    const int pollsAtCatch = reader->polls;
    advance(0.26);
    EXPECT_EQ(reader->polls - pollsAtCatch, 1);

    emit surface->closeRequested(queue().entries()[0].item);
    // Three seconds would hold twelve more polls if the search went on.
    advance(3);
    EXPECT_EQ(reader->polls - pollsAtCatch, 1);
}

TEST_F(CaughtBanners, AlertWithoutARowWaitsInThePanelUntilTheSystemNoLongerShowsIt)
{
    start();
    interceptor->stillWaiting = { QStringLiteral("Backup failed") };
    catchBanners({ bannerFor(QStringLiteral("Backup failed"), QStringLiteral("Disk full"), true) });
    ASSERT_EQ(queue().rowCount(), 1);
    const NotificationBannerQueue::Entry entry = queue().entries()[0];
    EXPECT_TRUE(entry.isPersistent);
    EXPECT_TRUE(feed->isWaitingAlert(entry.item));
    EXPECT_TRUE(controller->isWaitingAlert(entry.item.id()));

    advance(15); // past the 40 attempts: an alert keeps waiting, with its banner
    EXPECT_TRUE(feed->isWaitingAlert(entry.item));
    EXPECT_EQ(queue().rowCount(), 1);

    interceptor->stillWaiting.clear(); // answered in the system
    // The change is not announced to the feed; it has to be noticed as time passes, here within
    // 1.05 seconds.
    advance(1.05);
    EXPECT_FALSE(feed->isWaitingAlert(entry.item));
    EXPECT_FALSE(controller->isWaitingAlert(entry.item.id()));
    EXPECT_TRUE(queue().isEmpty());
}

TEST_F(CaughtBanners, NotificationsDeliveredWhileDrivingShowAfterwardsOldestFirstWithoutSound)
{
    // The program had the system panel open for the last 35 seconds.
    hadPanelOpen = [](Date date) { return date.secondsSinceReferenceDate >= startDate - 35; };
    start();
    // All three ages lie inside the 35 seconds, so the row of 31 seconds is refused by a separate
    // age limit, which the one of 20 seconds still passes.
    reader->arrivingAtPoll[reader->polls + 1] = {
        makeItem({ .id = QStringLiteral("newest"), .age = 5 }),
        makeItem({ .id = QStringLiteral("older"), .age = 20 }),
        makeItem({ .id = QStringLiteral("too-old"), .age = 31 }),
    };
    feed->refreshNow();
    settle();

    // Oldest first is the order of showing; the queue lists the latest shown entry first.
    EXPECT_EQ(queuedItemIDs(queue()), (QStringList { QStringLiteral("newest"), QStringLiteral("older") }));
    EXPECT_TRUE(sounds.played.isEmpty());
    EXPECT_FALSE(controller->wasShown(QStringLiteral("too-old")));
}

TEST_F(CaughtBanners, NewRowsOutsideDrivingPeriodsMakeNoBannerByThemselves)
{
    start();
    reader->arrivingAtPoll[reader->polls + 1] = { makeItem({ .id = QStringLiteral("fresh"), .age = 1 }) };
    feed->refreshNow();
    settle();
    EXPECT_TRUE(queue().isEmpty());
}

TEST_F(CaughtBanners, BannerOfARowThatLeftTheNotificationCenterIsRemovedButAProvisionalOneStays)
{
    reader->rows = { makeItem({ .id = QStringLiteral("row-1"), .age = 2, .title = QStringLiteral("Gone soon") }) };
    start();
    catchBanners({ bannerFor(QStringLiteral("Gone soon")), bannerFor(QStringLiteral("No row yet")) });
    ASSERT_EQ(queue().rowCount(), 2);

    // Row-1 is gone at the next poll and takes its banner along. A provisional id was never a row,
    // so its absence from the feed says nothing.
    reader->rows.clear(); // closed in the system Notification Center
    feed->refreshNow();
    settle();
    ASSERT_EQ(queue().rowCount(), 1);
    EXPECT_TRUE(queue().entries()[0].item.id().startsWith(ProvisionalItems::idPrefix));
}

}
