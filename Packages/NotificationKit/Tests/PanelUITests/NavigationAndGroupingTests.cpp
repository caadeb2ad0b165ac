#include "ItemCatalogue.h"
#include "PanelUI/Navigation/PanelNavigation.h"
#include "PanelUI/NotificationGroup.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using ItemCatalogue::item;

TEST(PanelNavigation, SelectTogglesAndKeepsTheAnchor)
{
    PanelNavigation navigation;
    const QRectF r(10, 20, 300, 80);
    navigation.select(QStringLiteral("A"), r);
    EXPECT_TRUE(navigation.isShowingChat());
    EXPECT_EQ(navigation.anchorInPanel(), r);

    navigation.beginPendingReply(item(QStringLiteral("A")));
    navigation.setAnchorInPanel(r);
    navigation.select(QStringLiteral("A"), QRectF());
    EXPECT_FALSE(navigation.selectedItemID().has_value());
    EXPECT_FALSE(navigation.pendingReply().has_value());
    EXPECT_EQ(navigation.anchorInPanel(), r);
    EXPECT_FALSE(navigation.isShowingChat());

    navigation.select(QStringLiteral("B"), QRectF(0, 0, 0, 50));
    EXPECT_EQ(navigation.selectedItemID(), QStringLiteral("B"));
    EXPECT_FALSE(navigation.anchorInPanel().has_value());
}

TEST(PanelNavigation, AnchorAndContentFrameUpdatesIgnoreEmptyRectanglesAndRepeats)
{
    PanelNavigation navigation;
    QSignalSpy anchorChanges(&navigation, &PanelNavigation::anchorInPanelChanged);
    navigation.updateAnchor(QRectF(0, 0, 10, 10)); // nothing selected
    EXPECT_FALSE(navigation.anchorInPanel().has_value());
    navigation.select(QStringLiteral("A"), QRectF(0, 0, 10, 10));
    navigation.updateAnchor(QRectF(0, 0, 10, -1));
    navigation.updateAnchor(QRectF(0, 0, 10, 10));
    EXPECT_EQ(anchorChanges.count(), 1);
    navigation.updateAnchor(QRectF(0, 5, 10, 10));
    EXPECT_EQ(anchorChanges.count(), 2);

    navigation.updateContentFrame(QRectF(1, 2, 3, 4));
    EXPECT_EQ(navigation.contentFrameInPanel(), QRectF(1, 2, 3, 4));
    navigation.updateContentFrame(QRectF(1, 2, 0, 4));
    EXPECT_FALSE(navigation.contentFrameInPanel().has_value());
}

TEST(PanelNavigation, ChatOriginCentresOnTheAnchorWithinThePanel)
{
    struct Case {
        const char* what;
        QSizeF panel;
        std::optional<double> anchorMiddle;
        QPointF expected;
    };
    const QList<Case> cases = {
        {"anchor near the top", {850, 800}, 100, {12, 12}},
        {"anchor near the bottom", {850, 800}, 700, {12, 328}},
        {"no anchor", {850, 800}, std::nullopt, {12, 50}},
        {"low panel, high anchor", {850, 400}, 100, {12, 12}},
        {"low panel, low anchor", {850, 400}, 390, {12, 12}},
        {"narrow panel", {600, 800}, std::nullopt, {0, 50}},
    };
    for (const Case& c : cases) {
        PanelNavigation navigation;
        if (c.anchorMiddle)
            navigation.select(QStringLiteral("A"), QRectF(0, *c.anchorMiddle - 40, 400, 80));
        EXPECT_EQ(navigation.chatOrigin(c.panel, 414, 460), c.expected) << c.what;
    }
}

TEST(PanelNavigation, ScreenFramesFlipTheVerticalAxis)
{
    const QRectF panel(1000, 100, 850, 800);
    PanelNavigation navigation;
    EXPECT_FALSE(navigation.chatScreenFrame(panel).has_value());
    EXPECT_EQ(navigation.contentScreenFrame(panel), QRectF(1430, 100, 420, 800));
    EXPECT_EQ(PanelNavigation::listScreenFrame(panel), QRectF(1430, 100, 420, 800));

    navigation.showReply(QStringLiteral("A"));
    EXPECT_EQ(navigation.chatScreenFrame(panel), QRectF(1012, 390, 414, 460));
    navigation.updateContentFrame(QRectF(10, 20, 300, 400));
    EXPECT_EQ(navigation.contentScreenFrame(panel), QRectF(1010, 480, 300, 400));
    EXPECT_EQ(PanelNavigation::preferredWidth, 850);
}

TEST(PanelNavigation, DraftsIgnoreEmptyTextsAndSurviveSelections)
{
    PanelNavigation navigation;
    QSignalSpy draftChanges(&navigation, &PanelNavigation::draftsChanged);
    navigation.setDraft(QStringLiteral("  "), QStringLiteral("A"));
    navigation.select(QStringLiteral("A"), QRectF());
    navigation.clearSelection();
    EXPECT_EQ(navigation.draft(QStringLiteral("A")), QStringLiteral("  "));
    navigation.setDraft(QString(), QStringLiteral("A"));
    EXPECT_EQ(navigation.draft(QStringLiteral("A")), QString());
    EXPECT_TRUE(navigation.drafts().isEmpty());
    navigation.clearDraft(QStringLiteral("nothing"));
    EXPECT_EQ(draftChanges.count(), 3);
}

TEST(PanelNavigation, ResolvingAPendingReplyMovesItsDraftToTheListedItem)
{
    const NotificationItem x = item(QStringLiteral("X"));
    const NotificationItem y = item(QStringLiteral("Y"));

    PanelNavigation navigation;
    navigation.beginPendingReply(x);
    EXPECT_EQ(navigation.selectedItemID(), QStringLiteral("X"));
    navigation.setDraft(QStringLiteral("on my way"), QStringLiteral("X"));

    navigation.resolvePendingReply(QStringLiteral("other"), y);
    EXPECT_EQ(navigation.pendingReply(), x);
    EXPECT_EQ(navigation.selectedItemID(), QStringLiteral("X"));

    navigation.resolvePendingReply(QStringLiteral("X"), y);
    EXPECT_EQ(navigation.draft(QStringLiteral("Y")), QStringLiteral("on my way"));
    EXPECT_FALSE(navigation.drafts().contains(QStringLiteral("X")));
    EXPECT_FALSE(navigation.pendingReply().has_value());
    EXPECT_EQ(navigation.selectedItemID(), QStringLiteral("Y"));
}

TEST(PanelNavigation, ResolvingOntoTheSameIdKeepsTheDraft)
{
    const NotificationItem provisional = item(QStringLiteral("X"));
    PanelNavigation navigation;
    navigation.beginPendingReply(provisional);
    navigation.setDraft(QStringLiteral("typed reply"), QStringLiteral("X"));
    navigation.resolvePendingReply(QStringLiteral("X"), item(QStringLiteral("X")));
    EXPECT_EQ(navigation.draft(QStringLiteral("X")), QStringLiteral("typed reply"));
    EXPECT_FALSE(navigation.pendingReply().has_value());
    EXPECT_EQ(navigation.selectedItemID(), QStringLiteral("X"));
}

TEST(NotificationGroup, GroupsByExactBundleIdInOrderOfFirstAppearance)
{
    const QList<NotificationItem> items = {
        item("1", "A", "Alpha"), item("2", "B", "Beta"), item("3", "A", "Alpha renamed"),
        item("4", "C", "Gamma"), item("5", "B", "Beta"), item("6", "a", "lower"), item("7", "", "empty id"),
    };
    const auto groups = NotificationGroup::groups(items);
    ASSERT_EQ(groups.size(), 5);
    const QList<std::pair<QString, QStringList>> expected = {
        {"A", {"1", "3"}}, {"B", {"2", "5"}}, {"C", {"4"}}, {"a", {"6"}}, {"", {"7"}}};
    for (qsizetype i = 0; i < groups.size(); ++i) {
        EXPECT_EQ(groups[i].id(), expected[i].first);
        EXPECT_EQ(ItemCatalogue::ids(groups[i].items), expected[i].second);
    }
    EXPECT_EQ(groups[0].appName, QStringLiteral("Alpha"));
    EXPECT_TRUE(NotificationGroup::groups({}).isEmpty());
    const auto single = NotificationGroup::groups({item("9", "Z", "Zed")});
    ASSERT_EQ(single.size(), 1);
    EXPECT_EQ(single[0].items.size(), 1);
}
