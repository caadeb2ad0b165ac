#include "WidgetsPanelTestbed.h"
#include "WidgetsPanel/Panel/DetailPanelController.h"
#include "TestSupport/KeyboardSight.h"
#include "TestSupport/KeyboardWalk.h"

#include <QQuickItem>
#include <QTest>

#include <algorithm>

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
    // Opens the panel on `widgets` and walks it both ways in both schemes: no stop out of
    // sight or without its ring, and `stops` among them.
    void walkColumn(const QStringList& widgets, const QStringList& stops)
    {
        home.defaults().setValue(WidgetLayout::key, widgets);
        for (const bool dark : { false, true }) {
            SCOPED_TRACE(dark ? "dark" : "light");
            openPanel();
            ASSERT_TRUE(QTest::qWaitFor([&] { return item(window(), "editWidgetsButton") != nullptr; }));
            window().rootObject()->setProperty("colorScheme", dark ? 1 : 0);
            for (const bool backwards : { false, true }) {
                SCOPED_TRACE(backwards ? "Shift+Tab" : "Tab");
                const std::vector<std::string> walked = KeyboardSight::walk(window(), 36, backwards);
                for (const std::string& stop : walked)
                    EXPECT_EQ(stop.find(" ("), std::string::npos) << stop;
                for (const QString& name : stops)
                    EXPECT_NE(std::find(walked.begin(), walked.end(), name.toStdString()), walked.end()) << name.toStdString();
            }
            controller().close();
            advance(1);
        }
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
               { "bluetoothSettingsButton", "pomodoroCard", "quickTogglesInfo", "editWidgetsButton" });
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
        store().detailPanel()->toggle(content);
        ASSERT_TRUE(QTest::qWaitFor([&] {
            advance(1);
            return store().detailPanel()->reveal() == 1;
        }, 5000));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&detailWindow));
        detailWindow.requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&detailWindow));
        ASSERT_TRUE(QTest::qWaitFor([&] { return item(detailWindow, "closeDetail") != nullptr; }, 5000));
        for (const bool backwards : { false, true }) {
            SCOPED_TRACE(backwards ? "Shift+Tab" : "Tab");
            const std::vector<std::string> stops = KeyboardSight::walk(detailWindow, 16, backwards);
            for (const std::string& stop : stops)
                EXPECT_EQ(stop.find(" ("), std::string::npos) << stop;
            // Both ways the walk comes round to the close button: no pair of fields keeps it.
            EXPECT_NE(std::find(stops.begin(), stops.end(), "closeDetail"), stops.end()) << ::testing::PrintToString(stops);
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
    EXPECT_EQ(KeyboardSight::stop(window()), "doneButton");
    QTest::keyClick(&window(), Qt::Key_Space);
    EXPECT_FALSE(store().layout()->isEditing());
}
