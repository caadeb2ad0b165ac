/*
 * Checks how text on screen is tied to a notification, from cutting strings up to finding the
 * right banner in a simulated Notification Center. The plain TEST cases feed strings straight to
 * the normaliser, the prefix cutter and the matching rule. The SimulationTest cases describe a
 * window tree in JSON or deliver notifications to the simulation, then search it through nc(), so
 * a simulation has to be loaded or installed first. Searches that may expand a stack go through
 * run(), and waits records their pauses, which tells a direct find from one that needed an
 * expansion.
 */
#include "AccessibilityKit/BannerLocator.h"
#include "AccessibilityKit/NotificationBannerMatcher.h"
#include "AccessibilityKit/VisibleText.h"
#include "SimulationTest.h"

namespace Matcher = NotificationBannerMatcher;

// A dropped character leaves no space behind, so "line\nbreak\ttab" becomes one word. The joiners
// inside the family emoji have to survive, or it would fall apart into three separate people,
// while the lone joiner in front of "a" goes.
TEST(BannerMatcherText, NormalisationDropsInvisiblesAndComposes)
{
    const struct {
        const char* input;
        const char* expected;
    } cases[] = {
        { "Hello World", "Hello World" },
        { "Hel\u200Blo", "Hello" },               // zero-width space
        { "\u200Da\u200Eb\uFEFF", "ab" },         // a lone joiner, a direction mark, a byte-order mark
        { "👨‍👩‍👧 ok", "👨‍👩‍👧 ok" },                   // joiners inside a character belong to it
        { "line\nbreak\ttab", "linebreaktab" },   // controls join the words around them
        { "  spaced  ", "  spaced  " },           // no trimming, no collapsing
        { "Cafe\u0301", "Caf\u00E9" },            // composed
        { "👍🏽", "👍🏽" },                          // skin tone modifiers stay
        { "Ünïcödé", "Ünïcödé" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Matcher::normalized(QString::fromUtf8(c.input)), QString::fromUtf8(c.expected)) << c.input;
}

TEST(BannerMatcherText, APrefixCountsWholeCharactersHoweverLongTheTextIs)
{
    // A letter followed by these thirty combining accents is one visible character of 31 UTF-16
    // units. Counting units instead of characters would cut it in the middle.
    const QString accents(30, QChar(0x0301));
    // Three emoji of two units each and two joiners make 8 units that count as one character, so a
    // prefix of 2 has to return 16 units.
    const QString family = QString::fromUtf8("👨‍👩‍👧");
    // The tail makes a text much longer than its prefix, so that returning the whole text cannot
    // pass by accident.
    const QString tail = QString(200, u'x');
    // In the surrogate case "a" and its 18 accents fill 19 units, so the emoji takes units 20 and
    // 21. A first split after unit 20 leaves half an emoji, which must neither show up in the
    // result nor change the count. A text shorter than the count, such as "ab" with 3, comes back
    // whole.
    const struct {
        QString text;
        int count;
        QString expected;
    } cases[] = {
        { QStringLiteral("abcdef"), 3, QStringLiteral("abc") },
        { QStringLiteral("ab"), 3, QStringLiteral("ab") },
        { QStringLiteral("e\u0301e\u0301e\u0301e\u0301") + tail, 3, QStringLiteral("e\u0301e\u0301e\u0301") },
        { QString::fromUtf8("🇫🇷🇩🇪🇮🇹") + tail, 2, QString::fromUtf8("🇫🇷🇩🇪") },
        { family + family + family + tail, 2, family + family },
        // A character longer than the start the text is first split in, before and at the count.
        { u'a' + accents + QStringLiteral("bc") + tail, 3, u'a' + accents + QStringLiteral("bc") },
        { QStringLiteral("ab") + u'c' + accents + accents + u'd' + tail, 3, QStringLiteral("abc") + accents + accents },
        // The character after the count-th has its surrogate pair cut by that start.
        { u'a' + QString(18, QChar(0x0301)) + QString::fromUtf8("😀") + tail, 1, u'a' + QString(18, QChar(0x0301)) },
        { QString(200, u'a'), 40, QString(40, u'a') },
    };
    for (const auto& c : cases)
        EXPECT_EQ(VisibleText::prefix(c.text, c.count), c.expected) << c.text.left(40).toStdString() << " " << c.count;
}

// Works on plain strings, without a simulation, so the rule can be tried apart from the element
// tree. A banner needs the title and the first 40 characters of the body; a stack may pass on the
// title alone, and just when the caller allows it.
TEST(BannerMatcherText, TitleAndTheStartOfTheBodyMustBothShow)
{
    // The digits fill exactly 40 characters. The row that uses this body shows those digits and
    // then an ellipsis, so it matches although "and then some more" is cut off on screen.
    const QString longBody = QStringLiteral("0123456789012345678901234567890123456789 and then some more");
    const struct {
        const char* name;
        QString title;
        // A missing body asks for nothing more than the title. An empty body adds nothing to look
        // for either, as the last bundle ID row shows.
        std::optional<QString> body;
        QString text;
        // The next two flags work together: stacksMatchOnTitle has an effect just when isStack is
        // set, which bannerIgnoresStackRule pins down.
        bool isStack;
        bool stacksMatchOnTitle;
        bool expected;
    } cases[] = {
        { "titleAndBody", "Alice", QStringLiteral("See you"), "Messages Alice See you", false, false, true },
        { "bodyMissing", "Alice", QStringLiteral("See you"), "Messages Alice Bye", false, false, false },
        { "stackOnTitle", "Alice", QStringLiteral("See you"), "Messages Alice Bye", true, true, true },
        { "stackNotOnTitle", "Alice", QStringLiteral("See you"), "Messages Alice Bye", true, false, false },
        { "bannerIgnoresStackRule", "Alice", QStringLiteral("See you"), "Messages Alice Bye", false, true, false },
        { "noBodyTitleSuffices", "Alice", std::nullopt, "Messages Alice", false, false, true },
        { "caseSensitive", "Alice", std::nullopt, "Messages alice", false, false, false },
        { "first40Only", "T", longBody, "T 0123456789012345678901234567890123456789 …", false, false, true },
        { "emptyText", "T", std::nullopt, "", false, false, false },
        { "titleIsBundleIDBodyDecides", "com.apple.MobileSMS", QStringLiteral("Ping"), "Messages Ping", false, false, true },
        { "titleIsBundleIDNoBody", "com.apple.MobileSMS", QStringLiteral(""), "Messages com.apple.MobileSMS", false, false, false },
        { "lineFeedInBody", "Bob", QStringLiteral("See\nyou"), "Bob Seeyou", false, false, true },
        { "zeroWidthInTitle", "Bo\u200Bb", std::nullopt, "Bob", false, false, true },
        { "decomposedAccent", "Ren\u00E9", std::nullopt, "Rene\u0301 says", false, false, true },
    };
    for (const auto& c : cases) {
        NotificationItemFields fields;
        fields.id = QStringLiteral("i");
        // The same bundle ID is used for every row, so a title of "com.apple.MobileSMS" equals it
        // and does not count as a title. With the body "Ping" the body decides alone; with an
        // empty body nothing is left to compare, and the match fails even though the text contains
        // the ID.
        fields.appBundleID = QStringLiteral("com.apple.MobileSMS");
        fields.title = c.title;
        fields.body = c.body;
        const NotificationItem item(fields);
        // Both sides get normalised: the line feed has to vanish from the body, and the decomposed
        // accent in the shown text has to be composed to meet the title.
        EXPECT_EQ(Matcher::matches(c.text, c.isStack, item, c.stacksMatchOnTitle), c.expected) << c.name;
    }
}

// Role and subrole must both fit before any text is compared. The button has a banner subrole but
// the wrong role, the plain group has no subrole, and the last group fails when its role is read,
// so it must be passed over without ending the loop.
TEST_F(SimulationTest, OnlyNotificationContainersMatch)
{
    load(R"({"notificationCenterWindows": [{"role": "AXWindow", "children": [
        {"role": "AXButton", "subrole": "AXNotificationCenterBanner", "title": "Alice hi"},
        {"role": "AXGroup", "title": "Alice hi"},
        {"role": "AXRow", "subrole": "AXNotificationCenterAlert", "title": "Alice hi", "identifier": "alert"},
        {"role": "AXGroup", "subrole": "AXNotificationCenterAlertStack", "description": "Messages, 2 notifications",
         "children": [{"role": "AXStaticText", "value": "Alice"}], "identifier": "alertStack"},
        {"role": "AXGroup", "fail": {"AXRole": -25211}, "subrole": "AXNotificationCenterBanner", "title": "Alice hi"}]}]})");
    // The alert stack shows "Alice" in a child text but not "hi", so it matches only because the
    // call below passes true for matching stacks on their title.
    const NotificationItem alice = item(QStringLiteral("1"), QStringLiteral("Messages"), QStringLiteral("Alice"), QStringLiteral("hi"));
    // The elements that should be refused have no identifier and would be listed as "?", so a
    // wrong match shows up in the comparison.
    QStringList matched;
    for (const AXElement& child : nc().app.windows().first().children())
        if (Matcher::matches(child, alice, true))
            matched.append(child.identifier().value_or(QStringLiteral("?")));
    EXPECT_EQ(matched, QStringList({ "alert", "alertStack" }));
}

// The element without a description must be skipped, and banner stacks and alert stacks are both
// returned, in tree order.
TEST_F(SimulationTest, AnAppsStacksAreFoundByTheStartOfTheirDescriptionInAnyCase)
{
    load(R"({"notificationCenterWindows": [{"role": "AXWindow", "children": [
        {"role": "AXGroup", "subrole": "AXNotificationCenterBannerStack", "description": "messages, 3 notifications", "identifier": "a"},
        {"role": "AXGroup", "subrole": "AXNotificationCenterAlertStack", "description": "Messages, 2 alerts", "identifier": "b"},
        {"role": "AXGroup", "subrole": "AXNotificationCenterBannerStack", "description": "Mail, 2 notifications", "identifier": "c"},
        {"role": "AXGroup", "subrole": "AXNotificationCenterBannerStack", "identifier": "d"}]}]})");
    QStringList ids;
    for (const AXElement& stack : BannerStack::stacks(QStringLiteral("Messages"), nc()))
        ids.append(*stack.identifier());
    EXPECT_EQ(ids, QStringList({ "a", "b" }));
    // Every description starts with the empty string, so an empty app name would select all stacks
    // unless it is refused. The second name consists of invisible characters and is empty once
    // normalised, so the check has to come after normalising.
    EXPECT_TRUE(BannerStack::stacks(QString(), nc()).isEmpty());
    EXPECT_TRUE(BannerStack::stacks(QStringLiteral("\u200B\u200D"), nc()).isEmpty());
}

namespace {

// Three Messages notifications stacked in the open panel (Alice newest, so the collapsed
// stack shows her) and one Mail notification on its own.
class StackedPanelTest : public SimulationTest {
protected:
    // Delivery order matters: Alice comes last and is therefore the newest. The panel is opened
    // after all four deliveries, and asAlerts switches the same content from a banner stack to an
    // alert stack.
    Sim& openPanelWithStack(bool asAlerts = false)
    {
        Sim& s = install();
        for (auto n : { notification(QStringLiteral("al"), QStringLiteral("Messages"), QStringLiteral("Al"), QStringLiteral("yo")),
                        notification(QStringLiteral("bob"), QStringLiteral("Messages"), QStringLiteral("Bob"), QStringLiteral("lunch?")),
                        notification(QStringLiteral("mail"), QStringLiteral("Mail"), QStringLiteral("Invoice"), QStringLiteral("Attached")),
                        notification(QStringLiteral("alice"), QStringLiteral("Messages"), QStringLiteral("Alice"), QStringLiteral("hi there")) }) {
            n.isAlert = asAlerts;
            s.deliver(n, false);
        }
        s.setPanelOpen(true);
        return s;
    }
    // Al is the oldest delivery, so his text "yo" is hidden until the stack is expanded.
    NotificationItem al = item(QStringLiteral("al"), QStringLiteral("Messages"), QStringLiteral("Al"), QStringLiteral("yo"));
};

}

TEST_F(StackedPanelTest, ANotificationOnItsOwnIsFoundWithoutExpandingAnything)
{
    openPanelWithStack();
    const auto banner = run(BannerLocator::banner(item(QStringLiteral("mail"), QStringLiteral("Mail"), QStringLiteral("Invoice"),
                                                       QStringLiteral("Attached"), QStringLiteral("com.apple.mail")),
                                                  nc()));
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->elementDescription(), QStringLiteral("Mail, Invoice, Attached"));
    // Expanding a stack costs a wait, as the next test shows, so an empty list proves that the
    // banner was found directly.
    EXPECT_TRUE(waits.isEmpty());
}

TEST_F(StackedPanelTest, ANotificationInsideAStackIsFoundAfterExpandingIt)
{
    for (bool asAlerts : { false, true }) {
        // The first round has no simulation yet; the second must remove the banner one before
        // installing the alert one.
        if (sim)
            sim->uninstall();
        openPanelWithStack(asAlerts);
        // Without this the second round would still hold the first one's wait, and the comparison
        // with a single 0.5 would fail.
        waits.clear();
        const auto banner = run(BannerLocator::banner(al, nc()));
        ASSERT_TRUE(banner) << (asAlerts ? "alert stack" : "banner stack");
        EXPECT_EQ(banner->elementDescription(), QStringLiteral("Messages, Al, yo"));
        // One pause of 0.5 after the press means one expansion was enough.
        EXPECT_EQ(waits, QList<double>({ 0.5 }));
    }
}

TEST_F(StackedPanelTest, TheReplyGoesToTheMatchingMemberNotToTheStacksFirst)
{
    openPanelWithStack();
    // "Al" is part of "Alice", whom the collapsed stack shows: the stack matches on its title.
    const auto stack = nc().firstElement([this](const AXElement& e) { return NotificationBannerMatcher::matches(e, al, true); });
    ASSERT_TRUE(stack);
    ASSERT_EQ(stack->subrole(), QStringLiteral("AXNotificationCenterBannerStack"));
    // The expander is called directly with the stack that matched, so the result depends on how it
    // picks a member, not on how the locator found the stack.
    const auto banner = run(StackExpander::banner(*stack, al, nc()));
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->elementDescription(), QStringLiteral("Messages, Al, yo"));
    EXPECT_EQ(stack->children().size(), 6) << "three texts and three members";

    // Alice's member shows this title but not this body. Members are held to the full rule, so the
    // looser title match that let the stack through does not carry over to them. The stack is
    // already expanded by now.
    const auto nobody = run(StackExpander::banner(*stack, item(QStringLiteral("x"), QStringLiteral("Messages"), QStringLiteral("Alice"),
                                                                 QStringLiteral("not this")),
                                                  nc()));
    EXPECT_FALSE(nobody) << "no member shows that text";
}

// Both stacks show "Al" and "yo", so each would match. Trying "Name:Other" or moving on to the
// second stack would turn up the banner, and the expectation of no result would fail.
TEST_F(SimulationTest, AStackThatCannotBeExpandedEndsTheSearch)
{
    // The first stack matches but refuses both its press and its first named action (a later
    // named action would work); the second stack would show the item.
    load(R"({"notificationCenterWindows": [{"role": "AXWindow", "children": [
        {"role": "AXGroup", "subrole": "AXNotificationCenterBannerStack", "description": "Messages, 2", "title": "Al",
         "actions": ["AXPress", "Name:Expand", "Name:Other"], "fail": {"AXPress": -25204, "Name:Expand": -25204}, "on": {"Name:Other": "expand"},
         "children": [{"role": "AXStaticText", "value": "yo"}],
         "members": [{"role": "AXGroup", "subrole": "AXNotificationCenterBanner", "description": "Al yo"}]},
        {"role": "AXGroup", "subrole": "AXNotificationCenterBannerStack", "description": "Messages, 2", "title": "Al",
         "actions": ["AXPress"], "members": [{"role": "AXGroup", "subrole": "AXNotificationCenterBanner", "description": "Al yo"}]}]}]})");
    const NotificationItem al = item(QStringLiteral("al"), QStringLiteral("Messages"), QStringLiteral("Al"), QStringLiteral("yo"));
    EXPECT_FALSE(run(BannerLocator::banner(al, nc())));
    EXPECT_TRUE(waits.isEmpty()) << "a failed press does not wait";
}

// Covers the second way to a banner: when no element on screen matches the item, the stacks whose
// description starts with its app's name are expanded and their members compared.
TEST_F(SimulationTest, AnItemNotShownAnywhereIsLookedForInItsAppsStacks)
{
    // The stack's description names the app, but its collapsed text does not show the item.
    load(R"({"notificationCenterWindows": [{"role": "AXWindow", "children": [
        {"role": "AXGroup", "subrole": "AXNotificationCenterBannerStack", "description": "Slack, 2 notifications", "actions": ["AXPress"],
         "members": [{"role": "AXGroup", "subrole": "AXNotificationCenterBanner", "description": "#general: deploy done"},
                     {"role": "AXGroup", "subrole": "AXNotificationCenterBanner", "description": "#random: lunch"}]}]}]})");
    const auto found = run(BannerLocator::banner(item(QStringLiteral("s"), QStringLiteral("Slack"), QStringLiteral("#random"),
                                                      QStringLiteral("lunch"), QStringLiteral("com.tinyspeck.slackmacgap")),
                                                 nc()));
    ASSERT_TRUE(found);
    // The first member shows neither "#random" nor "lunch", so the search has to go on past it.
    EXPECT_EQ(found->elementDescription(), QStringLiteral("#random: lunch"));
    // No stack description starts with "Zoom", so there is nothing to expand and the search ends
    // without a result.
    EXPECT_FALSE(run(BannerLocator::banner(item(QStringLiteral("z"), QStringLiteral("Zoom"), QStringLiteral("Call"), std::nullopt), nc())));
}
