#include "DesignSystem/Text/BoundedPaste.h"
#include "DesignSystem/Text/LineBreaks.h"

#include <QString>

#include <gtest/gtest.h>

// The longest stretch a line cannot break in: words end at spaces, hyphens and slashes and
// line ends; a run of letters and digits (base64, a digest) has none inside;
// CJK breaks between any two characters.
TEST(LineBreaks, FindTheLongestStretchWithoutABreakOpportunity)
{
    const QString letters = QString(3000, u'x');
    const struct {
        const char* name;
        QString text;
        qsizetype expected;
    } cases[] = {
        { "empty", QString(), 0 },
        { "words", QStringLiteral("a quick fox"), 6 }, // "quick " with the space it may break after
        { "lineEnds", QStringLiteral("ab\ncdef\ng"), 5 },
        { "hyphenated", QStringLiteral("well-known"), 5 },
        { "unbroken", letters, letters.size() },
        { "unbrokenAfterWords", QStringLiteral("see: ") + letters, letters.size() },
        { "digest", QStringLiteral("9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08"), 64 },
        { "cjk", QString::fromUtf8("\u6f22\u5b57\u304b\u306a"), 1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LineBreaks::longestUnbrokenRun(c.text), c.expected);
    }
}

// What a bounded field takes of a paste: all of a text that fits, else its start cut between
// two characters (never inside a surrogate pair, a flag or a letter with its mark).
TEST(BoundedPaste, TakesTheStartOfALongTextUpToACharactersEnd)
{
    const struct {
        const char* name;
        QString text;
        qsizetype room;
        QString expected;
    } cases[] = {
        { "fits", QStringLiteral("hello"), 5, QStringLiteral("hello") },
        { "cut", QStringLiteral("hello"), 3, QStringLiteral("hel") },
        { "noRoom", QStringLiteral("hello"), 0, QString() },
        { "lessThanNoRoom", QStringLiteral("hello"), -4, QString() },
        { "surrogatePair", QString::fromUtf8("ab\U0001F600"), 3, QStringLiteral("ab") },
        { "flag", QString::fromUtf8("a\U0001F1E9\U0001F1EA"), 4, QStringLiteral("a") },
        { "markAfterTheCut", QString::fromUtf8("abe\u0301"), 3, QStringLiteral("ab") },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BoundedPaste::fitting(c.text, c.room), c.expected);
    }
}
