#include "Clock/Clock.h"
#include "TestSupport/TemporaryHome.h"
#include "WidgetsPanel/Notes/DefaultsNotesStore.h"
#include "WidgetsPanel/Notes/NoteEditors.h"

#include <QTest>

#include <gtest/gtest.h>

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
