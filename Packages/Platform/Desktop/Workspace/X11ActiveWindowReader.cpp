#include "Workspace/X11ActiveWindowReader.h"

#include "Logging/Log.h"
#include "Workspace/ProcessApplicationIdentity.h"

#include <QSocketNotifier>

#include <xcb/xcb.h>
#include <xcb/xcb_ewmh.h>

#include <cstdlib>
#include <cstring>

namespace {

const QLoggingCategory& activeWindowReaderLog()
{
    return Log::category(QStringLiteral("Workspace"));
}

}

// The EWMH atoms and requests of the reader's connection.
struct X11ActiveWindowAtoms {
    xcb_ewmh_connection_t ewmh{};
};

X11ActiveWindowReader::X11ActiveWindowReader(QString displayName, QObject* parent)
    : QObject(parent), m_displayName(std::move(displayName))
{
}

X11ActiveWindowReader::~X11ActiveWindowReader()
{
    m_notifier.reset();
    if (m_atoms)
        xcb_ewmh_connection_wipe(&m_atoms->ewmh);
    if (m_connection)
        xcb_disconnect(m_connection);
}

void X11ActiveWindowReader::start()
{
    const QByteArray display = m_displayName.toLocal8Bit();
    xcb_connection_t* connection = xcb_connect(display.isEmpty() ? nullptr : display.constData(), &m_screen);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        qCInfo(activeWindowReaderLog) << "No X display: the frontmost application is not followed";
        emit windowManagerFound(false);
        return;
    }
    m_connection = connection;
    m_atoms = std::make_unique<X11ActiveWindowAtoms>();
    if (!xcb_ewmh_init_atoms_replies(&m_atoms->ewmh, xcb_ewmh_init_atoms(connection, &m_atoms->ewmh), nullptr)) {
        m_atoms.reset();
        qCInfo(activeWindowReaderLog) << "The X display names no EWMH atoms: the frontmost application is not followed";
        emit windowManagerFound(false);
        return;
    }
    m_root = m_atoms->ewmh.screens[m_screen]->root;

    // Listen first, then read, so no change falls between the two.
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(connection, m_root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);
    m_notifier = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(connection), QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &X11ActiveWindowReader::readEvents);

    checkWindowManager();
    readActiveWindow();
}

void X11ActiveWindowReader::readEvents()
{
    bool activeChanged = false;
    bool supportedChanged = false;
    while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
        if ((event->response_type & ~0x80) == XCB_PROPERTY_NOTIFY) {
            const auto* property = reinterpret_cast<xcb_property_notify_event_t*>(event);
            if (property->window == m_root) {
                activeChanged |= property->atom == m_atoms->ewmh._NET_ACTIVE_WINDOW;
                supportedChanged |= property->atom == m_atoms->ewmh._NET_SUPPORTED;
            }
        }
        std::free(event);
    }
    if (xcb_connection_has_error(m_connection)) {
        m_notifier->setEnabled(false);
        qCWarning(activeWindowReaderLog) << "The X connection broke: the frontmost application is no longer followed";
        return;
    }
    if (supportedChanged)
        checkWindowManager();
    if (activeChanged || supportedChanged)
        readActiveWindow();
}

void X11ActiveWindowReader::checkWindowManager()
{
    xcb_ewmh_get_atoms_reply_t supported;
    bool found = false;
    if (xcb_ewmh_get_supported_reply(&m_atoms->ewmh, xcb_ewmh_get_supported(&m_atoms->ewmh, m_screen), &supported, nullptr)) {
        for (uint32_t i = 0; i < supported.atoms_len; ++i)
            found |= supported.atoms[i] == m_atoms->ewmh._NET_ACTIVE_WINDOW;
        xcb_ewmh_get_atoms_reply_wipe(&supported);
    }
    if (m_checkedWindowManager && found == m_hasWindowManager)
        return;
    m_checkedWindowManager = true;
    m_hasWindowManager = found;
    if (!found)
        qCInfo(activeWindowReaderLog) << "No EWMH window manager reports the active window: no screen-time session opens";
    emit windowManagerFound(found);
}

void X11ActiveWindowReader::readActiveWindow()
{
    if (!m_hasWindowManager)
        return;
    xcb_window_t window = XCB_WINDOW_NONE;
    if (!xcb_ewmh_get_active_window_reply(&m_atoms->ewmh, xcb_ewmh_get_active_window(&m_atoms->ewmh, m_screen), &window, nullptr)
        || window == XCB_WINDOW_NONE)
        return;
    uint32_t pid = 0;
    if (!xcb_ewmh_get_wm_pid_reply(&m_atoms->ewmh, xcb_ewmh_get_wm_pid(&m_atoms->ewmh, window), &pid, nullptr) || pid == 0)
        return; // a window that names no process cannot be counted
    if (window == m_activeWindow && pid == m_activeProcess)
        return;
    m_activeWindow = window;
    m_activeProcess = pid;

    const QString windowClassName = windowClass(window);
    const auto identity = ProcessApplicationIdentity::identify(pid, windowClassName);
    ActiveApplication application;
    application.bundleIdentifier = identity.identifier;
    application.localizedName = identity.name;
    application.processIdentifier = pid;
    application.policy = isBackgroundWindow(window) ? ActiveApplication::Policy::prohibited : ActiveApplication::Policy::regular;
    emit frontmostChanged(application);
}

QString X11ActiveWindowReader::windowClass(quint32 window) const
{
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        m_connection, xcb_get_property(m_connection, 0, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 256), nullptr);
    if (!reply)
        return {};
    // Two strings, each ending in a zero byte: the instance name, then the class.
    const QByteArray value(static_cast<const char*>(xcb_get_property_value(reply)), xcb_get_property_value_length(reply));
    std::free(reply);
    const QList<QByteArray> parts = value.split('\0');
    return parts.size() >= 2 ? QString::fromUtf8(parts.at(1)) : QString();
}

bool X11ActiveWindowReader::isBackgroundWindow(quint32 window) const
{
    xcb_ewmh_get_atoms_reply_t types;
    if (!xcb_ewmh_get_wm_window_type_reply(&m_atoms->ewmh, xcb_ewmh_get_wm_window_type(&m_atoms->ewmh, window), &types, nullptr))
        return false;
    bool background = false;
    for (uint32_t i = 0; i < types.atoms_len; ++i)
        background |= types.atoms[i] == m_atoms->ewmh._NET_WM_WINDOW_TYPE_DOCK || types.atoms[i] == m_atoms->ewmh._NET_WM_WINDOW_TYPE_DESKTOP;
    xcb_ewmh_get_atoms_reply_wipe(&types);
    return background;
}
