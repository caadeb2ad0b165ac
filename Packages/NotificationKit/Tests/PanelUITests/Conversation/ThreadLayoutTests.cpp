/*
 * Checks how a conversation's bubbles are spaced, named, given reactions and coloured, by calling
 * ThreadLayout and ChatBubbleStyle directly, with no window. Sender runs and colours come from
 * tables whose rows hold an input with its expected results; the reaction and copy checks build
 * their messages by hand. The notification's own bubble is made by
 * ThreadLayout::notificationMessage, so the reaction checks use it just as the layout code builds
 * it.
 */
#include "PanelUI/Conversation/ChatBubbleStyle.h"
#include "PanelUI/Conversation/ThreadLayout.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

// A sender of {} is absent, while QString() is present but empty; the tables use both. The date
// plays no part in the expected results.
ConversationMessage threadMessage(const QString& id, bool fromMe, std::optional<QString> sender, const QString& text = QStringLiteral("hi"))
{
    return ConversationMessage(id, text, fromMe, Date(), false, std::move(sender), std::nullopt, std::nullopt, std::nullopt);
}

const QString X = QStringLiteral("X");
const QString Y = QStringLiteral("Y");

// The three result lists run parallel to the messages, one entry for each. The test indexes them
// without a bounds check, so a list that is too short is read past its end.
struct RunCase {
    // Becomes the last part of the test's name, so it must be unique in its table and hold only
    // letters, digits and underscores.
    const char* name;
    QList<ConversationMessage> messages;
    std::vector<double> spacing;
    std::vector<bool> avatars;
    std::vector<QString> names; // empty text: no name printed
};

class SenderRuns : public ::testing::TestWithParam<RunCase> { };

}

// Consecutive messages from one side and one sender form a run: 4 between them, 12 before
// a new run; the name prints once above the run and the avatar once at its end.
TEST_P(SenderRuns, SpacingNamesAndAvatars)
{
    const RunCase& c = GetParam();
    for (int i = 0; i < c.messages.size(); ++i) {
        EXPECT_EQ(ThreadLayout::topSpacing(i, c.messages), c.spacing[i]) << "entry " << i;
        EXPECT_EQ(ThreadLayout::isLastInSenderRun(i, c.messages), c.avatars[i]) << "entry " << i;
        // An absent name and an empty one both compare as empty text here, so the table cannot
        // tell them apart.
        EXPECT_EQ(ThreadLayout::senderNameToShow(i, c.messages).value_or(QString()), c.names[i]) << "entry " << i;
    }
}

// In XXY the second message follows its own sender (4) and the third a different one (12), so the
// avatars fall on the second and third. Messages with no sender still form one run, with an avatar
// but no name. In nameAgainAfterOwn the user's message splits X's two into separate runs, so X
// prints twice.
INSTANTIATE_TEST_SUITE_P(ThreadLayout, SenderRuns, ::testing::Values(
    RunCase { "XXY", { threadMessage("1", false, X), threadMessage("2", false, X), threadMessage("3", false, Y) },
              { 0, 4, 12 }, { false, true, true }, { X, QString(), Y } },
    RunCase { "nameless", { threadMessage("1", false, {}), threadMessage("2", false, {}), threadMessage("3", false, {}) },
              { 0, 4, 4 }, { false, false, true }, { QString(), QString(), QString() } },
    RunCase { "ownAfterIncoming", { threadMessage("1", false, X), threadMessage("2", true, {}), threadMessage("3", true, {}) },
              { 0, 12, 4 }, { true, false, true }, { X, QString(), QString() } },
    RunCase { "absentThenPresent", { threadMessage("1", false, {}), threadMessage("2", false, X), threadMessage("3", false, QString()) },
              { 0, 12, 12 }, { true, true, true }, { QString(), X, QString() } },
    RunCase { "nameAgainAfterOwn", { threadMessage("1", false, X), threadMessage("2", true, {}), threadMessage("3", false, X) },
              { 0, 12, 12 }, { true, true, true }, { X, QString(), X } }),
    [](const auto& info) { return std::string(info.param.name); });

namespace {

const QString itemID = QStringLiteral("n1");
const QList<SlackReaction> twoReactions { { QStringLiteral("👍"), QStringLiteral("+1") }, { QStringLiteral("🎉"), QStringLiteral("tada") } };

}

// Only one incoming bubble carries the reactions sent from the panel: the notification's own
// bubble when the thread holds it, else the last incoming message; never the user's own.
TEST(ThreadLayout, ReactionsGoToOneIncomingBubble)
{
    const ConversationMessage first = threadMessage("a", false, X);
    const ConversationMessage last = threadMessage("b", false, X);
    const ConversationMessage mine = threadMessage("c", true, {});
    // Dereferencing is valid only because the body is not empty: an absent or empty body yields no
    // message.
    const ConversationMessage own = *ThreadLayout::notificationMessage(itemID, QStringLiteral("body"), Date());
    // The user's own message comes last, so the last incoming message is not simply the last
    // entry.
    const QList<ConversationMessage> thread { first, last, mine };

    EXPECT_TRUE(ThreadLayout::reactions(last, itemID, thread, {}).isEmpty()) << "nothing sent";
    EXPECT_EQ(ThreadLayout::reactions(last, itemID, thread, twoReactions), twoReactions) << "the last incoming message";
    EXPECT_TRUE(ThreadLayout::reactions(first, itemID, thread, twoReactions).isEmpty());
    EXPECT_TRUE(ThreadLayout::reactions(mine, itemID, thread, twoReactions).isEmpty()) << "never the user's own";
    EXPECT_TRUE(ThreadLayout::reactions(mine, itemID, { mine }, twoReactions).isEmpty()) << "a thread of own messages only";

    // The notification's bubble stands first here, so it must win over a later incoming message by
    // what it is, not by its place.
    const QList<ConversationMessage> withOwn { own, last };
    EXPECT_EQ(ThreadLayout::reactions(own, itemID, withOwn, twoReactions), twoReactions);
    EXPECT_TRUE(ThreadLayout::reactions(last, itemID, withOwn, twoReactions).isEmpty()) << "the notification's bubble carries them";
    EXPECT_EQ(ThreadLayout::reactions(own, itemID, {}, twoReactions), twoReactions) << "the empty thread's stand-in bubble";
}

TEST(ThreadLayout, NotificationBubbleAndCopy)
{
    EXPECT_FALSE(ThreadLayout::notificationMessage(itemID, std::nullopt, Date()).has_value());
    EXPECT_FALSE(ThreadLayout::notificationMessage(itemID, QString(), Date()).has_value());
    // The body keeps its outer spaces in the bubble, and the id is "notif-" followed by the item's
    // id. Copying needs some text besides white space: " a " can be copied, a lone line break
    // between spaces cannot.
    const auto own = ThreadLayout::notificationMessage(itemID, QStringLiteral("  Lunch?  "), Date());
    ASSERT_TRUE(own.has_value());
    EXPECT_EQ(own->id(), QStringLiteral("notif-n1"));
    EXPECT_EQ(own->text(), QStringLiteral("  Lunch?  "));
    EXPECT_FALSE(own->isFromMe());

    EXPECT_TRUE(ThreadLayout::canCopy(threadMessage("1", false, {}, QStringLiteral(" a "))));
    EXPECT_FALSE(ThreadLayout::canCopy(threadMessage("1", false, {}, QStringLiteral(" \n "))));
}

namespace {

struct PaletteCase {
    const char* name;
    QString bundleID;
    ColorScheme scheme;
    QString fill;
    QString text;
    bool hasDarkFill;
};

class OwnBubbleColours : public ::testing::TestWithParam<PaletteCase> { };

}

TEST_P(OwnBubbleColours, ByApp)
{
    const PaletteCase& c = GetParam();
    const auto palette = ChatBubbleStyle::outgoing(c.bundleID, c.scheme);
    // HexRgb leaves out the alpha channel, so a change in opacity would go unnoticed here. Upper
    // case matches the way the table is written.
    EXPECT_EQ(palette.fill.name(QColor::HexRgb).toUpper(), c.fill);
    EXPECT_EQ(palette.text.name(QColor::HexRgb).toUpper(), c.text);
    EXPECT_EQ(palette.hasDarkFill, c.hasDarkFill);
}

// The first row checks that a bundle id with capitals still finds its colours. An app without
// colours of its own follows the scheme: a dark fill with white text in light mode, a light fill
// with black text in dark mode.
INSTANTIATE_TEST_SUITE_P(ChatBubbleStyle, OwnBubbleColours, ::testing::Values(
    PaletteCase { "WhatsAppInCapitals", QStringLiteral("net.WhatsApp.WhatsApp"), ColorScheme::Dark, "#25D366", "#111B21", false },
    PaletteCase { "Messages", QStringLiteral("com.apple.MobileSMS"), ColorScheme::Light, "#007AFF", "#FFFFFF", true },
    PaletteCase { "Telegram", QStringLiteral("com.tdesktop.Telegram"), ColorScheme::Light, "#2AABEE", "#FFFFFF", true },
    PaletteCase { "Signal", QStringLiteral("org.whispersystems.signal-desktop"), ColorScheme::Light, "#3A76F0", "#FFFFFF", true },
    PaletteCase { "Slack", QStringLiteral("com.tinyspeck.slackmacgap"), ColorScheme::Dark, "#4A154B", "#FFFFFF", true },
    PaletteCase { "OtherLight", QStringLiteral("com.example.mail"), ColorScheme::Light, "#454552", "#FFFFFF", true },
    PaletteCase { "OtherDark", QStringLiteral("com.example.mail"), ColorScheme::Dark, "#E8E8F2", "#000000", false }),
    [](const auto& info) { return std::string(info.param.name); });
