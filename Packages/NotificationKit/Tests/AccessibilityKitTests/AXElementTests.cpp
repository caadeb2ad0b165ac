/*
 * Checks how accessibility elements are read, searched and dumped, against a simulated
 * Notification Center. Most tests load the tree below and start from its one window; the others
 * deliver a notification and work on the banner it produces. Depth is counted from the element a
 * search starts at, which is level 0. The last cases cover elements that have gone while the
 * program still holds them, and the plain platform with no simulation installed.
 */
#include "AccessibilityKit/AXElement.h"
#include "SimulatedNotificationCenter/SimulatedElement.h"
#include "SimulationTest.h"

#include <QCoreApplication>

namespace {

// A Notification Center window that holds an element of this program's own process, a
// zero-width element, a 100-character title and a menu bar; the deepest text sits 13 levels
// below the window.
const char* treeFixture = R"json({
  "notificationCenterWindows": [{
    "role": "AXWindow", "title": "W", "frame": [0, 0, 400, 300],
    "children": [
      {"role": "AXGroup", "pid": "own", "title": "ours",
       "children": [{"role": "AXButton", "title": "inside ours"}]},
      {"role": "AXGroup", "identifier": "row", "title": "", "value": "v", "description": "d",
       "children": [{"role": "AXStaticText", "value": "child text"}]},
      {"role": "AXImage", "frame": [10, 10, 0, 20], "title": "zero width"},
      {"role": "AXStaticText", "title": "0123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789"},
      {"role": "AXMenuBar", "children": [{"role": "AXMenuBarItem", "title": "hidden in dumps"}]},
      {"role": "AXGroup", "children": [{"role": "AXGroup", "children": [{"role": "AXGroup", "children": [{"role": "AXGroup", "children": [
        {"role": "AXGroup", "children": [{"role": "AXGroup", "children": [{"role": "AXGroup", "children": [{"role": "AXGroup", "children": [
          {"role": "AXGroup", "children": [{"role": "AXGroup", "children": [{"role": "AXGroup", "children": [{"role": "AXGroup", "children": [
            {"role": "AXStaticText", "identifier": "deep"}]}]}]}]}]}]}]}]}]}]}]}]}
    ]
  }]
})json";

class AXElementTest : public SimulationTest {
protected:
    // Falls back to the application element when there is no window, so a broken fixture shows up
    // as failed expectations instead of an access outside the list.
    AXElement window()
    {
        const QList<AXElement> windows = nc().app.windows();
        EXPECT_EQ(windows.size(), 1);
        return windows.value(0, nc().app);
    }
};

}

// The window has six children in the fixture and the one with this program's pid is left out,
// hence five. Neither a search nor a text collection may reach it: its button is only two levels
// down, well within depth 12, and its title only one, within depth 3.
TEST_F(AXElementTest, WalksOfAnotherProcessNeverEnterThisProgramsElements)
{
    load(treeFixture);
    const QList<AXElement> children = window().children();
    for (const AXElement& child : children)
        EXPECT_NE(child.pid(), QCoreApplication::applicationPid());
    EXPECT_EQ(children.size(), 5);
    EXPECT_FALSE(window().firstDescendant(12, [](const AXElement& e) { return e.title() == QStringLiteral("inside ours"); }));
    EXPECT_FALSE(window().texts(3).contains(QStringLiteral("ours")));
}

TEST_F(AXElementTest, SearchesStopAtTheirDepthAndAtTheirFirstMatch)
{
    load(treeFixture);
    const auto isDeep = [](const AXElement& e) { return e.identifier() == QStringLiteral("deep"); };
    // The chain is twelve nested groups, at levels 1 to 12, with the text below the last, so 12
    // and 13 are the two sides of the limit.
    EXPECT_FALSE(window().firstDescendant(12, isDeep)) << "the element is 13 levels down";
    EXPECT_TRUE(window().firstDescendant(13, isDeep));
    EXPECT_FALSE(nc().firstElement(isDeep)) << "the Notification Center is searched to depth 12";

    // Depth 0 tests the element itself only.
    const auto isWindow = [](const AXElement& e) { return e.role() == QStringLiteral("AXWindow"); };
    EXPECT_TRUE(window().firstDescendant(0, isWindow));
    // The row is a direct child, at level 1, and so already out of reach at depth 0.
    EXPECT_FALSE(window().firstDescendant(0, [](const AXElement& e) { return e.identifier() == QStringLiteral("row"); }));

    // A match is returned without the matches below it.
    const auto groups = window().descendants(12, [](const AXElement& e) { return e.role() == QStringLiteral("AXGroup"); });
    // The row and the outermost group of the chain. The eleven groups nested in the latter also
    // match but lie below a match, and this program's own group is never seen.
    EXPECT_EQ(groups.size(), 2);
    // Pruned subtrees are tested but not entered.
    const auto texts = window().descendants(12, [](const AXElement& e) { return e.role() == QStringLiteral("AXStaticText"); },
                                            [](const AXElement& e) { return e.identifier() == QStringLiteral("row"); });
    // The row's child text is lost to the pruning, and the text at the end of the chain sits at
    // level 13, past the limit of 12.
    EXPECT_EQ(texts.size(), 1) << "only the long title; the row and the deep group are not entered";
}

TEST_F(AXElementTest, TextsSkipEmptyValuesAndFramesNeedBothExtents)
{
    load(treeFixture);
    const auto row = window().firstDescendant(1, [](const AXElement& e) { return e.identifier() == QStringLiteral("row"); });
    ASSERT_TRUE(row);
    // The row's title is an empty string and adds no entry. Depth 0 gives the element's own texts,
    // and each further level adds those of its children.
    EXPECT_EQ(row->texts(0), QStringList({ "v", "d" }));
    EXPECT_EQ(row->texts(1), QStringList({ "v", "d", "child text" }));

    const auto zeroWidth = window().firstDescendant(1, [](const AXElement& e) { return e.title() == QStringLiteral("zero width"); });
    ASSERT_TRUE(zeroWidth);
    // Its frame is 0 wide and 20 high; one missing extent is enough for it to count as having
    // none.
    EXPECT_FALSE(zeroWidth->frame());
    EXPECT_EQ(window().frame(), QRectF(0, 0, 400, 300));
}

TEST_F(AXElementTest, DumpLeavesOutTheMenuBarAndCutsLongTexts)
{
    load(treeFixture);
    const QString dump = AXTreeDump::describe(window(), 3);
    EXPECT_FALSE(dump.contains(QStringLiteral("hidden in dumps")));
    EXPECT_FALSE(dump.contains(QStringLiteral("AXMenuBar")));
    const QString title = QStringLiteral("01234567890123456789012345678901234567890123456789012345678901234567890123456789");
    // The shortened title is followed directly by the closing quote, so nothing marks the cut.
    EXPECT_TRUE(dump.contains(QStringLiteral("  [AXStaticText] t=\"%1\"\n").arg(title))) << dump.toStdString();
    // The row follows the window at once because this program's own group is left out here too.
    // Its empty title is not printed, and neither are values: the row's "v" and its child's text
    // do not appear.
    EXPECT_TRUE(dump.startsWith(QStringLiteral("[AXWindow] t=\"W\"\n  [AXGroup] d=\"d\"\n    [AXStaticText]\n"))) << dump.toStdString();

    // Actions are listed in array notation.
    Sim& s = *sim;
    s.deliver(notification(QStringLiteral("n1"), QStringLiteral("Mail"), QStringLiteral("Hi"), QStringLiteral("Body")));
    const QString bannerDump = AXTreeDump::describe(nc().app, 5);
    // The custom action's name holds a real line break, which the dump prints as it is.
    EXPECT_TRUE(bannerDump.contains(QStringLiteral("a=[\"AXPress\", \"AXShowMenu\", \"Name:Close\nTarget:0x0\"]"))) << bannerDump.toStdString();
}

TEST_F(AXElementTest, CallsOnAVanishedElementFailQuietly)
{
    Sim& s = install();
    s.deliver(notification(QStringLiteral("n1"), QStringLiteral("Mail"), QStringLiteral("Hi"), QStringLiteral("Body")));
    const auto banner = nc().firstElement([](const AXElement& e) { return e.subrole() == QStringLiteral("AXNotificationCenterBanner"); });
    ASSERT_TRUE(banner);
    // The element was fetched before this, so the calls below go through a handle whose target has
    // gone. Each must answer with nothing, an empty list or false.
    s.remove(QStringLiteral("n1"));
    EXPECT_FALSE(banner->role());
    EXPECT_TRUE(banner->children().isEmpty());
    EXPECT_TRUE(banner->actionNames().isEmpty());
    EXPECT_FALSE(banner->perform(QStringLiteral("AXPress")));
    EXPECT_FALSE(banner->frame());
}

TEST(AXElementOnLinux, NothingIsReachable)
{
    // An element can be made for any pid without access; only reading from it fails. No fixture is
    // loaded, so this is the platform's own answer.
    const AXElement app = AXElement::application(1);
    EXPECT_FALSE(app.role());
    EXPECT_TRUE(app.windows().isEmpty());
    EXPECT_EQ(app.readError(QStringLiteral("AXRole")), AXError::apiDisabled);
    EXPECT_FALSE(app.perform(QStringLiteral("AXPress")));
}

// Elements the program still holds (a banner it reported, a window it moved) are another
// process's: once the Notification Center lets its banner go they answer as gone, still
// compare equal to themselves, and no longer keep that banner's elements in memory.
TEST_F(AXElementTest, AHeldElementOfABannerThatWentIsGoneAndKeepsNothing)
{
    Sim& s = install();
    s.deliver(notification(QStringLiteral("n1"), QStringLiteral("Messages"), QStringLiteral("Ana"), QStringLiteral("lunch?")));
    const QList<AXElement> windows = nc().app.windows();
    ASSERT_EQ(windows.size(), 1);
    const AXElement window = windows.front();
    // The fallback to the window lets the next check report a missing text; reading an empty
    // optional would not.
    const AXElement text = window.firstDescendant(4, [](const AXElement& e) { return e.role() == QStringLiteral("AXStaticText"); }).value_or(window);
    ASSERT_NE(text, window) << "the banner shows its texts";
    // Shows that the pid is readable beforehand, so its absence later comes from the retracted
    // banner.
    ASSERT_TRUE(window.pid());

    s.retractBanner(QStringLiteral("n1"));
    EXPECT_FALSE(window.pid()) << "a let-go window answers as gone";
    // Compares two copies of the same element, both already gone, so equality cannot depend on
    // asking the other process.
    EXPECT_EQ(window, windows.front()) << "a gone element is still itself";
    EXPECT_NE(window, text);
    // Both copies are still in scope here, so an expired pointer proves that a held handle does
    // not own the simulated element.
    for (const AXElement& held : { window, text })
        EXPECT_TRUE(std::static_pointer_cast<const SimulatedElementHandle>(held.raw())->element.expired())
            << "a held handle keeps the banner's elements alive";
}
