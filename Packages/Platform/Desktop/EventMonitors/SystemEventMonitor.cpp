#include "EventMonitors/SystemEventMonitor.h"

#include "Logging/Log.h"

#include <QCursor>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QWindow>

#include <xcb/xcb.h>
#include <xcb/xinput.h>

#include <cstdlib>

namespace {

constexpr quint32 leftButton = 1;
constexpr quint32 rightButton = 3;

const QLoggingCategory& systemEventMonitorLog()
{
    return Log::category(QStringLiteral("Panel"));
}

}

SystemEventMonitor::SystemEventMonitor(QObject* parent) : GlobalEventMonitor(parent)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return;
    }
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection, &xcb_input_id);
    xcb_input_xi_query_version_reply_t* version
        = extension && extension->present
        ? xcb_input_xi_query_version_reply(connection, xcb_input_xi_query_version(connection, 2, 0), nullptr)
        : nullptr;
    if (!version || version->major_version < 2) {
        std::free(version);
        xcb_disconnect(connection);
        qCInfo(systemEventMonitorLog) << "no XInput 2: clicks in other programs do not close the panel";
        return;
    }
    std::free(version);

    m_connection = connection;
    m_inputOpcode = extension->major_opcode;
    select();
    m_notifier = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(connection), QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &SystemEventMonitor::readEvents);
}

SystemEventMonitor::~SystemEventMonitor()
{
    m_notifier.reset();
    if (m_connection)
        xcb_disconnect(m_connection);
}

void SystemEventMonitor::select()
{
    quint32 mask = XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_PRESS;
    if (reportsPointerMotion())
        mask |= XCB_INPUT_XI_EVENT_MASK_RAW_MOTION;
    struct {
        xcb_input_event_mask_t head;
        quint32 mask;
    } selection{ { XCB_INPUT_DEVICE_ALL_MASTER, 1 }, mask };
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    xcb_input_xi_select_events(m_connection, root, 1, &selection.head);
    xcb_flush(m_connection);
}

void SystemEventMonitor::setReportsPointerMotion(bool reports)
{
    if (reports == reportsPointerMotion())
        return;
    GlobalEventMonitor::setReportsPointerMotion(reports);
    if (m_connection)
        select();
}

bool SystemEventMonitor::isMouseButtonPressed() const
{
    return QGuiApplication::mouseButtons() != Qt::NoButton;
}

void SystemEventMonitor::readEvents()
{
    bool pressed = false;
    bool moved = false;
    while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
        if ((event->response_type & 0x7f) == XCB_GE_GENERIC) {
            const auto* generic = reinterpret_cast<const xcb_ge_generic_event_t*>(event);
            if (generic->extension == m_inputOpcode && generic->event_type == XCB_INPUT_RAW_BUTTON_PRESS) {
                const auto* press = reinterpret_cast<const xcb_input_raw_button_press_event_t*>(event);
                pressed = pressed || press->detail == leftButton || press->detail == rightButton;
            }
            moved = moved || (generic->extension == m_inputOpcode && generic->event_type == XCB_INPUT_RAW_MOTION);
        }
        std::free(event);
    }
    const QPointF location = QCursor::pos();
    // One report per batch of moves is enough to follow the pointer.
    if (moved && reportsPointerMotion())
        emit mouseMoved(location);
    if (!pressed)
        return;
    // A press on one of our own windows is that window's event.
    if (QWindow* window = QGuiApplication::topLevelAt(location.toPoint()); window && window->isVisible())
        return;
    emit mouseDown(location, false);
}
