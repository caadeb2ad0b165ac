/*
 * Acts on a program under a private X server as a user would and checks the outcome through a
 * separate X connection. Input goes through xdotool, while DisplayClient asks the server for
 * windows, focus, pixels and selections. ClipboardOffer owns the clipboard on a second connection
 * served by its own thread, and its counters are how pasteInto learns that a paste was read. The
 * input helpers first wait where a lost key matters, then press, then look for proof. Each wait in
 * a helper gets the whole limit, so a helper can take several times limitMs before it fails.
 */
#include "TestSupport/ProgramUnderX.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <atomic>
#include <cerrno>
#include <thread>
#include <utility>

#include <poll.h>
#include <unistd.h>

namespace UnderX {

QProcessEnvironment programEnvironment(const QString& home, const QString& display, const QString& folder)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("KESTOVAN_ROOT"), home);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("DISPLAY"), display);
    // Names a socket nothing here creates, so a connection to the session bus fails instead of
    // reaching the one of the user running the test.
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=") + folder + QStringLiteral("/no-bus"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), folder + QStringLiteral("/cache"));
    const QString runtime = folder + QStringLiteral("/runtime");
    QDir().mkpath(runtime);
    // mkpath leaves the mode to the umask, while a runtime folder has to be open to its owner
    // alone (0700). Set on each call, so a folder left from an earlier one is corrected too.
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    // Rules inherited from the caller's shell could silence or add messages in the program's
    // output.
    environment.remove(QStringLiteral("QT_LOGGING_RULES"));
    return environment;
}

// The condition runs on the calling thread between rounds of event processing, and the limit is
// looked at only between its calls. A condition that itself waits, as the ones in typeInto and
// pasteInto do, can therefore overrun limitMs by the length of that wait.
bool until(const std::function<bool()>& condition, int limitMs)
{
    return QTest::qWaitFor(condition, limitMs);
}

namespace {

// The 0 asks the server to create a name it doesn't know yet, so XCB_ATOM_NONE here means that the
// request or the connection failed, not that the name is new.
xcb_atom_t internedAtom(xcb_connection_t* connection, const QByteArray& name)
{
    auto reply = xcbReply(xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(name.size()), name.constData()), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// A window that is never shown, to receive selections and their events.
xcb_window_t unseenWindow(xcb_connection_t* connection)
{
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t window = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      screen->root_visual, 0, nullptr);
    return window;
}

// Reads at most 64 units of four bytes, so a title longer than 256 bytes comes back cut and
// matches no full title. A window without a title gives an empty array, the same as a failed
// request.
QByteArray windowTitle(xcb_connection_t* connection, xcb_window_t window)
{
    auto name = xcbReply(
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 64), nullptr));
    if (!name)
        return {};
    return QByteArray(static_cast<const char*>(xcb_get_property_value(name.get())), xcb_get_property_value_length(name.get()));
}

}

DisplayClient::DisplayClient(const QString& display)
    : m_connection(xcb_connect(display.toLocal8Bit().constData(), nullptr))
{
    // xcb_connect returns an object even when it fails. The window and atoms then stay at
    // XCB_ATOM_NONE and XCB_WINDOW_NONE, which isConnected() reports.
    if (xcb_connection_has_error(m_connection))
        return;
    m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    m_property = atom("KESTOVAN_TEST_SELECTION");
    m_window = unseenWindow(m_connection);
    xcb_flush(m_connection);
}

DisplayClient::~DisplayClient()
{
    // Also needed after a failed connect, since the error object is released the same way. The
    // unseen window goes with the connection.
    xcb_disconnect(m_connection);
}

bool DisplayClient::isConnected() const
{
    // The atom came from a round trip in the constructor, so having one shows that the server
    // really answered and didn't just accept the connection.
    return xcb_connection_has_error(m_connection) == 0 && m_property != XCB_ATOM_NONE;
}

xcb_atom_t DisplayClient::atom(const QByteArray& name)
{
    return internedAtom(m_connection, name);
}

// Looks only at direct children of the root. That holds while no window manager wraps the
// program's windows in frames of its own; with one, the titled window would sit a level deeper and
// not be found.
QList<xcb_window_t> DisplayClient::topLevelsTitled(const QByteArray& title)
{
    QList<xcb_window_t> windows;
    auto tree = xcbReply(xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, m_root), nullptr));
    if (!tree)
        return windows;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        // A window can vanish between the tree query and this one; its reply is then null and it
        // is passed over.
        auto attributes = xcbReply(xcb_get_window_attributes_reply(m_connection, xcb_get_window_attributes(m_connection, children[i]), nullptr));
        if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE && windowTitle(m_connection, children[i]) == title)
            windows.append(children[i]);
    }
    return windows;
}

QList<QRect> DisplayClient::shownWindows(const QByteArray& title)
{
    QList<QRect> frames;
    for (const xcb_window_t window : topLevelsTitled(title)) {
        auto geometry = xcbReply(xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr));
        // Tests the top-left corner: a panel at x = -300, still sliding in from the left edge, is
        // left out, and counts from x = 0 on.
        if (geometry && geometry->x >= 0 && geometry->y >= 0)
            frames.append(QRect(geometry->x, geometry->y, geometry->width, geometry->height));
    }
    return frames;
}

QRect DisplayClient::shownWindow(const QByteArray& title)
{
    const QList<QRect> frames = shownWindows(title);
    return frames.isEmpty() ? QRect() : frames.first();
}

// Resolves the focus to a child of the root and compares that with the titled windows. Without any
// focus, or with the pointer over the bare root, the window is XCB_WINDOW_NONE, the climb below is
// skipped and the answer is false.
bool DisplayClient::keysGoTo(const QByteArray& title)
{
    auto focus = xcbReply(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    if (!focus)
        return false;
    xcb_window_t window = focus->focus;
    // Focus on the root (or "pointer root"): the keys go to the window under the pointer.
    if (window == XCB_INPUT_FOCUS_POINTER_ROOT || window == m_root) {
        auto pointer = xcbReply(xcb_query_pointer_reply(m_connection, xcb_query_pointer(m_connection, m_root), nullptr));
        window = pointer ? pointer->child : xcb_window_t(XCB_WINDOW_NONE);
    }
    // The focus may be on a window inside the top-level one.
    while (window != XCB_WINDOW_NONE) {
        auto tree = xcbReply(xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, window), nullptr));
        if (!tree)
            return false;
        // The climb stops one level below the root, since only windows there are compared by
        // title. For example, with focus on a field inside a panel, the first pass moves to the
        // panel and the second finds the root as its parent.
        if (tree->parent == m_root)
            return topLevelsTitled(title).contains(window);
        window = tree->parent;
    }
    return false;
}

QImage DisplayClient::grab(const QRect& area)
{
    QRect taken = area;
    if (taken.isEmpty()) {
        auto geometry = xcbReply(xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, m_root), nullptr));
        if (!geometry)
            return {};
        taken = QRect(0, 0, geometry->width, geometry->height);
    }
    auto image = xcbReply(xcb_get_image_reply(m_connection,
                                              xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_root, int16_t(taken.x()), int16_t(taken.y()),
                                                            uint16_t(taken.width()), uint16_t(taken.height()), ~0u),
                                              nullptr));
    // Expects four bytes a pixel: a whole 640x480 screen needs 1,228,800 bytes. A screen depth
    // stored in two bytes a pixel gives 614,400 and ends in a null image instead of a read past
    // the reply.
    if (!image || xcb_get_image_data_length(image.get()) < taken.width() * taken.height() * 4)
        return {};
    // The QImage made here only points into the reply, which is freed on return; copy() gives the
    // caller pixels of its own.
    return QImage(xcb_get_image_data(image.get()), taken.width(), taken.height(), QImage::Format_RGB32).copy();
}

QString DisplayClient::selectionText(const QByteArray& selection, int limitMs)
{
    // An answer to an earlier request that came too late is not this one's.
    while (auto stale = xcbReply(xcb_poll_for_event(m_connection))) {
    }
    // The owner writes the text into m_property on m_window and then sends a notify, which the
    // loop below waits for. The flush must follow, as polling for events doesn't send what is
    // still buffered.
    xcb_convert_selection(m_connection, m_window, atom(selection), atom("UTF8_STRING"), m_property, XCB_CURRENT_TIME);
    xcb_flush(m_connection);
    QString text;
    // No answer leaves the text empty.
    (void)QTest::qWaitFor([&] {
        while (auto event = xcbReply(xcb_poll_for_event(m_connection))) {
            // The top bit marks an event sent by another client, as a selection owner's answer is.
            // SelectionNotify is 31 and arrives as 159; the mask brings it back to 31.
            if ((event->response_type & 0x7f) != XCB_SELECTION_NOTIFY)
                continue;
            const auto* notify = reinterpret_cast<const xcb_selection_notify_event_t*>(event.get());
            // The owner refused, or the selection has no owner. Ends the wait at once with empty
            // text instead of running to the limit.
            if (notify->property == XCB_ATOM_NONE)
                return true;
            // The 1 deletes the property once it is read to its end, which tells the owner that
            // the text has arrived. The length is in units of four bytes, so up to 16 MiB are
            // taken.
            auto value = xcbReply(xcb_get_property_reply(
                m_connection, xcb_get_property(m_connection, 1, m_window, m_property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1 << 22), nullptr));
            if (value)
                text = QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(value.get())), xcb_get_property_value_length(value.get()));
            return true;
        }
        return false;
    }, limitMs);
    return text;
}

// The owner's side of the clipboard, on its own connection and thread.
struct ClipboardOffer::Serving {
    // All the setup runs on the caller's thread before the serving thread starts, so that thread
    // reads the atoms, text and window without a lock. A failure returns early and leaves the
    // thread not joinable, which isOffered() takes as no offer.
    Serving(const QString& display, QByteArray text, xcb_window_t reader)
        : connection(xcb_connect(display.toLocal8Bit().constData(), nullptr))
        , bytes(std::move(text))
        , ownReader(reader)
    {
        if (xcb_connection_has_error(connection) || ::pipe(stop) != 0)
            return;
        clipboard = internedAtom(connection, "CLIPBOARD");
        targets = internedAtom(connection, "TARGETS");
        utf8 = internedAtom(connection, "UTF8_STRING");
        textTargets = { utf8, internedAtom(connection, "text/plain;charset=utf-8"), internedAtom(connection, "text/plain"),
                        internedAtom(connection, "TEXT"), XCB_ATOM_STRING };
        // A reply of more than one request's length would need the increments no one here uses.
        fitsOneRequest = uint64_t(bytes.size()) + 64 < uint64_t(xcb_get_maximum_request_length(connection)) * 4;
        window = unseenWindow(connection);
        xcb_set_selection_owner(connection, window, clipboard, XCB_CURRENT_TIME);
        xcb_flush(connection);
        thread = std::thread([this] { serve(); });
    }
    ~Serving()
    {
        // Order matters: the byte wakes the thread out of its endless poll, and the join must come
        // before the pipe and connection are closed, because the thread uses both until it
        // returns.
        if (thread.joinable()) {
            const char stopNow = 1;
            (void)!::write(stop[1], &stopNow, 1);
            thread.join();
        }
        if (stop[0] >= 0) {
            ::close(stop[0]);
            ::close(stop[1]);
        }
        xcb_disconnect(connection);
    }

    void serve()
    {
        const int socket = xcb_get_file_descriptor(connection);
        for (;;) {
            // Takes every queued event before sleeping: xcb may already have read some off the
            // socket, and poll would not wake for those.
            while (auto event = xcbReply(xcb_poll_for_event(connection)))
                handle(event.get());
            // The answers made in handle() are only buffered until here; without this the asking
            // program would wait while the thread sleeps.
            xcb_flush(connection);
            if (xcb_connection_has_error(connection))
                return;
            pollfd waits[2] = { { socket, POLLIN, 0 }, { stop[0], POLLIN, 0 } };
            // A signal that interrupts poll just starts another round, whereas anything on the
            // stop pipe ends the thread.
            if ((::poll(waits, 2, -1) < 0 && errno != EINTR) || waits[1].revents != 0)
                return;
        }
    }

    void handle(const xcb_generic_event_t* event)
    {
        switch (event->response_type & 0x7f) {
        case XCB_SELECTION_REQUEST:
            answer(*reinterpret_cast<const xcb_selection_request_event_t*>(event));
            break;
        case XCB_SELECTION_CLEAR:
            // Stays set for good: once another client has copied something, even the program under
            // typeInto's Control-C, this offer can't be used again and a new one is needed.
            lost = true;
            break;
        case XCB_PROPERTY_NOTIFY: {
            // The reader deletes the property once it has the text.
            const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
            const auto read = std::pair(change->window, change->atom);
            // The event also comes when a value is written, so only a deletion counts, and only of
            // a pair answer() noted. Removing one entry per deletion keeps a single read from
            // counting twice.
            if (change->state == XCB_PROPERTY_DELETE && beingRead.removeOne(read))
                ++taken;
            break;
        }
        }
    }

    void answer(const xcb_selection_request_event_t& request)
    {
        // Clients from before ICCCM name no property: the target's name stands for it.
        const xcb_atom_t property = request.property == XCB_ATOM_NONE ? request.target : request.property;
        bool given = false;
        // A program usually asks which formats there are before it asks for the text. This
        // question is answered but not counted in asked, so it doesn't pass for a paste under way.
        if (request.target == targets) {
            QList<xcb_atom_t> offered = textTargets;
            offered.prepend(targets);
            xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request.requestor, property, XCB_ATOM_ATOM, 32, uint32_t(offered.size()),
                                offered.constData());
            given = true;
        } else if (textTargets.contains(request.target) && fitsOneRequest) {
            // The test's own reads, made by isOffered(), must not look like the program taking the
            // text.
            if (request.requestor != ownReader) {
                const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
                // Has to come before the property is written, or a quick reader could delete it
                // before this connection listens. The event mask is kept per client, so the
                // requestor's own stays as it was.
                xcb_change_window_attributes(connection, request.requestor, XCB_CW_EVENT_MASK, &events);
                beingRead.append(std::pair(request.requestor, property));
                ++asked;
            }
            // TEXT, at index 3, leaves the encoding to the owner, so the answer names the real
            // type, UTF8_STRING. Reordering textTargets would break this index.
            const xcb_atom_t type = request.target == textTargets.at(3) ? utf8 : request.target;
            xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request.requestor, property, type, 8, uint32_t(bytes.size()), bytes.constData());
            given = true;
        }
        xcb_selection_notify_event_t notify {};
        notify.response_type = XCB_SELECTION_NOTIFY;
        notify.time = request.time;
        notify.requestor = request.requestor;
        notify.selection = request.selection;
        notify.target = request.target;
        // XCB_ATOM_NONE tells the requestor that nothing was written: the target isn't offered or
        // the text is too long for one request.
        notify.property = given ? property : xcb_atom_t(XCB_ATOM_NONE);
        xcb_send_event(connection, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&notify));
    }

    xcb_connection_t* connection;
    const QByteArray bytes;
    const xcb_window_t ownReader;
    // Stays at -1 when the connection or the pipe failed, which keeps the destructor from closing
    // descriptors that were never opened.
    int stop[2] = { -1, -1 };
    xcb_window_t window = XCB_WINDOW_NONE;
    xcb_atom_t clipboard = XCB_ATOM_NONE;
    xcb_atom_t targets = XCB_ATOM_NONE;
    xcb_atom_t utf8 = XCB_ATOM_NONE;
    QList<xcb_atom_t> textTargets;
    bool fitsOneRequest = false;
    std::thread thread;
    // Only the serving thread touches it.
    QList<std::pair<xcb_window_t, xcb_atom_t>> beingRead;
    // The counters and the flag are written by the serving thread and read by the test's, hence
    // atomic.
    std::atomic<int> asked { 0 };
    std::atomic<int> taken { 0 };
    std::atomic<bool> lost { false };
};

ClipboardOffer::ClipboardOffer(const QString& display, const QString& text)
    : m_reader(std::make_unique<DisplayClient>(display))
    , m_text(text)
{
    // Made in the body, not in the initialiser list, because it needs the reader's window and
    // m_reader is declared after m_serving.
    m_serving = std::make_unique<Serving>(display, text.toUtf8(), m_reader->window());
}

// Defined here, where Serving is a complete type. The reader is destroyed before the serving side,
// whose destructor then joins the thread.
ClipboardOffer::~ClipboardOffer() = default;

bool ClipboardOffer::isOffered()
{
    if (!m_reader->isConnected() || !m_serving->thread.joinable() || !m_serving->fitsOneRequest || m_serving->lost)
        return false;
    auto owner = xcbReply(xcb_get_selection_owner_reply(
        m_reader->connection(), xcb_get_selection_owner(m_reader->connection(), m_reader->atom("CLIPBOARD")), nullptr));
    // Comparing the owner as well rules out another client that happens to hold the same text. The
    // read-back goes through the serving thread, so it also shows that the thread answers.
    return owner && owner->owner == m_serving->window && m_reader->selectionText("CLIPBOARD", slowLimitMs) == m_text;
}

int ClipboardOffer::timesAsked() const
{
    return m_serving->asked;
}

int ClipboardOffer::timesTaken() const
{
    return m_serving->taken;
}

testing::AssertionResult pressHotKey(const PrivateXServer& server, char key, int limitMs)
{
    // For plain letters and digits the X keysym has the character's own code ('k' is 0x6b in
    // both), so the cast is enough.
    if (!until([&] { return controlAltKeyIsGrabbed(server.display(), xcb_keysym_t(key)); }, limitMs))
        return testing::AssertionFailure() << "the program never held its hot key Control-Alt-" << key;
    if (!server.xdotool({ QStringLiteral("key"), QStringLiteral("ctrl+alt+") + QLatin1Char(key) }, limitMs))
        return testing::AssertionFailure() << "xdotool could not press Control-Alt-" << key;
    return testing::AssertionSuccess();
}

testing::AssertionResult clickAt(const PrivateXServer& server, QPoint point, int button, int limitMs)
{
    if (!server.xdotool({ QStringLiteral("mousemove"), QString::number(point.x()), QString::number(point.y()), QStringLiteral("click"),
                          QString::number(button) },
                        limitMs))
        return testing::AssertionFailure() << "xdotool could not click at " << point.x() << "," << point.y();
    return testing::AssertionSuccess();
}

testing::AssertionResult typeInto(const PrivateXServer& server, DisplayClient& client, const QByteArray& title, const QString& text,
                                  int limitMs)
{
    if (!until([&] { return client.keysGoTo(title); }, limitMs))
        return testing::AssertionFailure() << "the keys never went to the window " << title.constData();
    // Two runs: `type` takes every argument after it as text.
    if (!server.xdotool({ QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text }, limitMs))
        return testing::AssertionFailure() << "xdotool could not type";
    QString held;
    // Copied again each time: a copy pressed while the program is busy is taken in order.
    if (!until([&] {
            // Looks for the text within the field, so whatever the field held before doesn't
            // matter. A copy made before the last keys arrived lacks them, and the next pass
            // copies again.
            return server.xdotool({ QStringLiteral("key"), QStringLiteral("ctrl+a"), QStringLiteral("ctrl+c") }, limitMs)
                && (held = client.selectionText()).contains(text);
        }, limitMs))
        return testing::AssertionFailure() << "the program never had every key; its field holds, at its end: " << held.right(80).toStdString();
    // Drops the selection left by Control-A; otherwise the next key typed would replace the whole
    // field.
    if (!server.xdotool({ QStringLiteral("key"), QStringLiteral("ctrl+End") }, limitMs))
        return testing::AssertionFailure() << "xdotool could not press Control-End";
    return testing::AssertionSuccess();
}

testing::AssertionResult pasteInto(const PrivateXServer& server, DisplayClient& client, const QByteArray& title, ClipboardOffer& offer,
                                   int limitMs)
{
    if (!until([&] { return offer.isOffered(); }, limitMs))
        return testing::AssertionFailure() << "the clipboard never held the text";
    if (!until([&] { return client.keysGoTo(title); }, limitMs))
        return testing::AssertionFailure() << "the keys never went to the window " << title.constData();
    constexpr int pressAgainMs = 10000;
    // The offer counts over its whole life, so an earlier paste from it must not pass for this
    // one.
    const int takenBefore = offer.timesTaken();
    int askedAtPress = -1;
    QElapsedTimer sincePress;
    int presses = 0;
    const bool taken = until([&] {
        if (offer.timesTaken() > takenBefore)
            return true;
        // Presses first when no press has succeeded yet (-1), and later only if no request
        // followed. With 3 requests at the press, a fourth stops further presses while the read
        // goes on; still 3 after 10,000 ms means that the key was probably lost, and it is pressed
        // again.
        if (askedAtPress < 0 || (offer.timesAsked() == askedAtPress && sincePress.hasExpired(pressAgainMs))) {
            // A failed run of xdotool is tried again on the next pass.
            if (server.xdotool({ QStringLiteral("key"), QStringLiteral("ctrl+v") }, limitMs)) {
                askedAtPress = offer.timesAsked();
                sincePress.start();
                ++presses;
            }
        }
        return false;
    }, limitMs);
    if (!taken)
        return testing::AssertionFailure() << "the program never took the paste: Control-V pressed " << presses << " times, the text asked for "
                                           << offer.timesAsked() << " times, read in full " << offer.timesTaken() - takenBefore << " times";
    return testing::AssertionSuccess();
}

}
