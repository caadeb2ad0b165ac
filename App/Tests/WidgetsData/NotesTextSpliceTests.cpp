#include "WidgetsPanel/Notes/NoteEditors.h"
#include "WidgetsPanel/Notes/NoteTextPart.h"
#include "WidgetsPanel/Notes/NoteTextSplice.h"

#include <QRandomGenerator>
#include <QTextBoundaryFinder>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <ostream>

// Failures show splices readably.
void PrintTo(const NoteTextSplice& splice, std::ostream* out)
{
    *out << "{" << splice.position << ", " << splice.removed << ", \"" << splice.inserted.toStdString() << "\"}";
}

namespace {

bool isCharacterBoundary(const QString& text, qsizetype position)
{
    if (text.isEmpty())
        return position == 0;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.setPosition(int(position));
    return finder.isAtBoundary();
}

int characterCount(const QString& text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

bool isCodePointBoundary(QStringView text, qsizetype position)
{
    return position <= 0 || position >= text.size() || !text[position].isLowSurrogate()
        || !text[position - 1].isHighSurrogate();
}

}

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
        // Emoji sharing their first half, or their second: the splice takes whole pairs.
        { "a😀b", "a😁b", 0, NoteTextSplice{ 1, 2, "😁" } },
        { "a😀b", "a😀😁b", 0, NoteTextSplice{ 3, 0, "😁" } },
        { "a😀b", "a🙀b", 0, NoteTextSplice{ 1, 2, "🙀" } },
        { "😀", "", 0, NoteTextSplice{ 0, 2, "" } },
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

// Edits beside a part's edge that would leave a character across it (half in the part, half
// kept aside): the part takes the whole character in, and the returned splice says so.
TEST(NotesTextSplice, APartsEdgesStayBetweenCharacters)
{
    struct Case {
        const char* name;
        const char* whole;
        qsizetype start;
        qsizetype limit;
        const char* edited;
        const char* shown;
        qsizetype shownStart;
    };
    const Case cases[] = {
        { "an emoji changed across the part's start", "A😀B", 3, 1, "A😁C", "😁C", 1 },
        { "a mark typed after the letter before the part", "abexyz", 3, 3, "abe\u0301xyz",
          "e\u0301xyz", 2 },
        { "a mark typed at the part's end stays in it", "abcd", 0, 2, "ab\u0301cd", "ab\u0301", 0 },
        { "a letter deleted after the part leaves its mark to the part's last letter", "xyeq\u0301z", 0, 3,
          "xye\u0301z", "xye\u0301", 0 },
        { "a letter deleted between two halves of a flag, one kept aside", "a🇵x🇹b", 4, 3, "a🇵🇹b",
          "🇵🇹b", 1 },
        { "a letter deleted inside a joined emoji", "a👩\u200Dx💻", 4, 3, "a👩\u200D💻",
          "👩\u200D💻", 1 },
        { "an emoji changed just before the part leaves it alone", "a😀bc", 3, 2, "a😁bc", "bc", 3 },
        { "a part asked to start inside an emoji", "ab😀cd", 3, 4, "ab😀cd", "😀cd", 2 },
        { "a part asked to start inside a flag", "a🇵🇹b", 3, 5, "a🇵🇹b", "🇵🇹b", 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NoteTextPart part(QString(c.whole), c.start, c.limit);
        const QString shownBefore = part.shown();
        const auto splice = NoteTextSplice::between(QString(c.whole), QString(c.edited));
        const auto local = splice ? part.apply(*splice) : std::nullopt;
        EXPECT_EQ(part.joined(part.shown()), QString(c.edited));
        EXPECT_EQ(part.shown(), QString(c.shown));
        EXPECT_EQ(part.start(), c.shownStart);
        QString shown = shownBefore;
        if (local)
            local->applyTo(shown);
        EXPECT_EQ(shown, part.shown()) << "the returned splice turns the old part into the new one";
    }
}

namespace {

// Characters of several code units, a few of them in a row, and what an older version may have
// stored (a lone half of a surrogate pair), for the cases of a part's edges.
struct WideCharacter {
    const char* name;
    QString text;
};
const WideCharacter wideCharacters[] = {
    { "a flag", QStringLiteral("🇵🇹") },
    { "three flags in a row", QStringLiteral("🇵🇹🇺🇸🇯🇵") },
    { "a skin-tone emoji", QStringLiteral("👋🏽") },
    { "a joined family", QStringLiteral("👩\u200D👩\u200D👧\u200D👦") },
    { "a joined emoji with a skin tone", QStringLiteral("👩🏽\u200D💻") },
    { "a letter with two marks", QStringLiteral("e\u0301\u0323") },
    { "a lone high surrogate", QString(QChar(0xD83D)) },
    { "a lone high surrogate before an emoji", QString(QChar(0xD83D)) + QStringLiteral("😀") },
    { "a lone low surrogate", QString(QChar(0xDE00)) },
};

}

// A wide character placed across an editor's limit, at every code unit of it, in a note of two
// parts or more: the first part ends between characters (before or after a wide one), the next part starts
// right where it ended, so the character shows whole in one part only; and both edges stay
// between characters after a key typed at the first part's end and a mark typed at the next
// part's start.
TEST(NotesTextSplice, PartsMeetBetweenCharactersAtEitherEditorsLimit)
{
    for (const qsizetype limit : { NoteCardEditor::shownLimit, NotesPanelEditor::partLimit }) {
        for (const WideCharacter& wide : wideCharacters) {
            for (qsizetype into = 0; into <= wide.text.size(); ++into) {
                SCOPED_TRACE(std::string(wide.name) + ", limit " + std::to_string(limit) + ", "
                             + std::to_string(into) + " code units before the limit");
                const qsizetype at = limit - into;
                const QString text = QString(at, u'x') + wide.text + QString(2 * limit, u'y');
                const NoteTextPart first(text, 0, limit);
                ASSERT_LE(first.end(), limit + wide.text.size());
                EXPECT_TRUE(isCharacterBoundary(text, first.end())) << "the first part ends at " << first.end();
                if (characterCount(wide.text) == 1) {
                    EXPECT_TRUE(first.end() <= at || first.end() >= at + wide.text.size())
                        << "the character is cut at " << first.end() - at;
                }
                const NoteTextPart next(text, first.end(), limit);
                EXPECT_EQ(next.start(), first.end()) << "the parts overlap or leave a gap";
                EXPECT_TRUE(isCharacterBoundary(text, next.end()));
                EXPECT_TRUE(first.shown() + next.shown() == text.left(next.end()));

                // A key at the first part's end, as its editor types it.
                NoteTextPart typed = first.withShown(first.shown() + u'z');
                typed.settle();
                QString expected = text;
                expected.insert(first.end(), u'z');
                EXPECT_TRUE(typed.joined(typed.shown()) == expected);
                EXPECT_TRUE(isCharacterBoundary(expected, typed.start()) && isCharacterBoundary(expected, typed.end()));

                // A mark at the next part's start joins the character before it, kept aside.
                NoteTextPart marked = next.withShown(QStringLiteral("\u0301") + next.shown());
                marked.settle();
                expected = text;
                expected.insert(next.start(), QStringLiteral("\u0301"));
                EXPECT_TRUE(marked.joined(marked.shown()) == expected);
                EXPECT_TRUE(isCharacterBoundary(expected, marked.start()) && isCharacterBoundary(expected, marked.end()));
                if (::testing::Test::HasFailure())
                    return;
            }
        }
    }
}

// Random edits of texts full of characters made of several code points (emoji, flags, joined
// emoji, letters with marks, a lone half of a surrogate pair), each sent as an editor sends it
// (the splice between the text before and after) to a part of the text, or typed into the part
// itself: the whole always follows, the part's editor gets the splice that makes its text, and
// neither a splice nor a part's edge falls inside a character, nor does the edge of a part just
// made (at the start, and again now and then from where the part stands, as an editor shows
// the part after it or the same part anew).
TEST(NotesTextSplice, RandomEditsNeverCutACharacter)
{
    const QString pieces[] = { "a", "b", " ", "\n", "😀", "😁", "🙀",
                               "🇵🇹", "🇺🇸", "🇺", "e\u0301", "\u0301",
                               "👩\u200D💻", "\u200D", "ñ", QString(QChar(0xD83D)) };
    QRandomGenerator random(20261218); // fixed: a failure can be replayed
    const auto randomText = [&](int count) {
        QString text;
        for (int piece = 0; piece < count; ++piece)
            text += pieces[random.bounded(int(std::size(pieces)))];
        return text;
    };
    const auto codePointAt = [](const QString& text, qsizetype position) {
        return isCodePointBoundary(text, position) ? position : position - 1;
    };
    int edits = 0;
    int wrongWholes = 0;
    int wrongLocals = 0;
    int cutSplices = 0;
    int cutEdges = 0;
    int parts = 0;
    int cutParts = 0;
    const auto made = [&](const QString& whole, qsizetype start, qsizetype limit) {
        NoteTextPart part(whole, start, limit);
        ++parts;
        if (!isCharacterBoundary(whole, part.start()) || !isCharacterBoundary(whole, part.end())
            || part.joined(part.shown()) != whole)
            ++cutParts;
        return part;
    };
    for (int round = 0; round < 2000; ++round) {
        QString whole = randomText(8 + random.bounded(48)); // up to a hundred code units or so
        const qsizetype limit = 6 + random.bounded(10);
        NoteTextPart part = made(whole, random.bounded(int(whole.size())), limit);
        for (int step = 0; step < 20; ++step) {
            if (random.bounded(5) == 0)
                part = made(whole, part.hasAfter() && random.bounded(2) == 0 ? part.end() : part.start(), limit);
            // A text field edits between code points: a key, a deletion, a paste over a selection.
            const qsizetype from = codePointAt(whole, random.bounded(int(whole.size()) + 1));
            const qsizetype to = codePointAt(whole, from + random.bounded(int(std::min<qsizetype>(8, whole.size() - from)) + 1));
            const QString typed = randomText(random.bounded(3));
            QString edited = whole;
            edited.replace(from, to - from, typed);
            const auto splice = NoteTextSplice::between(whole, edited);
            if (!splice)
                continue;
            ++edits;
            if (!isCodePointBoundary(whole, splice->position) || !isCodePointBoundary(whole, splice->end())
                || !isCodePointBoundary(edited, splice->position + splice->inserted.size()))
                ++cutSplices;
            QString shown = part.shown();
            if (from >= part.start() && to <= part.end() && random.bounded(2) == 0) {
                shown.replace(from - part.start(), to - from, typed);
                part = part.withShown(shown);
                if (const auto grown = part.settle())
                    grown->applyTo(shown);
            } else if (const auto local = part.apply(*splice)) {
                local->applyTo(shown);
            }
            if (shown != part.shown())
                ++wrongLocals;
            if (part.joined(part.shown()) != edited)
                ++wrongWholes;
            if (!isCharacterBoundary(edited, part.start()) || !isCharacterBoundary(edited, part.end()))
                ++cutEdges;
            whole = edited;
        }
    }
    ASSERT_GT(edits, 30000);
    EXPECT_EQ(wrongWholes, 0) << "of " << edits << " edits";
    EXPECT_EQ(wrongLocals, 0) << "of " << edits << " edits";
    EXPECT_EQ(cutSplices, 0) << "of " << edits << " edits";
    EXPECT_EQ(cutEdges, 0) << "of " << edits << " edits";
    EXPECT_EQ(cutParts, 0) << "of " << parts << " parts just made";
}
