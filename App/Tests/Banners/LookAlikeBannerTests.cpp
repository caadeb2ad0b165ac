/*
 * Checks that closing or opening one of two similar banners reaches the right notification. The
 * real SystemBannerInterceptor works on a simulated Notification Center, while rows, queue and
 * actions come from the shared fixture. A pair is put in the reader and delivered to the
 * simulation before start(), then dismissed or opened through the controller. Where the system's
 * banners can be told apart, the effect must show in the simulation; where they cannot, the
 * simulation stays untouched and actionService is asked instead.
 */
#include "BannerTestbed.h"

#include "AccessibilityKit/AccessibilityPermission.h"
#include "AccessibilityKit/SystemBannerInterceptor.h"
#include "SimulatedNotificationCenter/SimulatedNotificationCenter.h"
#include "Workspace/Workspace.h"

namespace {

// Two notifications of one app delivered together, whose banners the system shows at once.
struct LookAlikePair {
    // Becomes part of the test name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    QString firstTitle;
    QString firstBody;
    QString secondTitle;
    QString secondBody;
    bool toldApart; // whether the system's banners can be told apart at all
    // Picks the notification to act on first: true takes the second, false the first. The click
    // test acts on that one alone.
    bool secondActedOnFirst;
};

// Both bodies built on this text share their first 42 characters, counting the space that follows
// it, and part only at "passed" and "failed". It has to stand above lookAlikePairs, which copies
// it during start-up in the order of definition.
const QString sharedStart = QStringLiteral("Deploy of build 2291 to the staging hosts");

// GoogleTest finds this through the namespace of LookAlikePair and prints the name in place of the
// raw bytes of the struct.
void PrintTo(const LookAlikePair& pair, std::ostream* out)
{
    *out << pair.name;
}

// Pairs that can be told apart come in both orders, since a match that takes the first fitting
// banner could be right in one order by luck. With Sam and Sam Lee the shorter title and body also
// begin the longer ones, so a comparison by beginning would fit both banners.
const LookAlikePair lookAlikePairs[] = {
    { "bodiesPartAfterTheirStart", QStringLiteral("Builds"), sharedStart + QStringLiteral(" passed"), QStringLiteral("Builds"),
      sharedStart + QStringLiteral(" failed on arm64"), true, true },
    { "bodiesPartAfterTheirStartFirstActedOnFirst", QStringLiteral("Builds"), sharedStart + QStringLiteral(" passed"),
      QStringLiteral("Builds"), sharedStart + QStringLiteral(" failed on arm64"), true, false },
    { "oneTitleAndBodyTheStartOfTheOther", QStringLiteral("Sam"), QStringLiteral("ALPHA ok"), QStringLiteral("Sam Lee"),
      QStringLiteral("ALPHA ok BRAVO"), true, true },
    { "oneTitleAndBodyTheStartOfTheOtherFirstActedOnFirst", QStringLiteral("Sam"), QStringLiteral("ALPHA ok"),
      QStringLiteral("Sam Lee"), QStringLiteral("ALPHA ok BRAVO"), true, false },
    { "identical", QStringLiteral("Lunch"), QStringLiteral("At noon"), QStringLiteral("Lunch"), QStringLiteral("At noon"), false, true },
};

// The real interceptor over a simulated Notification Center whose notifications are the rows of
// the feed: closing one there removes its row.
class LookAlikeBanners : public BannerTestbed, public testing::WithParamInterface<LookAlikePair> {
protected:
    void SetUp() override
    {
        // The running applications and the cached permission are shared by the whole process, so
        // they are cleared before and after each test.
        Workspace::shared().setRunningApplications({});
        AccessibilityPermission::cache().reset();
        simulation->install();
        QObject::connect(simulation.get(), &SimulatedNotificationCenter::eventOccurred, [this](const SimulatedNotificationCenter::Event& event) {
            if (event.kind == SimulatedNotificationCenter::Event::Kind::closed)
                reader->rows.removeIf([&](const NotificationItem& row) { return row.id() == event.notificationId; });
        });
        makeInterceptor = [this](SystemBannerInterception::Handler handler) {
            return std::make_unique<SystemBannerInterceptor>(std::move(handler), clock);
        };
    }

    void TearDown() override
    {
        BannerTestbed::TearDown();
        simulation->uninstall();
        Workspace::shared().setRunningApplications({});
        AccessibilityPermission::cache().reset();
    }

    // Delivers both, the first one a second older, and starts the banners over their rows.
    void deliverBoth(const LookAlikePair& pair)
    {
        first = makeItem({ .id = QStringLiteral("first"), .age = 2, .title = pair.firstTitle, .body = pair.firstBody });
        second = makeItem({ .id = QStringLiteral("second"), .age = 1, .title = pair.secondTitle, .body = pair.secondBody });
        // The reader lists the newest first, whereas the simulation gets the older one first.
        reader->rows = { second, first };
        for (const NotificationItem& item : { first, second })
            simulation->deliver({ item.id(), item.appName(), item.title(), QString(), *item.body(), {}, false, false });
        start();
    }

    // The user presses the banner's ×; then the feed polls.
    void dismissBanner(const NotificationItem& item)
    {
        controller->dismiss(item, true);
        // Closing in the simulation only changes the reader's rows; the feed learns of it at this
        // poll.
        feed->refreshNow();
        settle();
    }

    std::shared_ptr<SimulatedNotificationCenter> simulation = std::make_shared<SimulatedNotificationCenter>();
    NotificationItem first;
    NotificationItem second;
};

TEST_P(LookAlikeBanners, EachBannersCloseActsOnItsOwnNotificationOnly)
{
    const LookAlikePair& pair = GetParam();
    deliverBoth(pair);
    ASSERT_EQ(queuedItemIDs(queue()).size(), 2);
    ASSERT_TRUE(queuedItemIDs(queue()).contains(QStringLiteral("first")));
    ASSERT_TRUE(queuedItemIDs(queue()).contains(QStringLiteral("second")));

    const NotificationItem& dismissed = pair.secondActedOnFirst ? second : first;
    const NotificationItem& kept = pair.secondActedOnFirst ? first : second;
    dismissBanner(dismissed);
    if (pair.toldApart) {
        EXPECT_EQ(simulation->notificationIds(), QStringList { kept.id() });
        EXPECT_TRUE(actionService.dismissed.isEmpty());
    } else {
        // Nothing tells which system banner is whose: neither is closed; the notification
        // itself is asked to go, by a road that refuses look-alikes as well.
        EXPECT_EQ(simulation->notificationIds().size(), 2);
        EXPECT_EQ(actionService.dismissed, QStringList { dismissed.id() });
    }
    // For the identical pair the dismissed row is still in the reader, so this also shows that the
    // poll does not bring its banner back.
    EXPECT_EQ(queuedItemIDs(queue()), QStringList { kept.id() });
    EXPECT_TRUE(std::any_of(feed->items().cbegin(), feed->items().cend(), [&](const NotificationItem& item) { return item.id() == kept.id(); }));

    dismissBanner(kept);
    EXPECT_TRUE(queue().entries().isEmpty());
    if (pair.toldApart) {
        EXPECT_TRUE(simulation->notificationIds().isEmpty());
        EXPECT_TRUE(actionService.dismissed.isEmpty());
    } else {
        // Both system banners are still there, so the second dismissal cannot be told apart either
        // and is added after the first.
        EXPECT_EQ(actionService.dismissed, (QStringList { dismissed.id(), kept.id() }));
    }
}

TEST_P(LookAlikeBanners, EachBannersClickOpensItsOwnNotificationOnly)
{
    const LookAlikePair& pair = GetParam();
    deliverBoth(pair);
    ASSERT_EQ(queuedItemIDs(queue()).size(), 2);
    const NotificationItem& clicked = pair.secondActedOnFirst ? second : first;
    controller->open(clicked);
    settle();
    // Collects the opened events of both notifications, so a press on the wrong banner, or on
    // both, would show.
    QStringList opened;
    for (const SimulatedNotificationCenter::Event& event : simulation->events())
        if (event.kind == SimulatedNotificationCenter::Event::Kind::opened)
            opened.append(event.notificationId);
    if (pair.toldApart) {
        EXPECT_EQ(opened, QStringList { clicked.id() });
        EXPECT_TRUE(actionService.opened.isEmpty());
    } else {
        EXPECT_TRUE(opened.isEmpty()) << "neither look-alike's system banner is pressed";
        EXPECT_EQ(actionService.opened, QStringList { clicked.id() });
    }
}

INSTANTIATE_TEST_SUITE_P(Pairs, LookAlikeBanners, testing::ValuesIn(lookAlikePairs),
                         [](const testing::TestParamInfo<LookAlikePair>& info) { return std::string(info.param.name); });

}
