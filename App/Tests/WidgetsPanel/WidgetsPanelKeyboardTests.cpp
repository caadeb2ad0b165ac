#include "WidgetsPanelTestbed.h"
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

    // Presses Tab until the keyboard is on `name` (false when it never gets there).
    bool tabTo(const QString& name)
    {
        for (int press = 0; press < 60; ++press) {
            if (KeyboardWalk::focusedName(window()) == name)
                return true;
            QTest::keyClick(&window(), Qt::Key_Tab);
        }
        return false;
    }
    QString detail() { return store().detailPanel()->property("content").toString(); }
};

}

// Tab and Shift+Tab over the whole column, in both schemes: every card that opens a detail
// and the edit bar's button is a stop, the column scrolls to each, and each shows its ring.
TEST_F(WidgetsPanelKeyboardTest, EveryStopOfTheColumnScrollsIntoSightWithItsRing)
{
    home.defaults().setValue(WidgetLayout::key, tallLayout);
    for (const bool dark : { false, true }) {
        SCOPED_TRACE(dark ? "dark" : "light");
        openPanel();
        ASSERT_TRUE(QTest::qWaitFor([&] { return item(window(), "editWidgetsButton") != nullptr; }));
        window().rootObject()->setProperty("colorScheme", dark ? 1 : 0);
        for (const bool backwards : { false, true }) {
            SCOPED_TRACE(backwards ? "Shift+Tab" : "Tab");
            const std::vector<std::string> stops = KeyboardSight::walk(window(), 30, backwards);
            for (const std::string& stop : stops)
                EXPECT_EQ(stop.find(" ("), std::string::npos) << stop;
            for (const char* name : { "weatherCard", "calendarCard", "pomodoroCard", "noteWidget", "systemWidget",
                                      "screenTimeWidget", "quickTogglesWidget", "dayProgressCard", "editWidgetsButton" })
                EXPECT_NE(std::find(stops.begin(), stops.end(), name), stops.end()) << name;
        }
        controller().close();
        advance(1);
    }
}

// Space, Return or Enter on a card that has the keyboard opens its detail; the same again
// closes it.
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
        { "quickTogglesWidget", Qt::Key_Return, "quickToggles" },
        { "dayProgressCard", Qt::Key_Space, "dayProgress" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        ASSERT_TRUE(tabTo(c.card));
        ASSERT_EQ(detail(), "");
        QTest::keyClick(&window(), c.key);
        EXPECT_EQ(detail(), c.content);
        QTest::keyClick(&window(), c.key);
        EXPECT_EQ(detail(), "") << "the same key closes it";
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

    const QStringList before = store().layout()->property("available").toStringList();
    ASSERT_GT(before.size(), 2);
    const QString first = before.first();
    ASSERT_TRUE(tabTo("galleryRow-" + first));
    EXPECT_EQ(KeyboardSight::stop(window()), ("galleryRow-" + first).toStdString());
    QTest::keyClick(&window(), Qt::Key_Space);
    EXPECT_EQ(store().layout()->widgetNames(), QStringList({ "weather", "batteries", first }));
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
