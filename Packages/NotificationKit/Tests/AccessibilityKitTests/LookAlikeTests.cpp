/*
 * Checks that a system banner or panel element is taken for a notification when its complete lines
 * agree, and not when it merely begins alike. The plain tests hand made-up banners and fit lists
 * straight to the matching functions. The parameterized tests deliver a pair of look-alikes to the
 * simulated Notification Center, then look each one up on screen and in the panel, reply to it,
 * and close one by its lines. Every pair says whether its two can be told apart; where they
 * cannot, the expected result is no banner, no reply and no close, instead of a guess.
 */
#include "AccessibilityKit/ActionFlow.h"
#include "AccessibilityKit/BannerLocator.h"
#include "AccessibilityKit/NotificationBannerMatcher.h"
#include "AccessibilityKit/ReplyFlow.h"
#include "AccessibilityKit/SystemBannerInterceptor.h"
#include "SimulationTest.h"

namespace {

using Fit = NotificationBannerMatcher::Fit;

// Bundle ID and app name are fixed, so two of these items differ by their id and lines alone.
NotificationItem lookAlikeItem(const QString& id, const QString& title, const std::optional<QString>& body,
                               const std::optional<QString>& subtitle = std::nullopt)
{
    NotificationItemFields fields;
    fields.id = id;
    fields.appBundleID = QStringLiteral("com.example.builds");
    fields.appName = QStringLiteral("Example");
    fields.title = title;
    fields.subtitle = subtitle;
    fields.body = body;
    return NotificationItem(std::move(fields));
}

SystemBanner bannerWithLines(const QString& title, const std::optional<QString>& body,
                             const std::optional<QString>& subtitle = std::nullopt, bool isStack = false)
{
    SystemBanner banner;
    banner.title = title;
    banner.subtitle = subtitle;
    banner.body = body;
    banner.isStack = isStack;
    // A missing subtitle or body adds an empty string but keeps its space: title "Sam" with body
    // "ALPHA ok" gives "Example Sam", two spaces, then "ALPHA ok".
    banner.text = QStringLiteral("Example ") + title + u' ' + subtitle.value_or(QString()) + u' ' + body.value_or(QString());
    return banner;
}

// Bodies built on this part only after 41 equal characters, so comparing their beginnings would
// take them for the same text.
const QString sharedStart = QStringLiteral("Deploy of build 2291 to the staging hosts");

}

// Equality is wanted in both directions: a banner line longer than the item's fails, and so does
// one that is just its start. Zero-width and newline characters are dropped, not turned into
// spaces, so the item's "ALPHA\nok" equals "ALPHAok" but not "ALPHA ok". A stack is refused even
// when its lines agree, because it stands for several notifications.
TEST(BannerMatcherLines, AreTheItemsWholeTextsNotTheirStarts)
{
    const struct {
        const char* name;
        SystemBanner banner;
        NotificationItem item;
        bool expected;
    } cases[] = {
        { "same", bannerWithLines("Sam", QStringLiteral("ALPHA ok")), lookAlikeItem("a", "Sam", QStringLiteral("ALPHA ok")), true },
        { "titleLonger", bannerWithLines("Sam Lee", QStringLiteral("ALPHA ok BRAVO")), lookAlikeItem("a", "Sam", QStringLiteral("ALPHA ok")), false },
        { "bodyLongerAfterItsStart", bannerWithLines("Builds", sharedStart + " failed"), lookAlikeItem("a", "Builds", sharedStart + " passed"), false },
        { "bodyOnlyItsStart", bannerWithLines("Builds", sharedStart), lookAlikeItem("a", "Builds", sharedStart + " passed"), false },
        { "subtitleCounts", bannerWithLines("T", QStringLiteral("B"), QStringLiteral("S")), lookAlikeItem("a", "T", QStringLiteral("B")), false },
        { "withSubtitle", bannerWithLines("T", QStringLiteral("B"), QStringLiteral("S")), lookAlikeItem("a", "T", QStringLiteral("B"), QStringLiteral("S")), true },
        // Two lines, the app's header and a title: the item has a title alone.
        { "headerAndTitle", bannerWithLines("EXAMPLE", QStringLiteral("Ping")), lookAlikeItem("a", "Ping", std::nullopt), true },
        { "titleAlone", bannerWithLines("Ping", std::nullopt), lookAlikeItem("a", "Ping", std::nullopt), true },
        { "invisiblesIgnored", bannerWithLines("Sam", QStringLiteral("ALPHA ok")), lookAlikeItem("a", "S\u200Bam", QStringLiteral("ALPHA\nok")), false },
        { "invisiblesIgnoredSame", bannerWithLines("Sam", QStringLiteral("ALPHAok")), lookAlikeItem("a", "S\u200Bam", QStringLiteral("ALPHA\nok")), true },
        { "aStackShowsOneOfMany", bannerWithLines("Sam", QStringLiteral("ALPHA ok"), std::nullopt, true), lookAlikeItem("a", "Sam", QStringLiteral("ALPHA ok")), false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.banner.showsLineForLine(c.item), c.expected) << c.name;
}

// The result is the index of the best fit, provided no other fit is equally good. Partial,
// partial, exact gives 2, since the exact one outranks the tied partials. Exact, partial, exact
// gives nothing: a tie at the top does not fall back to the lone partial at index 1.
TEST(BannerMatcherLines, OnlyASingleBestFitIsTaken)
{
    const struct {
        const char* name;
        QList<Fit> fits;
        std::optional<qsizetype> expected;
    } cases[] = {
        { "none", { Fit::none, Fit::none }, std::nullopt },
        { "onePartial", { Fit::none, Fit::partial }, 1 },
        { "exactOverPartial", { Fit::partial, Fit::exact, Fit::partial }, 1 },
        { "twoExact", { Fit::exact, Fit::partial, Fit::exact }, std::nullopt },
        { "twoPartial", { Fit::partial, Fit::partial }, std::nullopt },
        { "twoPartialOneExact", { Fit::partial, Fit::partial, Fit::exact }, 2 },
        { "empty", {}, std::nullopt },
    };
    for (const auto& c : cases)
        EXPECT_EQ(NotificationBannerMatcher::soleBest(c.fits), c.expected) << c.name;
}

namespace {

// Two notifications of one app: their system elements, on screen or in the panel, are told
// apart by their whole lines; alike in every line, neither is taken for the other.
struct SystemLookAlikes {
    // Becomes part of the test's name, so it must be unique among the pairs and hold just letters,
    // digits or underscores.
    const char* name;
    QString firstTitle;
    QString firstBody;
    QString secondTitle;
    QString secondBody;
    // True when each of the two must be found as itself; false when neither may be found, answered
    // or closed.
    bool toldApart;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct; without it a failing parameter is printed as raw bytes.
void PrintTo(const SystemLookAlikes& pair, std::ostream* out)
{
    *out << pair.name;
}

// Must stay below sharedStart: globals of one file are initialized in the order of their
// definitions, and the first pair is built from that string. In the second pair both title and
// body of one are the start of the other's, which a prefix comparison would confuse.
const SystemLookAlikes systemLookAlikes[] = {
    { "bodiesPartAfterTheirStart", "Builds", sharedStart + " passed", "Builds", sharedStart + " failed on arm64", true },
    { "oneTitleAndBodyTheStartOfTheOther", "Sam", "ALPHA ok", "Sam Lee", "ALPHA ok BRAVO", true },
    { "identical", "Lunch", "At noon", "Lunch", "At noon", false },
};

class LookAlikeElements : public SimulationTest, public testing::WithParamInterface<SystemLookAlikes> {
protected:
    // Installs a simulation and delivers the first, then the second notification. Without
    // showBanners they can be reached through the panel alone. Both accept replies, so a refused
    // reply in a test comes from the matching and not from a missing reply action.
    void deliverBoth(bool showBanners)
    {
        const SystemLookAlikes& pair = GetParam();
        Sim& s = install();
        for (Sim::Notification n : { notification(QStringLiteral("first"), QStringLiteral("Example"), pair.firstTitle, pair.firstBody),
                                     notification(QStringLiteral("second"), QStringLiteral("Example"), pair.secondTitle, pair.secondBody) }) {
            n.canReply = true;
            s.deliver(n, showBanners);
        }
    }
    NotificationItem first() const { return lookAlikeItem("first", GetParam().firstTitle, GetParam().firstBody); }
    NotificationItem second() const { return lookAlikeItem("second", GetParam().secondTitle, GetParam().secondBody); }
    // Dereferences the body, so it needs an item that has one, as the items of first() and
    // second() do.
    static QString descriptionOf(const NotificationItem& item)
    {
        return QStringLiteral("Example, %1, %2").arg(item.title(), *item.body());
    }
};

}

// Both banners are on screen at once, so comparing the description shows that the right one was
// picked, not just that one was found.
TEST_P(LookAlikeElements, AnItemsBannerOnScreenIsItsOwn)
{
    deliverBoth(true);
    for (const NotificationItem& item : { first(), second() }) {
        const auto banner = ActionFlow::incomingBanner(item, nc());
        if (GetParam().toldApart) {
            ASSERT_TRUE(banner) << item.id();
            EXPECT_EQ(banner->elementDescription(), descriptionOf(item));
        } else {
            EXPECT_FALSE(banner) << item.id();
        }
    }
}

TEST_P(LookAlikeElements, AnItemIsFoundInThePanelAtItsOwnNotification)
{
    // No banners are shown, which leaves the panel as the place where the lookup can succeed.
    deliverBoth(false);
    sim->setPanelOpen(true);
    for (const NotificationItem& item : { first(), second() }) {
        const auto banner = run(BannerLocator::banner(item, nc()));
        if (GetParam().toldApart) {
            ASSERT_TRUE(banner) << item.id();
            EXPECT_EQ(banner->elementDescription(), descriptionOf(item));
        } else {
            EXPECT_FALSE(banner) << item.id();
        }
    }
}

TEST_P(LookAlikeElements, AReplyGoesIntoTheItemsOwnNotification)
{
    // Into its banner on screen, or into its notification in the panel's stack.
    for (const bool inPanel : { false, true }) {
        for (const NotificationItem& item : { first(), second() }) {
            SCOPED_TRACE(inPanel ? "in the panel" : "on screen");
            // From the second round on, the previous round's simulation is still installed and has
            // to go before deliverBoth() installs the next.
            if (sim)
                sim->uninstall();
            deliverBoth(!inPanel);
            sim->setPanelOpen(inPanel);
            const bool sent = run(ReplyFlow::send(QStringLiteral("on my way"), item, nc()));
            QStringList replied;
            // The simulation's event log tells who received the reply; comparing the whole list
            // also catches a reply sent twice or to both.
            for (const SimEvent& event : sim->events())
                if (event.kind == SimEvent::Kind::replied)
                    replied.append(event.notificationId);
            if (GetParam().toldApart) {
                EXPECT_TRUE(sent) << item.id();
                EXPECT_EQ(replied, QStringList { item.id() });
            } else {
                EXPECT_FALSE(sent) << item.id();
                EXPECT_TRUE(replied.isEmpty()) << "into neither look-alike";
            }
        }
    }
}

TEST_P(LookAlikeElements, ACaughtBannerWhoseElementIsGoneClosesOnlyTheSystemBannerWithItsLines)
{
    deliverBoth(true);
    // The callback can be empty because the test calls close() itself.
    SystemBannerInterceptor interceptor([](const QList<SystemBanner>&) {});
    // Read again by its lines alone, as when its own element is gone.
    const SystemBanner caught = bannerWithLines(GetParam().secondTitle, GetParam().secondBody);
    // With identical lines two system banners fit equally well, so close() must report false and
    // leave both notifications in place.
    EXPECT_EQ(interceptor.close(caught), GetParam().toldApart);
    const QStringList left = GetParam().toldApart ? QStringList { QStringLiteral("first") }
                                                  : QStringList { QStringLiteral("first"), QStringLiteral("second") };
    EXPECT_EQ(sim->notificationIds(), left);
}

// The generator puts the pair's name at the end of the test name, as in
// Pairs/LookAlikeElements.AnItemsBannerOnScreenIsItsOwn/identical.
INSTANTIATE_TEST_SUITE_P(Pairs, LookAlikeElements, testing::ValuesIn(systemLookAlikes),
                         [](const testing::TestParamInfo<SystemLookAlikes>& info) { return std::string(info.param.name); });
