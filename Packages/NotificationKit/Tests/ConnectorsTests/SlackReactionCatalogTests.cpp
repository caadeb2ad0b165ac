#include "Connectors/Slack/SlackReactionCatalog.h"

#include <QJsonDocument>
#include <QSet>

#include <gtest/gtest.h>

namespace {

QStringList namesOf(const QList<SlackReactionCatalog::Entry>& entries)
{
    QStringList names;
    for (const auto& entry : entries)
        names.append(entry.reaction.slackName);
    return names;
}

QStringList namesOf(const QList<SlackReaction>& reactions)
{
    QStringList names;
    for (const auto& reaction : reactions)
        names.append(reaction.slackName);
    return names;
}

}

TEST(SlackReactionCatalog, TableHoldsSeventyOneDistinctNamesAndSingleGraphemeEmoji)
{
    const auto& entries = SlackReactionCatalog::entries();
    ASSERT_EQ(entries.size(), 71);
    QSet<QString> names;
    int withVariationSelector = 0;
    for (const auto& entry : entries) {
        names.insert(entry.reaction.slackName);
        EXPECT_EQ(entry.keywords, entry.keywords.toLower()) << entry.reaction.slackName.toStdString();
        EXPECT_FALSE(entry.keywords.contains(QStringLiteral("  ")));
        const QList<uint> scalars = entry.reaction.emoji.toUcs4();
        if (scalars.size() == 2) {
            EXPECT_EQ(scalars[1], 0xFE0Fu);
            ++withVariationSelector;
        } else {
            EXPECT_EQ(scalars.size(), 1) << entry.reaction.slackName.toStdString();
        }
    }
    EXPECT_EQ(names.size(), 71);
    EXPECT_EQ(withVariationSelector, 4);
    EXPECT_EQ(entries[4].reaction.slackName, QStringLiteral("heart"));
    EXPECT_EQ(entries[70].reaction.slackName, QStringLiteral("speech_balloon"));
}

TEST(SlackReactionCatalog, DefaultsAreCheckThumbsUpAndEyesInOrder)
{
    const auto& defaults = SlackReactionCatalog::defaultReactions();
    ASSERT_EQ(defaults.size(), 3);
    EXPECT_EQ(defaults[0].emoji, QString::fromUtf8("\u2705"));
    EXPECT_EQ(defaults[1].emoji, QString::fromUtf8("\U0001F44D"));
    EXPECT_EQ(defaults[2].emoji, QString::fromUtf8("\U0001F440"));
    EXPECT_EQ(namesOf(defaults), SlackReactionCatalog::defaultSlackNames());
}

TEST(SlackReactionCatalog, ReactionsKeepOrderSkipRepeatsAndUnknownNamesAndStopAtSix)
{
    struct Case {
        const char* what;
        QStringList input;
        QStringList expected;
    };
    const QList<Case> cases = {
        {"empty", {}, {}},
        {"repeat and unknown", {"eyes", "nope", "eyes", "+1"}, {"eyes", "+1"}},
        {"case matters", {"Eyes", "FIRE", "fire"}, {"fire"}},
        {"an unknown repeat counts once too", {"nope", "nope", "tada"}, {"tada"}},
        {"eight known", {"fire", "tada", "eyes", "+1", "-1", "heart", "star", "zap"},
         {"fire", "tada", "eyes", "+1", "-1", "heart"}},
        {"unknown names do not use up places", {"a", "b", "fire", "tada", "eyes", "+1", "-1", "c", "heart", "zap"},
         {"fire", "tada", "eyes", "+1", "-1", "heart"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(namesOf(SlackReactionCatalog::reactions(c.input)), c.expected) << c.what;
        EXPECT_EQ(SlackReactionCatalog::sanitizedSlackNames(c.input), c.expected) << c.what;
    }
}

TEST(SlackReactionCatalog, LookupByName)
{
    const auto tada = SlackReactionCatalog::reaction(QStringLiteral("tada"));
    ASSERT_TRUE(tada.has_value());
    EXPECT_EQ(tada->emoji, QString::fromUtf8("\U0001F389"));
    EXPECT_FALSE(SlackReactionCatalog::reaction(QStringLiteral("not_a_reaction")).has_value());
    const auto entry = SlackReactionCatalog::entry(QStringLiteral("+1"));
    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(entry->keywords, QStringLiteral("thumbs up like yes ok good agree"));
}

TEST(SlackReactionCatalog, MatchingSearchesKeywordsEmojiAndNamesInTableOrder)
{
    struct Case {
        const char* what;
        QString text;
        QStringList mustContainInOrder;
        QString first; // empty: no expectation
    };
    const QList<Case> cases = {
        {"upper case with spaces", QStringLiteral("  EYES "), {"eyes", "heart_eyes"}, "eyes"},
        {"letters inside a name", QStringLiteral("yes"), {"eyes"}, {}},
        {"emoji", QString::fromUtf8("\U0001F525"), {"fire"}, "fire"},
        {"plus sign", QStringLiteral("+"), {"+1"}, "+1"},
        {"star rows in table order", QStringLiteral("star"), {"star", "star2", "star-struck"}, {}},
    };
    for (const Case& c : cases) {
        const QStringList names = namesOf(SlackReactionCatalog::matching(c.text, 18));
        qsizetype from = 0;
        for (const QString& expected : c.mustContainInOrder) {
            const qsizetype at = names.indexOf(expected, from);
            EXPECT_GE(at, from) << c.what << ": " << expected.toStdString();
            from = at + 1;
        }
        if (!c.first.isEmpty()) {
            ASSERT_FALSE(names.isEmpty()) << c.what;
            EXPECT_EQ(names.first(), c.first) << c.what;
        }
    }
    EXPECT_TRUE(SlackReactionCatalog::matching(QString(), 18).isEmpty());
    EXPECT_TRUE(SlackReactionCatalog::matching(QStringLiteral("  \n "), 18).isEmpty());
}

TEST(SlackReactionCatalog, MatchingStopsAtTheLimitWithTheFirstRowsInTableOrder)
{
    // "e" occurs in far more than 18 rows; the result is exactly the first 18 of them.
    QStringList everyMatch;
    for (const auto& entry : SlackReactionCatalog::entries()) {
        if (entry.keywords.contains(u'e') || entry.reaction.slackName.contains(u'e'))
            everyMatch.append(entry.reaction.slackName);
    }
    ASSERT_GT(everyMatch.size(), 18);
    EXPECT_EQ(namesOf(SlackReactionCatalog::matching(QStringLiteral("e"), 18)), everyMatch.mid(0, 18));
}

TEST(SlackReaction, JsonRoundTripAndRequiredKeys)
{
    const SlackReaction eyes{QString::fromUtf8("\U0001F440"), QStringLiteral("eyes")};
    const auto back = SlackReaction::fromJson(QJsonDocument::fromJson(eyes.toJson().toJson()).object());
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(*back, eyes);
    const auto missing = SlackReaction::fromJson(QJsonDocument::fromJson(R"({"emoji":"x","other":1})").object());
    EXPECT_FALSE(missing.ok());
}
