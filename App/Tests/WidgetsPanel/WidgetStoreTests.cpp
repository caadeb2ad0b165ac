#include "RecordingProviders.h"
#include "Support/ManualTicker.h"
#include "TestSupport/TemporaryHome.h"
#include "WidgetsPanel/Store/WidgetStore.h"

#include <gtest/gtest.h>

namespace {

using K = WidgetKind;

class WidgetStoreTest : public ::testing::Test {
protected:
    std::unique_ptr<WidgetStore> make(std::optional<QStringList> layout = std::nullopt)
    {
        if (layout)
            home.defaults().setValue(WidgetLayout::key, *layout);
        auto store = std::make_unique<WidgetStore>(home.defaults(), recordingProviders(journal), tickers.factory());
        return store;
    }

    TemporaryHome home;
    ProviderJournal journal;
    ManualTickers tickers;
};

}

TEST_F(WidgetStoreTest, LaunchStartsOnlyScreenTimeWhenPlaced)
{
    auto store = make();
    EXPECT_EQ(journal.take(), QStringList({ "notes.load", "screenTime.start" }));
    auto without = make(QStringList{ "weather", "music" });
    EXPECT_EQ(journal.take(), QStringList({ "notes.load" }));
}

TEST_F(WidgetStoreTest, FirstAppearanceStartsProvidersInTheirOrderAndLaterOnesRefresh)
{
    auto store = make();
    journal.take();
    store->panelWillAppear();
    EXPECT_EQ(journal.take(), QStringList({ "bluetooth.start", "batteries.start", "calendar.start", "calendar.startReminders",
                                            "system.start", "nowPlaying.start", "weather.start" }))
        << "pomodoro adds nothing while the calendar access is undecided";
    store->panelDidHide();
    EXPECT_EQ(journal.take(), QStringList({ "system.stop" }));
    store->panelWillAppear();
    EXPECT_EQ(journal.take(), QStringList({ "bluetooth.publish", "bluetooth.scanBLEBatteries", "bluetooth.readProfile",
                                            "batteries.refresh", "calendar.refresh", "system.start", "nowPlaying.start",
                                            "weather.refreshIfStale" }));
}

TEST_F(WidgetStoreTest, PomodoroUsesTheCalendarOnlyOnceItsAccessIsDecided)
{
    auto store = make(QStringList{ "pomodoro", "quickToggles" });
    journal.take();
    store->panelWillAppear();
    EXPECT_EQ(journal.take(), QStringList({ "quickToggles.refresh" }));
    store->panelDidHide();
    journal.take();
    journal.calendarDecided = true;
    store->panelWillAppear();
    EXPECT_EQ(journal.take(), QStringList({ "calendar.start", "quickToggles.refresh" }));
    store->startCalendar();
    EXPECT_EQ(journal.take(), QStringList({ "calendar.refresh" }));
}

TEST_F(WidgetStoreTest, HidingEndsEditingClosesTheDetailAndStopsTheSampler)
{
    auto store = make(QStringList{ "calendar" });
    store->panelWillAppear();
    store->layout()->setEditing(true);
    store->detailPanel()->setContent(DetailContent::calendar);
    journal.take();
    store->panelDidHide();
    EXPECT_FALSE(store->isVisible());
    EXPECT_FALSE(store->layout()->isEditing());
    EXPECT_FALSE(store->detailPanel()->content().has_value());
    EXPECT_EQ(journal.take(), QStringList({ "system.stop" }));
}

TEST_F(WidgetStoreTest, RemovingAKindClosesItsDetailAndStopsWhatItRan)
{
    struct Case {
        K kind;
        std::optional<DetailContent> shown;
        QStringList calls;
        bool detailClosed;
    };
    const QList<Case> cases = {
        { K::calendar, DetailContent::calendar, {}, true },
        { K::note, DetailContent::note, {}, true },
        { K::dayProgress, DetailContent::dayProgress, {}, true },
        { K::weather, DetailContent::weather, {}, true },
        { K::weather, DetailContent::calendar, {}, false },
        { K::system, DetailContent::system, { "system.stop" }, true },
        { K::screenTime, DetailContent::screenTime, { "screenTime.stop" }, true },
        { K::music, DetailContent::audioOutput, { "nowPlaying.stop", "audioOutput.removeListeners" }, true },
        { K::pomodoro, DetailContent::pomodoro, { "pomodoro.reset" }, true },
        { K::quickToggles, DetailContent::quickToggles, { "quickToggles.endKeepAwake" }, true },
        { K::batteries, DetailContent::system, {}, false },
        { K::worldClock, std::nullopt, {}, false },
    };
    for (const Case& c : cases) {
        auto store = make(QStringList{ WidgetKinds::rawValue(c.kind), "batteries" });
        journal.audioListening = true;
        journal.keepAwake = true;
        store->detailPanel()->setContent(c.shown);
        journal.take();
        store->remove(c.kind);
        const std::string name = WidgetKinds::rawValue(c.kind).toStdString();
        EXPECT_EQ(journal.take(), c.calls) << name;
        EXPECT_EQ(store->detailPanel()->content() != c.shown, c.detailClosed) << name;
        EXPECT_FALSE(store->layout()->contains(c.kind)) << name;
    }
}

TEST_F(WidgetStoreTest, AddingStartsOnlyWhileVisibleAndRestartsWhatRemovalStopped)
{
    auto store = make(QStringList{});
    journal.take();
    store->add(K::weather);
    EXPECT_EQ(journal.take(), QStringList()) << "the panel is not shown";
    store->add(K::screenTime);
    EXPECT_EQ(journal.take(), QStringList({ "screenTime.start" }));

    store->panelWillAppear();
    journal.take();
    store->add(K::music);
    EXPECT_EQ(journal.take(), QStringList({ "nowPlaying.start" }));
    store->add(K::calendar);
    EXPECT_EQ(journal.take(), QStringList({ "calendar.start", "calendar.startReminders" }));
    store->add(K::dayProgress);
    EXPECT_EQ(journal.take(), QStringList()) << "a running provider is not refreshed by an add";

    // Removed and placed again on the open panel: music and system run again at once.
    store->remove(K::music);
    store->add(K::music);
    EXPECT_EQ(journal.take(), QStringList({ "nowPlaying.stop", "nowPlaying.start" }));
    store->add(K::system);
    store->remove(K::system);
    store->add(K::system);
    EXPECT_EQ(journal.take(), QStringList({ "system.start", "system.stop", "system.start" }));
}

TEST_F(WidgetStoreTest, QuitEndsTrackingPlaybackKeepAwakeAndWritesPendingNotes)
{
    const QStringList saves{ "notes.flushPendingSave", "notes.finishSaving", "screenTime.saveNow" };
    auto store = make(QStringList{ "note" });
    journal.keepAwake = true;
    journal.take();
    store->applicationWillTerminate();
    EXPECT_EQ(journal.take(), QStringList({ "screenTime.stop", "nowPlaying.stop", "quickToggles.endKeepAwake" }) + saves);
    journal.keepAwake = false;
    store->applicationWillTerminate();
    EXPECT_EQ(journal.take(), QStringList({ "screenTime.stop", "nowPlaying.stop" }) + saves);
}

// A save before the program ends otherwise (the session manager asks, the display goes):
// the note being typed and a long list still being encoded, then the screen time; nothing stops.
TEST_F(WidgetStoreTest, SavingEverythingWritesTheNoteAndScreenTimeAndStopsNothing)
{
    auto store = make(QStringList{ "note", "screenTime" });
    journal.take();
    store->saveEverything();
    store->saveEverything();
    EXPECT_EQ(journal.take(), QStringList({ "notes.flushPendingSave", "notes.finishSaving", "screenTime.saveNow",
                                            "notes.flushPendingSave", "notes.finishSaving", "screenTime.saveNow" }));
}
