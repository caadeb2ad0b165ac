#include "Clock/Clock.h"
#include "Defaults/FileReplacement.h"
#include "TestSupport/KeyboardSight.h"
#include "TestSupport/KeyboardWalk.h"
#include "TestSupport/QuickItems.h"
#include "TestSupport/TemporaryHome.h"
#include "WidgetsPanel/Chrome/WidgetsPanelQml.h"
#include "WidgetsPanel/Notes/DefaultsNotesStore.h"
#include "WidgetsPanel/Notes/NoteEditHistories.h"
#include "WidgetsPanel/Notes/NoteEditors.h"
#include "WidgetsPanel/Notes/NoteItem.h"
#include "WidgetsPanel/Store/WidgetStore.h"

#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLocale>
#include <QMimeData>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickTextDocument>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <QTextOption>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <ostream>

using namespace std::chrono_literals;

// Failures show texts readably.
void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

// The notes card and the notes detail side by side in one window over one store, typed into
// with key events as the user would.
class NotesViewsSideBySide : public ::testing::Test {
protected:
    void SetUp() override
    {
        WidgetProviders providers = WidgetProviders::pending();
        auto notes = std::make_unique<DefaultsNotesStore>(defaults, clock, 300ms);
        store = notes.get();
        providers.notes = std::move(notes);
        widgets = std::make_unique<WidgetStore>(defaults, std::move(providers));
        store->load();
        note = store->addNote("Groceries", "Milk");

        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        WidgetsPanelQml::install(qml);
        card.reset(make("Notes/NoteWidget.qml", { { "kind", "note" } }));
        panel.reset(make("Notes/NotesPanelView.qml", { { "content", "note" } }));
        ASSERT_TRUE(card && panel);
        card->setSize({ 352, 158 });
        panel->setPosition({ 360, 0 });
        panel->setSize({ 460, 400 });
        window.resize(820, 400);
        window.show();
        window.requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    void TearDown() override
    {
        card.reset();
        panel.reset();
    }
    QQuickItem* make(const QString& file, QVariantMap properties)
    {
        QQmlComponent component(&qml, QUrl("qrc:/kestovan/shell/WidgetsPanel/" + file));
        properties.insert("store", QVariant::fromValue<QObject*>(widgets.get()));
        auto* made = qobject_cast<QQuickItem*>(component.createWithInitialProperties(properties));
        EXPECT_TRUE(made) << component.errorString().toStdString();
        if (made)
            made->setParentItem(window.contentItem());
        return made;
    }
    QQuickItem* item(const QString& name)
    {
        return QuickItems::named(window.contentItem(), name, QuickItems::Among::shown);
    }
    // Clicks at the end of an editor's text, so typing goes after it.
    void clickIntoEnd(QQuickItem* editor)
    {
        const QRectF end = editor->property("cursorRectangle").toRectF();
        QTest::mouseClick(&window, Qt::LeftButton, {}, editor->mapToScene(QPointF(editor->width() - 4, end.center().y())).toPoint());
        editor->setProperty("cursorPosition", editor->property("length"));
    }
    // Clicks into an editor's first line (a long text's end lies far below the view), then
    // puts the cursor at the end, so typing goes after the text.
    void clickIntoStartThenEnd(QQuickItem* editor)
    {
        editor->setProperty("cursorPosition", 0);
        QTest::mouseClick(&window, Qt::LeftButton, {}, editor->mapToScene(QPointF(10, 5)).toPoint());
        editor->setProperty("cursorPosition", editor->property("length"));
    }
    void click(QQuickItem* target)
    {
        QTest::mouseClick(&window, Qt::LeftButton, {}, target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint());
    }
    void typeKeys(const char* text)
    {
        for (const char* key = text; *key; ++key)
            QTest::keyClick(&window, *key);
    }
    // Waits until the window drew a frame: the views laid out what changed before.
    void waitForFrame()
    {
        QSignalSpy drawn(&window, &QQuickWindow::frameSwapped);
        window.update();
        ASSERT_TRUE(drawn.wait(10000));
    }
    NoteItem stored() const
    {
        for (const NoteItem& item : store->notes())
            if (item.id == note)
                return item;
        return {};
    }

    TemporaryHome home;
    // The preferences file, on a disk that can be made full.
    std::atomic<bool> diskFull = false;
    UserDefaults defaults{ home.root() + "/Preferences/prefs.json", [this](const QString& path, const QByteArray& bytes) {
        return diskFull ? FileReplacement::Failure{ ENOSPC } : FileReplacement::replace(path, bytes);
    } };
    FixedClock clock{ Date{ 100 } };
    DefaultsNotesStore* store = nullptr;
    std::unique_ptr<WidgetStore> widgets;
    QQmlEngine qml;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> card;
    std::unique_ptr<QQuickItem> panel;
    QUuid note;
};

}

TEST_F(NotesViewsSideBySide, TypingInTheCardRightAfterThePanelLosesNoKeystroke)
{
    QQuickItem* title = item("noteTitleField");
    QQuickItem* cardEditor = item("noteEditor");
    ASSERT_TRUE(title && cardEditor);
    EXPECT_EQ(cardEditor->property("text").toString(), "Milk");

    // A title typed in the panel, still waiting for its save, when the card is typed into.
    clickIntoEnd(title);
    typeKeys(" list");
    ASSERT_TRUE(store->hasPendingEdit());
    clickIntoEnd(cardEditor);
    typeKeys("!");
    EXPECT_EQ(cardEditor->property("text").toString(), "Milk!");
    EXPECT_EQ(cardEditor->property("cursorPosition").toInt(), 5) << "the cursor stays after the typed key";
    typeKeys("?");
    EXPECT_EQ(cardEditor->property("text").toString(), "Milk!?");

    ASSERT_TRUE(QTest::qWaitFor([&] { return !store->hasPendingEdit(); }, 10000));
    EXPECT_EQ(stored().title, "Groceries list");
    EXPECT_EQ(stored().body, "Milk!?");
    EXPECT_EQ(item("noteBodyField")->property("text").toString(), "Milk!?") << "the panel follows the card's save";
    EXPECT_EQ(title->property("text").toString(), "Groceries list");
}

TEST_F(NotesViewsSideBySide, ThePanelsSavedBodyReachesTheCardThatTypedNothing)
{
    QQuickItem* body = item("noteBodyField");
    ASSERT_TRUE(body);
    clickIntoEnd(body);
    typeKeys(" and eggs");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !store->hasPendingEdit(); }, 10000));
    EXPECT_EQ(stored().body, "Milk and eggs");
    EXPECT_EQ(item("noteEditor")->property("text").toString(), "Milk and eggs");
}

// Words typed in the card and in the detail within one pause, in either order, at once or
// right after a save: every key is kept where it was typed, and a save arriving while the
// user types leaves the cursor where it was.
TEST_F(NotesViewsSideBySide, KeysTypedInBothEditorsAreAllKeptInOrderAndPlace)
{
    struct Case {
        const char* name;
        const char* first;
        const char* second;
        bool savedBetween;
    };
    const Case cases[] = {
        { "card, then the detail at once", "noteEditor", "noteBodyField", false },
        { "detail, then the card at once", "noteBodyField", "noteEditor", false },
        { "card, then the detail right after the save", "noteEditor", "noteBodyField", true },
        { "detail, then the card right after the save", "noteBodyField", "noteEditor", true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store->updateNote(note, std::nullopt, "Milk");
        QQuickItem* first = item(c.first);
        QQuickItem* second = item(c.second);
        ASSERT_TRUE(first && second);
        ASSERT_EQ(second->property("text").toString(), "Milk");

        clickIntoEnd(first);
        typeKeys(" one");
        if (c.savedBetween) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return !store->hasPendingEdit(); }, 10000));
        }
        clickIntoEnd(second);
        QTest::keyClick(&window, Qt::Key_End, Qt::ControlModifier);
        typeKeys(" two");
        // The save comes while the second editor has the keyboard; typing goes on after it.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !store->hasPendingEdit(); }, 10000));
        typeKeys(" three");
        EXPECT_EQ(second->property("cursorPosition").toInt(), second->property("length").toInt());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !store->hasPendingEdit(); }, 10000));
        EXPECT_EQ(stored().body, "Milk one two three");
        EXPECT_EQ(first->property("text").toString(), "Milk one two three");
        EXPECT_EQ(second->property("text").toString(), "Milk one two three");
    }
}

// Text typed in one editor reaches the other in place: the other's cursor stays after the
// words it typed, so its next keys follow them.
TEST_F(NotesViewsSideBySide, TheOtherEditorsCursorStaysWithItsWords)
{
    QQuickItem* cardEditor = item("noteEditor");
    QQuickItem* body = item("noteBodyField");
    ASSERT_TRUE(cardEditor && body);
    clickIntoEnd(cardEditor);
    typeKeys(" and tea");
    for (int step = 0; step < 4; ++step)
        QTest::keyClick(&window, Qt::Key_Left);
    ASSERT_EQ(cardEditor->property("cursorPosition").toInt(), 8); // before " tea"
    clickIntoEnd(body);
    QTest::keyClick(&window, Qt::Key_Home, Qt::ControlModifier);
    typeKeys("Eggs, ");
    EXPECT_EQ(body->property("cursorPosition").toInt(), 6);
    EXPECT_EQ(cardEditor->property("cursorPosition").toInt(), 14) << "moved on by the words typed before it";

    // Back to the card by keyboard focus alone: its keys go where its cursor was.
    cardEditor->forceActiveFocus();
    typeKeys(" green");
    EXPECT_EQ(cardEditor->property("text").toString(), "Eggs, Milk and green tea");
    EXPECT_EQ(body->property("text").toString(), "Eggs, Milk and green tea");
    EXPECT_EQ(body->property("cursorPosition").toInt(), 6);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !store->hasPendingEdit(); }, 10000));
    EXPECT_EQ(stored().body, "Eggs, Milk and green tea");
}

// Ctrl+Z and Ctrl+Shift+Z pressed in either view after words typed in both, in either order:
// each undo takes back one view's words, the latest first, on screen and in the saved note;
// redo gives back exactly those, and the keys typed next go where the cursor was left.
TEST_F(NotesViewsSideBySide, UndoKeysTakeBackOneViewsWordsAtATime)
{
    struct Case {
        const char* name;
        const char* first;
        const char* second;
        const char* undoing;
    };
    const Case cases[] = {
        { "detail, then the card; undone in the detail", "noteBodyField", "noteEditor", "noteBodyField" },
        { "card, then the detail; undone in the card", "noteEditor", "noteBodyField", "noteEditor" },
        { "detail, then the card; undone in the card", "noteBodyField", "noteEditor", "noteEditor" },
        { "card, then the detail; undone in the detail", "noteEditor", "noteBodyField", "noteBodyField" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store->updateNote(note, std::nullopt, "Milk");
        QQuickItem* cardEditor = item("noteEditor");
        QQuickItem* body = item("noteBodyField");
        QQuickItem* undoing = item(c.undoing);
        ASSERT_TRUE(cardEditor && body && undoing);
        const auto expectShownAndSaved = [&](const QString& text) {
            EXPECT_EQ(cardEditor->property("text").toString(), text);
            EXPECT_EQ(body->property("text").toString(), text);
            ASSERT_TRUE(QTest::qWaitFor([&] { return !store->hasPendingEdit(); }, 10000));
            EXPECT_EQ(stored().body, text);
        };

        clickIntoEnd(item(c.first));
        typeKeys(" alpha");
        clickIntoEnd(item(c.second));
        typeKeys(" bravo");
        clickIntoEnd(undoing);
        QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
        expectShownAndSaved("Milk alpha");
        EXPECT_EQ(undoing->property("cursorPosition").toInt(), 10);
        QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
        expectShownAndSaved("Milk");

        QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        expectShownAndSaved("Milk alpha");
        QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        expectShownAndSaved("Milk alpha bravo");
        typeKeys("!");
        expectShownAndSaved("Milk alpha bravo!");
    }
}

// The More button floats over the card's corner: a note longer than the card scrolls its last
// line, and the line being typed, clear of it.
TEST_F(NotesViewsSideBySide, TheCardsLastLineScrollsClearOfTheMoreButton)
{
    QQuickItem* cardEditor = item("noteEditor");
    QQuickItem* more = item("noteMoreButton");
    ASSERT_TRUE(cardEditor && more);
    QStringList lines;
    for (int line = 1; line <= 30; ++line)
        lines.append(QStringLiteral("Line %1 of a list long enough to reach the card's corner").arg(line));
    cardEditor->setProperty("text", lines.join(u'\n'));
    clickIntoStartThenEnd(cardEditor);
    typeKeys("!");
    ASSERT_TRUE(cardEditor->property("text").toString().endsWith(QStringLiteral("corner!")));
    QRectF end;
    ASSERT_TRUE(QMetaObject::invokeMethod(cardEditor, "positionToRectangle", Q_RETURN_ARG(QRectF, end),
                                          Q_ARG(int, cardEditor->property("length").toInt())));
    const double lastLineBottom = cardEditor->mapToScene(end.bottomLeft()).y();
    const double moreTop = more->mapToScene(QPointF(0, 0)).y();
    EXPECT_LE(lastLineBottom, moreTop) << "the typed line lies under the More button";
}

// Shown from its start, a long note's lowest visible line ends above the More button too.
TEST_F(NotesViewsSideBySide, ALongNotesShownLinesEndAboveTheMoreButton)
{
    QStringList lines;
    for (int line = 1; line <= 30; ++line)
        lines.append(QStringLiteral("Line %1").arg(line));
    store->updateNote(note, std::nullopt, lines.join(u'\n'));
    QQuickItem* area = item("noteEditorArea");
    QQuickItem* more = item("noteMoreButton");
    ASSERT_TRUE(area && more);
    ASSERT_TRUE(QTest::qWaitFor([&] { return item("noteEditor")->property("lineCount").toInt() == 30; }, 10000));
    const double textBottom = area->mapToScene(QPointF(0, area->height())).y();
    const double moreTop = more->mapToScene(QPointF(0, 0)).y();
    EXPECT_LE(textBottom, moreTop) << "the visible text runs under the More button";
    EXPECT_GT(area->height(), 3 * 16) << "room for a few lines stays";
}

TEST_F(NotesViewsSideBySide, AHugeNoteOpensInBothEditorsAndTypedKeysAreSavedInPlace)
{
    QString huge;
    for (int line = 0; huge.size() < 5 * 1024 * 1024; ++line)
        huge += QStringLiteral("line %1 of a long pasted log\n").arg(line);
    note = store->addNote("Log", huge);
    QQuickItem* cardEditor = item("noteEditor");
    QQuickItem* body = item("noteBodyField");
    ASSERT_TRUE(cardEditor && body);
    ASSERT_TRUE(QTest::qWaitFor([&] { return body->property("length").toInt() > 0; }, 10000));

    // Each editor holds a bounded start of the note, cut after a whole line.
    const int cardShows = cardEditor->property("length").toInt();
    ASSERT_GT(cardShows, 0);
    EXPECT_LE(cardShows, NoteCardEditor::shownLimit);
    EXPECT_EQ(cardEditor->property("text").toString(), huge.left(cardShows));
    EXPECT_TRUE(cardEditor->property("text").toString().endsWith('\n'));
    const int partShows = body->property("length").toInt();
    EXPECT_LE(partShows, NotesPanelEditor::partLimit);
    EXPECT_EQ(body->property("text").toString(), huge.left(partShows));
    ASSERT_TRUE(item("notePartText"));
    EXPECT_TRUE(item("notePartText")->property("text").toString().endsWith(QLocale().toString(huge.size())));

    // A key typed at the end of the card's text lands there, and the rest of the note stays.
    clickIntoStartThenEnd(cardEditor);
    typeKeys("X");
    EXPECT_EQ(cardEditor->property("length").toInt(), cardShows + 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !store->hasPendingEdit(); }, 10000));
    const QString afterCard = huge.left(cardShows) + "X" + huge.mid(cardShows);
    ASSERT_EQ(stored().body.size(), afterCard.size());
    EXPECT_TRUE(stored().body == afterCard);
    EXPECT_TRUE(body->property("text").toString().startsWith(huge.left(cardShows) + "X")) << "the detail follows";

    // The detail's next part, typed into at its end: the key lands between the parts.
    const int firstPart = body->property("length").toInt();
    click(item("noteNextPart"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return body->property("text").toString() != afterCard.left(firstPart); }, 10000));
    const QString second = body->property("text").toString();
    EXPECT_TRUE(afterCard.mid(firstPart).startsWith(second));
    EXPECT_TRUE(item("notePartText")->property("text").toString().startsWith(QLocale().toString(firstPart + 1)));
    clickIntoStartThenEnd(body);
    typeKeys("Y");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !store->hasPendingEdit(); }, 10000));
    const qsizetype secondEnd = firstPart + second.size();
    const QString afterPanel = afterCard.left(secondEnd) + "Y" + afterCard.mid(secondEnd);
    ASSERT_EQ(stored().body.size(), afterPanel.size());
    EXPECT_TRUE(stored().body == afterPanel);

    // Back to the first part, which shows the card's key.
    click(item("notePreviousPart"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return body->property("text").toString() == afterPanel.left(firstPart); }, 10000));
    EXPECT_TRUE(item("notePartText")->property("text").toString().startsWith(QStringLiteral("1")));
}

// A mark typed at the very start of a long note's part, right after the letter kept before the
// part: the detail takes that letter in, so the letter and its mark show as one character and
// the part's edge stays between characters.
TEST_F(NotesViewsSideBySide, AMarkTypedAtAPartsStartJoinsTheLetterBeforeIt)
{
    const QString longLine(2 * NotesPanelEditor::partLimit + 10, u'x');
    note = store->addNote("Line", longLine);
    QQuickItem* body = item("noteBodyField");
    ASSERT_TRUE(body);
    ASSERT_TRUE(QTest::qWaitFor([&] { return body->property("length").toInt() > 0; }, 10000));
    const int firstPart = body->property("length").toInt();
    click(item("noteNextPart"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return item("notePartText")->property("text").toString().startsWith(QLocale().toString(firstPart + 1)); }, 10000));

    body->forceActiveFocus();
    body->setProperty("cursorPosition", 0);
    QTest::sendKeyEvent(QTest::Click, &window, Qt::Key_unknown, QStringLiteral("\u0301"), Qt::NoModifier);
    EXPECT_TRUE(body->property("text").toString().startsWith(QStringLiteral("x\u0301x"))) << "the letter joins its mark";
    EXPECT_EQ(body->property("cursorPosition").toInt(), 2) << "the cursor stays after the typed mark";
    EXPECT_TRUE(item("notePartText")->property("text").toString().startsWith(QLocale().toString(firstPart))) << "the part starts a letter earlier";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !store->hasPendingEdit(); }, 10000));
    QString expected = longLine;
    expected.insert(firstPart, QStringLiteral("\u0301"));
    EXPECT_TRUE(stored().body == expected);
}

namespace {

// One thing the user does in a note's editor, for a table of undo cases.
struct EditorAction {
    enum Kind { type, paste, selectBack, cut, backspace, pause } kind;
    const char* text = "";
    int count = 0;
};

}

// Keys, pastes, cuts and deletions as the user makes them in either editor, and then Ctrl+Z
// until nothing is left to take back: each undo takes back one step as an editor makes them
// (a paste, a cut and a deleted selection each one of their own, whatever their length; a
// run of typing ends at a switch to deleting and at a pause), and redo gives every step back.
TEST_F(NotesViewsSideBySide, UndoStepsAreThoseAnEditorMakes)
{
    using A = EditorAction;
    struct Case {
        const char* name;
        std::vector<EditorAction> actions;
        QStringList undone; // the text after each Ctrl+Z, down to the first one
    };
    const std::vector<Case> cases {
        { "type, paste, type", { { A::type, " one" }, { A::paste, " PASTED" }, { A::type, " two" } },
          { "Milk one PASTED", "Milk one", "Milk" } },
        { "type, then a one-character paste", { { A::type, " abc" }, { A::paste, "Q" } }, { "Milk abc", "Milk" } },
        { "a one-character paste inside a run of typing", { { A::type, " ab" }, { A::paste, "Q" }, { A::type, "cd" } },
          { "Milk abQ", "Milk ab", "Milk" } },
        { "cut, then Backspace", { { A::type, " and tea" }, { A::selectBack, "", 4 }, { A::cut }, { A::backspace, "", 1 } },
          { "Milk and", "Milk and tea", "Milk" } },
        { "a deleted selection, then Backspace",
          { { A::type, " and tea" }, { A::selectBack, "", 4 }, { A::backspace, "", 1 }, { A::backspace, "", 1 } },
          { "Milk and", "Milk and tea", "Milk" } },
        { "a pause inside a run", { { A::type, " one" }, { A::pause }, { A::type, " two" } }, { "Milk one", "Milk" } },
        { "typing, then deleting", { { A::type, " abc" }, { A::backspace, "", 2 } }, { "Milk abc", "Milk" } },
    };
    for (const char* editorName : { "noteEditor", "noteBodyField" }) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(editorName) + ": " + c.name);
            store->updateNote(note, std::nullopt, "Milk"); // a text set from elsewhere: no history
            QQuickItem* editor = item(editorName);
            QQuickItem* other = item(editorName == std::string("noteEditor") ? "noteBodyField" : "noteEditor");
            ASSERT_TRUE(editor && other);
            ASSERT_EQ(editor->property("text").toString(), "Milk");
            clickIntoEnd(editor);
            for (const EditorAction& action : c.actions) {
                switch (action.kind) {
                case A::type:
                    typeKeys(action.text);
                    break;
                case A::paste:
                    QGuiApplication::clipboard()->setText(QString::fromUtf8(action.text));
                    QTest::keySequence(&window, QKeySequence::Paste);
                    break;
                case A::selectBack:
                    for (int key = 0; key < action.count; ++key)
                        QTest::keyClick(&window, Qt::Key_Left, Qt::ShiftModifier);
                    break;
                case A::cut:
                    QTest::keySequence(&window, QKeySequence::Cut);
                    break;
                case A::backspace:
                    for (int key = 0; key < action.count; ++key)
                        QTest::keyClick(&window, Qt::Key_Backspace);
                    break;
                case A::pause:
                    clock.advance(NoteEditHistory::runPause + 0.5);
                    break;
                }
            }
            const QString last = editor->property("text").toString();
            for (const QString& text : c.undone) {
                QTest::keySequence(&window, QKeySequence::Undo);
                EXPECT_EQ(editor->property("text").toString(), text);
                EXPECT_EQ(other->property("text").toString(), text);
            }
            QTest::keySequence(&window, QKeySequence::Undo);
            EXPECT_EQ(editor->property("text").toString(), "Milk") << "nothing is left to take back";
            for (qsizetype step = 0; step < c.undone.size(); ++step)
                QTest::keySequence(&window, QKeySequence::Redo);
            EXPECT_EQ(editor->property("text").toString(), last);
            EXPECT_EQ(other->property("text").toString(), last);
            store->flushPendingSave();
            EXPECT_EQ(stored().body, last);
        }
    }
}

namespace {

// The detail's rows from the top, by their titles.
QStringList rowTitlesShown(QQuickItem* panel)
{
    QList<QQuickItem*> titles = QuickItems::allNamed(panel, "noteRowTitle", QuickItems::Among::shown);
    std::sort(titles.begin(), titles.end(), [](QQuickItem* a, QQuickItem* b) {
        return a->mapToScene(QPointF()).y() < b->mapToScene(QPointF()).y();
    });
    QStringList shown;
    for (QQuickItem* title : titles)
        shown.append(title->property("text").toString());
    return shown;
}

}

// A note typed into (in either view) moves to the top of the store's list once saved; the
// detail's rows keep their order while the pointer is over them and after typing, so a click
// aimed at a row opens that row's note; they take the new order when the pointer leaves the
// list, and a list shown anew shows it too. A change made elsewhere with the pointer away
// shows in its new order at once.
// A paste reaches the note before the field that took it shows it: a field takes long to lay a
// long paste out, and until it has, a save without the GUI thread would find the note without
// it. In either editor, at the cursor, over a selection, and over the whole of a long note
// selected with Ctrl+A; the field then shows what the note holds, its cursor after the paste.
TEST_F(NotesViewsSideBySide, APasteIsInTheNoteBeforeTheFieldShowsIt)
{
    QString longNote;
    for (int line = 0; longNote.size() < 40000; ++line)
        longNote += QStringLiteral("line %1 of a long note\n").arg(line);
    const struct {
        const char* name;
        QString body;
        int selectedBack; // -1: Ctrl+A
        QString expected;
    } cases[] = { { "at the cursor", "Milk", 0, "Milk PASTED" },
                  { "over a selection", "Milk", 3, "M PASTED" },
                  { "over the whole of a long note", longNote, -1, " PASTED" } };
    for (const char* editorName : { "noteEditor", "noteBodyField" }) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(editorName) + ": " + c.name);
            store->updateNote(note, std::nullopt, c.body);
            QQuickItem* editor = item(editorName);
            ASSERT_TRUE(editor);
            ASSERT_TRUE(c.body.startsWith(editor->property("text").toString()));
            if (c.selectedBack < 0) {
                clickIntoStartThenEnd(editor);
                QTest::keySequence(&window, QKeySequence::SelectAll);
            } else {
                clickIntoEnd(editor);
                for (int key = 0; key < c.selectedBack; ++key)
                    QTest::keyClick(&window, Qt::Key_Left, Qt::ShiftModifier);
            }
            const QString shownBefore = editor->property("text").toString();
            // What the field shows each time the note takes an edit.
            QStringList shownWhenTheNoteTookIt;
            const auto connection = QObject::connect(store, &DefaultsNotesStore::bodyEdited, editor,
                                                     [&] { shownWhenTheNoteTookIt.append(editor->property("text").toString()); });
            QGuiApplication::clipboard()->setText(QStringLiteral(" PASTED"));
            QTest::keySequence(&window, QKeySequence::Paste);
            QObject::disconnect(connection);
            EXPECT_EQ(store->currentBody(note), c.expected);
            EXPECT_EQ(shownWhenTheNoteTookIt, QStringList { shownBefore });
            EXPECT_EQ(editor->property("text").toString(), c.expected);
            EXPECT_EQ(editor->property("cursorPosition").toInt(), c.expected.size());
            store->flushPendingSave();
        }
    }
}

TEST_F(NotesViewsSideBySide, RowsKeepTheirOrderUnderThePointerAndAfterTyping)
{
    struct Case {
        const char* name;
        const char* typedInto; // none: changed from elsewhere
        bool pointerOverListWhileSaving;
    };
    const Case cases[] = {
        { "typed in the detail, saved with the pointer over the list", "noteBodyField", true },
        { "typed in the card, saved with the pointer over the list", "noteEditor", true },
        { "typed in the detail, the pointer on its way to the list", "noteBodyField", false },
        { "typed in the card, the pointer on its way to the list", "noteEditor", false },
        { "changed from elsewhere with the pointer over the list", nullptr, true },
        { "changed from elsewhere with the pointer away: the new order at once", nullptr, false },
    };
    const QUuid bread = store->addNote("Bread", "");
    clock.advance(1);
    const QUuid tea = store->addNote("Tea", "");
    const QStringList before { "Tea", "Bread", "Groceries" };
    const QPoint outside = item("noteEditor")->mapToScene(QPointF(20, 10)).toPoint();
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The list shows anew in the store's order, "Groceries" last.
        ++round;
        for (const QUuid& id : { note, bread, tea }) {
            clock.advance(1);
            store->updateNote(id, std::nullopt, QStringLiteral("text %1").arg(round));
        }
        panel.reset(make("Notes/NotesPanelView.qml", { { "content", "note" } }));
        panel->setPosition({ 360, 0 });
        panel->setSize({ 460, 400 });
        QTest::mouseMove(&window, outside);
        ASSERT_TRUE(QTest::qWaitFor([&] { return rowTitlesShown(panel.get()) == before; }, 10000));
        store->select(note);
        clock.advance(1);

        // "Groceries", the last row, is typed into (or changed) and saved: the store puts it first.
        QQuickItem* secondRow = QuickItems::named(panel.get(), "noteRow-1");
        ASSERT_TRUE(secondRow);
        const QPoint onSecondRow = secondRow->mapToScene(QPointF(40, secondRow->height() / 2)).toPoint();
        if (c.typedInto) {
            QQuickItem* editor = item(c.typedInto);
            editor->forceActiveFocus();
            editor->setProperty("cursorPosition", editor->property("length"));
            typeKeys(" and eggs");
        }
        if (c.pointerOverListWhileSaving)
            QTest::mouseMove(&window, onSecondRow);
        if (c.typedInto)
            ASSERT_TRUE(QTest::qWaitFor([&] { return !store->hasPendingEdit(); }, 10000));
        else
            store->updateNote(note, std::nullopt, "changed from elsewhere");
        ASSERT_EQ(store->notes().first().id, note);
        const QStringList after { "Groceries", "Tea", "Bread" };
        const bool held = c.typedInto || c.pointerOverListWhileSaving;
        waitForFrame(); // the list has laid its rows out anew
        EXPECT_EQ(rowTitlesShown(panel.get()), held ? before : after) << (held ? "the rows moved" : "the rows kept an old order");

        QTest::mouseMove(&window, onSecondRow);
        QTest::mouseClick(&window, Qt::LeftButton, {}, onSecondRow);
        EXPECT_EQ(store->selectedNoteId(), held ? bread : tea) << "the click opened another note than the row it aimed at";

        QTest::mouseMove(&window, outside);
        EXPECT_TRUE(QTest::qWaitFor([&] { return rowTitlesShown(panel.get()) == after; }, 10000))
            << "the rows take the new order once the pointer left";
    }
}

// A double-click on a row's trash button deletes that note alone: the second click lands on
// the next row's button, which has slid up under the pointer. A click after a double-click's
// time deletes the next one.
TEST_F(NotesViewsSideBySide, ADoubleClickOnTheTrashDeletesOneNote)
{
    store->addNote("Bread", "");
    store->addNote("Tea", "");
    ASSERT_TRUE(QTest::qWaitFor([&] { return rowTitlesShown(panel.get()) == QStringList({ "Tea", "Bread", "Groceries" }); }, 10000));
    QQuickItem* firstRow = QuickItems::named(panel.get(), "noteRow-0");
    ASSERT_TRUE(firstRow);
    QTest::mouseMove(&window, firstRow->mapToScene(QPointF(40, firstRow->height() / 2)).toPoint());
    const auto trashUnderPointer = [&] {
        QQuickItem* trash = QuickItems::named(panel.get(), "deleteNote", QuickItems::Among::shown);
        return trash && trash->opacity() == 1.0 ? trash : nullptr;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return trashUnderPointer() != nullptr; }, 10000));
    const QPoint onTrash = trashUnderPointer()->mapToScene(QPointF(10, 10)).toPoint();
    QTest::mouseMove(&window, onTrash);

    QTest::mouseClick(&window, Qt::LeftButton, {}, onTrash);
    ASSERT_EQ(store->count(), 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return rowTitlesShown(panel.get()) == QStringList({ "Bread", "Groceries" }); }, 10000));
    // The next row's button shows under the pointer, as it does for the user's second click.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        QQuickItem* trash = trashUnderPointer();
        return trash && trash->contains(trash->mapFromScene(onTrash));
    }, 10000));
    QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval; // the second click of a double-click
    QTest::mouseClick(&window, Qt::LeftButton, {}, onTrash);
    EXPECT_EQ(store->count(), 2) << "the second click of a double-click deleted the next note";

    QTest::mouseClick(&window, Qt::LeftButton, {}, onTrash);
    EXPECT_EQ(store->count(), 1) << "a click of its own deletes";
    EXPECT_TRUE(QTest::qWaitFor([&] { return rowTitlesShown(panel.get()) == QStringList({ "Groceries" }); }, 10000));
}

// From the keyboard alone: Tab from a row shows its trash at once with its ring, Space (or
// Return) on it deletes that note, and so do Delete and Backspace on a row itself; each time
// the keyboard lands on the row now in its place, and on the add button when none is left.
TEST_F(NotesViewsSideBySide, TheKeyboardDeletesTheFocusedNoteAndStaysInSight)
{
    store->addNote("Bread", "");
    store->addNote("Tea", "");
    ASSERT_TRUE(QTest::qWaitFor([&] { return rowTitlesShown(panel.get()) == QStringList({ "Tea", "Bread", "Groceries" }); }, 10000));
    QQuickItem* add = QuickItems::named(panel.get(), "addNote");
    ASSERT_TRUE(add);
    add->forceActiveFocus(Qt::TabFocusReason);
    for (int press = 0; press < 4 && KeyboardWalk::focusedName(window) != "noteRow-0"; ++press)
        QTest::keyClick(&window, Qt::Key_Tab); // past the header's buttons
    ASSERT_EQ(KeyboardSight::stop(window), "noteRow-0");

    struct Case {
        const char* name;
        Qt::Key key;
        QStringList left;
    };
    const Case cases[] = {
        { "Space", Qt::Key_Space, { "Bread", "Groceries" } },
        { "Return", Qt::Key_Return, { "Groceries" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTest::keyClick(&window, Qt::Key_Tab);
        ASSERT_EQ(KeyboardSight::stop(window), "deleteNote");
        QTest::keyClick(&window, c.key);
        EXPECT_EQ(store->count(), c.left.size());
        EXPECT_TRUE(QTest::qWaitFor([&] { return rowTitlesShown(panel.get()) == c.left; }, 10000)) << rowTitlesShown(panel.get()).join(", ").toStdString();
        EXPECT_EQ(KeyboardSight::stop(window), "noteRow-0");
    }
    // On a row, Delete and Backspace delete it.
    for (const Qt::Key key : { Qt::Key_Delete, Qt::Key_Backspace }) {
        SCOPED_TRACE(key == Qt::Key_Delete ? "Delete" : "Backspace");
        store->addNote("Jam", "");
        ASSERT_TRUE(QTest::qWaitFor([&] { return rowTitlesShown(panel.get()) == QStringList({ "Jam", "Groceries" }); }, 10000));
        QQuickItem* top = QuickItems::named(panel.get(), "noteRow-0");
        ASSERT_TRUE(top);
        top->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(&window, key);
        EXPECT_EQ(store->count(), 1);
        EXPECT_TRUE(QTest::qWaitFor([&] { return rowTitlesShown(panel.get()) == QStringList({ "Groceries" }); }, 10000));
        EXPECT_EQ(KeyboardSight::stop(window), "noteRow-0");
    }
    QTest::keyClick(&window, Qt::Key_Delete);
    EXPECT_EQ(store->count(), 0);
    EXPECT_EQ(KeyboardSight::stop(window), "addNote");
}

namespace {

// A note of `size` code units in numbered lines, each line different.
QString numberedNote(qsizetype size)
{
    QString text;
    for (int line = 0; text.size() < size; ++line)
        text += QStringLiteral("line %1 of a long note\n").arg(line);
    text.truncate(size);
    return text;
}

}

// A long note's editors after the edits that change most of what they show: select-all then
// a key or a paste, and a selection of the editor's whole text replaced by a key. The editor
// shows the note as stored, at most its limit of it, and Ctrl+Z gives back the note as it
// was; once the panel shows again, the card shows it from its start. A copy of everything
// selected copies the whole note.
TEST_F(NotesViewsSideBySide, ALongNotesEditorsShowWhatTheNoteHoldsAfterEditsOfMostOfIt)
{
    QString pasted;
    for (int line = 0; pasted.size() < 300'000; ++line)
        pasted += QStringLiteral("pasted line %1\n").arg(line);
    pasted.truncate(300'000);
    enum class Edit { selectAllThenKey, selectAllThenPaste, selectShownThenKey };
    struct Case {
        const char* name;
        const char* editor;
        qsizetype limit;
        Edit edit;
    };
    const Case cases[] = {
        { "card: select all, then a key", "noteEditor", NoteCardEditor::shownLimit, Edit::selectAllThenKey },
        { "card: select all, then a paste", "noteEditor", NoteCardEditor::shownLimit, Edit::selectAllThenPaste },
        { "card: its whole text selected, then a key", "noteEditor", NoteCardEditor::shownLimit, Edit::selectShownThenKey },
        { "detail: select all, then a key", "noteBodyField", NotesPanelEditor::partLimit, Edit::selectAllThenKey },
        { "detail: select all, then a paste", "noteBodyField", NotesPanelEditor::partLimit, Edit::selectAllThenPaste },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString before = numberedNote(40'000);
        store->updateNote(note, std::nullopt, before);
        QQuickItem* editor = item(c.editor);
        ASSERT_TRUE(editor);
        ASSERT_TRUE(QTest::qWaitFor([&] { return editor->property("length").toInt() > 0; }, 10000));
        const int shownBefore = editor->property("length").toInt();
        ASSERT_LT(shownBefore, before.size());
        clickIntoStartThenEnd(editor);
        switch (c.edit) {
        case Edit::selectAllThenKey:
            QTest::keySequence(&window, QKeySequence::SelectAll);
            QTest::keySequence(&window, QKeySequence::Copy);
            EXPECT_TRUE(QGuiApplication::clipboard()->text() == before) << "the copy holds only what the editor shows";
            typeKeys("Q");
            break;
        case Edit::selectAllThenPaste:
            QGuiApplication::clipboard()->setText(pasted);
            QTest::keySequence(&window, QKeySequence::SelectAll);
            QTest::keySequence(&window, QKeySequence::Paste);
            break;
        case Edit::selectShownThenKey:
            QTest::keyClick(&window, Qt::Key_Home, Qt::ControlModifier);
            QTest::keyClick(&window, Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
            typeKeys("Q");
            break;
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return !store->hasPendingEdit(); }, 10000));
        const QString expected = c.edit == Edit::selectAllThenKey     ? QStringLiteral("Q")
                                 : c.edit == Edit::selectAllThenPaste ? pasted
                                                                      : QStringLiteral("Q") + before.mid(shownBefore);
        EXPECT_EQ(stored().body.size(), expected.size());
        EXPECT_TRUE(stored().body == expected);
        const auto expectAPartOfTheNote = [&](const QString& shown) {
            EXPECT_LE(shown.size(), c.limit);
            EXPECT_TRUE(shown.size() == expected.size() || shown.size() > c.limit / 2)
                << "the editor shows " << shown.size() << " code units of a note that goes on";
        };
        const QString shown = editor->property("text").toString();
        expectAPartOfTheNote(shown);
        if (c.edit == Edit::selectAllThenPaste) {
            EXPECT_TRUE(expected.endsWith(shown)) << "the editor shows other text than the note's end it was typing at";
            EXPECT_EQ(editor->property("cursorPosition").toInt(), shown.size()) << "the cursor stays after the paste";
        } else {
            EXPECT_EQ(shown, expected.left(shown.size()));
        }
        EXPECT_FALSE(editor->property("canUndo").toBool()) << "the field keeps a history of its own";

        clickIntoStartThenEnd(editor);
        QTest::keySequence(&window, QKeySequence::Undo);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !store->hasPendingEdit(); }, 10000));
        EXPECT_TRUE(stored().body == before) << "the undo gave back " << stored().body.size() << " code units";
        EXPECT_TRUE(before.contains(editor->property("text").toString()));

        if (editor == item("noteEditor")) {
            // The panel shows again: the card shows the note from its start.
            window.hide();
            ASSERT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }, 10000));
            window.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
            const QString reopened = editor->property("text").toString();
            EXPECT_LE(reopened.size(), c.limit);
            EXPECT_GT(reopened.size(), c.limit / 2);
            EXPECT_EQ(reopened, before.left(reopened.size()));
            window.requestActivate();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        }
    }
}

// Tab in the detail's title goes on to the note's text, as Return does; the title keeps no tab.
TEST_F(NotesViewsSideBySide, TabInTheTitleGoesToTheText)
{
    QQuickItem* title = item("noteTitleField");
    QQuickItem* body = item("noteBodyField");
    ASSERT_TRUE(title && body);
    clickIntoEnd(title);
    typeKeys(" list");
    QTest::keyClick(&window, Qt::Key_Tab);
    EXPECT_EQ(title->property("text").toString(), "Groceries list");
    EXPECT_TRUE(body->hasActiveFocus());
    typeKeys("!");
    EXPECT_TRUE(body->property("text").toString().contains(u'!'));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !store->hasPendingEdit(); }, 10000));
    EXPECT_EQ(stored().title, "Groceries list");
}

// The detail's title and body with the keyboard: Tab goes from the title to the body and on
// out of the editor, Shift+Tab from the body to the title and on out of it, so the keyboard is
// never held in the two fields; a Tab types no tab into the body; what is typed after Tab
// lands in the field it reached and is what is saved.
TEST_F(NotesViewsSideBySide, TabGoesBetweenTheTitleAndTheBodyAndOnAndWhatIsTypedThereIsSaved)
{
    QQuickItem* title = item("noteTitleField");
    ASSERT_TRUE(title);
    clickIntoEnd(title);
    EXPECT_EQ(KeyboardWalk::stop(window), "noteTitleField");
    const std::vector<std::string> forwards = KeyboardWalk::walk(window, 2);
    EXPECT_EQ(forwards.front(), "noteBodyField");
    EXPECT_NE(forwards.back(), "noteTitleField") << "Tab after the body leaves the editor";
    EXPECT_NE(forwards.back(), "noteBodyField");
    clickIntoEnd(item("noteBodyField"));
    const std::vector<std::string> backwards = KeyboardWalk::walk(window, 2, true);
    EXPECT_EQ(backwards.front(), "noteTitleField");
    EXPECT_NE(backwards.back(), "noteBodyField") << "Shift+Tab before the title leaves the editor";
    EXPECT_NE(backwards.back(), "noteTitleField");

    clickIntoEnd(title);
    QTest::keyClick(&window, Qt::Key_Tab);
    typeKeys(" and eggs");
    QTest::keyClick(&window, Qt::Key_Backtab, Qt::ShiftModifier);
    typeKeys("Shopping");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !store->hasPendingEdit(); }, 10000));
    EXPECT_EQ(stored().body, "Milk and eggs") << "typed after the body's text, no tab in it";
    EXPECT_EQ(stored().title, "Shopping") << "the title arrives selected: typing replaces it";
}

// A saved note from the keyboard alone: Tab from the add button goes through the close
// button, each row and its trash, then the selected note's title and body, each with its ring,
// and what is typed there changes the note. Return on a row opens its note with the cursor
// after its text; a click into the title places the cursor without selecting it.
TEST_F(NotesViewsSideBySide, TabReachesASavedNotesTitleAndBodyAndReturnOnARowOpensItsText)
{
    store->addNote("Bread", "Rye");
    ASSERT_TRUE(QTest::qWaitFor([&] { return rowTitlesShown(panel.get()) == QStringList({ "Bread", "Groceries" }); }, 10000));
    QQuickItem* add = QuickItems::named(panel.get(), "addNote");
    ASSERT_TRUE(add);
    add->forceActiveFocus(Qt::TabFocusReason);
    EXPECT_EQ(KeyboardWalk::walk(window, 7),
              KeyboardWalk::names({ "closeDetail", "noteRow-0", "deleteNote", "noteRow-1", "deleteNote", "noteTitleField",
                                    "noteBodyField" }));

    // Tab into the title selects it: typing replaces it; Tab on puts the cursor after the text.
    add->forceActiveFocus(Qt::TabFocusReason);
    for (int press = 0; press < 8 && KeyboardWalk::focusedName(window) != "noteTitleField"; ++press)
        QTest::keyClick(&window, Qt::Key_Tab);
    ASSERT_EQ(KeyboardWalk::stop(window), "noteTitleField");
    typeKeys("Toast");
    QTest::keyClick(&window, Qt::Key_Tab);
    typeKeys("!");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !store->hasPendingEdit(); }, 10000));
    ASSERT_TRUE(store->selectedNote());
    EXPECT_EQ(store->selectedNote()->title, "Toast");
    EXPECT_EQ(store->selectedNote()->body, "Rye!");

    // Return on the other row: that note, the cursor after its text.
    ASSERT_TRUE(QTest::qWaitFor([&] { return rowTitlesShown(panel.get()) == QStringList({ "Toast", "Groceries" }); }, 10000));
    QQuickItem* groceries = QuickItems::named(panel.get(), "noteRow-1");
    ASSERT_TRUE(groceries);
    groceries->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_EQ(store->selectedNoteId(), note);
    EXPECT_EQ(KeyboardWalk::stop(window), "noteBodyField");
    typeKeys(" and tea");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !store->hasPendingEdit(); }, 10000));
    EXPECT_EQ(stored().body, "Milk and tea");

    QQuickItem* title = item("noteTitleField");
    ASSERT_TRUE(title);
    click(title);
    EXPECT_TRUE(title->hasActiveFocus());
    EXPECT_EQ(title->property("selectedText").toString(), QString()) << "a click selects nothing";
    QQuickWindow other;
    other.resize(100, 100);
    other.show();
    other.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    window.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_TRUE(title->hasActiveFocus());
    EXPECT_EQ(title->property("selectedText").toString(), QString()) << "nor does the window taking the keyboard back";
}

// While the notes cannot be saved, the card and the detail each say so in one line, however
// many writes fail; the lines go once a write succeeds. The detail's list starts below its line.
TEST_F(NotesViewsSideBySide, WhileTheNotesCannotBeSavedEachViewSaysSoInOneLine)
{
    const auto shown = [&](const char* name) { return QuickItems::allNamed(window.contentItem(), name, QuickItems::Among::shown); };
    EXPECT_TRUE(shown("notesSaveProblem").isEmpty());
    EXPECT_TRUE(shown("noteSaveProblem").isEmpty());

    diskFull = true;
    QQuickItem* editor = item("noteEditor");
    ASSERT_TRUE(editor);
    clickIntoEnd(editor);
    for (const char* word : { " and", " eggs" }) {
        typeKeys(word);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !store->hasPendingEdit(); }, 10000));
        defaults.flush();
    }
    const QString expected = "Notes can't be saved: the disk is full.";
    for (const char* name : { "notesSaveProblem", "noteSaveProblem" }) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(QTest::qWaitFor([&] { return shown(name).size() == 1; }, 10000));
        const QString textName = QString::fromLatin1(name) + "Text";
        const QList<QQuickItem*> texts = QuickItems::allNamed(window.contentItem(), textName, QuickItems::Among::shown);
        ASSERT_EQ(texts.size(), 1);
        EXPECT_EQ(texts.first()->property("text").toString(), expected);
    }
    QQuickItem* line = shown("notesSaveProblem").value(0);
    QQuickItem* list = QuickItems::named(panel.get(), "notesList");
    ASSERT_TRUE(line && list);
    EXPECT_GE(list->mapToScene(QPointF(0, 0)).y(), line->mapToScene(QPointF(0, line->height())).y());
    QQuickItem* cardLine = shown("noteSaveProblem").value(0);
    QQuickItem* more = item("noteMoreButton");
    ASSERT_TRUE(cardLine && more);
    EXPECT_LE(cardLine->mapToScene(QPointF(cardLine->width(), 0)).x(), more->mapToScene(QPointF(0, 0)).x())
        << "beside the More button, not under it";

    diskFull = false;
    typeKeys("!");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !store->hasPendingEdit(); }, 10000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown("notesSaveProblem").isEmpty() && shown("noteSaveProblem").isEmpty(); }, 10000));
}

namespace {

// One line of `size` characters with no line break opportunity (a base64 or minified paste).
QString unbrokenLine(qsizetype size)
{
    static const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
    QString text(size, Qt::Uninitialized);
    for (qsizetype at = 0; at < size; ++at)
        text[at] = alphabet[int((at * 7919 + at / 64) % alphabet.size())];
    return text;
}

// The longest text a field took in at once, from now on.
class FieldIntake {
public:
    explicit FieldIntake(QQuickItem* field)
    {
        QTextDocument* document = field->property("textDocument").value<QQuickTextDocument*>()->textDocument();
        m_connection = QObject::connect(document, &QTextDocument::contentsChange,
                                        [this](int, int, int added) { m_longest = std::max(m_longest, added); });
    }
    ~FieldIntake() { QObject::disconnect(m_connection); }
    int longest() const { return m_longest; }

private:
    QMetaObject::Connection m_connection;
    int m_longest = 0;
};

}

// A paste of megabytes into either editor, one unbroken line or lines: it goes into the note
// at once and neither editor's field ever takes in more than its part (so neither lays out
// the paste whole, and the window goes on drawing); the editor shows the note's end with
// the cursor after the paste, a key typed then lands there, select-all and copy give the whole
// note, and undo and redo step over the paste. An unbroken line wraps anywhere.
TEST_F(NotesViewsSideBySide, AHugePasteGoesIntoTheNoteWhileTheFieldsTakeInOnlyTheirPart)
{
    const QString lines = numberedNote(10'000'000);
    struct Case {
        const char* name;
        const char* editor;
        const char* other;
        qsizetype limit;
        qsizetype otherLimit;
        QString pasted;
    };
    const Case cases[] = {
        { "card: an unbroken line of 2 M", "noteEditor", "noteBodyField", NoteCardEditor::shownLimit, NotesPanelEditor::partLimit, unbrokenLine(2'000'000) },
        { "detail: an unbroken line of 2 M", "noteBodyField", "noteEditor", NotesPanelEditor::partLimit, NoteCardEditor::shownLimit, unbrokenLine(2'000'000) },
        { "card: 1 M of lines", "noteEditor", "noteBodyField", NoteCardEditor::shownLimit, NotesPanelEditor::partLimit, lines.left(1'000'000) },
        { "detail: 4 M of lines", "noteBodyField", "noteEditor", NotesPanelEditor::partLimit, NoteCardEditor::shownLimit, lines.left(4'000'000) },
        { "card: 10 M of lines", "noteEditor", "noteBodyField", NoteCardEditor::shownLimit, NotesPanelEditor::partLimit, lines },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString before = QStringLiteral("Pasted below:\n");
        store->updateNote(note, std::nullopt, before);
        QQuickItem* editor = item(c.editor);
        QQuickItem* other = item(c.other);
        ASSERT_TRUE(editor && other);
        ASSERT_TRUE(QTest::qWaitFor([&] { return editor->property("text").toString() == before; }, 10000));
        clickIntoEnd(editor);
        QGuiApplication::clipboard()->setText(c.pasted);
        const FieldIntake editorIntake(editor);
        const FieldIntake otherIntake(other);

        QTest::keySequence(&window, QKeySequence::Paste);
        EXPECT_TRUE(store->currentBody(note) == before + c.pasted) << "the note holds " << store->currentBody(note).size();
        waitForFrame();
        const QString shown = editor->property("text").toString();
        EXPECT_LE(shown.size(), c.limit);
        EXPECT_TRUE((before + c.pasted).endsWith(shown)) << "the editor shows other text than the note's end";
        EXPECT_EQ(editor->property("cursorPosition").toInt(), shown.size());
        const bool unbroken = !c.pasted.contains(u'\n');
        EXPECT_EQ(editor->property("wrapMode").toInt(), unbroken ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);

        typeKeys("!");
        EXPECT_TRUE(store->currentBody(note) == before + c.pasted + "!") << "the key landed elsewhere";
        QGuiApplication::clipboard()->clear();
        QTest::keySequence(&window, QKeySequence::SelectAll);
        QTest::keySequence(&window, QKeySequence::Copy);
        EXPECT_TRUE(QGuiApplication::clipboard()->text() == before + c.pasted + "!")
            << "the copy holds " << QGuiApplication::clipboard()->text().size() << " code units";
        QTest::keyClick(&window, Qt::Key_End, Qt::ControlModifier);

        // The undo history keeps at most its bound of text: a longer paste stays.
        const bool undoable = c.pasted.size() <= NoteEditHistories::textLimit;
        QTest::keySequence(&window, QKeySequence::Undo);
        QTest::keySequence(&window, QKeySequence::Undo);
        EXPECT_TRUE(store->currentBody(note) == (undoable ? before : before + c.pasted));
        if (undoable)
            QTest::keySequence(&window, QKeySequence::Redo);
        EXPECT_TRUE(store->currentBody(note) == before + c.pasted);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !store->hasPendingEdit(); }, 10000));
        store->finishSaving();
        EXPECT_TRUE(stored().body == before + c.pasted) << "the saved note holds " << stored().body.size();
        waitForFrame();

        // A part may grow a quarter past its limit while typed into.
        EXPECT_LE(editorIntake.longest(), c.limit + c.limit / 4) << "the field the paste went into took in more than its part";
        EXPECT_LE(otherIntake.longest(), c.otherLimit + c.otherLimit / 4) << "the other editor's field took in more than its part";
    }
}

// A paste goes into the note as the field would hold it: each line end an LF, a no-break
// space a space, so the note and the field shown from it never part.
TEST_F(NotesViewsSideBySide, APastedTextIsKeptAsAFieldHoldsIt)
{
    const QString pasted = QString::fromUtf8("a\u00a0b\r\nc\rd\u2028e\u2029f\tg\u00e9");
    QQmlComponent component(&qml);
    component.setData("import QtQuick\nTextEdit { textFormat: TextEdit.PlainText }", QUrl());
    std::unique_ptr<QObject> plain(component.create());
    ASSERT_TRUE(plain) << component.errorString().toStdString();
    QMetaObject::invokeMethod(plain.get(), "insert", Q_ARG(int, 0), Q_ARG(QString, pasted));
    const QString fieldHolds = plain->property("text").toString();
    EXPECT_EQ(NoteText::asEditorHolds(pasted), fieldHolds);

    QQuickItem* body = item("noteBodyField");
    ASSERT_TRUE(body);
    clickIntoEnd(body);
    QGuiApplication::clipboard()->setText(pasted);
    QTest::keySequence(&window, QKeySequence::Paste);
    EXPECT_EQ(store->currentBody(note), "Milk" + fieldHolds);
    EXPECT_EQ(body->property("text").toString(), "Milk" + fieldHolds);
}

// Text of megabytes dropped onto an editor goes into the note where it was dropped, as a
// paste does: neither field takes in more than its part.
TEST_F(NotesViewsSideBySide, AHugeDropGoesIntoTheNoteWhileTheFieldsTakeInOnlyTheirPart)
{
    const QString before = QStringLiteral("Dropped below:\n");
    store->updateNote(note, std::nullopt, before);
    QQuickItem* card = item("noteEditor");
    QQuickItem* detail = item("noteBodyField");
    ASSERT_TRUE(card && detail);
    ASSERT_TRUE(QTest::qWaitFor([&] { return card->property("text").toString() == before; }, 10000));
    const FieldIntake cardIntake(card);
    const FieldIntake detailIntake(detail);
    QMimeData dropped;
    const QString text = unbrokenLine(2'000'000);
    dropped.setText(text);
    card->setProperty("cursorPosition", card->property("length"));
    const QRectF end = card->property("cursorRectangle").toRectF();
    const QPoint at = card->mapToScene(QPointF(card->width() - 4, end.center().y())).toPoint();
    QDragEnterEvent enter(at, Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &move);
    QDropEvent drop(at, Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &drop);
    waitForFrame();
    EXPECT_TRUE(store->currentBody(note) == before + text) << "the note holds " << store->currentBody(note).size();
    EXPECT_TRUE((before + text).endsWith(card->property("text").toString()));
    EXPECT_LE(cardIntake.longest(), NoteCardEditor::shownLimit + NoteCardEditor::shownLimit / 4);
    EXPECT_LE(detailIntake.longest(), NotesPanelEditor::partLimit + NotesPanelEditor::partLimit / 4);
}
