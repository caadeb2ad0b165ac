#include "WidgetsPanel/Notes/NoteTextPart.h"
#include "WidgetsPanel/Notes/NoteTextSplice.h"

#include <gtest/gtest.h>

#include <optional>

TEST(NotesTextSplice, BetweenFindsTheOneChangedStretch)
{
    struct Case {
        const char* before;
        const char* after;
        qsizetype offset;
        std::optional<NoteTextSplice> expected;
    };
    const Case cases[] = {
        { "same", "same", 0, std::nullopt },
        { "Milk", "Milk!", 0, NoteTextSplice{ 4, 0, "!" } },
        { "Milk", "Mi lk", 10, NoteTextSplice{ 12, 0, " " } },
        { "Milk and tea", "Milk tea", 0, NoteTextSplice{ 5, 4, "" } },
        { "Milk", "Silk", 0, NoteTextSplice{ 0, 1, "S" } },
        // A repeated letter: the common start and end never overlap.
        { "aa", "aaa", 0, NoteTextSplice{ 2, 0, "a" } },
        { "aaa", "a", 0, NoteTextSplice{ 1, 2, "" } },
        { "", "new", 0, NoteTextSplice{ 0, 0, "new" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " -> " + c.after);
        const auto splice = NoteTextSplice::between(QString(c.before), QString(c.after), c.offset);
        EXPECT_EQ(splice, c.expected);
        if (splice) {
            QString applied = QString(c.offset, u'_') + c.before;
            ASSERT_TRUE(splice->fits(applied.size()));
            splice->applyTo(applied);
            EXPECT_EQ(applied, QString(c.offset, u'_') + c.after);
        }
    }
}

// A part of "0123456789" from 3 to 7 ("3456") follows splices made anywhere in the whole: the
// whole it stands for is always the spliced text, and what reaches the part is returned in
// the part's positions.
TEST(NotesTextSplice, APartFollowsSplicesBeforeInAndAfterIt)
{
    struct Case {
        const char* name;
        NoteTextSplice splice;
        const char* shown;
        qsizetype start;
    };
    const Case cases[] = {
        { "before the part", { 1, 1, "xy" }, "3456", 4 },
        { "a deletion ending at the part's start", { 1, 2, "" }, "3456", 1 },
        { "an insertion at the part's start goes into it", { 3, 0, "x" }, "x3456", 3 },
        { "inside the part", { 4, 2, "-" }, "3-6", 3 },
        { "an insertion at the part's end goes into it", { 7, 0, "x" }, "3456x", 3 },
        { "a deletion starting at the part's end", { 7, 2, "" }, "3456", 3 },
        { "after the part", { 8, 1, "X" }, "3456", 3 },
        { "across the part's start", { 2, 3, "ab" }, "ab56", 2 },
        { "across the part's end", { 6, 3, "" }, "345", 3 },
        { "over the whole part", { 1, 8, "all" }, "all", 1 },
    };
    const QString whole = QStringLiteral("0123456789");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NoteTextPart part(whole, 3, 4);
        ASSERT_EQ(part.shown(), "3456");
        const QString shownBefore = part.shown();
        const auto local = part.apply(c.splice);

        QString expectedWhole = whole;
        c.splice.applyTo(expectedWhole);
        EXPECT_EQ(part.joined(part.shown()), expectedWhole);
        EXPECT_EQ(part.shown(), c.shown);
        EXPECT_EQ(part.start(), c.start);
        QString shown = shownBefore;
        if (local)
            local->applyTo(shown);
        EXPECT_EQ(shown, part.shown()) << "the returned splice turns the old part into the new one";
    }
}
