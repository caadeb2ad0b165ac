#include "PomodoroViewFixture.h"

#include "WidgetsPanel/Panel/EscapeTakers.h"

#include <QJSValue>
#include <QKeyEvent>
#include <QScopeGuard>
#include <QTranslator>

TEST_F(PomodoroViewFixture, TheCardShowsItsTimerAndItsControlsDriveTheEngine)
{
    storeCount(2, at(8, 0));
    ASSERT_TRUE(show("PomodoroWidget.qml", 352, 158));
    EXPECT_EQ(text("pomodoroTime"), "25:00");
    EXPECT_EQ(text("pomodoroTodayCount"), "2 today");
    EXPECT_EQ(text("pomodoroTitle"), "Work");
    EXPECT_EQ(text("pomodoroStatusText"), "Ready to focus");

    ASSERT_TRUE(click("pomodoroPlayPause"));
    EXPECT_TRUE(engine().isRunning());
    EXPECT_TRUE(QTest::qWaitFor([&] { return text("pomodoroStatusText") == "Running"; }, 5000));
    ASSERT_TRUE(click("pomodoroNext"));
    EXPECT_EQ(engine().session(), PomodoroSession::shortBreak);
    EXPECT_FALSE(engine().isRunning()) << "switching stops the run";
    EXPECT_EQ(text("pomodoroTime"), "05:00");
    ASSERT_TRUE(click("pomodoroPrevious"));
    ASSERT_TRUE(click("pomodoroPrevious"));
    EXPECT_EQ(engine().session(), PomodoroSession::quick);

    // The ring's centre plays and pauses too.
    ASSERT_TRUE(click("pomodoroCentre"));
    EXPECT_TRUE(engine().isRunning());
    ASSERT_TRUE(click("pomodoroCentre"));
    EXPECT_TRUE(engine().isPaused());
    EXPECT_EQ(text("pomodoroStatusText"), "Paused");
    ASSERT_TRUE(click("pomodoroReset"));
    EXPECT_FALSE(engine().isPaused());
}

TEST_F(PomodoroViewFixture, TheCardsCompletionBlockOffersTheNextSession)
{
    ASSERT_TRUE(show("PomodoroWidget.qml", 352, 158));
    ASSERT_TRUE(click("pomodoroSkip"));
    EXPECT_EQ(chimes, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return item("pomodoroCompletion") != nullptr; }, 5000));
    EXPECT_EQ(item("pomodoroPlayPause"), nullptr);
    EXPECT_EQ(text("pomodoroHeadline"), "Work complete!");
    EXPECT_EQ(item("pomodoroNextSession")->property("title").toString(), "Start Short Break");
    EXPECT_EQ(text("pomodoroTodayCount"), "1 today");
    ASSERT_TRUE(click("pomodoroDismiss"));
    EXPECT_EQ(engine().session(), PomodoroSession::shortBreak);
    EXPECT_FALSE(engine().isRunning());
    EXPECT_NE(item("pomodoroPlayPause"), nullptr);

    ASSERT_TRUE(click("pomodoroSkip"));
    ASSERT_TRUE(click("pomodoroNextSession"));
    EXPECT_EQ(engine().session(), PomodoroSession::work);
    EXPECT_TRUE(engine().isRunning());
}

TEST_F(PomodoroViewFixture, AClickOnTheCardTogglesItsDetail)
{
    ASSERT_TRUE(show("PomodoroWidget.qml", 352, 158));
    DetailPanelModel& detail = *store().detailPanel();
    // Beside the controls, under the header.
    ASSERT_TRUE(click("pomodoroCard", Qt::LeftButton, QPointF(340, 30)));
    EXPECT_EQ(detail.content(), DetailContent::pomodoro);
    ASSERT_TRUE(click("pomodoroCard", Qt::LeftButton, QPointF(340, 30)));
    EXPECT_FALSE(detail.content().has_value());
    detail.setContent(DetailContent::weather);
    ASSERT_TRUE(click("pomodoroCard", Qt::LeftButton, QPointF(340, 30)));
    EXPECT_EQ(detail.content(), DetailContent::pomodoro) << "switches from another widget's detail";
    EXPECT_FALSE(engine().isRunning()) << "the card's own click starts nothing";
}

TEST_F(PomodoroViewFixture, ThePanelListsTimersAndFocusTargets)
{
    const PomodoroCustomCategory reading = engine().addCustom(customTimer("Reading", 45));
    engine().select(PomodoroSession::work);
    engine().moveListItems({ 4 }, 0); // first in the list, so no scrolling is needed
    calendar->accessState = FocusCalendarAccess::granted;
    calendar->dayEvents = { { "review", "Design review", at(9, 30), at(10, 30), false, Qt::red },
                            { "past", "Standup", at(8, 0), at(8, 30), false, Qt::blue } };
    ASSERT_TRUE(show("PomodoroPanelView.qml", 460, 560));
    EXPECT_EQ(text("pomodoroSessionsToday"), "0 sessions today");
    EXPECT_NE(item("dragHint"), nullptr);
    EXPECT_EQ(text("focusSummaryTitle"), "No focus target");
    EXPECT_EQ(item("focusRow-past"), nullptr) << "an event that has ended is no target";

    ASSERT_TRUE(click("timerRow-" + PomodoroListItem::custom(reading.id).id()));
    EXPECT_EQ(engine().customCategoryId(), reading.id);
    EXPECT_EQ(text("pomodoroPanelTitle"), "Reading");

    ASSERT_TRUE(click("focusSelect"));
    ASSERT_TRUE(engine().focusTarget());
    EXPECT_EQ(engine().focusTarget()->id, "review");
    EXPECT_TRUE(QTest::qWaitFor([&] { return text("focusSummaryTitle") == "Design review"; }, 5000));
    ASSERT_TRUE(click("focusSelect"));
    EXPECT_FALSE(engine().focusTarget()) << "Unselect clears it";

    // The header's editor: Edit loads the time, Apply sets it.
    ASSERT_TRUE(click("editButton"));
    ASSERT_NE(item("durationEditor"), nullptr);
    EXPECT_EQ(item("editorMinutesInput")->property("text").toString(), "45");
    ASSERT_TRUE(click("editorMinutesDown"));
    ASSERT_TRUE(click("editorApply"));
    EXPECT_EQ(engine().fullDuration(), 44 * 60);
    EXPECT_EQ(item("durationEditor"), nullptr);
}

TEST_F(PomodoroViewFixture, ThePanelsPagesAndCompletionCard)
{
    ASSERT_TRUE(show("PomodoroPanelView.qml", 460, 560));
    ASSERT_TRUE(click("addCustomTimer"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return item("pomodoroCustomEditor") != nullptr; }, 5000));
    EXPECT_EQ(item("deleteDraft"), nullptr) << "a new timer has nothing to delete";
    ASSERT_TRUE(click("icon-leaf.fill"));
    ASSERT_TRUE(click("saveDraft"));
    ASSERT_EQ(engine().customCategories().size(), 1);
    EXPECT_EQ(engine().customCategories().first().icon, "leaf.fill");
    EXPECT_EQ(engine().customCategoryId(), engine().customCategories().first().id);

    ASSERT_TRUE(click("timerListSettings"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return item("pomodoroListSettings") != nullptr; }, 5000));
    ASSERT_TRUE(click("eyeButton"));
    EXPECT_TRUE(engine().hiddenItemIDs().contains("builtin:work")) << "the first row's eye";
    ASSERT_TRUE(click("listDone"));
    EXPECT_EQ(item("pomodoroListSettings"), nullptr);
    EXPECT_EQ(item("timerRow-builtin:work"), nullptr) << "hidden from the timer list";

    // Awaiting the next session: the completion card in place of the summary, Edit off.
    ASSERT_TRUE(click("panelSkip"));
    EXPECT_TRUE(engine().isAwaitingNext());
    EXPECT_NE(item("completionCard"), nullptr);
    EXPECT_EQ(item("focusSummary"), nullptr);
    EXPECT_EQ(item("dragHint"), nullptr);
    EXPECT_FALSE(item("editButton")->isEnabled());
    ASSERT_TRUE(click("panelRepeat"));
    EXPECT_TRUE(engine().isRunning());
    EXPECT_NE(item("focusSummary"), nullptr);
}

TEST_F(PomodoroViewFixture, ASkippedSessionReadsFinishedBesideItsCompletionCard)
{
    // Ten seconds into a work session, two finished today: Skip ends it as if its time ran out,
    // so it counts, and the status under the title no longer offers to start.
    storeCount(2, at(8, 0));
    ASSERT_TRUE(show("PomodoroPanelView.qml", 460, 560));
    engine().start();
    advance(10);
    ASSERT_TRUE(engine().isRunning());
    ASSERT_TRUE(click("panelSkip"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return item("completionCard") != nullptr; }, 5000));
    EXPECT_EQ(engine().sessionsToday(), 3);
    EXPECT_EQ(engine().completionHeadline(), "Work complete!");
    EXPECT_EQ(text("pomodoroStatusText"), "Finished");
    ASSERT_TRUE(click("panelDismiss"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return text("pomodoroStatusText") == "Ready for a break"; }, 5000));
}

TEST_F(PomodoroViewFixture, DraggingThePanelRingSetsTheLength)
{
    ASSERT_TRUE(show("PomodoroPanelView.qml", 460, 560));
    QQuickItem* ring = item("pomodoroPanelRing");
    ASSERT_TRUE(ring);
    const QPointF centre = ring->mapToScene(QPointF(ring->width() / 2, ring->height() / 2));
    // Hovering the ring shows the open hand; a drag from 12 o'clock round to 3 o'clock sets 15 minutes.
    QTest::mouseMove(&window, (centre + QPointF(0, -80)).toPoint());
    QObject* state = ring->property("model").value<QObject*>();
    ASSERT_TRUE(state);
    EXPECT_TRUE(QTest::qWaitFor([&] { return state->property("cursorShape").toInt() == Qt::OpenHandCursor; }, 5000));
    QTest::mousePress(&window, Qt::LeftButton, {}, (centre + QPointF(0, -80)).toPoint());
    QTest::mouseMove(&window, (centre + QPointF(40, -70)).toPoint());
    QTest::mouseMove(&window, (centre + QPointF(80, 0)).toPoint());
    EXPECT_EQ(state->property("cursorShape").toInt(), Qt::ClosedHandCursor);
    QTest::mouseRelease(&window, Qt::LeftButton, {}, (centre + QPointF(80, 0)).toPoint());
    EXPECT_EQ(engine().fullDuration(), 900);
    EXPECT_FALSE(state->property("cursorPushed").toBool());
}

TEST_F(PomodoroViewFixture, ATypedLengthCountsAtApplyReturnAndSaveAndEscapeCancels)
{
    ASSERT_TRUE(show("PomodoroPanelView.qml", 460, 560));
    window.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    // Typed, then the ✓ clicked at once: the field never finished editing.
    ASSERT_TRUE(click("editButton"));
    QQuickItem* minutes = item("editorMinutesInput");
    ASSERT_TRUE(minutes);
    ASSERT_TRUE(QTest::qWaitFor([&] { return minutes->hasActiveFocus(); }, 5000)) << "the editor takes the keyboard";
    typeKeys("40");
    ASSERT_TRUE(click("editorApply"));
    EXPECT_EQ(engine().fullDuration(), 40 * 60);
    EXPECT_EQ(item("durationEditor"), nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return text("pomodoroTime") == "40:00"; }, 5000)) << text("pomodoroTime").toStdString();

    // Return applies and closes.
    ASSERT_TRUE(click("editButton"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return item("editorMinutesInput") && item("editorMinutesInput")->hasActiveFocus(); }, 5000));
    typeKeys("12");
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_EQ(engine().fullDuration(), 12 * 60);
    EXPECT_EQ(item("durationEditor"), nullptr);

    // Escape closes without applying; beyond the range the field shows the bound it keeps.
    ASSERT_TRUE(click("editButton"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return item("editorMinutesInput") && item("editorMinutesInput")->hasActiveFocus(); }, 5000));
    typeKeys("500");
    EXPECT_EQ(text("editorMinutesInput"), "120");
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_EQ(item("durationEditor"), nullptr);
    EXPECT_EQ(engine().fullDuration(), 12 * 60);
}

TEST_F(PomodoroViewFixture, ALengthTypedInTheCustomTimerEditorIsSaved)
{
    ASSERT_TRUE(show("PomodoroPanelView.qml", 460, 560));
    window.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_TRUE(click("addCustomTimer"));
    ASSERT_TRUE(click("draftMinutesInput"));
    QTest::keyClick(&window, Qt::Key_A, Qt::ControlModifier);
    typeKeys("40");
    EXPECT_EQ(text("previewLength"), "40m") << "the preview follows each keystroke";
    ASSERT_TRUE(click("saveDraft"));
    ASSERT_EQ(engine().customCategories().size(), 1);
    EXPECT_EQ(engine().customCategories().first().durationMinutes, 40);

    // Edited again: 0 keeps the lower bound, and Return saves.
    QObject* panel = item("pomodoroPanel")->property("panelState").value<QObject*>();
    ASSERT_TRUE(panel);
    QMetaObject::invokeMethod(panel, "beginEditCustom", Q_ARG(QString, engine().customCategories().first().id.toString()));
    ASSERT_TRUE(click("draftMinutesInput"));
    QTest::keyClick(&window, Qt::Key_A, Qt::ControlModifier);
    typeKeys("0");
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_EQ(item("pomodoroCustomEditor"), nullptr);
    EXPECT_EQ(engine().customCategories().first().durationMinutes, 1);
}

TEST_F(PomodoroViewFixture, ACustomTimersMenuEditsAndDeletesIt)
{
    const PomodoroCustomCategory reading = engine().addCustom(customTimer("Reading", 45));
    engine().moveListItems({ 4 }, 0);
    ASSERT_TRUE(show("PomodoroPanelView.qml", 460, 560));
    const QString row = "timerRow-" + PomodoroListItem::custom(reading.id).id();

    ASSERT_TRUE(click(row, Qt::RightButton));
    ASSERT_TRUE(click("editTimer"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return item("pomodoroCustomEditor") != nullptr; }, 5000));
    EXPECT_EQ(text("draftName"), "Reading");
    EXPECT_EQ(text("pageSubtitle"), "45m · custom");
    ASSERT_TRUE(click("cancelDraft"));

    ASSERT_TRUE(click(row, Qt::RightButton));
    ASSERT_TRUE(click("deleteTimer"));
    EXPECT_TRUE(engine().customCategories().isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return item(row) == nullptr; }, 5000));

    // A built-in timer has no menu.
    ASSERT_TRUE(click("timerRow-builtin:work", Qt::RightButton));
    EXPECT_EQ(item("timerMenu"), nullptr);
}

TEST_F(PomodoroViewFixture, DraggingARowReordersAndACancelledDragLeavesTheListScrolling)
{
    ASSERT_TRUE(show("PomodoroPanelView.qml", 460, 560));
    ASSERT_TRUE(click("timerListSettings"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return item("settingsRow-builtin:work") != nullptr; }, 5000));
    const auto grip = [&](const QString& id) {
        QQuickItem* row = item("settingsRow-" + id);
        return row ? row->mapToScene(QPointF(19, row->height() / 2)).toPoint() : QPoint();
    };
    QQuickItem* scroller = item("settingsScroller");
    ASSERT_TRUE(scroller);

    // Work dragged two rows down (a row and its gap are 60 pt).
    QPoint from = grip("builtin:work");
    QTest::mousePress(&window, Qt::LeftButton, {}, from);
    for (int step = 1; step <= 12; ++step)
        QTest::mouseMove(&window, from + QPoint(0, step * 10));
    EXPECT_FALSE(scroller->property("interactive").toBool()) << "the list holds still while a row is dragged";
    QTest::mouseRelease(&window, Qt::LeftButton, {}, from + QPoint(0, 120));
    EXPECT_EQ(engine().listOrder().at(2).id(), "builtin:work");
    EXPECT_EQ(engine().listOrder().at(0).id(), "builtin:shortBreak");
    EXPECT_TRUE(scroller->property("interactive").toBool());

    // A drag that another item ends: nothing moves, the row is back, the list scrolls again.
    const QList<PomodoroListItem> before = engine().listOrder();
    from = grip("builtin:quick");
    QTest::mousePress(&window, Qt::LeftButton, {}, from);
    for (int step = 1; step <= 6; ++step)
        QTest::mouseMove(&window, from - QPoint(0, step * 10));
    QQuickItem* grabber = window.mouseGrabberItem();
    ASSERT_TRUE(grabber);
    grabber->ungrabMouse();
    QTest::mouseRelease(&window, Qt::LeftButton, {}, from - QPoint(0, 60));
    EXPECT_EQ(engine().listOrder(), before);
    EXPECT_TRUE(scroller->property("interactive").toBool()) << "a cancelled drag must not leave the list frozen";
    QQuickItem* face = item("settingsRow-builtin:quick")->childItems().value(0);
    ASSERT_TRUE(face);
    EXPECT_EQ(face->y(), 0) << "the row is back in its place";
}

TEST_F(PomodoroViewFixture, TheColourWellOpensAPickerDrawnInsideTheEditor)
{
    ASSERT_TRUE(show("PomodoroPanelView.qml", 460, 560));
    ASSERT_TRUE(click("addCustomTimer"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return item("pomodoroCustomEditor") != nullptr; }, 5000));
    QObject* panel = item("pomodoroCustomEditor")->property("panel").value<QObject*>();
    ASSERT_TRUE(panel);
    ASSERT_TRUE(click("colorWell"));
    QQuickItem* area = item("saturationArea");
    ASSERT_TRUE(area && area->isVisible());
    window.grabWindow(); // one frame: the form's column lays the opened picker out
    const QRectF frame = area->mapRectToScene(QRectF(0, 0, area->width(), area->height()));
    EXPECT_TRUE(QRectF(0, 0, 460, 560).contains(frame)) << "whole inside the panel";

    // The square is drawn: white at its top left, the hue down its right edge (the knob sits
    // at the top right), black at its foot.
    const QImage image = window.grabWindow();
    const auto at = [&](double x, double y) { return image.pixelColor((frame.topLeft() + QPointF(x, y)).toPoint()); };
    EXPECT_GT(at(4, 4).lightness(), 230);
    EXPECT_GT(at(frame.width() - 4, frame.height() / 3).hsvSaturationF(), 0.8);
    EXPECT_LT(at(frame.width() / 2, frame.height() - 2).valueF(), 0.15);

    // A click in it picks saturation and brightness; one on the strip picks the hue.
    QTest::mouseClick(&window, Qt::LeftButton, {}, (frame.topLeft() + QPointF(frame.width() / 2, frame.height() / 4)).toPoint());
    QColor picked = panel->property("draftColor").value<QColor>();
    EXPECT_NEAR(picked.hsvSaturationF(), 0.5, 0.05);
    EXPECT_NEAR(picked.valueF(), 0.75, 0.05);
    QQuickItem* strip = item("hueStrip");
    ASSERT_TRUE(strip);
    const QRectF stripFrame = strip->mapRectToScene(QRectF(0, 0, strip->width(), strip->height()));
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPointF(stripFrame.left() + stripFrame.width() / 3, stripFrame.center().y()).toPoint());
    picked = panel->property("draftColor").value<QColor>();
    EXPECT_NEAR(picked.hsvHueF(), 1.0 / 3, 0.03);
    EXPECT_EQ(item("previewName")->property("color").value<QColor>(), picked) << "the preview follows";
}

// Once the panel's controls were used, Escape is the widgets panel's: no page the panel hides
// keeps the keyboard. A shown editor or page still takes it first, and closes.
TEST_F(PomodoroViewFixture, EscapeIsThePanelsAfterItsControlsAndAShownEditorsFirst)
{
    ASSERT_TRUE(show("PomodoroPanelView.qml", 460, 560));
    window.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);

    ASSERT_TRUE(click("editButton"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return item("editorMinutesInput") && item("editorMinutesInput")->hasActiveFocus(); }, 5000));
    EXPECT_TRUE(EscapeTakers::take(window, escape));
    EXPECT_EQ(item("durationEditor"), nullptr);
    ASSERT_TRUE(click("timerListSettings"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return item("pomodoroListSettings") != nullptr; }, 5000));
    EXPECT_TRUE(EscapeTakers::take(window, escape));
    EXPECT_EQ(item("pomodoroListSettings"), nullptr);

    for (const char* control : { "timerRow-builtin:shortBreak", "pomodoroCentre", "panelSkip" }) {
        SCOPED_TRACE(control);
        ASSERT_TRUE(click(control));
        EXPECT_FALSE(EscapeTakers::take(window, escape));
    }
    EXPECT_TRUE(engine().isAwaitingNext()) << "the clicks reached the engine";
}

// In German every timer's name reads whole in the 184 pt list, the selected (bold) one too.
TEST_F(PomodoroViewFixture, GermanTimerNamesReadWholeInTheList)
{
    QTranslator translator;
    ASSERT_TRUE(translator.load(QStringLiteral(":/i18n/kestovan_de.qm")));
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    const auto restore = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
    ASSERT_TRUE(show("PomodoroPanelView.qml", 460, 560));
    const QStringList rows{ "timerRow-builtin:work", "timerRow-builtin:shortBreak", "timerRow-builtin:longBreak",
                            "timerRow-builtin:quick" };
    for (const QString& selected : rows) {
        ASSERT_TRUE(click(selected));
        for (const QString& row : rows) {
            QQuickItem* name = item(row) ? find(item(row), "timerName") : nullptr;
            ASSERT_TRUE(name) << row.toStdString();
            EXPECT_FALSE(name->property("truncated").toBool())
                << name->property("text").toString().toStdString() << " with " << selected.toStdString() << " selected";
            EXPECT_GE(name->property("fontInfo").value<QJSValue>().property("pixelSize").toInt(), 11);
        }
    }
}
