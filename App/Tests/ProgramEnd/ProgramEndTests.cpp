// The built program itself, over a sample home on an X server of the test's own, ended the
// ways a session ends a program: SIGTERM and SIGHUP (logout, shutdown), both at once (what
// logout really sends), a signal repeated during the quit, logout while the program has not yet
// read the keys typed just before, and the X server going away, also while Qt Quick draws
// with OpenGL, as on a desktop with a GPU, a display that stops answering before the signal,
// signals sent over and over until the program is gone, a signal sent again past the patience
// while a long paste is still being taken in, a standard error that nobody reads, a slow disk
// (one whose fsync takes longer than the end's bound), and a paste of one long word, which the
// note's field takes long to lay out. Words typed or pasted into the notes
// card just before, still in the notes' autosave pause, are in the stored preferences afterwards,
// and signals end the program as its quit does. A second start over the same home shows and
// keeps what the copy before it had. Over a full disk (every write to a file refused) each end
// names what it could not save and ends with status 1, and room freed is used with nothing
// typed since.

#include "Defaults/UserDefaults.h"
#include "FixtureBuilder/SampleHome.h"
#include "Paths/Paths.h"
#include "TestSupport/ProgramUnderX.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QRect>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>
#include <utility>
#include <iostream>
#include <memory>
#include <optional>
#include <ostream>
#include <thread>
#include <vector>

namespace {

const QByteArray widgetsPanel = "Kestovan Widgets";

// Whether `program` has ended, or ends within the limit.
bool hasEnded(QProcess& program)
{
    return program.state() == QProcess::NotRunning || program.waitForFinished(UnderX::slowLimitMs);
}

// How the program is ended, after what was put into the note.
struct Ending {
    const char* name;
    // Sent in this order, `gapMs` apart; none: the X server goes away.
    std::vector<int> signalsSent;
    int gapMs = 0;
    // A 300,000-character paste instead of a few typed words: the end's save has more to write.
    bool paste = false;
    // Qt Quick draws with OpenGL (here Mesa's software one), as on a desktop with a GPU.
    bool openGL = false;
    // The words are typed while the program is busy (stopped), and the signals come before it
    // has read them: they wait in its display connection behind the signals.
    bool typedWhileBusy = false;
    // The X server is stopped (it stands for a display that does not answer) before the
    // signals, and resumed only once the program has ended.
    bool displayStopped = false;
    // The first signal is sent again every 5 ms until the program is gone.
    bool repeatedUntilGone = false;
    // Keys go through an input method (ibus, as GNOME's desktop runs it) before they reach the
    // note: the program hands each one to the input method's daemon and gets it back later.
    bool inputMethod = false;
    // The words are typed, then 2,000,000 characters pasted after them, and the first signal is
    // sent again this long after it, past the patience, while the program still takes in the
    // paste: the end may cut the paste, but the words typed before it are stored.
    int againAfterMs = 0;
    // The program's standard error is a pipe that nobody reads and that is full by the time the
    // signals come.
    bool errorsUnread = false;
    // From just before the signal, every fsync of the program waits this long first, as on a
    // disk busy with other writes: its end's save takes longer than the end's bound.
    int slowFsyncMs = 0;
    // Instead of typed words, a paste of this many characters after them as one word (no line
    // break nor space: the longest a field takes to lay out): the paste is stored whole,
    // whatever the signals.
    int oneLinePaste = 0;
    // The program has ended within this long of the first signal (a bound, with room for a
    // loaded machine); 0: only that it ends.
    int endsWithinMs = 0;
    // Every write to a file of the program fails as on a full disk while the test says so.
    bool fullDisk = false;
    // Ended by Control-Q in the widgets panel (as "Quit Kestovan" ends it), not by a signal.
    bool controlQ = false;
    // Ended by a second copy started over the same home, which asks it to quit (fullDisk).
    bool secondStart = false;
};

void PrintTo(const Ending& ending, std::ostream* out)
{
    *out << ending.name;
}

class ProgramEndTest : public ::testing::TestWithParam<Ending> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        m_home = SampleHome::write(m_folder.filePath(QStringLiteral("home")), Date::fromQDateTime(QDateTime::currentDateTimeUtc())).root;
        {
            // The notes card first below the date, where the test clicks. Under OpenGL the
            // weather card follows: its placeholder shimmers while no forecast comes (there is
            // no weather server here), so a frame is drawn all the time.
            UserDefaults defaults(preferencesFile());
            QStringList layout{ QStringLiteral("note") };
            if (GetParam().openGL)
                layout << QStringLiteral("weather");
            defaults.setValue(QStringLiteral("widgetsPanel.widgetLayout"), layout);
        }
        m_server = std::make_unique<PrivateXServer>(QStringLiteral("1440x900x24"), UnderX::slowLimitMs);
        ASSERT_FALSE(m_server->display().isEmpty()) << "the test needs Xvfb (scripts/install-deps installs it)";
        m_client = std::make_unique<UnderX::DisplayClient>(m_server->display());
        ASSERT_TRUE(m_client->isConnected());
    }
    void TearDown() override
    {
        for (int& end : m_unreadErrors)
            if (end >= 0)
                ::close(std::exchange(end, -1));
        for (QProcess* process : { &m_program, &m_inputMethod }) {
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished(UnderX::slowLimitMs);
            }
        }
    }

    // Once this file exists the disk is slow.
    QString slowDiskFrom() const { return m_folder.filePath(QStringLiteral("slow-disk-from-now")); }
    // While this file exists the disk is full (fullDisk).
    QString diskFullWhile() const { return m_folder.filePath(QStringLiteral("disk-full-while-this-is-here")); }

    QString lockPath() const
    {
        return Paths::join(m_home, QStringLiteral("Users/me/Library/Application Support/Kestovan/Instance.lock"));
    }

    QString preferencesFile() const
    {
        return Paths::join(m_home, QStringLiteral("Users/me/Library/Preferences/com.kestovan.app.json"));
    }

    // Starts the program on the test's display and waits until it runs.
    bool start() { return start(m_program, m_output); }
    // On the test's display, or on `display`; with the test's runtime folder, or `runtime`.
    bool start(QProcess& program, QByteArray& output, const QString& display = {}, const QString& runtime = {})
    {
        QProcessEnvironment environment = UnderX::programEnvironment(m_home, display.isEmpty() ? m_server->display() : display, m_folder.path());
        if (!runtime.isEmpty())
            environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        environment.remove(QStringLiteral("QSG_RENDER_LOOP"));
        if (GetParam().inputMethod) {
            environment.insert(QStringLiteral("QT_IM_MODULE"), QStringLiteral("ibus"));
            // Where the daemon writes its address, and the program reads it.
            environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_folder.filePath(QStringLiteral("config")));
            // Qt's ibus context logs each key its daemon answered for.
            environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("qt.qpa.input.methods.debug=true"));
        }
        if (GetParam().openGL) {
            // The scene graph names its backend and render loop on its output.
            environment.insert(QStringLiteral("QSG_RHI_BACKEND"), QStringLiteral("opengl"));
            environment.insert(QStringLiteral("QSG_INFO"), QStringLiteral("1"));
        }
        if (GetParam().slowFsyncMs > 0) {
            environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(SLOW_FSYNC_LIBRARY));
            environment.insert(QStringLiteral("KESTOVAN_SLOW_FSYNC_MS"), QString::number(GetParam().slowFsyncMs));
            environment.insert(QStringLiteral("KESTOVAN_SLOW_FSYNC_FROM"), slowDiskFrom());
            // The sanitizer build's runtime is then not the first library loaded.
            environment.insert(QStringLiteral("ASAN_OPTIONS"), environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":verify_asan_link_order=0"));
        }
        if (GetParam().fullDisk) {
            environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(FULL_DISK_LIBRARY));
            environment.insert(QStringLiteral("KESTOVAN_FULL_DISK_WHILE"), diskFullWhile());
            environment.insert(QStringLiteral("KESTOVAN_FULL_DISK_WATCH"), m_fullDiskWatched);
            environment.insert(QStringLiteral("ASAN_OPTIONS"), environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":verify_asan_link_order=0"));
        }
        program.setProcessEnvironment(environment);
        if (GetParam().errorsUnread) {
            if (::pipe2(m_unreadErrors, O_CLOEXEC) != 0)
                return false;
            program.setChildProcessModifier([errors = m_unreadErrors[1]] { ::dup2(errors, STDERR_FILENO); });
        }
        return startUntilRunning(program, QStringLiteral(KESTOVAN_PROGRAM), output, UnderX::slowLimitMs);
    }

    // Starts an ibus daemon of the test's own on its display; whether it listens.
    bool startInputMethod()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), m_server->display());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_folder.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), m_folder.filePath(QStringLiteral("cache")));
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=") + m_folder.filePath(QStringLiteral("no-bus")));
        m_inputMethod.setProcessEnvironment(environment);
        m_inputMethod.start(QStandardPaths::findExecutable(QStringLiteral("ibus-daemon")),
                            { QStringLiteral("--single"), QStringLiteral("--panel=disable"), QStringLiteral("--emoji-extension=disable") });
        // It writes its address into a file named for the display once it listens.
        const QDir addresses(m_folder.filePath(QStringLiteral("config/ibus/bus")));
        return UnderX::until([&] { return !addresses.entryList(QDir::Files).isEmpty() || m_inputMethod.state() == QProcess::NotRunning; })
            && m_inputMethod.state() == QProcess::Running;
    }

    // Whether the scene graph draws with OpenGL, as its output says.
    bool rendersWithOpenGL()
    {
        m_errors += m_program.readAllStandardError();
        return m_errors.contains("Using QRhi with backend OpenGL");
    }

    // Opens the widgets panel and puts the text cursor at the end of the note in its card. The
    // note reaches the clipboard once copied there: then the click reached the editor.
    testing::AssertionResult placeCursorAtTheNoteEnd()
    {
        if (auto pressed = UnderX::pressHotKey(*m_server, 'g'); !pressed)
            return pressed;
        QRect panel;
        if (!UnderX::until([&] { return !(panel = m_client->shownWindow(widgetsPanel)).isEmpty(); }))
            return testing::AssertionFailure() << "the widgets panel never showed";
        // The cards at the top come to rest first: while they settle, the "Edit Widgets"
        // button under them passes where the test clicks (and a click there would start
        // editing, where the note takes no click).
        const QRect top(panel.topLeft(), QSize(panel.width(), 260));
        if (!UnderX::settled<QImage>([&]() -> std::optional<QImage> {
                QImage now = m_client->grab(top);
                return now.isNull() ? std::nullopt : std::optional(now);
            }))
            return testing::AssertionFailure() << "the widgets panel never came to rest";
        // The card may still be on its way in: click again until the copy comes.
        const QPoint inTheNote = panel.topLeft() + QPoint(150, 180);
        if (!UnderX::until([&] {
                return UnderX::clickAt(*m_server, inTheNote) && m_server->xdotool({ QStringLiteral("key"), QStringLiteral("ctrl+a"), QStringLiteral("ctrl+c") }, UnderX::slowLimitMs)
                    && !m_client->selectionText().isEmpty();
            }))
            return testing::AssertionFailure() << "the notes card never took the click";
        if (!m_server->xdotool({ QStringLiteral("key"), QStringLiteral("ctrl+End") }, UnderX::slowLimitMs))
            return testing::AssertionFailure() << "xdotool could not press Control-End";
        return testing::AssertionSuccess();
    }

    void end(const Ending& ending)
    {
        if (ending.controlQ) {
            EXPECT_TRUE(m_server->xdotool({ QStringLiteral("key"), QStringLiteral("ctrl+q") }, UnderX::slowLimitMs));
            return;
        }
        if (ending.signalsSent.empty()) {
            m_client.reset();
            m_server.reset();
            return;
        }
        if (ending.repeatedUntilGone) {
            QElapsedTimer sending;
            sending.start();
            // Reaped once finished: the process number is never signalled after.
            while (!m_program.waitForFinished(5) && sending.elapsed() < UnderX::slowLimitMs)
                ::kill(pid_t(m_program.processId()), ending.signalsSent.front());
            return;
        }
        for (size_t i = 0; i < ending.signalsSent.size(); ++i) {
            if (i > 0 && ending.gapMs > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(ending.gapMs));
            ::kill(pid_t(m_program.processId()), ending.signalsSent[i]);
        }
        if (ending.againAfterMs > 0) {
            // Not a wait for a state: the patience has to have passed.
            std::this_thread::sleep_for(std::chrono::milliseconds(ending.againAfterMs));
            if (m_program.state() != QProcess::NotRunning)
                ::kill(pid_t(m_program.processId()), ending.signalsSent.front());
        }
    }

    // The stored notes' titles and bodies, one after another.
    QString storedNotes() const
    {
        QFile file(preferencesFile());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QString notes = QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("widgetsPanel.notes")).toString();
        QString text;
        for (const QJsonValue note : QJsonDocument::fromJson(notes.toUtf8()).array())
            text += note[QStringLiteral("title")].toString() + QLatin1Char('\n') + note[QStringLiteral("body")].toString() + QLatin1Char('\n');
        return text;
    }

    QTemporaryDir m_folder;
    QString m_home;
    std::unique_ptr<PrivateXServer> m_server;
    std::unique_ptr<UnderX::DisplayClient> m_client;
    QProcess m_inputMethod;
    QProcess m_program;
    QByteArray m_output;
    QByteArray m_errors;
    // The text whose refused writes the full disk tells of (fullDisk).
    QString m_fullDiskWatched;
    // Read end (never read), write end: the program's standard error when errorsUnread.
    int m_unreadErrors[2] = { -1, -1 };
};

// Fills the pipe through a description of its own, non-blocking, so that the program's end of
// it stays blocking: its next write waits for good.
bool fillPipe(int writeEnd)
{
    const int filling = ::open(QByteArray("/proc/self/fd/" + QByteArray::number(writeEnd)).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (filling < 0)
        return false;
    const char filler[4096] = {};
    while (::write(filling, filler, sizeof filler) > 0) {
    }
    const bool full = errno == EAGAIN;
    ::close(filling);
    return full;
}

std::string endingName(const testing::TestParamInfo<Ending>& info)
{
    return info.param.name;
}

}

TEST_P(ProgramEndTest, WhatWasPutIntoTheNoteJustBeforeTheEndIsStoredAndSignalsQuitAsQuitDoes)
{
    const Ending& ending = GetParam();
    if (ending.inputMethod && QStandardPaths::findExecutable(QStringLiteral("ibus-daemon")).isEmpty())
        GTEST_SKIP() << "the case needs ibus (scripts/install-deps installs it)";
    if (ending.inputMethod) {
        ASSERT_TRUE(startInputMethod()) << m_inputMethod.readAllStandardError().toStdString();
    }
    const bool started = start();
    if (ending.openGL && !rendersWithOpenGL())
        GTEST_SKIP() << "no OpenGL for Qt Quick on this machine's X server:\n" << m_errors.toStdString();
    ASSERT_TRUE(started) << m_output.toStdString() << m_errors.toStdString() << m_program.readAllStandardError().toStdString()
                         << "\nstate " << m_program.state() << ", exit status " << m_program.exitStatus() << ", code " << m_program.exitCode();
    if (ending.openGL) {
        // Only the GUI thread talks to the X server, so the end of the display comes there,
        // where the save can run, and not on a render thread in the middle of a frame.
        EXPECT_TRUE(m_errors.contains("basic render loop")) << m_errors.toStdString();
    }
    ASSERT_TRUE(placeCursorAtTheNoteEnd()) << m_errors.toStdString()
                                           << m_program.readAllStandardError().toStdString();
    const QString marker = QStringLiteral("put in before the end %1").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
    ASSERT_FALSE(storedNotes().contains(marker));
    QString words = QLatin1Char(' ') + marker;
    // Held until the end: the program reads the paste from it.
    std::optional<UnderX::ClipboardOffer> clipboard;
    if (ending.oneLinePaste > 0) {
        words = QLatin1Char(' ') + marker + QLatin1Char(' ');
        while (words.size() < ending.oneLinePaste)
            words += QStringLiteral("OnePastedWordWithoutABreak") + QString::number(words.size());
        words.truncate(ending.oneLinePaste);
        clipboard.emplace(m_server->display(), words);
        ASSERT_TRUE(UnderX::pasteInto(*m_server, *m_client, widgetsPanel, *clipboard));
    } else if (ending.againAfterMs > 0) {
        ASSERT_TRUE(UnderX::typeInto(*m_server, *m_client, widgetsPanel, words));
        QString filler;
        while (filler.size() < 2000000)
            filler += QStringLiteral("A very long pasted line of the notes card, ") + QString::number(filler.size()) + QLatin1Char('\n');
        clipboard.emplace(m_server->display(), filler);
        ASSERT_TRUE(UnderX::pasteInto(*m_server, *m_client, widgetsPanel, *clipboard));
    } else if (ending.paste) {
        QString filler;
        while (filler.size() < 300000)
            filler += QStringLiteral("A long pasted line of the notes card, ") + QString::number(filler.size()) + QLatin1Char('\n');
        words = QLatin1Char('\n') + filler + marker;
        clipboard.emplace(m_server->display(), words);
        ASSERT_TRUE(UnderX::pasteInto(*m_server, *m_client, widgetsPanel, *clipboard));
    } else if (ending.typedWhileBusy) {
        ::kill(pid_t(m_program.processId()), SIGSTOP);
        ASSERT_TRUE(m_server->xdotool({ QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), words }, UnderX::slowLimitMs));
    } else {
        ASSERT_TRUE(UnderX::typeInto(*m_server, *m_client, widgetsPanel, words));
    }

    // Resumed however the test goes on, so the server can be ended.
    const auto resumeTheDisplay = [server = pid_t(m_server->processId())](const void*) { ::kill(server, SIGCONT); };
    std::unique_ptr<const void, decltype(resumeTheDisplay)> stoppedDisplay(nullptr, resumeTheDisplay);
    if (ending.displayStopped) {
        ::kill(pid_t(m_server->processId()), SIGSTOP);
        stoppedDisplay.reset(this);
    }
    if (ending.errorsUnread) {
        ASSERT_TRUE(fillPipe(m_unreadErrors[1]));
    }
    if (ending.slowFsyncMs > 0) {
        ASSERT_TRUE(QFile(slowDiskFrom()).open(QIODevice::WriteOnly));
    }
    QElapsedTimer ended;
    ended.start();
    end(ending);
    if (ending.typedWhileBusy)
        ::kill(pid_t(m_program.processId()), SIGCONT);
    if (ending.endsWithinMs > 0) {
        const qint64 left = ending.endsWithinMs - ended.elapsed();
        EXPECT_TRUE(m_program.state() == QProcess::NotRunning || (left > 0 && m_program.waitForFinished(int(left))))
            << "still running " << ending.endsWithinMs << " ms after the first signal";
    }
    ASSERT_TRUE(hasEnded(m_program)) << "the program did not end";
    stoppedDisplay.reset();
    std::cout << "the program ended " << ended.elapsed() << " ms after the end began, "
              << (m_program.exitStatus() == QProcess::CrashExit ? "by signal " : "with status ") << m_program.exitCode() << '\n';
    const QByteArray errors = m_errors + m_program.readAllStandardError();
    if (ending.againAfterMs > 0 && ending.oneLinePaste == 0 && ending.slowFsyncMs == 0) {
        // Status 0 once the end (its own save, or the one without the GUI thread that the
        // signal sent again forces) is done; that signal, should the forced save not finish.
        if (m_program.exitStatus() == QProcess::CrashExit)
            EXPECT_EQ(m_program.exitCode(), ending.signalsSent.front()) << "ended by another signal than the one sent\n" << errors.toStdString();
        else
            EXPECT_EQ(m_program.exitCode(), 0) << errors.toStdString();
    } else {
        EXPECT_EQ(m_program.exitStatus(), QProcess::NormalExit) << "ended by a signal itself";
        if (ending.signalsSent.empty()) {
            EXPECT_EQ(m_program.exitCode(), 1) << errors.toStdString();
            EXPECT_TRUE(errors.contains("X11 connection broke")) << errors.toStdString();
        } else {
            EXPECT_EQ(m_program.exitCode(), 0) << "signals quit as Quit does\n" << errors.toStdString();
        }
    }
    if (ending.slowFsyncMs > 0 && ending.againAfterMs == 0) {
        // The GUI thread wrote everything itself: the end's watch took a save that waits on the
        // disk for one that can make no progress, and ended the process under it.
        EXPECT_FALSE(errors.contains("saved without the GUI thread")) << errors.toStdString();
    }
    const QString stored = storedNotes();
    EXPECT_TRUE(stored.contains(words)) << stored.size() << " characters stored, ending " << stored.right(80).toStdString()
                                        << "\nthe program said:\n" << errors.toStdString();
    if (m_program.exitStatus() == QProcess::NormalExit && m_program.exitCode() == 0) {
        // Every write the end made is in place: none of its temporary files is left beside.
        const QFileInfo preferences(preferencesFile());
        EXPECT_EQ(preferences.dir().entryList({ preferences.fileName() + QStringLiteral(".??????") }, QDir::Files | QDir::Hidden), QStringList());
    }
    if (ending.inputMethod) {
        EXPECT_TRUE(errors.contains("filterEventFinished")) << "the keys did not go through the input method";
    }
}

INSTANTIATE_TEST_SUITE_P(Endings, ProgramEndTest,
                         testing::Values(Ending { "SIGTERM", { SIGTERM } }, Ending { "SIGHUP", { SIGHUP } },
                                         Ending { "XServerGone", {} },
                                         Ending { "XServerGoneUnderOpenGL", {}, 0, false, true },
                                         // What logout sends: systemd stops the session's scope with SIGTERM and SIGHUP.
                                         Ending { "LogoutsSIGTERMAndSIGHUP", { SIGTERM, SIGHUP } },
                                         Ending { "SIGHUPTwice", { SIGHUP, SIGHUP } },
                                         Ending { "PasteThenSIGTERMTwice", { SIGTERM, SIGTERM }, 50, true },
                                         Ending { "PasteThenSIGHUPAndSIGTERM", { SIGHUP, SIGTERM }, 50, true },
                                         Ending { "TypedWhileBusyThenLogout", { SIGTERM, SIGHUP }, 0, false, false, true },
                                         Ending { "DisplayStoppedThenSIGTERM", { SIGTERM }, 0, false, false, false, true },
                                         Ending { "SIGTERMEvery5msUntilGone", { SIGTERM }, 0, false, false, false, false, true },
                                         Ending { "PasteThenSIGHUPEvery5msUntilGone", { SIGHUP }, 0, true, false, false, false, true },
                                         Ending { "ThroughAnInputMethodThenSIGTERM", { SIGTERM }, 0, false, false, false, false, false, true },
                                         Ending { "TypedWhileBusyThroughAnInputMethodThenLogout", { SIGTERM, SIGHUP }, 0, false, false, true, false, false, true },
                                         Ending { .name = "TypedThenLongPasteThenSIGTERMAndAgain2300msLater", .signalsSent = { SIGTERM }, .againAfterMs = 2300 },
                                         Ending { .name = "TypedThenLongPasteThenSIGHUPAndAgain2600msLater", .signalsSent = { SIGHUP }, .againAfterMs = 2600 },
                                         Ending { .name = "ErrorsUnreadThenSIGTERM", .signalsSent = { SIGTERM }, .errorsUnread = true },
                                         Ending { .name = "SlowDiskThenSIGTERM", .signalsSent = { SIGTERM }, .slowFsyncMs = 2000 },
                                         // Every fsync 10 s: the end does not wait for them past its bound (1.5 s).
                                         Ending { .name = "SlowerDiskThenSIGTERM", .signalsSent = { SIGTERM }, .slowFsyncMs = 10000, .endsWithinMs = 8000 },
                                         Ending { .name = "SlowerDiskThenSIGHUPAndAgain2500msLater", .signalsSent = { SIGHUP }, .againAfterMs = 2500, .slowFsyncMs = 6000, .endsWithinMs = 8000 },
                                         // A long paste on one line, which the field takes long to lay out.
                                         Ending { .name = "OneLine500kPasteThenSIGTERM", .signalsSent = { SIGTERM }, .oneLinePaste = 500000, .endsWithinMs = 11000 },
                                         Ending { .name = "OneLine500kPasteThenSIGHUP", .signalsSent = { SIGHUP }, .oneLinePaste = 500000, .endsWithinMs = 11000 },
                                         Ending { .name = "OneLine500kPasteThenLogout", .signalsSent = { SIGTERM, SIGHUP }, .oneLinePaste = 500000, .endsWithinMs = 11000 },
                                         Ending { .name = "OneLine2MPasteThenSIGTERM", .signalsSent = { SIGTERM }, .oneLinePaste = 2000000, .endsWithinMs = 11000 },
                                         Ending { .name = "OneLine2MPasteThenLogout", .signalsSent = { SIGTERM, SIGHUP }, .oneLinePaste = 2000000, .endsWithinMs = 11000 },
                                         Ending { .name = "OneLine200kPasteThenSIGHUPAndAgain2200msLater", .signalsSent = { SIGHUP }, .againAfterMs = 2200, .oneLinePaste = 200000 },
                                         Ending { .name = "OneLine500kPasteThenSIGTERMAndAgain2500msLater", .signalsSent = { SIGTERM }, .againAfterMs = 2500, .oneLinePaste = 500000 },
                                         Ending { .name = "OneLine2MPasteThenLogoutAndAgain2300msLater", .signalsSent = { SIGTERM, SIGHUP }, .againAfterMs = 2300, .oneLinePaste = 2000000 }),
                         endingName);

namespace {

// The disk full from before the words are typed: the note's save and the end's are refused.
class FullDiskTest : public ProgramEndTest {
protected:
    void SetUp() override
    {
        ProgramEndTest::SetUp();
        m_words = QStringLiteral(" typed on a full disk %1").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        m_fullDiskWatched = m_words.trimmed();
    }
    bool fillTheDisk() { return QFile(diskFullWhile()).open(QIODevice::WriteOnly); }
    bool freeTheDisk() { return QFile::remove(diskFullWhile()); }
    // The words typed met the full disk: a write that held them was refused.
    bool wordsRefused()
    {
        m_errors += m_program.readAllStandardError();
        return m_errors.contains("full disk: refused the watched text");
    }
    // Types the words into the note with the disk full, until a write of them was refused.
    testing::AssertionResult typeOnAFullDisk()
    {
        if (auto placed = placeCursorAtTheNoteEnd(); !placed)
            return placed;
        if (!fillTheDisk())
            return testing::AssertionFailure() << "could not fill the disk";
        if (auto typed = UnderX::typeInto(*m_server, *m_client, widgetsPanel, m_words); !typed)
            return typed;
        if (!UnderX::until([&] { return wordsRefused(); }))
            return testing::AssertionFailure() << "the words never met the full disk:\n" << m_errors.toStdString();
        return testing::AssertionSuccess();
    }

    QString m_words;
    // A second copy (secondStart), ended with the test.
    QProcess m_second;
    QByteArray m_secondOutput;
};

// Room freed on the disk after that.
class RoomFreedTest : public FullDiskTest {};

}

// An end with the disk still full says on its standard error what it could not save, and why,
// and ends with status 1: the way it ends does not matter, nor whether the GUI thread saves or,
// its display not answering, the end saves without it.
TEST_P(FullDiskTest, AnEndThatCouldNotSaveSaysWhatAndEndsWithStatus1)
{
    ASSERT_TRUE(start()) << m_output.toStdString() << m_program.readAllStandardError().toStdString();
    ASSERT_TRUE(typeOnAFullDisk());
    // Resumed however the test goes on, so the server can be ended.
    const auto resumeTheDisplay = [server = pid_t(m_server->processId())](const void*) { ::kill(server, SIGCONT); };
    std::unique_ptr<const void, decltype(resumeTheDisplay)> stoppedDisplay(nullptr, resumeTheDisplay);
    if (GetParam().displayStopped) {
        ::kill(pid_t(m_server->processId()), SIGSTOP);
        stoppedDisplay.reset(this);
    }
    if (GetParam().secondStart) {
        // It runs once the first copy has gone.
        ASSERT_TRUE(start(m_second, m_secondOutput)) << m_secondOutput.toStdString() << m_second.readAllStandardError().toStdString();
    } else {
        end(GetParam());
    }
    ASSERT_TRUE(hasEnded(m_program)) << "the program did not end";
    stoppedDisplay.reset();
    const QByteArray errors = m_errors + m_program.readAllStandardError();
    if (GetParam().displayStopped) {
        // The GUI thread may finish its own save when the stopped display holds none of its
        // calls; the end without it runs only once the display holds the GUI thread. Whichever
        // saved, none says the words are on the disk.
        EXPECT_FALSE(errors.contains("what was typed is saved without the GUI thread")) << errors.toStdString();
    }
    EXPECT_EQ(m_program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(m_program.exitCode(), 1) << errors.toStdString();
    EXPECT_TRUE(errors.contains("kestovan: the note being typed could not be saved: " + QByteArray(std::strerror(ENOSPC)) + "\n"))
        << errors.toStdString();
    EXPECT_FALSE(storedNotes().contains(m_words)) << "the disk took the words";
    if (GetParam().secondStart) {
        // Where the user looks: the log of the copy that runs now says it too.
        QByteArray secondLog;
        EXPECT_TRUE(UnderX::until([&] {
            secondLog += m_second.readAllStandardError();
            return secondLog.contains("the copy this one replaced said as it ended: the note being typed could not be saved: "
                                      + QByteArray(std::strerror(ENOSPC)));
        })) << "the new copy's log: " << secondLog.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Endings, FullDiskTest,
                         testing::Values(Ending { .name = "SIGTERM", .signalsSent = { SIGTERM }, .fullDisk = true },
                                         Ending { .name = "SIGINT", .signalsSent = { SIGINT }, .fullDisk = true },
                                         Ending { .name = "ControlQ", .signalsSent = {}, .fullDisk = true, .controlQ = true },
                                         Ending { .name = "DisplayStoppedThenSIGTERM", .signalsSent = { SIGTERM }, .displayStopped = true, .fullDisk = true },
                                         Ending { .name = "SecondStart", .signalsSent = {}, .fullDisk = true, .secondStart = true }),
                         endingName);

// Room freed with nothing typed after: the words are on the disk a while later on their own, so
// a kill then (which saves nothing) loses nothing; an end then exits 0 and says nothing.
TEST_P(RoomFreedTest, TheWordsAreWrittenOnTheirOwnWithNoEditAfter)
{
    ASSERT_TRUE(start()) << m_output.toStdString() << m_program.readAllStandardError().toStdString();
    ASSERT_TRUE(typeOnAFullDisk());
    ASSERT_TRUE(freeTheDisk());
    // The first try again comes 5 s after the failure.
    EXPECT_TRUE(UnderX::until([&] { return storedNotes().contains(m_words); })) << storedNotes().toStdString();
    end(GetParam());
    ASSERT_TRUE(hasEnded(m_program)) << "the program did not end";
    if (GetParam().signalsSent != std::vector<int>{ SIGKILL }) {
        const QByteArray errors = m_errors + m_program.readAllStandardError();
        EXPECT_EQ(m_program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(m_program.exitCode(), 0) << errors.toStdString();
        EXPECT_FALSE(errors.contains("could not be saved")) << errors.toStdString();
    }
    EXPECT_TRUE(storedNotes().contains(m_words));
}

INSTANTIATE_TEST_SUITE_P(Endings, RoomFreedTest,
                         testing::Values(Ending { .name = "SIGKILL", .signalsSent = { SIGKILL }, .fullDisk = true },
                                         Ending { .name = "SIGTERM", .signalsSent = { SIGTERM }, .fullDisk = true }),
                         endingName);

namespace {

// A new start over the same home, as a second launch, a second `scripts/run` or the language's
// relaunch makes, while a copy runs.
class SecondStartTest : public ProgramEndTest {
protected:
    // The note as the running copy shows it (copied from its card).
    QString shownNote()
    {
        if (!placeCursorAtTheNoteEnd())
            return {};
        return m_client->selectionText();
    }
};

}

TEST_P(SecondStartTest, EachNewCopyShowsAndKeepsWhatTheCopyBeforeItHad)
{
    ASSERT_TRUE(start()) << m_output.toStdString() << m_program.readAllStandardError().toStdString();
    const QString mark = QString::number(QRandomGenerator::global()->generate(), 16);
    QStringList words;
    QProcess* running = &m_program;
    // Gone with the test, ended if still running.
    QProcess copies[2];
    QByteArray outputs[2];
    for (int copy = 0; copy < 3; ++copy) {
        SCOPED_TRACE(copy + 1);
        const QString shown = shownNote();
        for (const QString& earlier : std::as_const(words))
            EXPECT_TRUE(shown.contains(earlier.trimmed())) << "copy " << copy + 1 << " shows " << shown.toStdString();
        words.append(QStringLiteral(" copy%1-%2").arg(copy + 1).arg(mark));
        ASSERT_TRUE(UnderX::typeInto(*m_server, *m_client, widgetsPanel, words.last()));
        if (copy == 2)
            break;
        // The new copy runs once the one before it has quit.
        ASSERT_TRUE(start(copies[copy], outputs[copy])) << outputs[copy].toStdString() << copies[copy].readAllStandardError().toStdString();
        ASSERT_TRUE(hasEnded(*running)) << "the copy before never quit";
        EXPECT_EQ(running->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(running->exitCode(), 0) << running->readAllStandardError().toStdString();
        running = &copies[copy];
    }
    ::kill(pid_t(running->processId()), SIGTERM);
    ASSERT_TRUE(hasEnded(*running));
    const QString stored = storedNotes();
    for (const QString& word : std::as_const(words))
        EXPECT_TRUE(stored.contains(word)) << word.toStdString() << " is not in the stored note: " << stored.toStdString();
}

// The lock's name taken away under the running copy (removed, moved, or replaced by a link or a
// pipe, as a cleaning tool or a hand may do), then a second start that sees the same runtime
// folder or another one: the running copy quits as asked, with the word typed into it saved,
// and only the new copy runs. What was planted at the name is set aside, a link's target
// unchanged.
TEST_P(SecondStartTest, ALockNameTakenAwayUnderTheRunningCopyStillLeavesOneCopyAndTheWordTyped)
{
    enum class Away { removed, moved, link, pipe };
    const struct {
        const char* what;
        Away away;
        bool otherRuntime;
    } cases[] = {
        { "removed", Away::removed, false },
        { "moved", Away::moved, true },
        { "replaced by a link", Away::link, true },
        { "replaced by a pipe", Away::pipe, false },
    };
    const QByteArray lock = QFile::encodeName(lockPath());
    const QString otherRuntime = m_folder.filePath(QStringLiteral("other-runtime"));
    ASSERT_TRUE(QDir().mkpath(otherRuntime));
    ASSERT_TRUE(QFile::setPermissions(otherRuntime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QString victim = m_folder.filePath(QStringLiteral("victim"));
    {
        QFile file(victim);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("kept");
    }
    const QString mark = QString::number(QRandomGenerator::global()->generate(), 16);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const qsizetype index = &c - cases;
        QProcess first, second;
        QByteArray firstOutput, secondOutput;
        ASSERT_TRUE(start(first, firstOutput)) << firstOutput.toStdString() << first.readAllStandardError().toStdString();
        ASSERT_TRUE(placeCursorAtTheNoteEnd());
        const QString word = QStringLiteral(" away%1-%2").arg(index).arg(mark);
        ASSERT_TRUE(UnderX::typeInto(*m_server, *m_client, widgetsPanel, word));
        const QString moved = m_folder.filePath(QStringLiteral("moved.lock"));
        const QByteArray staged = QFile::encodeName(m_folder.filePath(QStringLiteral("staged")));
        switch (c.away) {
        case Away::removed:
            ASSERT_EQ(::unlink(lock.constData()), 0);
            break;
        case Away::moved:
            ASSERT_EQ(::rename(lock.constData(), QFile::encodeName(moved).constData()), 0);
            break;
        case Away::link:
            ASSERT_EQ(::symlink(QFile::encodeName(victim).constData(), staged.constData()), 0);
            ASSERT_EQ(::rename(staged.constData(), lock.constData()), 0);
            break;
        case Away::pipe:
            ASSERT_EQ(::mkfifo(staged.constData(), 0600), 0);
            ASSERT_EQ(::rename(staged.constData(), lock.constData()), 0);
            break;
        }
        ASSERT_TRUE(start(second, secondOutput, {}, c.otherRuntime ? otherRuntime : QString()))
            << secondOutput.toStdString() << second.readAllStandardError().toStdString();
        ASSERT_TRUE(hasEnded(first)) << "two copies run over one home";
        EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(first.exitCode(), 0) << first.readAllStandardError().toStdString();
        EXPECT_EQ(second.state(), QProcess::Running) << second.readAllStandardError().toStdString();
        EXPECT_TRUE(storedNotes().contains(word)) << "lost: " << storedNotes().toStdString();
        ::kill(pid_t(second.processId()), SIGTERM);
        ASSERT_TRUE(hasEnded(second));
        QFile kept(victim);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), "kept") << "the link's target was written";
        const QDir lockFolder = QFileInfo(lockPath()).dir();
        const QStringList asides = lockFolder.entryList({ QStringLiteral("Instance.lock.unreadable-*") }, QDir::AllEntries | QDir::System);
        EXPECT_EQ(asides.size(), c.away == Away::link || c.away == Away::pipe ? 1 : 0) << asides.join(u' ').toStdString();
        for (const QString& aside : asides)
            QFile::remove(lockFolder.filePath(aside));
        QFile::remove(moved);
    }
}

INSTANTIATE_TEST_SUITE_P(Starts, SecondStartTest, testing::Values(Ending { "ThreeCopiesInARow", { SIGTERM } }), endingName);

namespace {

// A copy stopped (SIGSTOP) just after a word was typed into its note, while a new copy starts
// over the same home: stopped, it takes no request to quit until it is continued.
class StoppedCopyTest : public SecondStartTest {};

}

TEST_P(StoppedCopyTest, AStoppedCopyIsWokenEndsWithWhatWasTypedStoredAndTheNextCopySaysSo)
{
    ASSERT_TRUE(start()) << m_output.toStdString() << m_program.readAllStandardError().toStdString();
    const QString mark = QString::number(QRandomGenerator::global()->generate(), 16);
    ASSERT_TRUE(placeCursorAtTheNoteEnd());
    // Still in the notes' save pause when the copy is stopped.
    const QString typedInStopped = QStringLiteral(" unsaved-") + mark;
    ASSERT_TRUE(UnderX::typeInto(*m_server, *m_client, widgetsPanel, typedInStopped));
    const pid_t stopped = pid_t(m_program.processId());
    ::kill(stopped, SIGSTOP);
    // Resumed however the test goes on, so that it can end.
    const auto resume = [stopped](const void*) { ::kill(stopped, SIGCONT); };
    std::unique_ptr<const void, decltype(resume)> stoppedCopy(this, resume);

    // Gone with the test, ended if still running.
    QProcess copies[2];
    QByteArray outputs[2];
    QProcess& next = copies[0];
    ASSERT_TRUE(start(next, outputs[0])) << outputs[0].toStdString() << next.readAllStandardError().toStdString();
    ASSERT_TRUE(hasEnded(m_program)) << "the stopped copy is still there";
    EXPECT_EQ(m_program.exitStatus(), QProcess::NormalExit) << "the stopped copy was killed, not woken and asked to quit";
    EXPECT_EQ(m_program.exitCode(), 0) << m_program.readAllStandardError().toStdString();
    EXPECT_TRUE(storedNotes().contains(typedInStopped)) << "lost: " << storedNotes().toStdString();
    QByteArray nextLog;
    EXPECT_TRUE(UnderX::until([&] {
        nextLog += next.readAllStandardError();
        return nextLog.contains("was stopped; it was woken and asked to quit") && nextLog.contains("ended after it was woken");
    })) << "the new copy's log: " << nextLog.toStdString();
    EXPECT_FALSE(nextLog.contains("had to be killed")) << nextLog.toStdString();

    // The new copy shows the word, and holds the role: a third start asks it to quit.
    const QString typedInNext = QStringLiteral(" kept-") + mark;
    const QString shown = shownNote();
    EXPECT_TRUE(shown.contains(typedInStopped.trimmed())) << shown.toStdString();
    ASSERT_TRUE(UnderX::typeInto(*m_server, *m_client, widgetsPanel, typedInNext));
    ASSERT_TRUE(start(copies[1], outputs[1])) << outputs[1].toStdString() << copies[1].readAllStandardError().toStdString();
    ASSERT_TRUE(hasEnded(next)) << "the copy left running was never asked to quit";
    EXPECT_EQ(next.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(next.exitCode(), 0) << next.readAllStandardError().toStdString();
    ::kill(pid_t(copies[1].processId()), SIGTERM);
    ASSERT_TRUE(hasEnded(copies[1]));
    for (const QString& word : { typedInStopped, typedInNext })
        EXPECT_TRUE(storedNotes().contains(word)) << word.toStdString() << " is not in " << storedNotes().toStdString();
}

TEST_P(StoppedCopyTest, ACopyWhoseGUIThreadHangsOnItsDisplayEndsWhenAskedAndKeepsWhatWasTyped)
{
    ASSERT_TRUE(start()) << m_output.toStdString() << m_program.readAllStandardError().toStdString();
    const QString typed = QStringLiteral(" hung-") + QString::number(QRandomGenerator::global()->generate(), 16);
    ASSERT_TRUE(placeCursorAtTheNoteEnd());
    ASSERT_TRUE(UnderX::typeInto(*m_server, *m_client, widgetsPanel, typed));
    // The display stops answering: the GUI thread hangs in its next frame (the note's cursor
    // blinks), with the word still in the notes' save pause.
    const pid_t display = pid_t(m_server->processId());
    ::kill(display, SIGSTOP);
    const auto resume = [display](const void*) { ::kill(display, SIGCONT); };
    std::unique_ptr<const void, decltype(resume)> stoppedDisplay(this, resume);

    // A new copy over the same home, on a display of its own.
    PrivateXServer otherServer(QStringLiteral("1024x768x24"), UnderX::slowLimitMs);
    ASSERT_FALSE(otherServer.display().isEmpty());
    QProcess next;
    QByteArray nextOutput;
    ASSERT_TRUE(start(next, nextOutput, otherServer.display())) << nextOutput.toStdString() << next.readAllStandardError().toStdString();
    ASSERT_TRUE(hasEnded(m_program)) << "the copy whose display hangs never ended";
    EXPECT_EQ(m_program.exitStatus(), QProcess::NormalExit) << "it was ended, not asked";
    EXPECT_EQ(m_program.exitCode(), 0);
    EXPECT_TRUE(storedNotes().contains(typed)) << storedNotes().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Starts, StoppedCopyTest, testing::Values(Ending { "StoppedJustAfterTyping", { SIGTERM } }), endingName);
