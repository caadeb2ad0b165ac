#include "PomodoroFixture.h"

#include "WidgetsPanel/Pomodoro/Data/PomodoroPanelState.h"

namespace {

class PanelFixture : public PomodoroFixture {
protected:
    PomodoroPanelState& panel()
    {
        state.setTimer(&timer());
        return state;
    }
    PomodoroPanelState state;
};

}

TEST_F(PanelFixture, TheEditorOpensOnTheTimeLeftAndApplies)
{
    PomodoroPanelState& p = panel();
    p.openEditor();
    EXPECT_TRUE(p.isEditing());
    EXPECT_EQ(p.minutes(), 25);
    EXPECT_EQ(p.seconds(), 0);

    // The quick timer with 90 s left.
    timer().select(PomodoroSession::quick);
    timer().setDuration(90);
    p.openEditor();
    EXPECT_EQ(p.minutes(), 1);
    EXPECT_EQ(p.seconds(), 30);

    // While running: the time left, rounded to the second; applying stops the run.
    timer().select(PomodoroSession::work);
    timer().start();
    advance(100.6);
    p.openEditor();
    EXPECT_EQ(p.minutes(), 23);
    EXPECT_EQ(p.seconds(), 0) << "whole minutes for work";
    p.setMinutes(40);
    p.applyEditor();
    EXPECT_FALSE(p.isEditing());
    EXPECT_FALSE(timer().isRunning());
    EXPECT_EQ(timer().fullDuration(), 2400);
}

TEST_F(PanelFixture, TheEditorClampsAndIgnoresZero)
{
    PomodoroPanelState& p = panel();
    p.openEditor();
    struct Case {
        int typed;
        int stored;
    };
    for (const Case& c : QList<Case>{ { 500, 120 }, { -3, 0 }, { 60, 60 } }) {
        p.setMinutes(c.typed);
        EXPECT_EQ(p.minutes(), c.stored) << c.typed;
    }
    p.setMinutes(0);
    p.stepMinutes(-1);
    EXPECT_EQ(p.minutes(), 0) << "the down arrow at 0 stays";
    p.setSeconds(59);
    p.stepSeconds(1);
    EXPECT_EQ(p.seconds(), 59) << "the up arrow at 59 stays";
    p.applyEditor();
    EXPECT_TRUE(p.isEditing()) << "a total of zero leaves the editor open";
    EXPECT_EQ(timer().fullDuration(), 1500);
    p.cancelEditor();
    EXPECT_FALSE(p.isEditing());
    EXPECT_EQ(timer().fullDuration(), 1500);
}

TEST_F(PanelFixture, TheEditorClosesOnTheThreeEngineChanges)
{
    const PomodoroCustomCategory reading = timer().addCustom(customTimer("Reading", 45));
    timer().select(PomodoroSession::work);
    PomodoroPanelState& p = panel();
    using Change = std::function<void()>;
    const QList<std::pair<const char*, Change>> changes = {
        { "running starts", [&] { timer().start(); } },
        { "the session changes", [&] { timer().select(PomodoroSession::longBreak); } },
        { "the custom timer changes", [&] { timer().selectCustom(reading.id); } },
    };
    for (const auto& [what, change] : changes) {
        timer().reset();
        p.openEditor();
        change();
        EXPECT_FALSE(p.isEditing()) << what;
    }
    // Running ending closes nothing; nor does a reset of the same timer.
    timer().start();
    p.openEditor();
    timer().pause();
    timer().reset();
    EXPECT_TRUE(p.isEditing());
}

TEST_F(PanelFixture, DraftsCreateEditAndDelete)
{
    PomodoroPanelState& p = panel();
    timer().start();
    p.openEditor();
    p.beginCreateCustom();
    EXPECT_FALSE(p.isEditing());
    EXPECT_TRUE(p.isCreatingCustom());
    EXPECT_EQ(p.draftName(), "Custom Timer");
    EXPECT_EQ(p.draftMinutes(), 25);
    EXPECT_EQ(p.draftIcon(), "tag.fill");
    EXPECT_EQ(p.draftColor(), QColor("#007AFF"));
    p.setDraftName("   ");
    EXPECT_EQ(p.previewName(), "Custom Timer");
    p.setDraftName("  Deep work  ");
    EXPECT_EQ(p.previewName(), "Deep work");
    EXPECT_EQ(p.draftName(), "  Deep work  ") << "stored untrimmed until saved";
    for (const auto& [typed, stored] : QList<std::pair<int, int>>{ { 0, 1 }, { 500, 120 }, { 50, 50 } }) {
        p.setDraftMinutes(typed);
        EXPECT_EQ(p.draftMinutes(), stored);
    }
    EXPECT_EQ(p.draftSubtitle(), "50m · custom");
    EXPECT_EQ(p.draftLengthText(), "50m");
    p.setDraftColor(QColor::fromRgbF(1, 0.5f, 0));
    EXPECT_EQ(p.draft()->colorHex, "#FF8000");
    p.setDraftIcon("leaf.fill");
    p.saveCustomDraft();
    EXPECT_FALSE(p.hasDraft());
    ASSERT_EQ(timer().customCategories().size(), 1);
    const PomodoroCustomCategory saved = timer().customCategories().first();
    EXPECT_EQ(saved.name, "Deep work");
    EXPECT_EQ(saved.durationMinutes, 50);
    EXPECT_EQ(saved.icon, "leaf.fill");
    EXPECT_EQ(timer().customCategoryId(), saved.id) << "saving selects it";
    EXPECT_FALSE(timer().isRunning()) << "and ends the run";

    // Editing another timer selects it when saved.
    timer().select(PomodoroSession::quick);
    p.beginEditCustom(saved.idText());
    EXPECT_FALSE(p.isCreatingCustom());
    EXPECT_EQ(p.draftName(), "Deep work");
    p.setDraftName("  ");
    p.saveCustomDraft();
    EXPECT_EQ(timer().customCategories().first().name, "Custom Timer");
    EXPECT_EQ(timer().customCategoryId(), saved.id);

    // Deleting an unsaved draft removes nothing; deleting the edited one removes it.
    p.beginCreateCustom();
    p.deleteCustomDraft();
    EXPECT_EQ(timer().customCategories().size(), 1);
    EXPECT_FALSE(p.hasDraft());
    p.beginEditCustom(saved.idText());
    p.deleteCustomDraft();
    EXPECT_TRUE(timer().customCategories().isEmpty());
    EXPECT_EQ(timer().session(), PomodoroSession::work) << "the first visible entry";
    EXPECT_FALSE(timer().customCategoryId());
}
