#include "Clock/Clock.h"
#include "TestSupport/TemporaryHome.h"
#include "WidgetsPanel/Notes/DefaultsNotesStore.h"
#include "WidgetsPanel/Notes/NoteEditors.h"

#include <QVariantMap>

#include <gtest/gtest.h>

namespace {

const QString ellipsis = QString(QChar(0x2026));
const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467"); // one character, 8 code units

QString repeated(const QString& piece, int times)
{
    QString text;
    text.reserve(piece.size() * times);
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

QString numberedLines(int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += QStringLiteral("line %1\n").arg(i, 4, 10, QLatin1Char('0')); // 10 code units
    return text;
}

// What the sidebar's row and the card hold for a note, however long the note: the row's
// one-line preview and the start of the text the card lays out.
struct PreviewCase {
    const char* name;
    QString body;
    QString snippet;
    qsizetype cardShows; // code units of the body's start in the card's editor
};

}

TEST(NotesPreview, RowAndCardHoldABoundedStartOfTheNote)
{
    constexpr qsizetype limit = NoteCardEditor::shownLimit;
    static_assert(limit == 8192, "the cases below place their cuts around 8192 code units");
    const QString manyLines = numberedLines(2000);
    const QString huge = QString(5 * 1024 * 1024, QLatin1Char('a'));
    const QString families = QLatin1Char('x') + repeated(family, 2000);
    const QString accents = QLatin1Char('x') + repeated(QStringLiteral("e\u0301"), 5000);
    const QString markedLetter = QLatin1Char('e') + QString(limit + 10, QChar(0x0301)) + QStringLiteral("next");
    const std::vector<PreviewCase> cases {
        { "empty", {}, "No content", 0 },
        { "one line", "Milk and eggs", "Milk and eggs", 13 },
        { "many lines: the card stops after the last whole line", manyLines,
          QString(manyLines.left(120)).replace('\n', ' ') + ellipsis, 819 * 10 },
        { "5 MB on one line", huge, QString(120, QLatin1Char('a')) + ellipsis, limit },
        // 8192 falls inside the 1024th family: the card stops before it.
        { "joined emoji", families, QLatin1Char('x') + repeated(family, 119) + ellipsis, 1 + 8 * 1023 },
        // 8192 falls between a letter and its accent: the card stops before the letter.
        { "combining accents", accents, QLatin1Char('x') + repeated(QStringLiteral("e\u0301"), 119) + ellipsis, limit - 1 },
        // One letter under more marks than the card holds: the card shows it whole rather than
        // nothing; the row, which reads a shorter window, only says that text follows.
        { "a first character past the limit", markedLetter, ellipsis, limit + 11 },
    };

    for (const PreviewCase& c : cases) {
        SCOPED_TRACE(c.name);
        TemporaryHome home;
        FixedClock clock { Date { 100 } };
        DefaultsNotesStore store(home.defaults(), clock);
        store.load();
        store.addNote(QStringLiteral("Note"), c.body);

        const QVariantList rows = store.noteMaps();
        ASSERT_EQ(rows.size(), 1);
        const QVariantMap row = rows.first().toMap();
        EXPECT_EQ(row.value("snippet").toString(), c.snippet);
        EXPECT_FALSE(row.contains("body")) << "the list's rows never carry the whole text";
        EXPECT_FALSE(store.selectedNoteMap().contains("body"));

        NoteCardEditor card;
        card.setStore(&store);
        EXPECT_EQ(card.body().size(), c.cardShows);
        EXPECT_EQ(card.body(), c.body.left(c.cardShows));
        EXPECT_EQ(card.isShortened(), c.cardShows < c.body.size());
        EXPECT_EQ(card.wholeBody(), c.body);
    }
}

TEST(NotesPreview, TypingInTheCardsStartOfALongNoteKeepsTheRest)
{
    TemporaryHome home;
    FixedClock clock { Date { 100 } };
    DefaultsNotesStore store(home.defaults(), clock);
    store.load();
    const QString text = numberedLines(5000);
    const QUuid id = store.addNote(QStringLiteral("Log"), text);

    NoteCardEditor card;
    card.setStore(&store);
    const QString shown = card.body();
    ASSERT_LT(shown.size(), text.size());
    card.setBody(shown + QStringLiteral("typed\n"));
    card.flushEditing();
    EXPECT_EQ(store.notes().first().body, shown + QStringLiteral("typed\n") + text.mid(shown.size()));

    // A change of the note's end saved elsewhere reaches the card's rest: the next typing keeps it.
    const QString changedEnd = store.notes().first().body + QStringLiteral("appended elsewhere");
    store.updateNote(id, std::nullopt, changedEnd);
    EXPECT_EQ(card.wholeBody(), changedEnd);
    card.setBody(card.body() + QLatin1Char('!'));
    card.flushEditing();
    EXPECT_TRUE(store.notes().first().body.endsWith(QStringLiteral("appended elsewhere")));
    EXPECT_EQ(store.notes().first().body.size(), changedEnd.size() + 1);
}

// A paste at a short note's end moves the card to the note's end (where its cursor is), and
// an edit there that leaves the card's text short shows as much of the note before it as the
// card holds: the card never shows a few characters of a long note as if they were all.
TEST(NotesPreview, TheCardsPartAtALongNotesEndStaysFull)
{
    TemporaryHome home;
    FixedClock clock { Date { 100 } };
    DefaultsNotesStore store(home.defaults(), clock);
    store.load();
    store.addNote(QStringLiteral("Log"), QStringLiteral("Start\n"));
    NoteCardEditor card;
    card.setStore(&store);

    card.setBody(card.body() + numberedLines(3000)); // a paste of 30,000 code units at the end
    const QString afterPaste = store.currentBody(*store.selectedNoteId());
    ASSERT_EQ(afterPaste.size(), 6 + 30'000);
    EXPECT_LE(card.body().size(), NoteCardEditor::shownLimit);
    EXPECT_GT(card.body().size(), NoteCardEditor::shownLimit / 2);
    EXPECT_TRUE(afterPaste.endsWith(card.body()));

    card.setBody(QStringLiteral("Q")); // the card's text selected and replaced by a key
    const QString afterKey = store.currentBody(*store.selectedNoteId());
    EXPECT_TRUE(afterKey.endsWith(QLatin1Char('Q')));
    EXPECT_GT(card.body().size(), NoteCardEditor::shownLimit / 2) << "the card shows " << card.body().size() << " code units";
    EXPECT_TRUE(afterKey.endsWith(card.body()));
}
