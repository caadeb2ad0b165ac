/*
 * Checks how the panel's root model turns a started feed, the preferences and the user's choices
 * into list rows, a count and a selection. Each test gets its model from root(), acts on it or on
 * the preferences, then compares row keys, item ids or recorded service calls. The presented item
 * is the one value read only after PanelScene::settle().
 */
#include "PanelFeedFixture.h"
#include "PanelUI/Panel/PanelRootModel.h"
#include "PanelUI/Preferences/PanelPreferences.h"

using ItemCatalogue::item;

namespace {

// A root model over a started feed of five items of three apps, all in the system
// Notification Center.
class RootModel : public ::testing::Test {
protected:
    RootModel()
        : scene({ item(QStringLiteral("a1"), QStringLiteral("com.a")), item(QStringLiteral("b1"), QStringLiteral("com.b")),
                  item(QStringLiteral("a2"), QStringLiteral("com.a")), item(QStringLiteral("c1"), QStringLiteral("com.c")),
                  item(QStringLiteral("a3"), QStringLiteral("com.a")) },
                { QStringLiteral("a1"), QStringLiteral("b1"), QStringLiteral("a2"), QStringLiteral("c1"), QStringLiteral("a3") })
    {
    }

    // Each call builds a new model and destroys the previous one, so a reference from an earlier
    // call must not be used again.
    PanelRootModel& root(PanelRootModel::Layout layout = PanelRootModel::Layout::docked)
    {
        model = std::make_unique<PanelRootModel>(layout, *scene.feed, scene.service, preferences);
        return *model;
    }

    // The order of these members matters: preferences reads scene.home, and model, declared last,
    // is destroyed before the scene and preferences it was built with.
    PanelScene scene;
    PanelPreferences preferences { scene.home.defaults() };
    std::unique_ptr<PanelRootModel> model;
};

}

TEST_F(RootModel, ListFollowsTheFeedTheAppFilterGroupingAndSelection)
{
    ASSERT_TRUE(scene.loaded);
    PanelRootModel& panel = root();
    // A grouped row's key is its app id, while count() counts notifications: three rows here, but
    // a count of 5.
    EXPECT_EQ(panel.list()->rows()->keys(), (QStringList { "com.a", "com.b", "com.c" })) << "grouped by app";
    EXPECT_EQ(panel.count(), 5);
    EXPECT_EQ(panel.columnContent(), QStringLiteral("list"));

    // The model already built must pick this up; the keys turn from app ids into item ids in feed
    // order.
    preferences.setGroupSameAppMessages(false);
    EXPECT_EQ(panel.list()->rows()->keys(), (QStringList { "a1", "b1", "a2", "c1", "a3" }));

    panel.filter()->select(QStringLiteral("com.a"));
    EXPECT_TRUE(panel.isFiltered());
    EXPECT_EQ(panel.list()->rows()->keys(), (QStringList { "a1", "a2", "a3" }));
    EXPECT_EQ(panel.count(), 3) << "the header counts what the list shows";

    panel.select(QVariant::fromValue(scene.items({ QStringLiteral("a2") }).first()), QRectF(0, 100, 396, 80));
    EXPECT_EQ(panel.list()->selectedItemID(), std::optional<QString>(QStringLiteral("a2")));
    PanelScene::settle();
    EXPECT_EQ(panel.presentedItemData().value(QStringLiteral("id")).toString(), QStringLiteral("a2"));
}

// A group's dismissal, which the list names by its group id, hides and sends exactly that
// app's items, in list order, and leaves the other groups.
TEST_F(RootModel, DismissingAGroupHidesAndSendsExactlyItsItems)
{
    ASSERT_TRUE(scene.loaded);
    PanelRootModel& panel = root();
    panel.dismissGroup(QStringLiteral("com.a"));
    EXPECT_EQ(ItemCatalogue::ids(scene.feed->items()), (QStringList { "b1", "c1" }));
    EXPECT_EQ(scene.service.calls(), QStringList { QStringLiteral("dismiss a1,a2,a3") });
    EXPECT_EQ(panel.list()->rows()->keys(), (QStringList { "com.b", "com.c" }));
}

// Only the floating layout tells the navigation which part of the window holds content.
TEST_F(RootModel, OnlyTheFloatingLayoutPublishesItsContentFrame)
{
    const QRectF frame(430, 8, 400, 600);
    for (const auto& [layout, published] : { std::pair { PanelRootModel::Layout::docked, false },
                                             std::pair { PanelRootModel::Layout::floating, true } }) {
        // A new model for each layout, so no frame can carry over from the previous pass.
        PanelRootModel& panel = root(layout);
        panel.publishContentFrame(frame);
        EXPECT_EQ(panel.navigation().contentFrameInPanel().has_value(), published);
    }
}
