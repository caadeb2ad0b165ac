#include "Input/DeliveredInput.h"

#include "Logging/Log.h"
#include "X11/X11Connection.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatforminputcontext.h>
#include <qpa/qplatformintegration.h>

#include <algorithm>

#include <sys/ioctl.h>

#include <xcb/xcb.h>

namespace {

const QLoggingCategory& deliveredInputLog()
{
    return Log::category(QStringLiteral("Session"));
}

// Ends `loop` once the server's answer to the barrier, a PropertyNotify of `window`, passes.
class BarrierFilter final : public QAbstractNativeEventFilter {
public:
    BarrierFilter(xcb_window_t window, QEventLoop& loop) : m_window(window), m_loop(loop) {}

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY
            || reinterpret_cast<const xcb_property_notify_event_t*>(event)->window != m_window)
            return false;
        m_arrived = true;
        m_loop.quit();
        return true;
    }

    bool arrived() const { return m_arrived; }

private:
    xcb_window_t m_window;
    QEventLoop& m_loop;
    bool m_arrived = false;
};

// Whether bytes the display sent wait unread in the connection's socket (the event queue's
// reader thread has not read them yet).
bool hasUnreadInput(xcb_connection_t* connection)
{
    int unread = 0;
    return ::ioctl(xcb_get_file_descriptor(connection), FIONREAD, &unread) == 0 && unread > 0;
}

// Whether the input method has keys it was handed and has not answered yet: Qt's ibus context
// asks its daemon about each key over D-Bus and keeps a watcher of the call, a child of its own,
// until the answer has given the key (or the text it made of it) back to the window.
bool inputMethodHasKeysOut()
{
    QPlatformIntegration* integration = QGuiApplicationPrivate::platformIntegration();
    const QPlatformInputContext* context = integration ? integration->inputContext() : nullptr;
    if (!context)
        return false;
    const QObjectList& children = context->children();
    return std::any_of(children.begin(), children.end(), [](const QObject* child) { return child->inherits("QDBusPendingCallWatcher"); });
}

// Runs the event loop until the input method has answered for every key it was handed, at most
// until `deadline`; then the keys it gave back are delivered.
void takeInFromTheInputMethod(const QDeadlineTimer& deadline)
{
    if (!inputMethodHasKeysOut())
        return;
    QEventLoop loop;
    QTimer check;
    check.setInterval(2);
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (!inputMethodHasKeysOut() || deadline.hasExpired())
            loop.quit();
    });
    check.start();
    loop.exec();
    QCoreApplication::processEvents();
    if (inputMethodHasKeysOut())
        qCInfo(deliveredInputLog) << "the input method did not answer for every key in time; quitting with the keys it gave back";
}

}

namespace DeliveredInput {

void takeIn(std::chrono::milliseconds limit)
{
    if (!qGuiApp)
        return;
    const QDeadlineTimer deadline(limit);
    xcb_connection_t* connection = applicationX11Connection();
    if (!connection || xcb_connection_has_error(connection)) {
        QCoreApplication::processEvents();
        takeInFromTheInputMethod(deadline);
        return;
    }

    // An input-only window no one sees, which hears of its own property changes.
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t window = xcb_generate_id(connection);
    const uint32_t values[] = { 1, XCB_EVENT_MASK_PROPERTY_CHANGE };
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, values);
    QEventLoop loop;
    BarrierFilter filter(window, loop);
    QCoreApplication::instance()->installNativeEventFilter(&filter);
    const char mark = 1;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 1, &mark);
    xcb_flush(connection);

    // Past the limit the wait gives up, unless what the display sent still waits unread in
    // the connection: a loaded machine reads it late (it often comes in with the barrier's
    // answer itself), and it is input the user gave before the end.
    const QDeadlineTimer unreadDeadline(limit + unreadLimit);
    QTimer check;
    check.setInterval(5);
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (deadline.hasExpired() && (unreadDeadline.hasExpired() || !hasUnreadInput(connection)))
            loop.quit();
    });
    check.start();
    loop.exec();
    QCoreApplication::instance()->removeNativeEventFilter(&filter);
    xcb_destroy_window(connection, window);
    xcb_flush(connection);
    // The window system's events of the last pass (keys among them) are delivered now.
    QCoreApplication::processEvents();
    if (!filter.arrived())
        qCInfo(deliveredInputLog) << "the display did not answer within" << limit.count() << "ms; quitting with the input taken in so far";
    // Keys that went to an input method come back through it.
    takeInFromTheInputMethod(deadline);
}

}
