#include "WidgetsPanelTestbed.h"
#include "Clock/Clock.h"
#include "WidgetsPanel/Notes/DefaultsNotesStore.h"
#include "WidgetsPanel/Panel/DetailPanelController.h"
#include "TestSupport/KeyboardSight.h"
#include "TestSupport/KeyboardWalk.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QTest>

#include <algorithm>
#include <string>

// The panel with its real cards, walked and pressed from the keyboard alone.
namespace {

class WidgetsPanelKeyboardTest : public WidgetsPanelFixture {
protected:
    // More cards than the screen is high, so that Tab has to scroll the column.
    const QStringList tallLayout { "weather", "calendar", "pomodoro", "note", "system", "screenTime", "quickToggles", "dayProgress" };

    // Presses Tab until the keyboard is on the item named `name` itself (false when it never
    // gets there).
    bool tabTo(const QString& name)
    {
        for (int press = 0; press < 60; ++press) {
            if (window().activeFocusItem() && window().activeFocusItem()->objectName() == name)
                return true;
            QTest::keyClick(&window(), Qt::Key_Tab);
        }
        return false;
    }
    QString detail() { return store().detailPanel()->property("content").toString(); }
    // Opens the detail of `content` and gives its window the keyboard; false when it never shows.
    bool openDetail(const char* content)
    {
        WidgetsPanelWindow& detailWindow = controller().detailPanel().window();
        store().detailPanel()->toggle(content);
        return QTest::qWaitFor([&] {
            advance(1);
            return store().detailPanel()->reveal() == 1;
        }, 5000) && QTest::qWaitForWindowExposed(&detailWindow) && (detailWindow.requestActivate(), QTest::qWaitForWindowActive(&detailWindow));
    }
    // Opens the panel on `widgets` and walks it both ways in both schemes: no stop out of
    // sight or without its ring, and `stops` among them.
    void walkColumn(const QStringList& widgets, const QStringList& stops, int presses = 36)
    {
        home.defaults().setValue(WidgetLayout::key, widgets);
        for (const bool dark : { false, true }) {
            SCOPED_TRACE(dark ? "dark" : "light");
            openPanel();
            ASSERT_TRUE(QTest::qWaitFor([&] { return item(window(), "editWidgetsButton") != nullptr; }));
            window().rootObject()->setProperty("colorScheme", dark ? 1 : 0);
            for (const bool backwards : { false, true }) {
                SCOPED_TRACE(backwards ? "Shift+Tab" : "Tab");
                const std::vector<std::string> walked = KeyboardSight::stops(window(), presses, backwards);
                for (const std::string& stop : walked)
                    EXPECT_EQ(stop.find(" ("), std::string::npos) << stop;
                for (const QString& name : stops)
                    EXPECT_NE(std::find(walked.begin(), walked.end(), name.toStdString()), walked.end()) << name.toStdString();
            }
            controller().close();
            advance(1);
        }
    }
    // Real notes in the panel (two, "Groceries" selected, unless `none`), saved in the test's
    // home; the panel is made with them, over the layout set before.
    DefaultsNotesStore* withNotes(bool none = false)
    {
        static const FixedClock clock { Date { 100 } };
        auto made = std::make_shared<DefaultsNotesStore*>(nullptr);
        replaceProviders = [this, made](WidgetProviders& providers) {
            auto notes = std::make_unique<DefaultsNotesStore>(home.defaults(), clock, std::chrono::milliseconds(50));
            *made = notes.get();
            providers.notes = std::move(notes);
        };
        host();
        DefaultsNotesStore* notes = *made;
        if (!none) {
            notes->addNote("Bread", "Rye");
            notes->addNote("Groceries", "Milk");
        }
        return notes;
    }
    // Waits for the edit mode's fades (the gallery's, the badges') to end.
    bool editingShown()
    {
        return QTest::qWaitFor([&] {
            QQuickItem* gallery = item(window(), "widgetGallery");
            QQuickItem* badge = item(window(), "removeBadge");
            return gallery && badge && KeyboardWalk::drawnOpacity(gallery) > 0.99 && KeyboardWalk::drawnOpacity(badge) > 0.99;
        }, 5000);
    }
};

}

// Tab and Shift+Tab over the whole column, in both schemes: every card that opens a detail,
// the controls on the cards and the edit bar's button are stops, the column scrolls to each,
// and each shows its ring.
TEST_F(WidgetsPanelKeyboardTest, EveryStopOfTheColumnScrollsIntoSightWithItsRing)
{
    walkColumn(tallLayout, { "weatherCard", "calendarCard", "pomodoroCard", "noteWidget", "systemWidget", "screenTimeWidget",
                             "quickTogglesInfo", "dayProgressCard", "editWidgetsButton" });
}

TEST_F(WidgetsPanelKeyboardTest, TheCardsOwnControlsAreStopsInSightWithTheirRings)
{
    walkColumn({ "music", "bluetooth", "batteries", "worldClock", "pomodoro", "quickToggles" },
               { "musicLauncher-youtube", "bluetoothSettingsButton", "clock-0", "clock-1", "pomodoroCard", "quickTogglesInfo",
                 "editWidgetsButton" },
               60); // the players' strip alone holds more than a dozen stops
}

// Each detail walked with Tab and Shift+Tab in its own window: its close button and its
// controls are stops, each in sight with its ring.
TEST_F(WidgetsPanelKeyboardTest, EveryStopOfEachDetailIsInSightWithItsRing)
{
    home.defaults().setValue(WidgetLayout::key, tallLayout);
    openPanel();
    WidgetsPanelWindow& detailWindow = controller().detailPanel().window();
    for (const char* content : { "weather", "calendar", "pomodoro", "note", "system", "screenTime", "quickToggles", "dayProgress" }) {
        SCOPED_TRACE(content);
        ASSERT_TRUE(openDetail(content));
        ASSERT_TRUE(QTest::qWaitFor([&] { return item(detailWindow, "closeDetail") != nullptr; }, 5000));
        for (const bool backwards : { false, true }) {
            SCOPED_TRACE(backwards ? "Shift+Tab" : "Tab");
            const std::vector<std::string> stops = KeyboardSight::stops(detailWindow, 16, backwards);
            for (const std::string& stop : stops)
                EXPECT_EQ(stop.find(" ("), std::string::npos) << stop;
            // Both ways the walk comes round to the close button, also after the working hours'
            // two times: no pair of fields keeps it.
            EXPECT_NE(std::find(stops.begin(), stops.end(), "closeDetail"), stops.end()) << ::testing::PrintToString(stops);
            const auto times = std::find_if(stops.begin(), stops.end(), [](const std::string& stop) { return stop.rfind("work", 0) == 0; });
            if (std::string(content) == "dayProgress") {
                ASSERT_NE(times, stops.end()) << ::testing::PrintToString(stops);
                EXPECT_NE(std::find(times, stops.end(), "closeDetail"), stops.end()) << ::testing::PrintToString(stops);
            }
        }
        store().detailPanel()->close();
        advance(1);
    }
}

// Space, Return or Enter on a card that has the keyboard opens its detail (on the quick
// toggles' card, whose click is its toggles', its "i" does).
TEST_F(WidgetsPanelKeyboardTest, AKeyOnAFocusedCardOpensItsDetail)
{
    home.defaults().setValue(WidgetLayout::key, tallLayout);
    openPanel();
    struct Case {
        const char* card;
        Qt::Key key;
        const char* content;
    };
    const Case cases[] = {
        { "weatherCard", Qt::Key_Return, "weather" },
        { "calendarCard", Qt::Key_Space, "calendar" },
        { "pomodoroCard", Qt::Key_Enter, "pomodoro" },
        { "noteWidget", Qt::Key_Space, "note" },
        { "systemWidget", Qt::Key_Return, "system" },
        { "screenTimeWidget", Qt::Key_Space, "screenTime" },
        { "quickTogglesInfo", Qt::Key_Return, "quickToggles" }, // the card's "i" opens it
        { "dayProgressCard", Qt::Key_Space, "dayProgress" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        ASSERT_TRUE(tabTo(c.card));
        ASSERT_EQ(detail(), "");
        QTest::keyClick(&window(), c.key);
        EXPECT_EQ(detail(), c.content);
        // The detail window may take the keyboard: back to the panel for the next card.
        store().detailPanel()->close();
        advance(1);
        window().requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    }
}

// A clock's menu from the keyboard: Space, Return or the menu key on a clock opens it, the
// arrows and Return pick an entry, Escape closes it, and the keyboard is back on the clock
// (on the one now in its place when it was removed).
TEST_F(WidgetsPanelKeyboardTest, AClocksMenuIsOpenedWorkedAndClosedByKeys)
{
    home.defaults().setValue(WidgetLayout::key, QStringList({ "worldClock" }));
    openPanel();
    ASSERT_TRUE(QTest::qWaitFor([&] { return item(window(), "clock-1") != nullptr; }));
    const auto clocks = [&] {
        int count = 0;
        while (item(window(), "clock-" + QString::number(count)))
            ++count;
        return count;
    };
    const int before = clocks();
    ASSERT_GT(before, 1);
    struct Case {
        const char* clock;
        Qt::Key opens;
        int downs; // to the entry picked with Return; none: Escape closes the menu
        int clocksAfter;
        const char* focusedAfter;
    };
    const Case cases[] = {
        { "clock-0", Qt::Key_Space, 0, before, "clock-0" },
        { "clock-1", Qt::Key_Menu, 0, before, "clock-1" },
        { "clock-1", Qt::Key_Space, 3, before - 1, "clock-1" }, // Remove Clock: the next one moves up
        { "clock-0", Qt::Key_Return, 2, before, "clock-0" }, // Add Clock
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.clock) + " after " + std::to_string(c.downs) + " downs");
        ASSERT_TRUE(tabTo(c.clock));
        ASSERT_EQ(KeyboardSight::stop(window()), c.clock);
        QTest::keyClick(&window(), c.opens);
        ASSERT_TRUE(QTest::qWaitFor([&] { return window().hasOpenPopup() && item(window(), "removeClock") != nullptr; }, 5000));
        if (c.downs == 0) {
            QTest::keyClick(&window(), Qt::Key_Escape);
        } else {
            for (int down = 0; down < c.downs; ++down)
                QTest::keyClick(&window(), Qt::Key_Down);
            QTest::keyClick(&window(), Qt::Key_Return);
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window().hasOpenPopup(); }, 5000));
        EXPECT_TRUE(QTest::qWaitFor([&] { return clocks() == c.clocksAfter; }, 5000)) << clocks();
        EXPECT_TRUE(QTest::qWaitFor([&] { return KeyboardSight::stop(window()) == c.focusedAfter; }, 5000)) << KeyboardSight::stop(window());
    }

    // At the most clocks "Add Clock" is hidden: the arrows pass over it, so two Downs reach
    // "Remove Clock" here as three do above.
    const auto pick = [&](int downs) {
        ASSERT_TRUE(tabTo("clock-0"));
        QTest::keyClick(&window(), Qt::Key_Menu);
        ASSERT_TRUE(QTest::qWaitFor([&] { return window().hasOpenPopup() && item(window(), "removeClock") != nullptr; }, 5000));
        for (int down = 0; down < downs; ++down)
            QTest::keyClick(&window(), Qt::Key_Down);
        QTest::keyClick(&window(), Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window().hasOpenPopup(); }, 5000));
    };
    for (int added = clocks(); added < 4; ++added) {
        pick(2);
        ASSERT_TRUE(QTest::qWaitFor([&] { return clocks() == added + 1; }, 5000)) << clocks();
    }
    pick(2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return clocks() == 3; }, 5000)) << clocks();
}

// Edit Widgets from the keyboard: Space on the button starts editing, Space on a gallery row
// adds its widget and hands the keyboard to the row now in its place, Space on a card's badge
// removes it, and Space on Done ends editing.
TEST_F(WidgetsPanelKeyboardTest, EditingIsStartedWorkedAndEndedByKeys)
{
    home.defaults().setValue(WidgetLayout::key, QStringList({ "weather", "batteries" }));
    openPanel();
    ASSERT_TRUE(tabTo("editWidgetsButton"));
    EXPECT_EQ(KeyboardSight::stop(window()), "editWidgetsButton");
    QTest::keyClick(&window(), Qt::Key_Space);
    ASSERT_TRUE(store().layout()->isEditing());
    ASSERT_TRUE(editingShown());

    const QStringList before = store().layout()->property("available").toStringList();
    ASSERT_GT(before.size(), 2);
    const QString first = before.first();
    ASSERT_TRUE(tabTo("galleryRow-" + first));
    EXPECT_EQ(KeyboardSight::stop(window()), ("galleryRow-" + first).toStdString());
    QTest::keyClick(&window(), Qt::Key_Space);
    EXPECT_EQ(store().layout()->widgetNames(), QStringList({ "weather", "batteries", first }));
    ASSERT_TRUE(editingShown());
    ASSERT_TRUE(QTest::qWaitFor([&] { return KeyboardWalk::focusedName(window()) == "galleryRow-" + before.at(1); }, 5000));
    EXPECT_EQ(KeyboardSight::stop(window()), ("galleryRow-" + before.at(1)).toStdString());

    ASSERT_TRUE(tabTo("removeBadge"));
    EXPECT_EQ(KeyboardSight::stop(window()), "removeBadge");
    QTest::keyClick(&window(), Qt::Key_Space);
    EXPECT_EQ(store().layout()->widgetNames(), QStringList({ "batteries", first })) << "the first card's badge";

    ASSERT_TRUE(tabTo("doneButton"));
    // The column scrolls the button into sight after it takes the keyboard.
    EXPECT_TRUE(QTest::qWaitFor([&] { return KeyboardSight::stop(window()) == "doneButton"; }, 5000)) << KeyboardSight::stop(window());
    QTest::keyClick(&window(), Qt::Key_Space);
    EXPECT_FALSE(store().layout()->isEditing());
}

// Opened again, the panel starts the keyboard afresh, as a newly opened window does: nothing
// keeps it from the last time (a card deep in the column, the edit bar's button), so a key
// presses nothing there, and the first Tab goes to the panel's first stop, with its ring.
TEST_F(WidgetsPanelKeyboardTest, OpenedAgainThePanelStartsTheKeyboardAfresh)
{
    home.defaults().setValue(WidgetLayout::key, tallLayout);
    openPanel();
    ASSERT_TRUE(QTest::qWaitFor([&] { return item(window(), "editWidgetsButton") != nullptr; }));
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    ASSERT_EQ(KeyboardWalk::focusedName(window()), "<nothing>");
    QTest::keyClick(&window(), Qt::Key_Tab);
    const std::string firstStop = KeyboardSight::stop(window());
    ASSERT_EQ(firstStop, "weatherCard");
    for (const char* deep : { "screenTimeWidget", "editWidgetsButton" }) {
        SCOPED_TRACE(deep);
        ASSERT_TRUE(tabTo(deep));
        QTest::keyClick(&window(), Qt::Key_Escape);
        ASSERT_FALSE(controller().isOpen());
        advance(1);
        ASSERT_FALSE(window().isVisible());

        openPanel();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
        EXPECT_EQ(KeyboardWalk::focusedName(window()), "<nothing>");
        QTest::keyClick(&window(), Qt::Key_Space);
        EXPECT_FALSE(store().layout()->isEditing()) << "Space pressed the button that had the keyboard last time";
        EXPECT_EQ(detail(), "") << "Space opened the detail of the card that had the keyboard last time";
        QTest::keyClick(&window(), Qt::Key_Tab);
        EXPECT_TRUE(QTest::qWaitFor([&] { return KeyboardSight::stop(window()) == firstStop; }, 5000)) << KeyboardSight::stop(window());
    }
}

// The platform's settings shortcut opens the settings from the panel and from a detail.
TEST_F(WidgetsPanelKeyboardTest, TheSettingsShortcutOpensTheSettingsFromThePanelAndItsDetail)
{
    int opened = 0;
    store().onOpenSettings = [&opened] { ++opened; };
    home.defaults().setValue(WidgetLayout::key, QStringList { "weather" });
    openPanel();
    ASSERT_TRUE(QTest::qWaitFor([&] { return item(window(), "editWidgetsButton") != nullptr; }));
    QTest::keyClick(&window(), Qt::Key_Comma, Qt::ControlModifier);
    EXPECT_EQ(opened, 1);

    WidgetsPanelWindow& detailWindow = controller().detailPanel().window();
    ASSERT_TRUE(openDetail("weather"));
    QTest::keyClick(&detailWindow, Qt::Key_Comma, Qt::ControlModifier);
    EXPECT_EQ(opened, 2);
}

// A detail opened from a card takes the keyboard itself, as the panel does when it opens (a
// display without a window manager gives a newly shown window none), on the detail shown:
// Tab walks the detail.
// Closing it from its close button hands the keyboard back to the card, with its ring.
TEST_F(WidgetsPanelKeyboardTest, AnOpenedDetailTakesTheKeyboardAndGivesItBackToItsCard)
{
    home.defaults().setValue(WidgetLayout::key, QStringList { "weather", "system" });
    openPanel();
    WidgetsPanelWindow& detailWindow = controller().detailPanel().window();
    for (const char* card : { "weatherCard", "systemWidget" }) {
        SCOPED_TRACE(card);
        ASSERT_TRUE(tabTo(card));
        QTest::keyClick(&window(), Qt::Key_Space);
        ASSERT_TRUE(QTest::qWaitFor([&] {
            advance(1);
            return store().detailPanel()->reveal() == 1;
        }, 5000));
        EXPECT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == &detailWindow; }, 5000))
            << (QGuiApplication::focusWindow() ? QGuiApplication::focusWindow()->title().toStdString() : "no window");
        // The shown detail has it, so the keys its controls leave (the arrows) reach it.
        EXPECT_NE(KeyboardWalk::focusedName(detailWindow), "<nothing>");
        const std::vector<std::string> stops = KeyboardSight::stops(detailWindow, 12);
        ASSERT_NE(std::find(stops.begin(), stops.end(), "closeDetail"), stops.end()) << ::testing::PrintToString(stops);
        while (KeyboardWalk::focusedName(detailWindow) != "closeDetail")
            QTest::keyClick(&detailWindow, Qt::Key_Tab);
        QTest::keyClick(&detailWindow, Qt::Key_Space);
        EXPECT_TRUE(QTest::qWaitFor([&] {
            advance(1);
            return detail().isEmpty() && QGuiApplication::focusWindow() == &window() && KeyboardSight::stop(window()) == card;
        }, 5000)) << KeyboardSight::stop(window());
    }
}

// While editing, Control or Alt with Up or Down moves the card that has the keyboard (its
// badge or a control on it), the keyboard going with it; out of edit mode they move nothing.
TEST_F(WidgetsPanelKeyboardTest, ControlOrAltWithTheArrowsMovesTheFocusedCardWhileEditing)
{
    home.defaults().setValue(WidgetLayout::key, QStringList { "weather", "batteries", "calendar" });
    openPanel();
    ASSERT_TRUE(tabTo("weatherCard"));
    QTest::keyClick(&window(), Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(store().layout()->widgetNames(), QStringList({ "weather", "batteries", "calendar" })) << "not editing";
    store().layout()->setEditing(true);
    ASSERT_TRUE(editingShown());
    struct Press {
        Qt::Key key;
        Qt::KeyboardModifier modifier;
        QStringList after;
    };
    const Press presses[] = {
        { Qt::Key_Down, Qt::AltModifier, { "batteries", "weather", "calendar" } },
        { Qt::Key_Down, Qt::ControlModifier, { "batteries", "calendar", "weather" } },
        { Qt::Key_Down, Qt::AltModifier, { "batteries", "calendar", "weather" } }, // already last
        { Qt::Key_Up, Qt::ControlModifier, { "batteries", "weather", "calendar" } },
        { Qt::Key_Up, Qt::AltModifier, { "weather", "batteries", "calendar" } },
        { Qt::Key_Up, Qt::AltModifier, { "weather", "batteries", "calendar" } }, // already first
    };
    // The weather card's badge.
    QQuickItem* weather = item(window(), "widget-weather");
    ASSERT_TRUE(weather);
    QQuickItem* badge = find(weather, "removeBadge");
    ASSERT_TRUE(badge);
    badge->forceActiveFocus(Qt::TabFocusReason);
    for (const Press& press : presses) {
        SCOPED_TRACE(press.after.join(", ").toStdString());
        QTest::keyClick(&window(), press.key, press.modifier);
        EXPECT_EQ(store().layout()->widgetNames(), press.after);
        EXPECT_EQ(window().activeFocusItem(), badge);
        EXPECT_TRUE(QTest::qWaitFor([&] { return KeyboardSight::seen(window()); }, 5000)) << KeyboardSight::report(window());
    }
}

// After a key removes the control with the keyboard, or changes what the panel shows, the
// keyboard is on the nearest control left, with its ring: Done after Edit Widgets, the next
// card's badge after a badge's removal (the card before it after the last card's), the edit
// bar's button once no card is left, Edit Widgets after Done, and the next card's stop after
// its menu's Remove Widget; a menu closed by Escape gives it back to the card.
TEST_F(WidgetsPanelKeyboardTest, AfterAnActionTheKeyboardIsOnTheNearestControlLeftWithItsRing)
{
    home.defaults().setValue(WidgetLayout::key, QStringList { "weather", "calendar", "system", "pomodoro" });
    openPanel();
    const auto onWithRing = [&](const QString& name) {
        return QTest::qWaitFor([&] { return KeyboardWalk::focusedName(window()) == name && KeyboardSight::seen(window()); }, 5000);
    };
    const auto badgeOf = [&](const QString& kind) {
        QQuickItem* card = item(window(), "widget-" + kind);
        return card ? find(card, "removeBadge") : nullptr;
    };
    const auto onBadgeOf = [&](const QString& kind) {
        return QTest::qWaitFor([&] { return badgeOf(kind) && window().activeFocusItem() == badgeOf(kind) && KeyboardSight::seen(window()); }, 5000);
    };

    // A card's menu by the menu key: Escape gives the keyboard back to the card; Remove
    // Widget hands it to the next card.
    ASSERT_TRUE(tabTo("calendarCard"));
    QTest::keyClick(&window(), Qt::Key_Menu);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window().hasOpenPopup() && item(window(), "removeWidget") != nullptr; }, 5000));
    QTest::keyClick(&window(), Qt::Key_Escape);
    EXPECT_TRUE(onWithRing("calendarCard")) << KeyboardSight::report(window());
    QTest::keyClick(&window(), Qt::Key_F10, Qt::ShiftModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window().hasOpenPopup() && item(window(), "removeWidget") != nullptr; }, 5000));
    for (int down = 0; down < 3; ++down) // Move Up, Move Down, Remove Widget
        QTest::keyClick(&window(), Qt::Key_Down);
    QTest::keyClick(&window(), Qt::Key_Return);
    ASSERT_EQ(store().layout()->widgetNames(), QStringList({ "weather", "system", "pomodoro" }));
    EXPECT_TRUE(onWithRing("systemWidget")) << KeyboardSight::report(window());

    ASSERT_TRUE(tabTo("editWidgetsButton"));
    QTest::keyClick(&window(), Qt::Key_Space);
    ASSERT_TRUE(editingShown());
    EXPECT_TRUE(onWithRing("doneButton")) << KeyboardSight::report(window());

    struct Removal {
        const char* kind;
        QStringList after;
        const char* keyboardOn; // a kind's badge, or a control's name
    };
    const Removal removals[] = {
        { "weather", { "system", "pomodoro" }, "system" },
        { "pomodoro", { "system" }, "system" },
        { "system", {}, "doneButton" },
    };
    for (const Removal& removal : removals) {
        SCOPED_TRACE(removal.kind);
        QQuickItem* badge = badgeOf(removal.kind);
        ASSERT_TRUE(badge);
        badge->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(&window(), Qt::Key_Space);
        ASSERT_EQ(store().layout()->widgetNames(), removal.after);
        if (removal.after.contains(removal.keyboardOn))
            EXPECT_TRUE(onBadgeOf(removal.keyboardOn)) << KeyboardSight::report(window());
        else
            EXPECT_TRUE(onWithRing(removal.keyboardOn)) << KeyboardSight::report(window());
    }

    ASSERT_TRUE(tabTo("doneButton"));
    QTest::keyClick(&window(), Qt::Key_Space);
    ASSERT_FALSE(store().layout()->isEditing());
    EXPECT_TRUE(onWithRing("editWidgetsButton")) << KeyboardSight::report(window());
}

// The gallery's last row added by Space: no row is left in its place, so the keyboard goes on
// to Done, with its ring.
TEST_F(WidgetsPanelKeyboardTest, AddingTheGallerysLastRowByKeyHandsTheKeyboardToDone)
{
    QStringList all;
    for (WidgetKind kind : WidgetKinds::allCases())
        all.append(WidgetKinds::rawValue(kind));
    const QString last = all.takeLast();
    home.defaults().setValue(WidgetLayout::key, all);
    openPanel();
    store().layout()->setEditing(true);
    ASSERT_TRUE(editingShown());
    ASSERT_EQ(store().layout()->property("available").toStringList(), QStringList { last });
    ASSERT_TRUE(tabTo("galleryRow-" + last));
    QTest::keyClick(&window(), Qt::Key_Space);
    ASSERT_EQ(store().layout()->widgetNames().size(), all.size() + 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return KeyboardWalk::focusedName(window()) == "doneButton" && KeyboardSight::seen(window()); }, 5000))
        << KeyboardSight::report(window());
}

// Shift+Tab goes through exactly the stops Tab goes through, in reverse, over the whole column
// (the System and Notes cards' More buttons among them, each after its card) and over the
// cards with controls of their own, in both of the panel's layouts.
TEST_F(WidgetsPanelKeyboardTest, ShiftTabGoesBackThroughTheColumnsStopsTabGoesThrough)
{
    struct Case {
        QStringList widgets;
        QStringList stops; // in this order among the others
    };
    const Case cases[] = {
        { tallLayout, { "noteWidget", "noteMoreButton", "systemWidget", "systemMoreButton", "editWidgetsButton" } },
        { { "music", "bluetooth", "batteries", "worldClock", "pomodoro", "quickToggles" },
          { "musicLauncher-youtube", "bluetoothSettingsButton", "clock-0", "clock-1", "pomodoroCard", "quickTogglesInfo", "editWidgetsButton" } },
    };
    for (const auto& [layout, c] : { std::pair { WidgetsPanelLayout::floating, cases[0] }, std::pair { WidgetsPanelLayout::panel, cases[0] },
                                     std::pair { WidgetsPanelLayout::floating, cases[1] } }) {
        SCOPED_TRACE(c.widgets.join(", ").toStdString() + (layout == WidgetsPanelLayout::panel ? " (panel)" : " (floating)"));
        settings.setLayout(layout);
        QList<WidgetKind> kinds;
        for (const QString& name : c.widgets) {
            for (const WidgetKind kind : WidgetKinds::allCases()) {
                if (WidgetKinds::rawValue(kind) == name)
                    kinds.append(kind);
            }
        }
        ASSERT_EQ(kinds.size(), c.widgets.size());
        store().layout()->setWidgets(kinds);
        openPanel();
        ASSERT_TRUE(QTest::qWaitFor([&] { return item(window(), "editWidgetsButton") != nullptr; }));
        const KeyboardSight::Round round = KeyboardSight::round(window(), 90);
        EXPECT_TRUE(round.mirrored()) << round.report();
        qsizetype at = -1;
        for (const QString& stop : c.stops) {
            const qsizetype found = round.forward.stops.indexOf(stop, at + 1);
            EXPECT_GT(found, at) << stop.toStdString() << " in order in " << round.forward.stops.join(u' ').toStdString();
            at = std::max(at, found);
        }
        controller().close();
        advance(1);
    }
}

// In each detail too Shift+Tab goes back through the stops Tab goes through; in the notes
// detail that is the rows, each with its trash, and the selected note's title and text.
TEST_F(WidgetsPanelKeyboardTest, ShiftTabGoesBackThroughEachDetailsStopsTabGoesThrough)
{
    home.defaults().setValue(WidgetLayout::key, tallLayout);
    withNotes();
    openPanel();
    WidgetsPanelWindow& detailWindow = controller().detailPanel().window();
    for (const char* content : { "note", "weather", "calendar", "pomodoro", "system", "screenTime", "quickToggles", "dayProgress" }) {
        SCOPED_TRACE(content);
        ASSERT_TRUE(openDetail(content));
        ASSERT_TRUE(QTest::qWaitFor([&] { return item(detailWindow, "closeDetail") != nullptr; }, 5000));
        const KeyboardSight::Round round = KeyboardSight::round(detailWindow, 40);
        EXPECT_TRUE(round.mirrored()) << round.report();
        if (std::string(content) == "note") {
            EXPECT_EQ(round.forward.stops.count("deleteNote"), 2) << round.report();
            EXPECT_TRUE(round.forward.stops.contains("noteBodyField")) << round.report();
        }
        store().detailPanel()->close();
        advance(1);
    }
}

// The notes detail opened from the card's More, by a click or by a key, takes the keyboard
// into the selected note's text: what is typed next is in the note.
TEST_F(WidgetsPanelKeyboardTest, TheNotesDetailOpenedFromMoreTakesWhatIsTyped)
{
    home.defaults().setValue(WidgetLayout::key, QStringList { "note" });
    DefaultsNotesStore* notes = withNotes();
    openPanel();
    WidgetsPanelWindow& detailWindow = controller().detailPanel().window();
    struct Case {
        const char* name;
        Qt::Key key; // none: a click
        const char* typed;
    };
    const Case cases[] = {
        { "a click", Qt::Key_unknown, " and eggs" },
        { "Space", Qt::Key_Space, " tea" },
        { "Return", Qt::Key_Return, " jam" },
    };
    QString body = "Milk";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window().requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
        if (c.key == Qt::Key_unknown) {
            ASSERT_TRUE(click(window(), "noteMoreButton"));
        } else {
            ASSERT_TRUE(tabTo("noteMoreButton"));
            EXPECT_TRUE(KeyboardSight::seen(window())) << KeyboardSight::report(window());
            QTest::keyClick(&window(), c.key);
        }
        ASSERT_TRUE(QTest::qWaitFor([&] {
            advance(1);
            return detail() == "note" && store().detailPanel()->reveal() == 1;
        }, 5000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == &detailWindow; }, 5000));
        EXPECT_TRUE(QTest::qWaitFor([&] { return KeyboardWalk::focusedName(detailWindow) == "noteBodyField"; }, 5000))
            << KeyboardSight::report(detailWindow);
        for (const char* key = c.typed; *key; ++key)
            QTest::keyClick(&detailWindow, *key);
        body += c.typed;
        notes->flushPendingSave();
        ASSERT_TRUE(notes->selectedNote());
        EXPECT_EQ(notes->selectedNote()->body, body);
        store().detailPanel()->close();
        advance(1);
    }
}

// Without a note the notes detail opened from More puts the keyboard on its add button, with
// its ring: Space adds a note, whose title then takes what is typed.
TEST_F(WidgetsPanelKeyboardTest, TheNotesDetailWithoutANoteOpensOnItsAddButton)
{
    home.defaults().setValue(WidgetLayout::key, QStringList { "note" });
    DefaultsNotesStore* notes = withNotes(true);
    openPanel();
    WidgetsPanelWindow& detailWindow = controller().detailPanel().window();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    ASSERT_TRUE(tabTo("noteMoreButton"));
    QTest::keyClick(&window(), Qt::Key_Space);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        advance(1);
        return detail() == "note" && store().detailPanel()->reveal() == 1;
    }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == &detailWindow; }, 5000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return KeyboardWalk::focusedName(detailWindow) == "addNote" && KeyboardSight::seen(detailWindow); }, 5000))
        << KeyboardSight::report(detailWindow);
    QTest::keyClick(&detailWindow, Qt::Key_Space);
    ASSERT_EQ(notes->notes().size(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return KeyboardWalk::focusedName(detailWindow) == "noteTitleField"; }, 5000))
        << KeyboardSight::report(detailWindow);
    for (const char key : std::string("Eggs"))
        QTest::keyClick(&detailWindow, key);
    notes->flushPendingSave();
    EXPECT_EQ(notes->notes().first().title, "Eggs");
}

