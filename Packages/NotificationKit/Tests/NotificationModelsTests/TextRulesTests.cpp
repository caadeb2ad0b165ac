#include "NotificationModels/TextRules.h"

#include <gtest/gtest.h>

TEST(TextRules, TrimmingRemovesLineBreaksOnlyWhenAskedTo)
{
    const struct { const char* text; const char* trimmed; const char* trimmedOfSpaces; } cases[] = {
        { "  a b  ", "a b", "a b" },
        { "\t\n a \r\n", "a", "\n a \r\n" },
        { "\u00a0\u3000a\u2003", "a", "a" },           // no-break, ideographic and em spaces
        { "\u2028a\u2029\u0085", "a", "\u2028a\u2029\u0085" }, // line and paragraph separators, next line
        { "\v\fa", "a", "\v\fa" },
        { "\u200ba", "\u200ba", "\u200ba" },           // a zero-width space is no white space
        { " \n ", "", "\n" },
        { "", "", "" },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextRules::trimmed(QString::fromUtf8(c.text)), QString::fromUtf8(c.trimmed)) << c.text;
        EXPECT_EQ(TextRules::trimmedOfSpaces(QString::fromUtf8(c.text)), QString::fromUtf8(c.trimmedOfSpaces)) << c.text;
    }
}

TEST(TextRules, SingleLineShowsEveryRunOfWhiteSpaceAsOneSpace)
{
    const struct { const char* text; const char* line; } cases[] = {
        { "tab\tand\nnewline", "tab and newline" },
        { "  a \r\n\t b  ", "a b" },
        { "a\u2028b\u2029c\u0085d", "a b c d" },   // line and paragraph separators, next line
        { "a\u0001b\u001bc", "a b c" },             // control characters are no glyphs either
        { "a\u00a0\u3000b", "a b" },                // no-break and ideographic spaces
        { "<b>x</b>\u200bz", "<b>x</b>\u200bz" },    // markup and zero-width characters as they are
        { "\n\t", "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextRules::singleLine(QString::fromUtf8(c.text)), QString::fromUtf8(c.line)) << c.text;
}

TEST(TextRules, CountsUserPerceivedCharacters)
{
    EXPECT_EQ(TextRules::characterCount(""), 0);
    EXPECT_EQ(TextRules::characterCount("abc"), 3);
    EXPECT_EQ(TextRules::characterCount(QString::fromUtf8("e\u0301")), 1);
    EXPECT_EQ(TextRules::characterCount(QString::fromUtf8("😀👍🏽")), 2);
    EXPECT_EQ(TextRules::characterCount(QString::fromUtf8("🇩🇪\r\n")), 2);
}
