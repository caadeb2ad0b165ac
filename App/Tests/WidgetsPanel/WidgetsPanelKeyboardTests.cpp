#include "WidgetsPanelTestbed.h"
#include "Clock/Clock.h"
#include "Location/LocationManager.h"
#include "WidgetsPanel/Notes/DefaultsNotesStore.h"
#include "WidgetsPanel/Weather/Data/ForecastWeatherProvider.h"
#include "WidgetsPanel/Panel/DetailPanelController.h"
#include "TestSupport/FrameWaiting.h"
#include "TestSupport/KeyboardSight.h"
#include "TestSupport/KeyboardWalk.h"

#include <QGuiApplication>
#include <QKeySequence>
#include <QQuickItem>
#include <QTest>

#include <algorithm>
#include <functional>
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
    // The text of the highlighted entry of the open menu; "" when none is, "<no menu>" when no
    // menu is open.
    QString highlightedEntry()
    {
        if (!window().hasOpenPopup())
            return QStringLiteral("<no menu>");
        const std::function<QString(QQuickItem*)> visit = [&](QQuickItem* at) -> QString {
            if (at->inherits("QQuickMenuItem") && at->isVisible() && at->property("highlighted").toBool())
                return at->property("text").toString();
            for (QQuickItem* child : at->childItems()) {
                if (const QString found = visit(child); !found.isEmpty())
                    return found;
            }
            return {};
        };
        return visit(window().contentItem());
    }
    // A real weather source in the panel that may not read the location, so its card shows the
    // problem with "Choose a City"; it asks nothing of any service (none is reachable).
    ForecastWeatherProvider* withDeniedWeather()
    {
        static const FixedClock clock { Date { 100 } };
        home.defaults().setValue(OpenMeteo::forecastBaseKey, QStringLiteral("http://127.0.0.1:9/"));
        home.defaults().setValue(OpenMeteo::geocodingBaseKey, QStringLiteral("http://127.0.0.1:9/"));
        auto made = std::make_shared<ForecastWeatherProvider*>(nullptr);
        replaceProviders = [this, made](WidgetProviders& providers) {
            auto location = std::make_unique<ScriptedLocationManager>();
            location->authorization = LocationAuthorization::denied;
            auto weather = std::make_unique<ForecastWeatherProvider>(home.defaults(), clock, std::move(location),
                                                                     std::make_unique<ScriptedGeocoder>());
            *made = weather.get();
            providers.weather = std::move(weather);
        };
        host();
        return *made;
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
        int downs; // from the first entry (City) to the one picked with Return; -1: Escape closes the menu
        int clocksAfter;
        const char* focusedAfter;
    };
    const Case cases[] = {
        { "clock-0", Qt::Key_Space, -1, before, "clock-0" },
        { "clock-1", Qt::Key_Menu, -1, before, "clock-1" },
        { "clock-1", Qt::Key_Space, 2, before - 1, "clock-1" }, // Remove Clock: the next one moves up
        { "clock-0", Qt::Key_Return, 1, before, "clock-0" }, // Add Clock
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.clock) + " after " + std::to_string(c.downs) + " downs");
        ASSERT_TRUE(tabTo(c.clock));
        ASSERT_EQ(KeyboardSight::stop(window()), c.clock);
        QTest::keyClick(&window(), c.opens);
        ASSERT_TRUE(QTest::qWaitFor([&] { return window().hasOpenPopup() && item(window(), "removeClock") != nullptr; }, 5000));
        if (c.downs < 0) {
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

    // At the most clocks "Add Clock" is hidden: the arrows pass over it, so one Down reaches
    // "Remove Clock" here as two do above.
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
        pick(1);
        ASSERT_TRUE(QTest::qWaitFor([&] { return clocks() == added + 1; }, 5000)) << clocks();
    }
    pick(1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return clocks() == 3; }, 5000)) << clocks();
}

// A menu opened from the keyboard, by the menu key or Shift+F10, has the keyboard on its first
// entry that can be chosen, highlighted: Move Down on the first card (which cannot move up),
// Move Up on another, a clock's City; Return chooses it, and the keyboard is back where it was.
TEST_F(WidgetsPanelKeyboardTest, AMenuOpenedFromTheKeyboardHighlightsItsFirstEntry)
{
    home.defaults().setValue(WidgetLayout::key, QStringList({ "weather", "calendar", "worldClock" }));
    openPanel();
    struct Case {
        const char* stop;
        Qt::Key key;
        Qt::KeyboardModifier modifier;
        const char* highlighted;
        QStringList afterReturn; // none: Escape closes the menu
    };
    const Case cases[] = {
        { "weatherCard", Qt::Key_F10, Qt::ShiftModifier, "Move Down", { "calendar", "weather", "worldClock" } },
        { "calendarCard", Qt::Key_Menu, Qt::NoModifier, "Move Down", { "weather", "calendar", "worldClock" } },
        { "calendarCard", Qt::Key_F10, Qt::ShiftModifier, "Move Up", { "calendar", "weather", "worldClock" } },
        { "clock-0", Qt::Key_F10, Qt::ShiftModifier, "City", {} },
        { "clock-1", Qt::Key_Menu, Qt::NoModifier, "City", {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stop) + " " + QKeySequence(c.key | c.modifier).toString().toStdString());
        ASSERT_TRUE(tabTo(c.stop));
        QTest::keyClick(&window(), c.key, c.modifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return highlightedEntry() == QLatin1String(c.highlighted); }, 5000))
            << highlightedEntry().toStdString();
        QTest::keyClick(&window(), c.afterReturn.isEmpty() ? Qt::Key_Escape : Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window().hasOpenPopup(); }, 5000));
        if (!c.afterReturn.isEmpty()) {
            EXPECT_EQ(store().layout()->widgetNames(), c.afterReturn);
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return KeyboardSight::stop(window()) == c.stop; }, 5000)) << KeyboardSight::stop(window());
    }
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

// "Choose a City" on the weather card, clicked or pressed by a key, opens the detail with the
// city field holding the keyboard: what is typed is in the field. Escape there closes the
// search alone, the detail and the panel staying; the next Escape closes the panel.
TEST_F(WidgetsPanelKeyboardTest, ChooseACityOnTheCardGivesTheFieldTheKeyboardAndEscapeClosesTheSearchFirst)
{
    home.defaults().setValue(WidgetLayout::key, QStringList { "weather" });
    ForecastWeatherProvider* weather = withDeniedWeather();
    ASSERT_TRUE(weather);
    WidgetsPanelWindow& detailWindow = controller().detailPanel().window();
    struct Case {
        const char* name;
        Qt::Key key; // none: a click
    };
    for (const Case& c : { Case { "a click", Qt::Key_unknown }, Case { "Space", Qt::Key_Space }, Case { "Return", Qt::Key_Return } }) {
        SCOPED_TRACE(c.name);
        openPanel();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return item(window(), "weatherChooseCity") != nullptr; }, 5000));
        if (c.key == Qt::Key_unknown) {
            ASSERT_TRUE(click(window(), "weatherChooseCity"));
        } else {
            ASSERT_TRUE(tabTo("weatherChooseCity"));
            QTest::keyClick(&window(), c.key);
        }
        ASSERT_TRUE(QTest::qWaitFor([&] {
            advance(1);
            return detail() == "weather" && store().detailPanel()->reveal() == 1;
        }, 5000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == &detailWindow; }, 5000));
        EXPECT_TRUE(QTest::qWaitFor([&] { return KeyboardWalk::focusedName(detailWindow) == "weatherCityText"; }, 5000))
            << KeyboardSight::report(detailWindow);
        for (const char key : std::string("Porto"))
            QTest::keyClick(&detailWindow, key);
        QQuickItem* field = item(detailWindow, "weatherCityText");
        ASSERT_TRUE(field);
        EXPECT_EQ(field->property("text").toString(), "Porto");

        QTest::keyClick(&detailWindow, Qt::Key_Escape);
        EXPECT_TRUE(QTest::qWaitFor([&] { return item(detailWindow, "weatherCityText") == nullptr; }, 5000)) << "the search stays";
        EXPECT_TRUE(controller().isOpen()) << "Escape in the field closed the panel";
        EXPECT_EQ(detail(), "weather");
        EXPECT_EQ(weather->city(), "") << "Escape took the typed city";
        QTest::keyClick(&detailWindow, Qt::Key_Escape);
        EXPECT_FALSE(controller().isOpen()) << "Escape after the search left the panel open";
        advance(1);
    }
}

// A detail opened by a key on its card puts the keyboard on its first stop, with its ring,
// as soon as it shows: the first Tab then goes on from there. Opened by a click, it shows no
// ring until Tab.
TEST_F(WidgetsPanelKeyboardTest, ADetailOpenedByAKeyShowsItsFirstStopsRingAtOnce)
{
    home.defaults().setValue(WidgetLayout::key, QStringList { "calendar", "system", "pomodoro" });
    openPanel();
    WidgetsPanelWindow& detailWindow = controller().detailPanel().window();
    struct Case {
        const char* card;
        Qt::Key key; // none: a click
        const char* firstStop; // none: no ring
    };
    const Case cases[] = {
        { "calendarCard", Qt::Key_Space, "previousMonth" },
        { "calendarCard", Qt::Key_Return, "previousMonth" },
        { "calendarCard", Qt::Key_unknown, nullptr },
        { "systemWidget", Qt::Key_Return, "closeDetail" },
        { "pomodoroCard", Qt::Key_Space, "addCustomTimer" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.card) + (c.key == Qt::Key_unknown ? " clicked" : c.key == Qt::Key_Space ? " Space" : " Return"));
        window().requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
        if (c.key == Qt::Key_unknown) {
            ASSERT_TRUE(click(window(), c.card));
        } else {
            ASSERT_TRUE(tabTo(c.card));
            QTest::keyClick(&window(), c.key);
        }
        ASSERT_TRUE(QTest::qWaitFor([&] {
            advance(1);
            return !detail().isEmpty() && store().detailPanel()->reveal() == 1;
        }, 5000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == &detailWindow; }, 5000));
        if (c.firstStop) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return KeyboardSight::stop(detailWindow) == c.firstStop; }, 5000))
                << KeyboardSight::report(detailWindow);
        } else {
            // Past the calls the view queued as it came to take input.
            ASSERT_TRUE(Waiting::frameDrawn(detailWindow));
            EXPECT_FALSE(KeyboardSight::ringDrawn(detailWindow)) << KeyboardSight::report(detailWindow);
        }
        store().detailPanel()->close();
        advance(1);
    }
}

// A detail opened and closed by clicks while the keyboard is on a stop scrolled out of sight
// leaves the column where it was: the keyboard comes back to that stop as the panel takes it
// again, and the column does not scroll to it.
TEST_F(WidgetsPanelKeyboardTest, ClosingADetailLeavesTheColumnWhereItWas)
{
    home.defaults().setValue(WidgetLayout::key, tallLayout);
    openPanel();
    WidgetsPanelWindow& detailWindow = controller().detailPanel().window();
    QQuickItem* column = item(window(), "widgetsScroll");
    ASSERT_TRUE(column);
    struct Case {
        const char* keyboardOn;
        bool scrolledToEnd; // else to the top
        const char* card;
    };
    const Case cases[] = {
        { "weatherCard", true, "dayProgressCard" },
        { "calendarCard", true, "screenTimeWidget" },
        { "editWidgetsButton", false, "weatherCard" },
        { "dayProgressCard", false, "calendarCard" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.card) + " with the keyboard on " + c.keyboardOn);
        window().requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
        ASSERT_TRUE(tabTo(c.keyboardOn));
        const qreal end = column->property("contentHeight").toReal() - column->height();
        ASSERT_GT(end, 200);
        // Scrolled away from the stop with the keyboard, as the pointer's wheel does.
        const qreal at = c.scrolledToEnd ? end : 0;
        column->setProperty("contentY", at);
        ASSERT_TRUE(Waiting::frameDrawn(window()));
        ASSERT_TRUE(click(window(), c.card));
        ASSERT_TRUE(QTest::qWaitFor([&] {
            advance(1);
            return !detail().isEmpty() && store().detailPanel()->reveal() == 1;
        }, 5000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == &detailWindow; }, 5000));
        ASSERT_TRUE(Waiting::frameDrawn(detailWindow));
        ASSERT_TRUE(click(detailWindow, "closeDetail"));
        ASSERT_TRUE(QTest::qWaitFor([&] {
            advance(1);
            return detail().isEmpty() && QGuiApplication::focusWindow() == &window();
        }, 5000));
        EXPECT_TRUE(QTest::qWaitFor([&] { return KeyboardWalk::focusedName(window()) == c.keyboardOn; }, 5000))
            << KeyboardWalk::focusedName(window()).toStdString();
        ASSERT_TRUE(Waiting::frameDrawn(window()));
        EXPECT_EQ(column->property("contentY").toReal(), at);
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
    for (int down = 0; down < 2; ++down) // from Move Up: Move Down, Remove Widget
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

