/*
 * Checks which stretches of a text are handed to the emoji face, and how a label made only of
 * emoji is prepared for it. Ranges are compared in a readable form such as "[3+2]", start and
 * length.
 */
#include "DesignSystem/Text/EmojiClusters.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string described(const QList<EmojiClusters::Range>& ranges)
{
    std::string text;
    for (const EmojiClusters::Range& range : ranges)
        text += "[" + std::to_string(range.start) + "+" + std::to_string(range.length) + "]";
    return text;
}

}

// The parts of a text the emoji face draws: whole clusters, joined sequences and flags as
// one, neighbours as one run; text-style symbols and plain text left alone.
TEST(EmojiClusters, FindsTheClustersShownAsEmoji)
{
    // Starts and lengths count UTF-16 units, not visible characters. The family is three emoji of
    // 2 units and two joiners of 1, so 8. In "neighboursJoin" the first two emoji fill 4 units and
    // " and " takes 5, so the next run starts at 9.
    const struct {
        const char* name;
        QString text;
        QList<EmojiClusters::Range> expected;
    } cases[] = {
        { "heartInText", QString::fromUtf8("Hi \u2764\uFE0F ok"), { { 3, 2 } } },
        { "heartOnFire", QString::fromUtf8("\u2764\uFE0F\u200D\U0001F525"), { { 0, 5 } } },
        { "family", QString::fromUtf8("\U0001F468\u200D\U0001F469\u200D\U0001F467"), { { 0, 8 } } },
        { "flag", QString::fromUtf8("in \U0001F1E9\U0001F1EA"), { { 3, 4 } } },
        { "keycap", QString::fromUtf8("1\uFE0F\u20E3 two"), { { 0, 3 } } },
        { "skinTone", QString::fromUtf8("\U0001F44D\U0001F3FD!"), { { 0, 4 } } },
        { "neighboursJoin", QString::fromUtf8("\U0001F3AC\U0001F525 and \U0001F600"), { { 0, 4 }, { 9, 2 } } },
        { "textStyleSymbol", QString::fromUtf8("\u263A and \u2764"), {} },
        { "askedForText", QString::fromUtf8("\u2764\uFE0E"), {} },
        { "plainText", QStringLiteral("Running late, 10 min"), {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(described(EmojiClusters::ranges(c.text)), described(c.expected));
    }
}

TEST(EmojiClusters, AnEmojiOnlyLabelLosesItsPresentationSelectors)
{
    // The selector U+FE0F goes, but the joiner U+200D has to stay or the sequence would fall apart
    // into two emoji.
    EXPECT_EQ(EmojiClusters::forEmojiFace(QString::fromUtf8("\u2764\uFE0F\u200D\U0001F525")), QString::fromUtf8("\u2764\u200D\U0001F525"));
    EXPECT_EQ(EmojiClusters::forEmojiFace(QString::fromUtf8("\U0001F44D")), QString::fromUtf8("\U0001F44D"));
}
