#include "Clock/Clock.h"
#include "TestSupport/TemporaryHome.h"
#include "WidgetsPanel/Notes/DefaultsNotesStore.h"
#include "WidgetsPanel/Notes/NoteEditors.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

using namespace std::chrono_literals;

namespace {

// The card and the detail panel over one store, as the widgets panel shows them side by side.
class NotesTwoViews : public ::testing::Test {
protected:
    void SetUp() override
    {
        store.load();
        a = store.addNote("Alpha", "alpha body");
        clock.advance(1);
        b = store.addNote("Beta", "beta body"); // first and selected
        card.setStore(&store);
        panel.setStore(&store);
    }
    const NoteItem& note(const QUuid& id)
    {
        for (const NoteItem& item : store.notes()) {
            if (item.id == id)
                return item;
        }
        throw std::runtime_error("no such note");
    }
    void waitForSave()
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !store.hasPendingEdit(); }, 10000));
    }

    TemporaryHome home;
    FixedClock clock{Date{100}};
    DefaultsNotesStore store{home.defaults(), clock, 40ms};
    NoteCardEditor card;
    NotesPanelEditor panel;
    QUuid a, b;
};

}

TEST_F(NotesTwoViews, BothViewsStartOnTheSelectedNote)
{
    EXPECT_EQ(card.body(), "beta body");
    EXPECT_EQ(card.noteIdText(), NoteItem::idText(b));
    EXPECT_EQ(panel.title(), "Beta");
    EXPECT_EQ(panel.body(), "beta body");
}

TEST_F(NotesTwoViews, CardTypingSavesAfterThePauseAndReachesThePanel)
{
    card.setBody("beta body, more");
    EXPECT_EQ(note(b).body, "beta body");
    waitForSave();
    EXPECT_EQ(note(b).body, "beta body, more");
    EXPECT_EQ(note(b).title, "Beta");
    EXPECT_EQ(panel.body(), "beta body, more") << "the panel follows a save it did not make";
}

TEST_F(NotesTwoViews, PanelStaleFieldsNeverOverwriteCardTyping)
{
    // The panel shows the note; the card types and saves; then the panel is left (closed).
    panel.setTitle("Beta renamed");
    card.setBody("typed in the card");
    waitForSave();
    panel.flushEditing();
    EXPECT_EQ(note(b).title, "Beta renamed");
    EXPECT_EQ(note(b).body, "typed in the card");

    // Again with the panel's body untouched and the card's edit still pending at the close.
    card.setBody("typed again");
    panel.flushEditing();
    EXPECT_EQ(note(b).body, "typed again");
}

TEST_F(NotesTwoViews, TitleTypedInThePanelSurvivesTheCardsTyping)
{
    panel.setTitle("Just typed");
    card.setBody("card text"); // schedules with the note's title as stored
    waitForSave();
    EXPECT_EQ(note(b).title, "Just typed");
    EXPECT_EQ(note(b).body, "card text");
    EXPECT_EQ(panel.title(), "Just typed");
}

TEST_F(NotesTwoViews, SelectingInThePanelSavesTheOldNoteAndMovesTheCard)
{
    card.setBody("unsaved card text");
    panel.selectNote(NoteItem::idText(a));
    EXPECT_EQ(note(b).body, "unsaved card text");
    EXPECT_EQ(card.noteIdText(), NoteItem::idText(a));
    EXPECT_EQ(card.body(), "alpha body");
    EXPECT_EQ(panel.title(), "Alpha");

    // Another note's change leaves the card alone.
    store.updateNote(b, std::nullopt, "changed elsewhere");
    EXPECT_EQ(card.body(), "alpha body");
}

TEST_F(NotesTwoViews, ReselectingWithinThePauseKeepsTheTypedTitleTrimmed)
{
    panel.setTitle("  Spaced  ");
    EXPECT_EQ(panel.title(), "  Spaced  ");
    panel.selectNote(NoteItem::idText(b));
    EXPECT_EQ(note(b).title, "Spaced");
    EXPECT_EQ(panel.title(), "Spaced");
}

TEST_F(NotesTwoViews, AddingAndDeletingFromThePanel)
{
    panel.setBody("beta edited");
    panel.addNote();
    EXPECT_EQ(note(b).body, "beta edited");
    EXPECT_EQ(store.count(), 3);
    EXPECT_EQ(panel.title(), "");
    EXPECT_EQ(panel.body(), "");
    EXPECT_EQ(card.body(), "");
    const QUuid added = *store.selectedNoteId();

    // Deleting a row that is not selected keeps the selection, saving its edit first.
    panel.setBody("new note text");
    panel.deleteNote(NoteItem::idText(a));
    EXPECT_EQ(store.selectedNoteId(), added);
    EXPECT_EQ(panel.body(), "new note text");
    EXPECT_EQ(note(added).body, "new note text");

    panel.deleteNote(NoteItem::idText(added));
    EXPECT_EQ(store.selectedNoteId(), b);
    EXPECT_EQ(panel.title(), "Beta");
    panel.deleteNote(NoteItem::idText(b));
    EXPECT_FALSE(store.selectedNoteId());
    EXPECT_EQ(panel.title(), "");
    EXPECT_EQ(card.body(), "");

    // Typing without a selection schedules nothing; the card's Add makes one.
    card.setBody("nowhere");
    EXPECT_FALSE(store.hasPendingEdit());
    card.addNote();
    EXPECT_EQ(store.count(), 1);
    EXPECT_EQ(card.body(), "");
}

TEST_F(NotesTwoViews, CardFlushSavesAtOnce)
{
    card.setBody("closing soon");
    card.flushEditing();
    EXPECT_FALSE(store.hasPendingEdit());
    EXPECT_EQ(note(b).body, "closing soon");
}

// Both editors typed into within one pause, in either order, with or without a save between:
// each keystroke lands in the one current text, so neither editor's older copy replaces the
// other's words, and both show every word where it was typed.
TEST_F(NotesTwoViews, TypingInBothEditorsKeepsEveryKeystrokeWhereItWasTyped)
{
    enum class First { card, panel };
    struct Case {
        const char* name;
        First first;
        bool savedBetween;
    };
    const Case cases[] = {
        { "card, then the panel at once", First::card, false },
        { "panel, then the card at once", First::panel, false },
        { "card, saved, then the panel", First::card, true },
        { "panel, saved, then the card", First::panel, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store.updateNote(b, std::nullopt, "beta body");
        NoteBodyEditor& one = c.first == First::card ? static_cast<NoteBodyEditor&>(card) : panel;
        NoteBodyEditor& two = c.first == First::card ? static_cast<NoteBodyEditor&>(panel) : card;
        one.setBody(one.body() + " one");
        if (c.savedBetween) {
            waitForSave();
        }
        EXPECT_EQ(two.body(), "beta body one") << "the other editor shows the words at once";
        two.setBody("Two " + two.body());
        one.setBody(one.body() + " three");
        EXPECT_EQ(store.currentBody(b), "Two beta body one three");
        waitForSave();
        EXPECT_EQ(note(b).body, "Two beta body one three");
        EXPECT_EQ(card.body(), note(b).body);
        EXPECT_EQ(panel.body(), note(b).body);
    }
}

// What the other editor types reaches a view as a splice in its own positions, so the view
// changes only that stretch of its text.
TEST_F(NotesTwoViews, TheOtherEditorsTypingArrivesAsASpliceOfTheShownText)
{
    QSignalSpy cardSplices(&card, &NoteBodyEditor::bodySpliced);
    QSignalSpy panelSplices(&panel, &NoteBodyEditor::bodySpliced);
    panel.setBody("beta, body");
    ASSERT_EQ(cardSplices.count(), 1);
    EXPECT_EQ(cardSplices.at(0), QVariantList({ 4, 0, "," }));
    EXPECT_TRUE(panelSplices.isEmpty()) << "a view is not told of its own typing";
    card.setBody("beta, new body");
    ASSERT_EQ(panelSplices.count(), 1);
    EXPECT_EQ(panelSplices.at(0), QVariantList({ 6, 0, "new " }));
}

// A long note: the card shows its start, the detail one part further on. Typing in either
// moves or changes the other's part without losing the text kept aside.
TEST_F(NotesTwoViews, ALongNotesPartsFollowTheOtherEditorsTyping)
{
    QString longBody;
    for (int line = 0; longBody.size() < 3 * NotesPanelEditor::partLimit; ++line)
        longBody += QStringLiteral("line %1\n").arg(line);
    store.updateNote(b, std::nullopt, longBody);
    panel.showNextPart();
    const qsizetype cardEnd = card.body().size(); // the card holds the note's start
    const qsizetype partStart = longBody.indexOf(panel.body()); // every line differs
    ASSERT_TRUE(card.isShortened());
    ASSERT_GT(partStart, cardEnd);
    const QString part = panel.body();
    QSignalSpy panelSplices(&panel, &NoteBodyEditor::bodySpliced);

    // The card types at the note's start: the panel's part moves on, its text unchanged.
    card.setBody("NEW " + card.body());
    EXPECT_TRUE(panelSplices.isEmpty());
    EXPECT_EQ(panel.body(), part);
    EXPECT_TRUE(panel.partText().startsWith(QLocale().toString(partStart + 4 + 1)));

    // The panel types in its part, then the card at its end, within one pause.
    panel.setBody("[" + panel.body());
    card.setBody(card.body() + "]");
    QString expected = longBody;
    expected.insert(partStart, "[");
    expected.insert(cardEnd, "]");
    expected.prepend("NEW ");
    waitForSave();
    ASSERT_EQ(note(b).body.size(), expected.size());
    EXPECT_TRUE(note(b).body == expected);
    EXPECT_TRUE(panel.wholeBody() == expected);
    EXPECT_TRUE(card.wholeBody() == expected);
}

namespace {

// Keys as a body field sends them: each one a new body.
void typeAtEnd(NoteBodyEditor& editor, const QString& keys)
{
    for (const QChar key : keys)
        editor.setBody(editor.body() + key);
}

}

// Words typed in each editor, in either order: each undo, asked in either editor, takes back
// one editor's words, the latest first, and redo gives back exactly what undo took. Every
// editor and the saved note show the same text at each step.
TEST_F(NotesTwoViews, UndoTakesBackOneEditorsWordsAtATimeAndRedoGivesThemBack)
{
    enum class Editor { card, panel };
    struct Case {
        const char* name;
        Editor first;
        Editor undoing;
    };
    const Case cases[] = {
        { "panel, then the card; undone in the panel", Editor::panel, Editor::panel },
        { "panel, then the card; undone in the card", Editor::panel, Editor::card },
        { "card, then the panel; undone in the card", Editor::card, Editor::card },
        { "card, then the panel; undone in the panel", Editor::card, Editor::panel },
    };
    const auto editor = [&](Editor which) -> NoteBodyEditor& {
        return which == Editor::card ? static_cast<NoteBodyEditor&>(card) : panel;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store.updateNote(b, std::nullopt, "beta body");
        NoteBodyEditor& first = editor(c.first);
        NoteBodyEditor& second = editor(c.first == Editor::card ? Editor::panel : Editor::card);
        NoteBodyEditor& undoing = editor(c.undoing);
        const auto expectEverywhere = [&](const QString& text) {
            EXPECT_EQ(store.currentBody(b), text);
            EXPECT_EQ(card.body(), text);
            EXPECT_EQ(panel.body(), text);
        };
        typeAtEnd(first, " alpha");
        typeAtEnd(second, " bravo");

        undoing.undo();
        expectEverywhere("beta body alpha");
        waitForSave();
        EXPECT_EQ(note(b).body, "beta body alpha");
        undoing.undo();
        expectEverywhere("beta body");
        undoing.undo();
        expectEverywhere("beta body");

        undoing.redo();
        expectEverywhere("beta body alpha");
        undoing.redo();
        expectEverywhere("beta body alpha bravo");
        undoing.redo();
        expectEverywhere("beta body alpha bravo");
        waitForSave();
        EXPECT_EQ(note(b).body, "beta body alpha bravo");
    }
}

// A step is one editor's run of keys, typed one after another or deleted one after another;
// a paste or a key typed elsewhere starts another. An edit after an undo leaves nothing to
// redo, and a body set from elsewhere leaves nothing to undo.
TEST_F(NotesTwoViews, UndoStepsAreRunsOfKeys)
{
    typeAtEnd(card, " abc");
    card.setBody(card.body() + " pasted");
    card.undo();
    ASSERT_EQ(card.body(), "beta body abc");

    QSignalSpy cursor(&card, &NoteBodyEditor::cursorPlaced);
    card.setBody(card.body().chopped(1));
    card.setBody(card.body().chopped(1));
    card.setBody("X" + card.body());
    ASSERT_EQ(card.body(), "Xbeta body a");

    card.undo();
    EXPECT_EQ(card.body(), "beta body a");
    card.undo();
    EXPECT_EQ(card.body(), "beta body abc");
    ASSERT_EQ(cursor.count(), 2);
    EXPECT_EQ(cursor.at(1).at(0).toInt(), 13) << "the cursor goes after the deleted keys given back";
    card.undo();
    EXPECT_EQ(card.body(), "beta body");
    EXPECT_EQ(cursor.at(2).at(0).toInt(), 9);
    card.redo();
    EXPECT_EQ(card.body(), "beta body abc");

    card.setBody(card.body() + "!");
    card.redo();
    EXPECT_EQ(card.body(), "beta body abc!") << "nothing is left to redo";
    EXPECT_EQ(panel.body(), card.body());
    card.undo();
    EXPECT_EQ(card.body(), "beta body abc");

    store.updateNote(b, std::nullopt, "set elsewhere");
    card.undo();
    panel.undo();
    EXPECT_EQ(store.currentBody(b), "set elsewhere");
    EXPECT_EQ(card.body(), "set elsewhere");
}

// A long note: undo in the detail takes back the card's key, outside the detail's part, and
// leaves the part as it is.
TEST_F(NotesTwoViews, UndoReachesEditsOutsideTheShownPart)
{
    QString longBody;
    for (int line = 0; longBody.size() < 3 * NotesPanelEditor::partLimit; ++line)
        longBody += QStringLiteral("line %1\n").arg(line);
    store.updateNote(b, std::nullopt, longBody);
    panel.showNextPart();
    const QString part = panel.body();
    const qsizetype cardEnd = card.body().size();
    QSignalSpy panelCursor(&panel, &NoteBodyEditor::cursorPlaced);

    card.setBody(card.body() + "]");
    panel.undo();
    EXPECT_TRUE(store.currentBody(b) == longBody);
    EXPECT_TRUE(card.wholeBody() == longBody);
    EXPECT_EQ(panel.body(), part);
    EXPECT_TRUE(panelCursor.isEmpty()) << "the change lies outside the detail's part";
    panel.redo();
    QString expected = longBody;
    expected.insert(cardEnd, "]");
    EXPECT_TRUE(store.currentBody(b) == expected);
    EXPECT_TRUE(panel.wholeBody() == expected);
    EXPECT_TRUE(card.wholeBody() == expected);
}

// Keys typed and deleted, moves and pastes, at random in both editors; then every step
// undone, from either editor at random: the note's first text is back, in both editors and
// the store; then every step redone: the last text is back.
TEST_F(NotesTwoViews, UndoingEveryStepGivesTheFirstTextAndRedoingEveryStepTheLast)
{
    QRandomGenerator random(1812);
    const QString first = card.body();
    qsizetype cursors[2] = { 0, 0 };
    NoteBodyEditor* editors[2] = { &card, &panel };
    const QString keys[] = { "a", "b", " ", "\n", "😀", "é" };
    int which = 0;
    for (int edit = 0; edit < 400; ++edit) {
        if (random.bounded(4) == 0) // mostly runs of keys in one editor
            which = 1 - which;
        NoteBodyEditor& editor = *editors[which];
        QString text = editor.body();
        qsizetype& cursor = cursors[which];
        cursor = std::min(cursor, text.size());
        if (cursor > 0 && cursor < text.size() && text[cursor].isLowSurrogate())
            --cursor;
        const int action = random.bounded(10);
        if (action < 4) {
            const QString key = keys[random.bounded(int(std::size(keys)))];
            text.insert(cursor, key);
            cursor += key.size();
        } else if (action < 7 && cursor > 0) {
            const qsizetype size = text[cursor - 1].isLowSurrogate() ? 2 : 1;
            text.remove(cursor - size, size);
            cursor -= size;
        } else if (action < 8 && cursor < text.size()) {
            text.remove(cursor, text[cursor].isHighSurrogate() ? 2 : 1);
        } else if (action < 9) {
            cursor = random.bounded(int(text.size()) + 1);
        } else {
            text.insert(cursor, "pasted 🇵🇹");
        }
        editor.setBody(text);
        ASSERT_EQ(card.body(), panel.body());
    }
    const QString last = card.body();
    ASSERT_NE(last, first);

    for (int step = 0; step < 400; ++step) {
        editors[random.bounded(2)]->undo();
        ASSERT_EQ(card.body(), panel.body());
        ASSERT_EQ(store.currentBody(b), card.body());
    }
    EXPECT_EQ(card.body(), first);
    for (int step = 0; step < 400; ++step)
        editors[random.bounded(2)]->redo();
    EXPECT_EQ(card.body(), last);
    EXPECT_EQ(panel.body(), last);
    waitForSave();
    EXPECT_EQ(note(b).body, last);
}

// A flag, a skin-tone emoji and a joined emoji across either editor's limit, at every code
// unit of it: the card shows it whole or not at all, and the detail shows it whole in one of
// its parts, the next part starting where the first ends.
TEST_F(NotesTwoViews, ACharacterAcrossAnEditorsLimitShowsWholeInOnePartOnly)
{
    const QString characters[] = { QStringLiteral("🇵🇹"), QStringLiteral("👋🏽"),
                                   QStringLiteral("👩\u200D👩\u200D👧\u200D👦") };
    for (const QString& character : characters) {
        for (const qsizetype limit : { NoteCardEditor::shownLimit, NotesPanelEditor::partLimit }) {
            for (qsizetype into = 1; into < character.size(); ++into) {
                SCOPED_TRACE(character.toStdString() + " " + std::to_string(into) + " code units before "
                             + std::to_string(limit));
                const qsizetype at = limit - into;
                const QString body = QString(at, u'x') + character + QString(2 * NotesPanelEditor::partLimit, u'y');
                store.updateNote(b, std::nullopt, body);
                panel.selectNote(NoteItem::idText(b)); // the detail shows the first part again
                const auto showsWholeOrNot = [&](const QString& shown, qsizetype start) {
                    return shown.size() + start <= at || start >= at + character.size()
                        || (start <= at && shown.size() + start >= at + character.size());
                };
                EXPECT_TRUE(card.body() == body.left(card.body().size()));
                EXPECT_TRUE(showsWholeOrNot(card.body(), 0)) << "the card shows " << card.body().size();
                const QString first = panel.body();
                panel.showNextPart();
                const QString next = panel.body();
                EXPECT_TRUE(first + next == body.left(first.size() + next.size())) << "the parts overlap";
                EXPECT_TRUE(showsWholeOrNot(first, 0) && showsWholeOrNot(next, first.size()))
                    << "the first part ends at " << first.size();
            }
        }
    }
}

// Text of more than one key that arrives unmarked (a paste the field could not mark, a drop,
// an input method's word) is a step of its own too: the keys typed after it start another.
TEST_F(NotesTwoViews, TextOfMoreThanOneKeyAtOnceIsAStepOfItsOwn)
{
    typeAtEnd(card, " abc");
    card.setBody(card.body() + " dropped");
    typeAtEnd(card, " xy");
    card.undo();
    EXPECT_EQ(card.body(), "beta body abc dropped");
    card.undo();
    EXPECT_EQ(card.body(), "beta body abc");
    card.undo();
    EXPECT_EQ(card.body(), "beta body");
}
