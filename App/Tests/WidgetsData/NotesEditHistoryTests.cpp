#include "WidgetsPanel/Notes/NoteEditHistories.h"

#include <QRandomGenerator>
#include <QUuid>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Notes edited through one set of histories, with every text each note had, so an undo can
// be checked against the text before the step it takes back.
class NotesEdited {
public:
    explicit NotesEdited(int count)
    {
        for (int note = 0; note < count; ++note)
            m_notes.push_back({ QUuid::createUuid(), { QString() }, 0 });
    }
    // A select-all paste of `text` into note `note`.
    void paste(int note, const QString& text)
    {
        Note& n = m_notes[note];
        const QString& current = n.texts[n.at];
        const NoteTextSplice splice { 0, current.size(), text };
        histories.record(n.id, { splice, current, nullptr, NoteEditHistory::Made::alone }, Date { 0 });
        n.texts.resize(n.at + 1); // what was undone can no longer be redone
        n.texts.append(text);
        ++n.at;
    }
    // Undoes (or redoes) in note `note`; false when nothing was there to step. Adds a failure
    // when the step did not give the text the note had before (or after) it.
    bool step(int note, bool back)
    {
        Note& n = m_notes[note];
        const auto splice = back ? histories.undo(n.id) : histories.redo(n.id);
        if (!splice)
            return false;
        QString text = n.texts[n.at];
        EXPECT_TRUE(splice->fits(text.size()));
        if (!splice->fits(text.size()))
            return false;
        splice->applyTo(text);
        n.at += back ? -1 : 1;
        EXPECT_TRUE(n.at >= 0 && n.at < n.texts.size() && text == n.texts[n.at]) << "a wrong undo or redo";
        return true;
    }
    // How many steps undo takes back before it stops (undone again at once).
    int undoDepth(int note)
    {
        int depth = 0;
        while (step(note, true))
            ++depth;
        for (int redo = 0; redo < depth; ++redo)
            EXPECT_TRUE(step(note, false));
        return depth;
    }

    NoteEditHistories histories;

private:
    struct Note {
        QUuid id;
        QList<QString> texts;
        qsizetype at;
    };
    std::vector<Note> m_notes;
};

QString pasted(int number, qsizetype size)
{
    QString text = QStringLiteral("%1 ").arg(number);
    while (text.size() < size)
        text += QStringLiteral("the quick brown fox ");
    text.truncate(size);
    return text;
}

}

// Large pastes into two notes: the histories never hold more than the bound; the oldest steps
// go first, whichever note made them; every undo left gives the text before its step.
TEST(NotesEditHistory, LargePastesKeepTheHistoriesWithinTheirBoundOldestFirst)
{
    constexpr qsizetype size = 300'000;
    NotesEdited notes(2);
    for (int paste = 0; paste < 10; ++paste) {
        notes.paste(0, pasted(paste, size));
        EXPECT_LE(notes.histories.textSize(), NoteEditHistories::textLimit);
    }
    // Each paste holds the text it replaced and its own: 600,000 code units.
    const int kept = int(NoteEditHistories::textLimit / (2 * size));
    ASSERT_GE(kept, 2);
    EXPECT_EQ(notes.undoDepth(0), kept);

    // Pastes into the second note push out the first note's steps, not its own.
    for (int paste = 0; paste < kept - 1; ++paste)
        notes.paste(1, pasted(100 + paste, size));
    EXPECT_EQ(notes.undoDepth(1), kept - 1);
    EXPECT_EQ(notes.undoDepth(0), 1);
    notes.paste(1, pasted(200, size));
    EXPECT_EQ(notes.undoDepth(0), 0);
    EXPECT_EQ(notes.undoDepth(1), kept);
    EXPECT_LE(notes.histories.textSize(), NoteEditHistories::textLimit);
}

// A paste larger than the whole bound stays, alone, so it can be taken back; the one after it
// pushes it out in turn.
TEST(NotesEditHistory, AStepLargerThanTheBoundIsKeptAlone)
{
    NotesEdited notes(2);
    notes.paste(1, pasted(0, 1000));
    notes.paste(0, pasted(1, 1000));
    notes.paste(0, pasted(2, NoteEditHistories::textLimit + 10));
    EXPECT_EQ(notes.histories.textSize(), NoteEditHistories::textLimit + 10 + 1000);
    EXPECT_EQ(notes.undoDepth(1), 0);
    EXPECT_TRUE(notes.step(0, true));
    EXPECT_FALSE(notes.step(0, true)) << "the steps before it went";
    EXPECT_TRUE(notes.step(0, false));

    notes.paste(0, pasted(3, 10));
    EXPECT_EQ(notes.histories.textSize(), 10 + NoteEditHistories::textLimit + 10);
    EXPECT_TRUE(notes.step(0, true));
    EXPECT_FALSE(notes.step(0, true));
}

// Pastes, undos and redos at random in three notes, some larger than a third of the bound:
// the bound holds after every edit and no undo or redo gives a wrong text, whichever steps
// went (steps done and undone alike).
TEST(NotesEditHistory, RandomPastesUndosAndRedosNeverStepWrong)
{
    QRandomGenerator random(731);
    NotesEdited notes(3);
    for (int action = 0; action < 600; ++action) {
        const int note = random.bounded(3);
        const int what = random.bounded(6);
        if (what < 3) {
            const qsizetype size = random.bounded(4) == 0 ? NoteEditHistories::textLimit / 3 : random.bounded(200'000);
            notes.paste(note, pasted(action, size));
            ASSERT_LE(notes.histories.textSize(), NoteEditHistories::textLimit);
        } else {
            notes.step(note, what < 5);
        }
        ASSERT_FALSE(::testing::Test::HasFailure()) << "at action " << action;
    }
}
