/*
 * Pins the reply emoji table and its search to exact contents. The helpers reduce entries to plain
 * emoji strings and address the table by row number, so a search result is compared with rows of
 * the same table. Since the expectations name rows, inserting or moving an entry shifts them and
 * fails these tests even if the search still works.
 */
#include "PanelUI/Reply/ReplyEmojiCatalog.h"

#include <QSet>
#include <QStringList>
#include <QTextBoundaryFinder>

#include <gtest/gtest.h>

namespace {

QStringList emoji(const QList<ReplyEmojiCatalog::Entry>& entries)
{
    QStringList list;
    for (const auto& entry : entries)
        list.append(entry.emoji);
    return list;
}

// Rows count from 1: row(1) reads index 0, and row(219) is the last one.
QString row(int number)
{
    return ReplyEmojiCatalog::entries().at(number - 1).emoji;
}

// Both ends are included, so rows(3, 5) gives three emoji.
QStringList rows(int first, int last)
{
    QStringList list;
    for (int n = first; n <= last; ++n)
        list.append(row(n));
    return list;
}

// fromUcs4 writes a surrogate pair for a point above 0xFFFF: 0x1F525 adds two QChars, 0x2764 adds
// one.
QString codePoints(std::initializer_list<char32_t> points)
{
    QString text;
    for (char32_t point : points)
        text += QString::fromUcs4(&point, 1);
    return text;
}

int graphemes(const QString& text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    // The finder starts at position 0 and returns -1 past the end, so each step closes one
    // grapheme and an empty text counts 0.
    while (finder.toNextBoundary() != -1)
        ++count;
    return count;
}

}

TEST(ReplyEmojiCatalog, TableHoldsDistinctSingleGraphemesWithWellFormedKeywords)
{
    const auto& entries = ReplyEmojiCatalog::entries();
    ASSERT_EQ(entries.size(), 219);
    QSet<QString> seen;
    for (const auto& entry : entries) {
        EXPECT_FALSE(seen.contains(entry.emoji)) << entry.emoji.toStdString();
        seen.insert(entry.emoji);
        EXPECT_EQ(graphemes(entry.emoji), 1) << entry.emoji.toStdString();
        // split keeps empty parts, so a leading, trailing or doubled space yields an empty word,
        // which the isEmpty check below reports.
        const QStringList words = entry.keywords.split(u' ');
        EXPECT_GE(words.size(), 2) << entry.keywords.toStdString();
        EXPECT_LE(words.size(), 7) << entry.keywords.toStdString();
        EXPECT_GE(entry.keywords.size(), 8) << entry.keywords.toStdString();
        EXPECT_LE(entry.keywords.size(), 37) << entry.keywords.toStdString();
        for (const QString& word : words) {
            EXPECT_FALSE(word.isEmpty()) << entry.keywords.toStdString();
            for (QChar c : word)
                EXPECT_TRUE((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')) << entry.keywords.toStdString();
        }
    }
}

TEST(ReplyEmojiCatalog, JoinedAndSelectorSequencesAreTheExactCodePoints)
{
    // The selector 0xFE0F and the joiner 0x200D are invisible in a string literal, so a row that
    // lost one would still look right there. Rows 196 and 197 differ just in their third point.
    const struct { int row; QString emoji; } cases[] = {
        {3, codePoints({0x2764, 0xFE0F})},
        {12, codePoints({0x2764, 0xFE0F, 0x200D, 0x1F525})},
        {26, codePoints({0x203C, 0xFE0F})},
        {30, codePoints({0x1F5E8, 0xFE0F})},
        {174, codePoints({0x1F6E1, 0xFE0F})},
        {178, codePoints({0x1F1FA, 0x1F1F8})},
        {190, codePoints({0x1F1E8, 0x1F1F3})},
        {196, codePoints({0x1F937, 0x200D, 0x2642, 0xFE0F})},
        {197, codePoints({0x1F937, 0x200D, 0x2640, 0xFE0F})},
        {21, codePoints({0x2B50})}, // no selector where none is listed
        {135, codePoints({0x2615})},
        {151, codePoints({0x26A1})},
    };
    for (const auto& c : cases)
        EXPECT_EQ(row(c.row), c.emoji) << "row " << c.row;
}

TEST(ReplyEmojiCatalog, SearchesFindTheCountedResultsInTableOrder)
{
    // Rows 3 to 18 are 16 hearts, so rows 42 and 58 fill the limit of 18. Blank queries find
    // nothing rather than the whole table.
    const struct { QString query; QStringList expected; } cases[] = {
        {"thumbs up", {row(1)}},
        {"up like", {row(1)}},
        {"cat", rows(108, 116) + QStringList {row(162), row(163), row(164)}},
        {"ok", {row(1), row(11), row(36), row(101), row(105), row(198)}},
        {"heart", rows(3, 18) + QStringList {row(42), row(58)}}, // the limit cuts row 59 and later hearts
        {" Fire ", {row(12), row(19)}},
        {"FLAG", rows(178, 190)},
        {"zzz", {row(169)}},
        {"zzzz", {}},
        {QString::fromUtf8("\xF0\x9F\x98\x82"), {row(52)}}, // by the emoji itself
        {"", {}},
        {" \n\t ", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(emoji(ReplyEmojiCatalog::matching(c.query, 18)), c.expected) << c.query.toStdString();

    EXPECT_EQ(emoji(ReplyEmojiCatalog::matching("heart", 3)), rows(3, 5));
    EXPECT_TRUE(ReplyEmojiCatalog::matching("heart", 0).isEmpty());
}

TEST(ReplyEmojiCatalog, AccessibilityLabelIsTheFirstKeyword)
{
    EXPECT_EQ(ReplyEmojiCatalog::entries().first().accessibilityLabel(), "thumbs");
    // Without keywords the label falls back to the emoji, so it is not left empty.
    EXPECT_EQ((ReplyEmojiCatalog::Entry {"x", ""}).accessibilityLabel(), "x");
}
