#pragma once

// Driving the built program on an X server of the test's own as a user does: find its
// windows, look at the screen, press its hot keys, click, type and paste, and wait for
// states (never for moments) with limits made for a loaded 2-core machine. Every step that
// can be lost on the way (a key pressed before the program listens, a paste pressed before
// it could read the clipboard) is repeated until the program shows it has it.

#include "TestSupport/KeyGrabs.h"
#include "TestSupport/PrivateXServer.h"
#include "TestSupport/RunningProgram.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QTest>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>

namespace UnderX {

// The limit of every wait on the program: it starts, draws and ends on a loaded 2-core
// machine; a passing step takes a fraction of it.
constexpr int slowLimitMs = 60000;

// The environment the built program runs in over the sample home `home` on `display`: no
// session bus and no caches of the machine's user, and a runtime folder (0700) of its own under
// `folder`, so the socket and lock of a copy the test kills go with the test's folder.
QProcessEnvironment programEnvironment(const QString& home, const QString& display, const QString& folder);

// Processes this thread's events until `condition` holds; false if it never does in time.
bool until(const std::function<bool()>& condition, int limitMs = slowLimitMs);

// The first of two samples in a row, 100 ms apart, that are there and equal: what the
// screen shows once it has come to rest (a panel that stopped sliding, cards that settled).
template <typename Sample>
std::optional<Sample> settled(const std::function<std::optional<Sample>()>& sample, int limitMs = slowLimitMs)
{
    std::optional<Sample> previous;
    std::optional<Sample> rest;
    (void)until([&] {
        QTest::qWait(100);
        std::optional<Sample> now = sample();
        if (now && previous && *now == *previous)
            rest = now;
        previous = std::move(now);
        return rest.has_value();
    }, limitMs);
    return rest;
}

template <typename Reply>
using XcbReply = std::unique_ptr<Reply, decltype(&std::free)>;

// Owns a reply (or event) xcb allocated.
template <typename Reply>
XcbReply<Reply> xcbReply(Reply* reply)
{
    return XcbReply<Reply>(reply, &std::free);
}

// The test's own client of the program's display: which windows show, what the screen and
// the selections hold, where the keys go.
class DisplayClient {
public:
    explicit DisplayClient(const QString& display);
    ~DisplayClient();
    DisplayClient(const DisplayClient&) = delete;
    DisplayClient& operator=(const DisplayClient&) = delete;

    bool isConnected() const;
    xcb_connection_t* connection() const { return m_connection; }
    xcb_window_t root() const { return m_root; }
    // A window of the client's own, never shown: selections are delivered to it.
    xcb_window_t window() const { return m_window; }
    xcb_atom_t atom(const QByteArray& name);

    // The frames of the mapped top-level windows titled `title` that lie on the screen (a
    // panel slides out of sight before it hides), in stacking order, bottom first.
    QList<QRect> shownWindows(const QByteArray& title);
    // The first of those; empty when none shows.
    QRect shownWindow(const QByteArray& title);
    // Whether the keys pressed now go to the top-level window titled `title`: it has the
    // input focus, or the focus follows the pointer and the pointer is over it.
    bool keysGoTo(const QByteArray& title);

    // The screen's pixels in `area` (the whole screen when empty) as the X server has them
    // now; null when it gave none.
    QImage grab(const QRect& area = {});

    // The text `selection` ("CLIPBOARD", "PRIMARY") holds as its owner gives it now; empty
    // while there is none or no answer came within `limitMs`. Reads texts given in one
    // piece: up to 256 KB from a Qt program, whose larger texts come in increments.
    QString selectionText(const QByteArray& selection = "CLIPBOARD", int limitMs = 2000);

private:
    QList<xcb_window_t> topLevelsTitled(const QByteArray& title);

    xcb_connection_t* m_connection;
    xcb_window_t m_root = XCB_WINDOW_NONE;
    xcb_window_t m_window = XCB_WINDOW_NONE;
    xcb_atom_t m_property = XCB_ATOM_NONE;
};

// A text the test itself holds on the display's clipboard, as a copy in another program
// leaves it, answering every client that asks for it (on a thread of its own, so a program
// that asks while the test waits for something else gets its answer at once). It counts the
// times a program other than the test took the text: asked for it and read it in full.
class ClipboardOffer {
public:
    ClipboardOffer(const QString& display, const QString& text);
    ~ClipboardOffer();
    ClipboardOffer(const ClipboardOffer&) = delete;
    ClipboardOffer& operator=(const ClipboardOffer&) = delete;

    // The clipboard is the offer's and reading it back gives the text.
    bool isOffered();
    // How often another client asked for the text, and how often it then read it in full.
    int timesAsked() const;
    int timesTaken() const;

private:
    struct Serving;
    std::unique_ptr<Serving> m_serving;
    std::unique_ptr<DisplayClient> m_reader;
    QString m_text;
};

// Presses Control-Alt-`key`, the program's hot key, once the program holds its grab (pressed
// before, the key reaches no one).
testing::AssertionResult pressHotKey(const PrivateXServer& server, char key, int limitMs = slowLimitMs);

// Moves the pointer to `point` and clicks `button` there.
testing::AssertionResult clickAt(const PrivateXServer& server, QPoint point, int button = 1, int limitMs = slowLimitMs);

// Types `text` into the text field that has the keys in the window titled `title`, and
// returns once the program has every key: the field's text, selected and copied, holds it.
// The cursor is at the field's end afterwards. Changes the clipboard: never while a paste
// may still read it.
testing::AssertionResult typeInto(const PrivateXServer& server, DisplayClient& client, const QByteArray& title,
                                  const QString& text, int limitMs = slowLimitMs);

// Pastes what `offer` holds with Control-V into the window titled `title`, and returns once
// the program has read it in full (it inserts it as it reads). First the clipboard is the
// offer's and the window has the keys; Control-V is pressed again while the program did not
// even ask for the text, every 10 s: a program slow to ask may so paste twice.
testing::AssertionResult pasteInto(const PrivateXServer& server, DisplayClient& client, const QByteArray& title,
                                   ClipboardOffer& offer, int limitMs = slowLimitMs);

}
