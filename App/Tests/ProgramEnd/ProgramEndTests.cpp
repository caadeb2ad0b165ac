// The built program itself, over a sample home on an X server of the test's own, ended the
// ways a session ends a program: SIGTERM and SIGHUP (logout, shutdown), both at once (what
// logout really sends), a signal repeated during the quit, logout while the program has not yet
// read the keys typed just before, and the X server going away, also while Qt Quick draws
// with OpenGL, as on a desktop with a GPU. Words typed or pasted into the notes card just
// before, still in the notes' autosave pause, are in the stored preferences afterwards, and
// signals end the program as its quit does.

#include "Defaults/UserDefaults.h"
#include "FixtureBuilder/SampleHome.h"
#include "Paths/Paths.h"
#include "TestSupport/KeyGrabs.h"
#include "TestSupport/PrivateXServer.h"
#include "TestSupport/RunningProgram.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QRect>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <csignal>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>
#include <ostream>
#include <thread>
#include <vector>

namespace {

// Generous: the program starts on a loaded 2-core machine; a passing run takes a few seconds.
constexpr int programEndLimitMs = 60000;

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
};

void PrintTo(const Ending& ending, std::ostream* out)
{
    *out << ending.name;
}

template <typename Reply>
using XcbReply = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
XcbReply<Reply> xcbReply(Reply* reply)
{
    return XcbReply<Reply>(reply, &std::free);
}

// The test's own client of the program's display: which windows show, and what the clipboard
// holds as its owner answers (the program, once text is copied in it: after every key pressed
// before the copy).
class DisplayClient {
public:
    explicit DisplayClient(const QString& display)
        : m_connection(xcb_connect(display.toLocal8Bit().constData(), nullptr))
    {
        if (xcb_connection_has_error(m_connection))
            return;
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        m_root = screen->root;
        m_clipboard = atom("CLIPBOARD");
        m_text = atom("UTF8_STRING");
        m_property = atom("KESTOVAN_TEST_CLIPBOARD");
        // Never shown: the clipboard's text is delivered to it.
        m_window = xcb_generate_id(m_connection);
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_window, m_root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          screen->root_visual, 0, nullptr);
        xcb_flush(m_connection);
    }
    ~DisplayClient() { xcb_disconnect(m_connection); }
    DisplayClient(const DisplayClient&) = delete;
    DisplayClient& operator=(const DisplayClient&) = delete;

    bool isConnected() const { return xcb_connection_has_error(m_connection) == 0 && m_property != XCB_ATOM_NONE; }

    // The frame of the mapped top-level window titled `title` while it lies on the screen (a
    // panel slides out of sight before it hides); empty otherwise.
    QRect shownWindow(const QByteArray& title)
    {
        auto tree = xcbReply(xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, m_root), nullptr));
        if (!tree)
            return {};
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
            const xcb_window_t window = children[i];
            auto attributes = xcbReply(xcb_get_window_attributes_reply(m_connection, xcb_get_window_attributes(m_connection, window), nullptr));
            if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE)
                continue;
            auto name = xcbReply(xcb_get_property_reply(
                m_connection, xcb_get_property(m_connection, 0, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 64), nullptr));
            if (!name || QByteArray(static_cast<const char*>(xcb_get_property_value(name.get())), xcb_get_property_value_length(name.get())) != title)
                continue;
            auto geometry = xcbReply(xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr));
            if (geometry && geometry->x >= 0 && geometry->y >= 0)
                return QRect(geometry->x, geometry->y, geometry->width, geometry->height);
        }
        return {};
    }

    // The screen's pixels in `area` as the X server has them now; null when it gave none.
    QImage grab(const QRect& area)
    {
        auto image = xcbReply(xcb_get_image_reply(m_connection,
                                                  xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_root, int16_t(area.x()), int16_t(area.y()),
                                                                uint16_t(area.width()), uint16_t(area.height()), ~0u),
                                                  nullptr));
        if (!image || xcb_get_image_data_length(image.get()) < area.width() * area.height() * 4)
            return {};
        return QImage(xcb_get_image_data(image.get()), area.width(), area.height(), QImage::Format_RGB32).copy();
    }

    // The clipboard's text as its owner gives it now; empty while there is none or no answer
    // came within a moment.
    QString clipboardText()
    {
        xcb_convert_selection(m_connection, m_window, m_clipboard, m_text, m_property, XCB_CURRENT_TIME);
        xcb_flush(m_connection);
        QString text;
        // No answer leaves the text empty.
        (void)QTest::qWaitFor([&] {
            while (auto event = xcbReply(xcb_poll_for_event(m_connection))) {
                if ((event->response_type & 0x7f) != XCB_SELECTION_NOTIFY)
                    continue;
                const auto* notify = reinterpret_cast<const xcb_selection_notify_event_t*>(event.get());
                if (notify->property == XCB_ATOM_NONE)
                    return true;
                auto value = xcbReply(xcb_get_property_reply(
                    m_connection, xcb_get_property(m_connection, 1, m_window, m_property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1 << 16), nullptr));
                if (value)
                    text = QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(value.get())), xcb_get_property_value_length(value.get()));
                return true;
            }
            return false;
        }, 2000);
        return text;
    }

private:
    xcb_atom_t atom(const QByteArray& name)
    {
        auto reply = xcbReply(xcb_intern_atom_reply(m_connection, xcb_intern_atom(m_connection, 0, uint16_t(name.size()), name.constData()), nullptr));
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    xcb_connection_t* m_connection;
    xcb_window_t m_root = XCB_WINDOW_NONE;
    xcb_window_t m_window = XCB_WINDOW_NONE;
    xcb_atom_t m_clipboard = XCB_ATOM_NONE;
    xcb_atom_t m_text = XCB_ATOM_NONE;
    xcb_atom_t m_property = XCB_ATOM_NONE;
};

bool waitUntil(const std::function<bool()>& condition, int limitMs = programEndLimitMs)
{
    return QTest::qWaitFor(condition, limitMs);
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
        m_server = std::make_unique<PrivateXServer>(QStringLiteral("1440x900x24"), programEndLimitMs);
        ASSERT_FALSE(m_server->display().isEmpty()) << "the test needs Xvfb (scripts/install-deps installs it)";
        m_client = std::make_unique<DisplayClient>(m_server->display());
        ASSERT_TRUE(m_client->isConnected());
    }
    void TearDown() override
    {
        if (m_program.state() != QProcess::NotRunning) {
            m_program.kill();
            m_program.waitForFinished(programEndLimitMs);
        }
    }

    QString preferencesFile() const
    {
        return Paths::join(m_home, QStringLiteral("Users/me/Library/Preferences/com.kestovan.app.json"));
    }

    // Starts the program on the test's display and waits until it runs.
    bool start()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("KESTOVAN_ROOT"), m_home);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("DISPLAY"), m_server->display());
        // No session bus and no caches of the machine's user are reached.
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=") + m_folder.filePath(QStringLiteral("no-bus")));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), m_folder.filePath(QStringLiteral("cache")));
        environment.remove(QStringLiteral("QT_LOGGING_RULES"));
        environment.remove(QStringLiteral("QSG_RENDER_LOOP"));
        if (GetParam().openGL) {
            // The scene graph names its backend and render loop on its output.
            environment.insert(QStringLiteral("QSG_RHI_BACKEND"), QStringLiteral("opengl"));
            environment.insert(QStringLiteral("QSG_INFO"), QStringLiteral("1"));
        }
        m_program.setProcessEnvironment(environment);
        return startUntilRunning(m_program, QStringLiteral(KESTOVAN_PROGRAM), m_output, programEndLimitMs);
    }

    // Whether the scene graph draws with OpenGL, as its output says.
    bool rendersWithOpenGL()
    {
        m_errors += m_program.readAllStandardError();
        return m_errors.contains("Using QRhi with backend OpenGL");
    }

    bool xdotool(const QStringList& arguments) { return m_server->xdotool(arguments, programEndLimitMs); }

    // Opens the widgets panel and puts the text cursor at the end of the note in its card. The
    // note reaches the clipboard once copied there: then the click reached the editor.
    bool placeCursorAtTheNoteEnd()
    {
        QRect panel;
        if (!waitUntil([&] { return controlAltKeyIsGrabbed(m_server->display(), 'g'); })) {
            ADD_FAILURE() << "the program never held its hot key";
            return false;
        }
        if (!xdotool({ QStringLiteral("key"), QStringLiteral("ctrl+alt+g") })
            || !waitUntil([&] { return !(panel = m_client->shownWindow("Kestovan Widgets")).isEmpty(); })) {
            ADD_FAILURE() << "the widgets panel never showed";
            return false;
        }
        // The cards at the top come to rest first: while they settle, the "Edit Widgets"
        // button under them passes where the test clicks (and a click there would start
        // editing, where the note takes no click).
        const QRect top(panel.topLeft(), QSize(panel.width(), 260));
        QImage before;
        if (!waitUntil([&] {
                QTest::qWait(100);
                const QImage now = m_client->grab(top);
                const bool still = !now.isNull() && now == before;
                before = now;
                return still;
            })) {
            ADD_FAILURE() << "the widgets panel never came to rest";
            return false;
        }
        // The card may still be on its way in: click again until the copy comes.
        const QPoint inTheNote = panel.topLeft() + QPoint(150, 180);
        const bool copied = waitUntil([&] {
            return xdotool({ QStringLiteral("mousemove"), QString::number(inTheNote.x()), QString::number(inTheNote.y()),
                             QStringLiteral("click"), QStringLiteral("1"), QStringLiteral("key"), QStringLiteral("ctrl+a"), QStringLiteral("ctrl+c") })
                && !m_client->clipboardText().isEmpty();
        });
        return copied && xdotool({ QStringLiteral("key"), QStringLiteral("ctrl+End") });
    }

    // Types `text` at the cursor and returns once the program has every key: the note copied
    // after them holds it.
    bool typeIntoTheNote(const QString& text)
    {
        // Two runs: `type` takes every argument after it as text.
        return xdotool({ QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text })
            && xdotool({ QStringLiteral("key"), QStringLiteral("ctrl+a"), QStringLiteral("ctrl+c") })
            && waitUntil([&] { return m_client->clipboardText().contains(text); });
    }

    // Pastes `text` at the cursor from a clipboard xclip holds, and returns once the program
    // has it: its last line, selected and copied, comes back.
    bool pasteIntoTheNote(const QString& text, const QString& lastLine)
    {
        QProcess clip;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), m_server->display());
        clip.setProcessEnvironment(environment);
        // xclip forks a child that owns the clipboard until another client takes it.
        clip.start(QStringLiteral("xclip"), { QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-i") });
        if (!clip.waitForStarted(programEndLimitMs))
            return false;
        clip.write(text.toUtf8());
        clip.closeWriteChannel();
        if (!clip.waitForFinished(programEndLimitMs) || clip.exitCode() != 0)
            return false;
        return xdotool({ QStringLiteral("key"), QStringLiteral("ctrl+v") })
            && waitUntil([&] {
                   return xdotool({ QStringLiteral("key"), QStringLiteral("shift+Home"), QStringLiteral("ctrl+c") })
                       && m_client->clipboardText() == lastLine;
               })
            && xdotool({ QStringLiteral("key"), QStringLiteral("End") });
    }

    void end(const Ending& ending)
    {
        if (ending.signalsSent.empty()) {
            m_client.reset();
            m_server.reset();
            return;
        }
        for (size_t i = 0; i < ending.signalsSent.size(); ++i) {
            if (i > 0 && ending.gapMs > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(ending.gapMs));
            ::kill(pid_t(m_program.processId()), ending.signalsSent[i]);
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
    std::unique_ptr<DisplayClient> m_client;
    QProcess m_program;
    QByteArray m_output;
    QByteArray m_errors;
};

std::string endingName(const testing::TestParamInfo<Ending>& info)
{
    return info.param.name;
}

}

TEST_P(ProgramEndTest, WhatWasPutIntoTheNoteJustBeforeTheEndIsStoredAndSignalsQuitAsQuitDoes)
{
    const Ending& ending = GetParam();
    const bool started = start();
    if (ending.openGL && !rendersWithOpenGL())
        GTEST_SKIP() << "no OpenGL for Qt Quick on this machine's X server:\n" << m_errors.toStdString();
    ASSERT_TRUE(started) << m_output.toStdString() << m_errors.toStdString() << m_program.readAllStandardError().toStdString();
    if (ending.openGL) {
        // Only the GUI thread talks to the X server, so the end of the display comes there,
        // where the save can run, and not on a render thread in the middle of a frame.
        EXPECT_TRUE(m_errors.contains("basic render loop")) << m_errors.toStdString();
    }
    ASSERT_TRUE(placeCursorAtTheNoteEnd()) << "the notes card never took the click\n" << m_errors.toStdString()
                                           << m_program.readAllStandardError().toStdString();
    const QString marker = QStringLiteral("put in before the end %1").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
    ASSERT_FALSE(storedNotes().contains(marker));
    QString words = QLatin1Char(' ') + marker;
    if (ending.paste) {
        QString filler;
        while (filler.size() < 300000)
            filler += QStringLiteral("A long pasted line of the notes card, ") + QString::number(filler.size()) + QLatin1Char('\n');
        words = QLatin1Char('\n') + filler + marker;
        ASSERT_TRUE(pasteIntoTheNote(words, marker)) << "the program never had the paste";
    } else if (ending.typedWhileBusy) {
        ::kill(pid_t(m_program.processId()), SIGSTOP);
        ASSERT_TRUE(xdotool({ QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), words }));
    } else {
        ASSERT_TRUE(typeIntoTheNote(words)) << "the program never had every key";
    }

    QElapsedTimer ended;
    ended.start();
    end(ending);
    if (ending.typedWhileBusy)
        ::kill(pid_t(m_program.processId()), SIGCONT);
    ASSERT_TRUE(m_program.waitForFinished(programEndLimitMs));
    std::cout << "the program ended " << ended.elapsed() << " ms after the end began\n";
    const QByteArray errors = m_errors + m_program.readAllStandardError();
    EXPECT_EQ(m_program.exitStatus(), QProcess::NormalExit) << "ended by a signal itself";
    if (ending.signalsSent.empty()) {
        EXPECT_EQ(m_program.exitCode(), 1) << errors.toStdString();
        EXPECT_TRUE(errors.contains("X11 connection broke")) << errors.toStdString();
    } else {
        EXPECT_EQ(m_program.exitCode(), 0) << "signals quit as Quit does\n" << errors.toStdString();
    }
    const QString stored = storedNotes();
    EXPECT_TRUE(stored.contains(words)) << stored.size() << " characters stored, ending " << stored.right(80).toStdString();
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
                                         Ending { "TypedWhileBusyThenLogout", { SIGTERM, SIGHUP }, 0, false, false, true }),
                         endingName);
