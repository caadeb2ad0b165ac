#include "PomodoroViewFixture.h"

#include "TestSupport/KeyboardSight.h"
#include "TestSupport/KeyboardWalk.h"

#include <algorithm>
#include <cstring>
#include <functional>

// The pomodoro's forms walked with the keyboard as the user does.
class PomodoroKeyboardTests : public PomodoroViewFixture {
protected:
    bool showPanel()
    {
        if (!show("PomodoroPanelView.qml", 460, 560))
            return false;
        window.requestActivate();
        return QTest::qWaitForWindowActive(&window);
    }
    QObject* panelState() { return item("pomodoroPanel")->property("panelState").value<QObject*>(); }
    bool waitForFocus(const QString& name)
    {
        return QTest::qWaitFor([&] { return KeyboardWalk::focusedName(window) == name; }, 5000);
    }
    // Presses Tab until the keyboard is on `name` (false when a round of the page passes it).
    bool tabTo(const QString& name)
    {
        for (int press = 0; press < 40; ++press) {
            if (KeyboardWalk::focusedName(window) == name)
                return true;
            QTest::keyClick(&window, Qt::Key_Tab);
        }
        return false;
    }
};

// Tab from where a form opens goes through every field and button in reading order and round
// the page (`cycle`, then its first stop again); Shift+Tab goes back the same way; the item
// with the keyboard shows its ring at every stop.
TEST_F(PomodoroKeyboardTests, TabGoesRoundEachFormInReadingOrderAndShiftTabBack)
{
    struct Form {
        const char* name;
        const char* opener;
        const char* opensOn;
        std::function<QStringList()> cycle;
    };
    const QList<Form> forms {
        { "the new timer's editor", "addCustomTimer", "draftName",
          [this] {
              QStringList stops { "draftMinutesInput", "colorWell" };
              for (const QString& icon : panelState()->property("icons").toStringList())
                  stops.append("icon-" + icon);
              return stops + QStringList { "pageBack", "cancelDraft", "saveDraft", "draftName" };
          } },
        { "the timer list's settings", "timerListSettings", "pomodoroListSettings",
          [this] {
              // Every row's eye but the last shown timer's, which cannot hide.
              QStringList stops { "pageBack", "listDone" };
              for (const QVariant& row : engine().settingsRows()) {
                  if (row.toMap().value("canHide").toBool())
                      stops.append("eyeButton");
              }
              return stops;
          } },
    };
    for (const Form& form : forms) {
        SCOPED_TRACE(form.name);
        ASSERT_TRUE(showPanel());
        ASSERT_TRUE(click(form.opener));
        ASSERT_TRUE(waitForFocus(form.opensOn)) << KeyboardWalk::focusedName(window).toStdString();
        const QStringList cycle = form.cycle();
        ASSERT_GT(cycle.size(), 2);
        EXPECT_EQ(KeyboardWalk::walk(window, int(cycle.size()) + 1), KeyboardWalk::names(QStringList(cycle) << cycle.first()));
        QStringList back;
        for (qsizetype at = cycle.size() - 1; at >= 0; --at)
            back.append(cycle.at(at));
        EXPECT_EQ(KeyboardWalk::walk(window, int(cycle.size()), true), KeyboardWalk::names(back));
        TearDown();
    }
}

// What is typed after Tab lands in the field Tab reached and is what Return saves; Space and
// Return press the button that has the keyboard.
TEST_F(PomodoroKeyboardTests, WhatIsTypedAfterTabIsSavedAndKeysPressTheFocusedButton)
{
    ASSERT_TRUE(showPanel());
    ASSERT_TRUE(click("addCustomTimer"));
    ASSERT_TRUE(waitForFocus("draftName"));
    typeKeys("Reading");
    QTest::keyClick(&window, Qt::Key_Tab);
    typeKeys("50");
    QTest::keyClick(&window, Qt::Key_Return);
    ASSERT_EQ(engine().customCategories().size(), 1);
    EXPECT_EQ(engine().customCategories().first().name, "Reading");
    EXPECT_EQ(engine().customCategories().first().durationMinutes, 50);
    EXPECT_EQ(item("pomodoroCustomEditor"), nullptr);

    // Return on an icon chooses it; Space on the colour well opens the picker; Return on
    // Cancel leaves the draft unsaved.
    ASSERT_TRUE(click("addCustomTimer"));
    ASSERT_TRUE(waitForFocus("draftName"));
    typeKeys("Dropped");
    const QStringList icons = panelState()->property("icons").toStringList();
    ASSERT_GT(icons.size(), 2);
    QTest::keyClick(&window, Qt::Key_Tab);
    QTest::keyClick(&window, Qt::Key_Tab);
    QTest::keyClick(&window, Qt::Key_Tab);
    QTest::keyClick(&window, Qt::Key_Tab);
    ASSERT_EQ(KeyboardWalk::stop(window), ("icon-" + icons.at(1)).toStdString());
    ASSERT_NE(panelState()->property("draftIcon").toString(), icons.at(1));
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_EQ(panelState()->property("draftIcon").toString(), icons.at(1));
    EXPECT_NE(item("pomodoroCustomEditor"), nullptr) << "the icon's Return saves nothing";
    QTest::keyClick(&window, Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClick(&window, Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(KeyboardWalk::stop(window), "colorWell");
    QTest::keyClick(&window, Qt::Key_Space);
    EXPECT_TRUE(QTest::qWaitFor([&] { return item("pomodoroColorPicker") != nullptr; }, 5000));
    EXPECT_EQ(KeyboardWalk::walk(window, 3, true), KeyboardWalk::names({ "draftMinutesInput", "draftName", "saveDraft" }));
    QTest::keyClick(&window, Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(KeyboardWalk::stop(window), "cancelDraft");
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_EQ(item("pomodoroCustomEditor"), nullptr);
    EXPECT_EQ(engine().customCategories().size(), 1);

    // In the list settings Space on an eye hides that timer, and the keyboard stays on its row.
    ASSERT_TRUE(click("timerListSettings"));
    ASSERT_TRUE(waitForFocus("pomodoroListSettings"));
    QTest::keyClick(&window, Qt::Key_Tab);
    QTest::keyClick(&window, Qt::Key_Tab);
    QTest::keyClick(&window, Qt::Key_Tab);
    ASSERT_EQ(KeyboardWalk::stop(window), "eyeButton");
    const QString firstRow = engine().settingsRows().first().toMap().value("id").toString();
    QTest::keyClick(&window, Qt::Key_Space);
    EXPECT_TRUE(engine().settingsRows().first().toMap().value("isHidden").toBool());
    EXPECT_EQ(KeyboardWalk::stop(window), "eyeButton");
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_FALSE(engine().settingsRows().first().toMap().value("isHidden").toBool());
    EXPECT_EQ(engine().settingsRows().first().toMap().value("id").toString(), firstRow);
    // Return on Done closes the page.
    QTest::keyClick(&window, Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(KeyboardWalk::stop(window), "listDone");
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return item("pomodoroListSettings") == nullptr; }, 5000));
}

// The main page from the keyboard alone: every control is a stop for Tab, in view with its
// ring both ways round; Space and Return start and pause, reset, skip, pick a timer, open the
// duration editor and the new timer's editor.
TEST_F(PomodoroKeyboardTests, TheMainPageIsWorkedByKeysAloneWithEveryStopInSight)
{
    for (const int scheme : { 0, 1 }) {
        SCOPED_TRACE(scheme == 0 ? "light" : "dark");
        ASSERT_TRUE(show("PomodoroPanelView.qml", 460, 560, { { "colorScheme", scheme } }));
        window.requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        const QStringList expected { "editButton", "addCustomTimer", "timerListSettings", "closeDetail", "panelReset",
                                     "pomodoroCentre", "panelSkip", "timerRow-builtin:work", "timerRow-builtin:shortBreak" };
        for (const bool backwards : { false, true }) {
            SCOPED_TRACE(backwards ? "Shift+Tab" : "Tab");
            const std::vector<std::string> stops = KeyboardSight::stops(window, 24, backwards);
            for (const std::string& stop : stops)
                EXPECT_EQ(stop.find(" ("), std::string::npos) << stop;
            for (const QString& name : expected)
                EXPECT_NE(std::find(stops.begin(), stops.end(), name.toStdString()), stops.end()) << name.toStdString();
        }
        TearDown();
    }

    ASSERT_TRUE(showPanel());
    struct Press {
        const char* control;
        Qt::Key key;
        std::function<bool()> done;
    };
    const Press presses[] = {
        { "pomodoroCentre", Qt::Key_Space, [&] { return engine().isRunning(); } },
        { "pomodoroCentre", Qt::Key_Return, [&] { return engine().isPaused(); } },
        { "panelReset", Qt::Key_Space, [&] { return !engine().isPaused() && !engine().isRunning(); } },
        { "timerRow-builtin:shortBreak", Qt::Key_Space, [&] { return engine().session() == PomodoroSession::shortBreak; } },
        { "timerRow-builtin:work", Qt::Key_Return, [&] { return engine().session() == PomodoroSession::work; } },
        { "panelSkip", Qt::Key_Enter, [&] { return engine().isAwaitingNext(); } },
        { "panelDismiss", Qt::Key_Space, [&] { return !engine().isAwaitingNext(); } },
        { "editButton", Qt::Key_Space, [&] { return item("durationEditor") != nullptr; } },
    };
    for (const Press& press : presses) {
        SCOPED_TRACE(press.control);
        ASSERT_TRUE(tabTo(press.control));
        EXPECT_EQ(KeyboardSight::stop(window), std::string(press.control));
        ASSERT_FALSE(press.done());
        QTest::keyClick(&window, press.key);
        EXPECT_TRUE(QTest::qWaitFor(press.done, 5000));
    }
    QTest::keyClick(&window, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return item("durationEditor") == nullptr; }, 5000));
    ASSERT_TRUE(tabTo("addCustomTimer"));
    QTest::keyClick(&window, Qt::Key_Space);
    EXPECT_TRUE(waitForFocus("draftName")) << "the new timer's editor opens";
}

// The new timer's colour from the keyboard: after the colour well opens the picker, Tab
// reaches its square and its hue strip, each with its ring; on the square Right and Left
// change the saturation and Up and Down the brightness by 5 %, on the strip Right and Left
// turn the hue by 10 degrees.
TEST_F(PomodoroKeyboardTests, TheArrowsPickTheColourOnTheSquareAndTheHueOnTheStrip)
{
    ASSERT_TRUE(showPanel());
    ASSERT_TRUE(click("addCustomTimer"));
    ASSERT_TRUE(waitForFocus("draftName"));
    panelState()->setProperty("draftColor", QColor::fromHsvF(0.5, 0.5, 0.5));
    ASSERT_TRUE(tabTo("colorWell"));
    QTest::keyClick(&window, Qt::Key_Space);
    ASSERT_TRUE(QTest::qWaitFor([&] { return item("pomodoroColorPicker") != nullptr; }, 5000));
    struct Press {
        const char* on;
        Qt::Key key;
        double hue, saturation, value;
    };
    const Press presses[] = {
        { "saturationArea", Qt::Key_Right, 0.5, 0.55, 0.5 },
        { "saturationArea", Qt::Key_Up, 0.5, 0.55, 0.55 },
        { "saturationArea", Qt::Key_Left, 0.5, 0.5, 0.55 },
        { "saturationArea", Qt::Key_Down, 0.5, 0.5, 0.5 },
        { "hueStrip", Qt::Key_Right, 0.5 + 1.0 / 36, 0.6, 0.6 }, // the strip gives a pale colour more
        { "hueStrip", Qt::Key_Left, 0.5, 0.6, 0.6 },
    };
    for (const Press& press : presses) {
        SCOPED_TRACE(std::string(press.on) + " " + QKeySequence(press.key).toString().toStdString());
        ASSERT_TRUE(tabTo(press.on));
        EXPECT_TRUE(KeyboardSight::seen(window)) << KeyboardSight::report(window);
        QTest::keyClick(&window, press.key);
        const QColor color = panelState()->property("draftColor").value<QColor>();
        EXPECT_NEAR(color.hsvHueF(), press.hue, 0.01);
        EXPECT_NEAR(color.hsvSaturationF(), press.saturation, 0.01);
        EXPECT_NEAR(color.valueF(), press.value, 0.01);
    }
}

// The timer list's settings opened by key: the keyboard is on the page's first control with
// its ring; on a row's eye Control or Alt with Up or Down moves the row, the keyboard staying
// on it; Escape closes the page with the keyboard back on its button.
TEST_F(PomodoroKeyboardTests, TheTimerListsOrderIsChangedByKeys)
{
    ASSERT_TRUE(showPanel());
    ASSERT_TRUE(tabTo("timerListSettings"));
    QTest::keyClick(&window, Qt::Key_Space);
    ASSERT_TRUE(waitForFocus("pageBack"));
    EXPECT_TRUE(KeyboardSight::seen(window)) << KeyboardSight::report(window);
    const auto order = [&] {
        QStringList ids;
        for (const QVariant& row : engine().settingsRows())
            ids.append(row.toMap().value("id").toString());
        return ids;
    };
    const QStringList before = order();
    ASSERT_GE(before.size(), 3);
    ASSERT_TRUE(tabTo("eyeButton")); // the first row's
    const QString moved = before.first();
    const auto keyboardRow = [&] {
        QQuickItem* at = window.activeFocusItem();
        while (at && !at->objectName().startsWith("settingsRow-"))
            at = at->parentItem();
        return at ? at->objectName().mid(int(strlen("settingsRow-"))) : QString();
    };
    struct Press {
        Qt::Key key;
        Qt::KeyboardModifier modifier;
        int at; // where the moved row is after
    };
    const Press presses[] = {
        { Qt::Key_Down, Qt::AltModifier, 1 }, { Qt::Key_Down, Qt::ControlModifier, 2 },
        { Qt::Key_Up, Qt::AltModifier, 1 },   { Qt::Key_Up, Qt::ControlModifier, 0 },
        { Qt::Key_Up, Qt::AltModifier, 0 }, // already first
    };
    for (const Press& press : presses) {
        SCOPED_TRACE(press.at);
        QTest::keyClick(&window, press.key, press.modifier);
        EXPECT_EQ(order().indexOf(moved), press.at) << order().join(", ").toStdString();
        EXPECT_TRUE(QTest::qWaitFor([&] { return keyboardRow() == moved && KeyboardSight::seen(window); }, 5000))
            << keyboardRow().toStdString() << " " << KeyboardSight::report(window);
    }
    EXPECT_EQ(order(), before);
    QTest::keyClick(&window, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return item("pomodoroListSettings") == nullptr; }, 5000));
    EXPECT_TRUE(waitForFocus("timerListSettings"));
    EXPECT_TRUE(KeyboardSight::seen(window)) << KeyboardSight::report(window);
}

// The duration editor closed by key, Escape or Return, gives the keyboard back to Edit, with
// its ring, so Tab goes on from the header.
TEST_F(PomodoroKeyboardTests, TheDurationEditorClosedByKeyGivesTheKeyboardBackToEdit)
{
    ASSERT_TRUE(showPanel());
    for (const Qt::Key closing : { Qt::Key_Escape, Qt::Key_Return }) {
        SCOPED_TRACE(QKeySequence(closing).toString().toStdString());
        ASSERT_TRUE(tabTo("editButton"));
        QTest::keyClick(&window, Qt::Key_Space);
        ASSERT_TRUE(QTest::qWaitFor([&] { return item("durationEditor") != nullptr; }, 5000));
        QTest::keyClick(&window, closing);
        ASSERT_TRUE(QTest::qWaitFor([&] { return item("durationEditor") == nullptr; }, 5000));
        EXPECT_TRUE(waitForFocus("editButton"));
        EXPECT_TRUE(KeyboardSight::seen(window)) << KeyboardSight::report(window);
        QTest::keyClick(&window, Qt::Key_Tab);
        EXPECT_EQ(KeyboardSight::stop(window), "addCustomTimer");
    }
}

// The timer list by keys: Space selects a row and the keyboard stays on it, with its ring; the
// menu key or Shift+F10 opens a custom timer's menu, Escape gives the keyboard back to its row,
// and Delete to the row now in its place.
TEST_F(PomodoroKeyboardTests, TimerRowsKeepTheKeyboardAndOpenTheirMenuByKeys)
{
    const PomodoroCustomCategory reading = engine().addCustom(customTimer("Reading", 45));
    const PomodoroCustomCategory writing = engine().addCustom(customTimer("Writing", 30));
    engine().moveListItems({ 4, 5 }, 0); // first in the list, so no scrolling is needed
    const QString readingRow = "timerRow-" + PomodoroListItem::custom(reading.id).id();
    const QString writingRow = "timerRow-" + PomodoroListItem::custom(writing.id).id();
    ASSERT_TRUE(showPanel());
    const auto onWithRing = [&](const QString& name) {
        return QTest::qWaitFor([&] { return KeyboardWalk::focusedName(window) == name && KeyboardSight::seen(window); }, 5000);
    };
    ASSERT_TRUE(tabTo(readingRow));
    QTest::keyClick(&window, Qt::Key_Space);
    ASSERT_EQ(engine().customCategoryId(), reading.id);
    EXPECT_TRUE(onWithRing(readingRow)) << KeyboardSight::report(window);

    for (const auto& [key, modifiers] : { std::pair { Qt::Key_Menu, Qt::NoModifier }, std::pair { Qt::Key_F10, Qt::ShiftModifier } }) {
        SCOPED_TRACE(QKeySequence(key | modifiers).toString().toStdString());
        QTest::keyClick(&window, key, modifiers);
        ASSERT_TRUE(QTest::qWaitFor([&] { return item("deleteTimer") != nullptr; }, 5000));
        // Opened from the keyboard, the menu has it on its first entry.
        EXPECT_TRUE(QTest::qWaitFor([&] { return item("editTimer") && item("editTimer")->property("highlighted").toBool(); }, 5000));
        QTest::keyClick(&window, Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([&] { return item("deleteTimer") == nullptr; }, 5000));
        EXPECT_TRUE(onWithRing(readingRow)) << KeyboardSight::report(window);
    }
    QTest::keyClick(&window, Qt::Key_Menu);
    ASSERT_TRUE(QTest::qWaitFor([&] { return item("deleteTimer") != nullptr; }, 5000));
    QTest::keyClick(&window, Qt::Key_Down); // from Edit…, Delete
    QTest::keyClick(&window, Qt::Key_Return);
    ASSERT_EQ(engine().customCategories().size(), 1);
    EXPECT_TRUE(onWithRing(writingRow)) << KeyboardSight::report(window);
}

// The custom-timer editor takes the keyboard as it opens; closed by key, by Escape, Cancel or
// Save, it gives it back to what opened it: Add, or the row whose Edit… it was.
TEST_F(PomodoroKeyboardTests, TheCustomTimerEditorGivesTheKeyboardBackToWhatOpenedIt)
{
    const PomodoroCustomCategory reading = engine().addCustom(customTimer("Reading", 45));
    engine().moveListItems({ 4 }, 0);
    const QString readingRow = "timerRow-" + PomodoroListItem::custom(reading.id).id();
    ASSERT_TRUE(showPanel());
    const auto onWithRing = [&](const QString& name) {
        return QTest::qWaitFor([&] { return KeyboardWalk::focusedName(window) == name && KeyboardSight::seen(window); }, 5000);
    };
    struct Closing {
        const char* name;
        std::function<void()> close;
    };
    const Closing closings[] = {
        { "Escape", [&] { QTest::keyClick(&window, Qt::Key_Escape); } },
        { "Cancel", [&] { ASSERT_TRUE(tabTo("cancelDraft")); QTest::keyClick(&window, Qt::Key_Space); } },
        { "Save", [&] { QTest::keyClick(&window, Qt::Key_Return); } },
    };
    for (const Closing& closing : closings) {
        SCOPED_TRACE(closing.name);
        ASSERT_TRUE(tabTo("addCustomTimer"));
        QTest::keyClick(&window, Qt::Key_Space);
        ASSERT_TRUE(waitForFocus("draftName"));
        if (std::string(closing.name) == "Save")
            typeKeys("Walking");
        closing.close();
        ASSERT_TRUE(QTest::qWaitFor([&] { return item("pomodoroCustomEditor") == nullptr; }, 5000));
        EXPECT_TRUE(onWithRing("addCustomTimer")) << KeyboardSight::report(window);
    }
    ASSERT_EQ(engine().customCategories().size(), 2);

    ASSERT_TRUE(tabTo(readingRow));
    QTest::keyClick(&window, Qt::Key_Menu);
    ASSERT_TRUE(QTest::qWaitFor([&] { return item("editTimer") != nullptr; }, 5000));
    QTest::keyClick(&window, Qt::Key_Return); // Edit…, the first entry

    ASSERT_TRUE(waitForFocus("pomodoroCustomEditor")) << KeyboardSight::report(window); // the page, for a change
    QTest::keyClick(&window, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return item("pomodoroCustomEditor") == nullptr; }, 5000));
    EXPECT_TRUE(onWithRing(readingRow)) << KeyboardSight::report(window);
}

// The ring's length from the keyboard, where a drag sets it: on its centre Up and Right add a
// minute, Down and Left take one off; a running timer pauses first, as under a drag.
TEST_F(PomodoroKeyboardTests, TheArrowsOnTheRingsCentreSetItsLength)
{
    ASSERT_TRUE(showPanel());
    ASSERT_TRUE(tabTo("pomodoroCentre"));
    const auto left = [&] { return engine().remaining(Date { engine().now() }); };
    ASSERT_NEAR(left(), 1500, 1);
    struct Press {
        Qt::Key key;
        double seconds;
    };
    for (const Press& press : { Press { Qt::Key_Up, 1560 }, Press { Qt::Key_Right, 1620 }, Press { Qt::Key_Down, 1560 },
                                Press { Qt::Key_Left, 1500 } }) {
        SCOPED_TRACE(QKeySequence(press.key).toString().toStdString());
        QTest::keyClick(&window, press.key);
        EXPECT_NEAR(left(), press.seconds, 1);
    }
    QTest::keyClick(&window, Qt::Key_Space);
    ASSERT_TRUE(engine().isRunning());
    QTest::keyClick(&window, Qt::Key_Up);
    EXPECT_FALSE(engine().isRunning());
    EXPECT_NEAR(left(), 1560, 1);
    EXPECT_EQ(KeyboardSight::stop(window), "pomodoroCentre");
}
