// The widgets panel offscreen on the software renderer with the notes card first and one
// 5 MB note selected among three small ones. The huge note comes in two shapes: 0 = lines of
// about 80 characters (pasted text), 1 = one single line (the worst case for text layout).
// "PanelOpening" makes the controller (window, store, root view) and slides the panel open
// until the first frame after it settled; "Keystroke" types one character at the end of the
// card's editor and waits for the frame that shows it; "SaveAfterTyping" is what the save
// of that edit costs the GUI thread. "DetailOpening" opens the notes detail beside the open
// panel until its editor holds the note and its window drew it; "DetailKeystroke" types into
// that editor. "LargePastes" selects all of a note's text and pastes 300,000 characters over
// it, 100 times (or once, for what the note's text itself costs), each paste saved, and
// reports the resident memory after them ("rssMB") and what they added to it ("grownMB"):
// beyond the one paste's figure, what the note's undo history keeps. "CardPastes" does the
// same through the card's own editor in the open panel, as the user does (Ctrl+A, then
// Ctrl+V of 300,000 characters from the clipboard, each paste a text of its own), then
// presses Ctrl+Z three times and closes the panel: the resident memory at the start
// ("startMB"), after the first paste ("firstMB"), after the last ("rssMB"), after the undos
// ("undoneMB") and once the closed panel gave its memory back ("closedMB"); "grownMB" is what
// the pastes after the first added, which the undo history's bound should cover.
// "UnbrokenPaste" pastes one line without a break opportunity (base64-like, minified) of
// 200 K to 2 M characters with Ctrl+V into the card's editor (0) or the detail's (1) in the
// open panel, until the note holds it and the window drew the frame after: "textMB" is the
// pasted text's own size (UTF-16), "grownMB" what the resident memory grew by over it, and
// "fieldMaxK" the longest text the field took in at once, in thousands of code units; "keyMs"
// is a key typed at the end after it, until the frame that shows it.

#include "Clock/Clock.h"
#include "Defaults/UserDefaults.h"
#include "EventMonitors/GlobalEventMonitor.h"
#include "Panel/WindowFrameAnimator.h"
#include "ResidentMemory.h"
#include "RunBenchmarks.h"
#include "Screens/Screens.h"
#include "WindowRelease/WindowMemoryRelease.h"
#include "WidgetsPanel/Chrome/DetailPanelModel.h"
#include "WidgetsPanel/Notes/DefaultsNotesStore.h"
#include "WidgetsPanel/Notes/NoteEditors.h"
#include "WidgetsPanel/Panel/DetailPanelController.h"
#include "WidgetsPanel/Panel/WidgetsPanelController.h"
#include "WidgetsPanel/Panel/WidgetsPanelSettings.h"
#include "WidgetsPanel/Store/WidgetLayout.h"
#include "WidgetsPanel/Store/WidgetStore.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickTextDocument>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QUuid>

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <memory>

namespace {

constexpr qsizetype hugeNoteCharacters = 5 * 1024 * 1024;

QString hugeNoteText(bool singleLine)
{
    const QString line = QStringLiteral("The quick brown fox jumps over the lazy dog; pack my box with five dozen jugs");
    QString text;
    text.reserve(hugeNoteCharacters + line.size() + 1);
    while (text.size() < hugeNoteCharacters) {
        text += line;
        text += singleLine ? QLatin1Char(' ') : QLatin1Char('\n');
    }
    text.truncate(hugeNoteCharacters);
    return text;
}

QJsonObject storedNote(const QString& title, const QString& body, double updatedAt)
{
    return { { QStringLiteral("id"), QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper() },
             { QStringLiteral("title"), title },
             { QStringLiteral("body"), body },
             { QStringLiteral("createdAt"), updatedAt },
             { QStringLiteral("updatedAt"), updatedAt } };
}

struct Surroundings {
    explicit Surroundings(bool singleLine)
        : Surroundings(hugeNoteText(singleLine))
    {
    }
    // `selected` is the newest note's text, so it is the one selected and shown on the card.
    explicit Surroundings(const QString& selected)
    {
        const QJsonArray notes { storedNote(QStringLiteral("Log"), selected, 800'000'000),
                                 storedNote(QStringLiteral("Groceries"), QStringLiteral("Milk\nBread"), 700'000'000),
                                 storedNote(QStringLiteral("Ideas"), QStringLiteral("A shorter way home"), 600'000'000),
                                 storedNote({}, QStringLiteral("Call Anna"), 500'000'000) };
        defaults.setValue(DefaultsNotesStore::notesKey,
                          QString::fromUtf8(QJsonDocument(notes).toJson(QJsonDocument::Compact)));
        defaults.setValue(WidgetLayout::key, QStringList { QStringLiteral("note"), QStringLiteral("weather"),
                                                           QStringLiteral("batteries"), QStringLiteral("system") });
    }

    QTemporaryDir home;
    UserDefaults defaults { home.filePath(QStringLiteral("defaults.json")) };
    WidgetsPanelSettings settings { defaults };
    ScriptedScreens screens { { ScriptedScreens::screen(QStringLiteral("laptop"), QRectF(0, 0, 1440, 900), 25) } };
    ScriptedEventMonitor events;

    std::unique_ptr<WidgetsPanelController> make()
    {
        UserDefaults& stored = defaults;
        return std::make_unique<WidgetsPanelController>(WidgetsPanelEnvironment {
            defaults, settings, screens, events, displayTickers(), [&stored] {
                WidgetProviders providers = WidgetProviders::pending();
                providers.notes = std::make_unique<DefaultsNotesStore>(stored, Clock::system());
                return providers;
            } });
    }
};

// Runs the event loop until `done` or 60 s.
template<typename Condition>
void runUntil(Condition done)
{
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Runs the event loop until the window has drawn a frame after this call.
void waitForFrame(QQuickWindow& window)
{
    bool drawn = false;
    const auto connection = QObject::connect(&window, &QQuickWindow::frameSwapped, [&] { drawn = true; });
    window.update();
    runUntil([&] { return drawn; });
    QObject::disconnect(connection);
}

void open(WidgetsPanelController& controller, Surroundings& s)
{
    controller.prepare(s.screens.mainScreen());
    controller.settle(true, 0);
    runUntil([&] { return !controller.animator().isAnimating() && controller.isWindowVisible(); });
    waitForFrame(controller.panel());
}

void close(WidgetsPanelController& controller)
{
    controller.settle(false, 0);
    runUntil([&] { return !controller.animator().isAnimating() && !controller.isWindowVisible(); });
}

QQuickItem* itemNamed(QQuickItem* item, const QString& name)
{
    if (!item || item->objectName() == name)
        return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = itemNamed(child, name))
            return found;
    return nullptr;
}

// An editor of `window` named `name`, once it is made, shown and filled.
QQuickItem* shownEditor(QQuickWindow& window, const QString& name)
{
    QQuickItem* editor = nullptr;
    runUntil([&] {
        editor = itemNamed(window.contentItem(), name);
        return editor && editor->isVisible() && editor->property("length").toInt() > 0;
    });
    return editor && editor->property("length").toInt() > 0 ? editor : nullptr;
}

QQuickItem* cardEditor(WidgetsPanelController& controller)
{
    return shownEditor(controller.panel(), QStringLiteral("noteEditor"));
}

// Opens the notes detail beside the open panel and returns its body editor once drawn.
QQuickItem* openDetail(WidgetsPanelController& controller)
{
    controller.widgets().detailPanel()->toggle(QStringLiteral("note"));
    QQuickWindow& window = controller.detailPanel().window();
    QQuickItem* editor = shownEditor(window, QStringLiteral("noteBodyField"));
    waitForFrame(window);
    return editor;
}

void PanelOpening(benchmark::State& state)
{
    Surroundings s(state.range(0) == 1);
    for (auto _ : state) {
        auto controller = s.make();
        open(*controller, s);
        state.PauseTiming();
        if (!cardEditor(*controller)) {
            state.SkipWithError("the notes card's editor is not shown");
            break;
        }
        close(*controller);
        controller.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(PanelOpening)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

// Clicks into an editor's first line, as the user does before typing: its window takes the
// keyboard and the editor the focus.
void clickInto(QQuickWindow& window, QQuickItem& editor)
{
    if (!window.isActive()) {
        window.requestActivate();
        runUntil([&] { return window.isActive(); });
    }
    editor.setProperty("cursorPosition", 0); // scrolls the editor's start into view
    QCoreApplication::processEvents();
    const QPointF at = editor.mapToScene(QPointF(20, 5));
    for (const QEvent::Type type : { QEvent::MouseButtonPress, QEvent::MouseButtonRelease }) {
        QMouseEvent event(type, at, window.mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &event);
    }
}

DefaultsNotesStore& notesOf(WidgetsPanelController& controller)
{
    return static_cast<DefaultsNotesStore&>(*controller.widgets().notesObject());
}

// The open card's editor with the keyboard, as after the user's click into it; none (and the
// benchmark skipped) when the card shows no editor.
QQuickItem* clickedCardEditor(benchmark::State& state, WidgetsPanelController& controller)
{
    QQuickItem* editor = cardEditor(controller);
    if (!editor) {
        state.SkipWithError("the notes card's editor is not shown");
        return nullptr;
    }
    clickInto(controller.panel(), *editor);
    return editor;
}

// Types one character at the end of an editor's text.
void typeAtEnd(QQuickWindow& window, QQuickItem& editor)
{
    editor.setProperty("cursorPosition", editor.property("length"));
    QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QCoreApplication::sendEvent(&window, &press);
    QCoreApplication::sendEvent(&window, &release);
}

// Times one key at the end of an editor until its frame is drawn, once per iteration; the save
// it schedules runs outside the timing.
void timeKeystrokes(benchmark::State& state, QQuickWindow& window, QQuickItem& editor, DefaultsNotesStore& notes)
{
    // The note, not the field, tells whether the key landed: a part that grows past its limit
    // is cut again around the cursor.
    const QUuid id = notes.selectedNoteId().value_or(QUuid());
    for (auto _ : state) {
        const qsizetype before = notes.currentBody(id).size();
        typeAtEnd(window, editor);
        waitForFrame(window);
        state.PauseTiming();
        if (notes.currentBody(id).size() != before + 1) {
            state.SkipWithError("the key did not land in the editor");
            break;
        }
        notes.flushPendingSave();
        state.ResumeTiming();
    }
}

void Keystroke(benchmark::State& state)
{
    Surroundings s(state.range(0) == 1);
    auto controller = s.make();
    open(*controller, s);
    QQuickItem* editor = clickedCardEditor(state, *controller);
    if (!editor)
        return;
    DefaultsNotesStore& notes = notesOf(*controller);
    timeKeystrokes(state, controller->panel(), *editor, notes);
}
BENCHMARK(Keystroke)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(10);

void SaveAfterTyping(benchmark::State& state)
{
    Surroundings s(state.range(0) == 1);
    auto controller = s.make();
    open(*controller, s);
    QQuickItem* editor = clickedCardEditor(state, *controller);
    if (!editor)
        return;
    DefaultsNotesStore& notes = notesOf(*controller);
    for (auto _ : state) {
        state.PauseTiming();
        typeAtEnd(controller->panel(), *editor);
        waitForFrame(controller->panel());
        state.ResumeTiming();
        notes.flushPendingSave();
        waitForFrame(controller->panel());
    }
}
BENCHMARK(SaveAfterTyping)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);


void DetailOpening(benchmark::State& state)
{
    Surroundings s(state.range(0) == 1);
    auto controller = s.make();
    open(*controller, s);
    for (auto _ : state) {
        QQuickItem* editor = openDetail(*controller);
        state.PauseTiming();
        if (!editor) {
            state.SkipWithError("the notes detail's editor is not shown");
            break;
        }
        controller->widgets().detailPanel()->close();
        runUntil([&] { return !controller->detailPanel().window().isVisible(); });
        state.ResumeTiming();
    }
}
BENCHMARK(DetailOpening)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

void DetailKeystroke(benchmark::State& state)
{
    Surroundings s(state.range(0) == 1);
    auto controller = s.make();
    open(*controller, s);
    QQuickItem* editor = openDetail(*controller);
    if (!editor) {
        state.SkipWithError("the notes detail's editor is not shown");
        return;
    }
    QQuickWindow& window = controller->detailPanel().window();
    DefaultsNotesStore& notes = notesOf(*controller);
    // The detail takes input once it is mostly revealed.
    runUntil([&] { return editor->isEnabled(); });
    clickInto(window, *editor);
    timeKeystrokes(state, window, *editor, notes);
}
BENCHMARK(DetailKeystroke)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(10);

// Memory the allocator holds free goes back to the system first, so the figure is what is
// still in use.
double residentAfterTrim()
{
    malloc_trim(0);
    return residentMegabytes();
}

void LargePastes(benchmark::State& state)
{
    const auto pastes = int(state.range(0));
    constexpr qsizetype pasted = 300'000;
    for (auto _ : state) {
        QTemporaryDir home;
        UserDefaults defaults { home.filePath(QStringLiteral("defaults.json")) };
        DefaultsNotesStore notes(defaults, Clock::system());
        notes.load();
        notes.addNote(QStringLiteral("Pasted"), QString());
        NoteCardEditor editor;
        editor.setStore(&notes);
        const double before = residentAfterTrim();
        for (int paste = 0; paste < pastes; ++paste) {
            // Each paste a text of its own, as the field hands over what the clipboard gave.
            const QString line = QStringLiteral("Paste %1: the quick brown fox jumps over the lazy dog\n").arg(paste);
            QString text;
            text.reserve(pasted + line.size());
            while (text.size() < pasted)
                text += line;
            text.truncate(pasted);
            // Ctrl+A, then the paste: the card shows a part of the note, the paste replaces all.
            editor.selectWhole();
            editor.setBody(text);
            notes.flushPendingSave();
            notes.finishSaving();
        }
        const double after = residentAfterTrim();
        if (editor.wholeBody().size() != pasted) {
            state.SkipWithError("the pastes did not reach the note");
            break;
        }
        state.counters["rssMB"] = after;
        state.counters["grownMB"] = after - before;
    }
}
BENCHMARK(LargePastes)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1);

// A key with modifiers, pressed and released in `window`.
void pressKey(QQuickWindow& window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QCoreApplication::sendEvent(&window, &press);
    QCoreApplication::sendEvent(&window, &release);
}

void CardPastes(benchmark::State& state)
{
    const auto pastes = int(state.range(0));
    constexpr qsizetype pasted = 300'000;
    for (auto _ : state) {
        Surroundings s(QStringLiteral("Start of a note"));
        auto controller = s.make();
        open(*controller, s);
        QQuickItem* editor = clickedCardEditor(state, *controller);
        if (!editor)
            break;
        DefaultsNotesStore& notes = notesOf(*controller);
        const QUuid id = *notes.selectedNoteId();
        QQuickWindow& window = controller->panel();
        const double start = residentMegabytes();
        double first = start;
        bool landed = true;
        for (int paste = 0; paste < pastes && landed; ++paste) {
            const QString line = QStringLiteral("Paste %1: the quick brown fox jumps over the lazy dog\n").arg(paste);
            QString text;
            text.reserve(pasted + line.size());
            while (text.size() < pasted)
                text += line;
            text.truncate(pasted);
            QGuiApplication::clipboard()->setText(text);
            text.clear();
            pressKey(window, Qt::Key_A, Qt::ControlModifier);
            pressKey(window, Qt::Key_V, Qt::ControlModifier);
            runUntil([&] { return notes.currentBody(id).size() == pasted; });
            landed = notes.currentBody(id).size() == pasted;
            notes.flushPendingSave();
            notes.finishSaving();
            waitForFrame(window);
            if (paste == 0)
                first = residentMegabytes();
        }
        if (!landed) {
            state.SkipWithError("a paste did not reach the note");
            break;
        }
        const double last = residentMegabytes();
        const double lastInUse = residentAfterTrim();
        for (int undo = 0; undo < 3; ++undo) {
            pressKey(window, Qt::Key_Z, Qt::ControlModifier);
            waitForFrame(window);
        }
        notes.flushPendingSave();
        notes.finishSaving();
        const double undone = residentMegabytes();
        WindowMemoryRelease& release = controller->panel().memoryRelease();
        const int releases = release.releases();
        close(*controller);
        runUntil([&] { return release.releases() > releases; });
        QCoreApplication::processEvents();
        state.counters["startMB"] = start;
        state.counters["firstMB"] = first;
        state.counters["rssMB"] = last;
        state.counters["grownMB"] = last - first;
        state.counters["inUseMB"] = lastInUse;
        state.counters["undoneMB"] = undone;
        state.counters["closedMB"] = residentMegabytes();
    }
}
BENCHMARK(CardPastes)->Arg(1)->Arg(30)->Arg(90)->Unit(benchmark::kMillisecond)->Iterations(1);

// One line of `size` characters without a space or any other line break opportunity.
QString unbrokenLine(qsizetype size)
{
    static const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
    QString text;
    text.reserve(size);
    for (qsizetype at = 0; at < size; ++at)
        text += alphabet[int((at * 7919 + at / 64) % alphabet.size())];
    return text;
}

void UnbrokenPaste(benchmark::State& state)
{
    const qsizetype pasted = state.range(0);
    const bool inDetail = state.range(1) == 1;
    for (auto _ : state) {
        state.PauseTiming();
        Surroundings s(QStringLiteral("Start of a note"));
        auto controller = s.make();
        open(*controller, s);
        QQuickItem* editor = inDetail ? openDetail(*controller) : clickedCardEditor(state, *controller);
        if (!editor) {
            state.SkipWithError("the note's editor is not shown");
            break;
        }
        QQuickWindow& window = inDetail ? controller->detailPanel().window() : controller->panel();
        if (inDetail) {
            runUntil([&] { return editor->isEnabled(); });
            clickInto(window, *editor);
        }
        editor->setProperty("cursorPosition", editor->property("length"));
        DefaultsNotesStore& notes = notesOf(*controller);
        const QUuid id = *notes.selectedNoteId();
        const qsizetype expected = notes.currentBody(id).size() + pasted;
        int fieldMost = 0;
        QTextDocument* document = editor->property("textDocument").value<QQuickTextDocument*>()->textDocument();
        const auto following = QObject::connect(document, &QTextDocument::contentsChange, [&](int, int, int added) {
            fieldMost = std::max(fieldMost, added);
        });
        QGuiApplication::clipboard()->setText(unbrokenLine(pasted));
        waitForFrame(window);
        const double before = residentMegabytes();
        state.ResumeTiming();
        pressKey(window, Qt::Key_V, Qt::ControlModifier);
        runUntil([&] { return notes.currentBody(id).size() == expected; });
        waitForFrame(window);
        state.PauseTiming();
        QObject::disconnect(following);
        if (notes.currentBody(id).size() != expected) {
            state.SkipWithError("the paste did not reach the note");
            break;
        }
        state.counters["textMB"] = double(pasted) * 2 / (1024 * 1024);
        state.counters["grownMB"] = residentMegabytes() - before;
        state.counters["fieldMaxK"] = double(fieldMost) / 1000;
        // A key typed after the paste, until its frame is drawn.
        QElapsedTimer typing;
        typing.start();
        typeAtEnd(window, *editor);
        waitForFrame(window);
        state.counters["keyMs"] = double(typing.nsecsElapsed()) / 1e6;
        if (notes.currentBody(id).size() != expected + 1) {
            state.SkipWithError("the key after the paste did not reach the note");
            break;
        }
        notes.flushPendingSave();
        notes.finishSaving();
        close(*controller);
        controller.reset();
        QGuiApplication::clipboard()->clear();
        state.ResumeTiming();
    }
}
BENCHMARK(UnbrokenPaste)
    ->ArgsProduct({ { 200'000, 500'000, 1'000'000, 2'000'000 }, { 0, 1 } })
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QApplication app(argc, argv);
    return runBenchmarks(argc, argv);
}
