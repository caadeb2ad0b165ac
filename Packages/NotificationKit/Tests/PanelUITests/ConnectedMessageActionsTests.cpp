/*
 * Exercises the row of actions under a connected Slack message, which are quick reactions, the
 * emoji picker and mark-as-read, and then the picker's search. The fixture joins one row model to
 * temporary preferences and a scripted action service. With holdsResults set, a request stays
 * pending until finishNext() releases it, so a test can look at the running state first. settle()
 * then lets the result reach the row before the final state is checked.
 */
#include "Connectors/Slack/SlackReactionCatalog.h"
#include "PanelUI/Preferences/PanelPreferences.h"
#include "PanelUI/Reply/ConnectedMessageActionsModel.h"
#include "PanelUI/Reply/EmojiPickerSearch.h"
#include "ReplyServicesFixture.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// The empty callback leaves the item as it is. Only the ID differs between these items, and the
// row uses it to tell a new message from the same one rebuilt.
NotificationItem slackItem(const QString& id)
{
    return ItemCatalogue::with(ItemCatalogue::item(id, "com.tinyspeck.slackmacgap", "Slack"), [](NotificationItemFields&) {});
}

// An entry without the key adds an empty string, so the list keeps the length of its input and a
// missing name shows up in the comparison.
QStringList names(const QVariantList& reactions, const char* key = "slackName")
{
    QStringList list;
    for (const QVariant& reaction : reactions)
        list.append(reaction.toMap().value(key).toString());
    return list;
}

// Member order matters: the preferences need the defaults, the defaults come from the temporary
// home, the row needs the preferences and the spy needs the row. The service is declared before
// the row, so it also outlives the row that points to it.
class ActionsRow : public testing::Test {
protected:
    ActionsRow()
    {
        row.setItem(slackItem("s1"));
        row.setActionService(&actions);
    }

    // Returns a snapshot, so it has to be called again after each change to see the new state.
    QVariantMap quick(int index) const { return row.quickReactions().at(index).toMap(); }

    TemporaryHome home;
    UserDefaults& defaults = home.defaults();
    PanelPreferences preferences {defaults};
    ScriptedNotificationActionService actions;
    ConnectedMessageActionsModel row {preferences};
    QSignalSpy reacted {&row, &ConnectedMessageActionsModel::reacted};
};

}

TEST_F(ActionsRow, QuickReactionsFollowThePreference)
{
    EXPECT_EQ(names(row.quickReactions()), SlackReactionCatalog::defaultSlackNames());
    EXPECT_EQ(row.quickReactions().size(), 3);

    // The unknown name is dropped and the repeated one is kept once, in the order given: four
    // names become "eyes" and "tada".
    preferences.setSlackQuickReactions({"eyes", "no_such_reaction", "eyes", "tada"});
    EXPECT_EQ(names(row.quickReactions()), (QStringList {"eyes", "tada"}));
    // An empty list is a valid choice and does not fall back to the three defaults. The picker and
    // mark-as-read stay usable.
    preferences.setSlackQuickReactions({});
    EXPECT_TRUE(row.quickReactions().isEmpty());
    EXPECT_TRUE(row.plusEnabled());
    EXPECT_TRUE(row.markReadEnabled());
}

TEST_F(ActionsRow, EnablingFollowsRunningSentAndMarkedStates)
{
    const QString first = SlackReactionCatalog::defaultSlackNames().at(0);
    const QString second = SlackReactionCatalog::defaultSlackNames().at(1);
    // Without this the results would arrive on their own, leaving no dependable moment to check
    // the running state.
    actions.holdsResults = true;

    // Idle: everything can be clicked.
    EXPECT_TRUE(quick(0)["isEnabled"].toBool());
    EXPECT_TRUE(row.plusEnabled());
    EXPECT_EQ(row.markReadTitle(), "Mark as Read");
    EXPECT_EQ(row.markReadSymbol(), "checkmark.message");

    // A reaction running: every reaction and "+" wait; mark-as-read still works.
    row.react(first);
    EXPECT_TRUE(quick(0)["isRunning"].toBool());
    EXPECT_FALSE(quick(0)["isEnabled"].toBool());
    EXPECT_FALSE(quick(1)["isEnabled"].toBool());
    EXPECT_FALSE(row.plusEnabled());
    EXPECT_TRUE(row.markReadEnabled());
    // The call is ignored, not queued, so the service still has a single request.
    row.react(second);
    EXPECT_EQ(actions.calls().size(), 1) << "one reaction at a time from the line";

    // Mark as read running alongside; the reactions stay as they are.
    row.markRead();
    EXPECT_TRUE(row.isMarkingRead());
    EXPECT_EQ(row.markReadSymbol(), "progress");
    EXPECT_FALSE(row.markReadEnabled());

    // Held results are released in the order they were requested, so the reaction finishes before
    // mark-as-read.
    ASSERT_TRUE(actions.finishNext()); // the reaction succeeds
    ReplyServicesFixture::settle();
    EXPECT_TRUE(quick(0)["isSent"].toBool());
    EXPECT_FALSE(quick(0)["isEnabled"].toBool()) << "a sent reaction stays highlighted and disabled";
    EXPECT_TRUE(quick(1)["isEnabled"].toBool());
    EXPECT_TRUE(row.plusEnabled());
    EXPECT_EQ(row.sentReactions(), QStringList {first});
    ASSERT_EQ(reacted.count(), 1);
    EXPECT_EQ(reacted.first().at(0).toMap()["slackName"], first);
    // Names sent from here are excluded from the picker, so the same reaction is not offered
    // twice.
    EXPECT_TRUE(row.excludedSlackNames().contains(first));

    ASSERT_TRUE(actions.finishNext()); // marked read
    ReplyServicesFixture::settle();
    EXPECT_TRUE(row.isMarkedRead());
    EXPECT_EQ(row.markReadTitle(), "Marked as Read");
    EXPECT_EQ(row.markReadSymbol(), "checkmark.circle.fill");
    EXPECT_FALSE(row.markReadEnabled()) << "disabled for good";
    EXPECT_EQ(row.markReadTooltip(), "Mark the conversation as read in Slack");
}

TEST_F(ActionsRow, FailuresShowOneLineThatTheNextAttemptHides)
{
    actions.reactOutcome = ActionOutcome::failed;
    actions.markReadOutcome = ActionOutcome::failed;
    const QString first = SlackReactionCatalog::defaultSlackNames().at(0);
    row.react(first);
    ReplyServicesFixture::settle();
    EXPECT_TRUE(row.failed());
    EXPECT_EQ(row.failureText(), "Slack didn’t accept that. Try again, or open it in Slack.");
    EXPECT_TRUE(quick(0)["isEnabled"].toBool()) << "a failed reaction can be tried again";
    EXPECT_EQ(reacted.count(), 0);

    // Holding the second attempt shows that the failure line goes when the request starts, not
    // when its result arrives.
    actions.holdsResults = true;
    row.markRead();
    EXPECT_FALSE(row.failed()) << "the next attempt hides the line at once";
    actions.finishNext();
    ReplyServicesFixture::settle();
    EXPECT_TRUE(row.failed());
    EXPECT_TRUE(row.markReadEnabled());
    EXPECT_EQ(row.markReadTitle(), "Mark as Read");
}

TEST_F(ActionsRow, AResultThatArrivesAfterTheItemChangedIsDropped)
{
    actions.holdsResults = true;
    const QString first = SlackReactionCatalog::defaultSlackNames().at(0);
    row.react(first);
    row.markRead();
    row.togglePicker();
    // Both requests for s1 are still pending here. What was shown for the old message is cleared,
    // but the running marks stay until the results come in.
    row.setItem(slackItem("s2"));
    EXPECT_TRUE(row.sentReactions().isEmpty());
    EXPECT_FALSE(row.isPickerPresented());
    EXPECT_TRUE(row.isMarkingRead()) << "requests in flight keep their marks";
    EXPECT_EQ(row.runningReactionName(), first);

    actions.finishNext();
    actions.finishNext();
    ReplyServicesFixture::settle();
    // Each call carries the ID of the message it was made for, so both still name s1 although the
    // row now shows s2.
    EXPECT_EQ(actions.calls(), (QStringList {"react " + first + " s1", "markRead s1"}));
    EXPECT_TRUE(row.sentReactions().isEmpty()) << "s1's reaction does not land on s2";
    EXPECT_EQ(reacted.count(), 0);
    EXPECT_FALSE(row.isMarkedRead()) << "s2 was never marked read";
    EXPECT_FALSE(row.runningReactionName());
    EXPECT_FALSE(row.isMarkingRead());

    // The same failures are dropped too.
    actions.reactOutcome = ActionOutcome::failed;
    // holdsResults is still set, so this failure also arrives only after the row has moved on to
    // s3.
    row.react(first);
    row.setItem(slackItem("s3"));
    actions.finishNext();
    ReplyServicesFixture::settle();
    EXPECT_FALSE(row.failed());
}

TEST_F(ActionsRow, ItemChangeResetsTheRowButNotTheSameItemAgain)
{
    row.react(SlackReactionCatalog::defaultSlackNames().at(0));
    row.markRead();
    ReplyServicesFixture::settle();
    // A new object with the same ID counts as the same message, so the sent and read marks
    // survive. Only a different ID clears them.
    row.setItem(slackItem("s1")); // the same message rebuilt
    EXPECT_EQ(row.sentReactions().size(), 1);
    EXPECT_TRUE(row.isMarkedRead());
    row.setItem(slackItem("s2"));
    EXPECT_TRUE(row.sentReactions().isEmpty());
    EXPECT_FALSE(row.isMarkedRead());
}

TEST_F(ActionsRow, PickerChoiceClosesThePickerAndReacts)
{
    row.togglePicker();
    EXPECT_TRUE(row.isPickerPresented());
    // The picker closes as part of the choice, before the result is in.
    row.choosePickerReaction("rocket");
    EXPECT_FALSE(row.isPickerPresented());
    ReplyServicesFixture::settle();
    EXPECT_EQ(actions.calls().last(), "react rocket s1");
    EXPECT_TRUE(row.sentReactions().contains("rocket"));
    EXPECT_FALSE(names(row.quickReactions()).contains("rocket")) << "it does not join the action line";
    EXPECT_TRUE(row.excludedSlackNames().contains("rocket"));
    row.togglePicker();
    row.togglePicker();
    EXPECT_FALSE(row.isPickerPresented());
}

TEST(EmojiPickerSearch, MessagesAndResultsOfBothCatalogues)
{
    EmojiPickerSearch search;
    EXPECT_EQ(search.message(), "Search for an emoji");
    EXPECT_FALSE(search.showsClearButton());
    // The message ignores blank text, while the clear button looks at the raw query.
    search.setQuery("   ");
    EXPECT_EQ(search.message(), "Search for an emoji");
    EXPECT_TRUE(search.showsClearButton()) << "spaces count as text for the clear button";
    search.setQuery("zzzz");
    EXPECT_EQ(search.message(), "No emoji found");
    search.setQuery("heart");
    EXPECT_EQ(search.results().size(), 18);
    EXPECT_EQ(search.results().first().toMap()["accessibilityLabel"], "heart");
    search.clear();
    EXPECT_TRUE(search.query().isEmpty());

    // Reactions: the limit of 18 applies before the exclusions.
    search.setCatalog(EmojiPickerSearch::Catalog::SlackReactions);
    search.setQuery("e");
    const QStringList firstEighteen = names(search.results());
    // The slices below assume a full page of 18, so the test stops here if there are fewer.
    ASSERT_EQ(firstEighteen.size(), 18);
    // Excluding 5 of the 18 leaves 13. If exclusions came before the limit, later matches could
    // fill the list up again.
    search.setExcludedSlackNames(firstEighteen.mid(0, 5));
    EXPECT_EQ(names(search.results()), firstEighteen.mid(5)) << "fewer show; later matches do not move up";
    search.setExcludedSlackNames(firstEighteen);
    EXPECT_EQ(search.message(), "No emoji found");
    search.setExcludedSlackNames({});
    EXPECT_EQ(search.results().first().toMap()["tooltip"], firstEighteen.first()) << "the tooltip is the Slack name";
}
