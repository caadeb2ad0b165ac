#include "HotKeys/X11HotKeyCenter.h"

#include "Logging/Log.h"
#include "X11/X11Connection.h"

#include <QGuiApplication>

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include <array>
#include <cstdlib>

namespace {

const QLoggingCategory& x11HotKeyCenterLog()
{
    return Log::category(QStringLiteral("HotKey"));
}

// The lock modifiers a grab must ignore: none, Caps Lock, Num Lock (Mod2), both.
constexpr std::array<quint16, 4> lockVariants = { 0, XCB_MOD_MASK_LOCK, XCB_MOD_MASK_2,
                                                  XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2 };
constexpr quint16 lockMask = XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2;
constexpr quint8 badAccess = 10;

}

X11HotKeyCenter::X11HotKeyCenter(QObject* parent) : HotKeyCenter(parent)
{
    if (xcb_connection_t* connection = applicationX11Connection()) {
        m_connection = connection;
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
}

X11HotKeyCenter::~X11HotKeyCenter()
{
    if (!m_connection)
        return;
    for (const Grab& grab : std::as_const(m_grabs))
        ungrab(grab);
    xcb_flush(m_connection);
}

std::optional<quint32> X11HotKeyCenter::keySymbol(quint32 keyCode)
{
    // The ANSI layout's key codes of the letters and digits.
    static const QHash<quint32, char> keys = {
        { 0, 'a' },  { 1, 's' },  { 2, 'd' },  { 3, 'f' },  { 4, 'h' },  { 5, 'g' },  { 6, 'z' },  { 7, 'x' },
        { 8, 'c' },  { 9, 'v' },  { 11, 'b' }, { 12, 'q' }, { 13, 'w' }, { 14, 'e' }, { 15, 'r' }, { 16, 'y' },
        { 17, 't' }, { 18, '1' }, { 19, '2' }, { 20, '3' }, { 21, '4' }, { 22, '6' }, { 23, '5' }, { 25, '9' },
        { 26, '7' }, { 28, '8' }, { 29, '0' }, { 31, 'o' }, { 32, 'u' }, { 34, 'i' }, { 35, 'p' }, { 37, 'l' },
        { 38, 'j' }, { 40, 'k' }, { 45, 'n' }, { 46, 'm' },
    };
    const auto found = keys.constFind(keyCode);
    if (found == keys.constEnd())
        return std::nullopt;
    return quint32(*found); // X11 key symbols of ASCII letters and digits are their codes
}

quint16 X11HotKeyCenter::modifierMask(quint32 modifiers)
{
    quint16 mask = 0;
    if (modifiers & HotKeyModifiers::control)
        mask |= XCB_MOD_MASK_CONTROL;
    if (modifiers & HotKeyModifiers::option)
        mask |= XCB_MOD_MASK_1;
    if (modifiers & HotKeyModifiers::shift)
        mask |= XCB_MOD_MASK_SHIFT;
    if (modifiers & HotKeyModifiers::command)
        mask |= XCB_MOD_MASK_4;
    return mask;
}

std::optional<int> X11HotKeyCenter::registerHotKey(quint32 keyCode, quint32 modifiers, HotKeyIdentity identity)
{
    if (!m_connection) {
        qCInfo(x11HotKeyCenterLog) << "no X11 display: global hot keys are unavailable";
        return std::nullopt;
    }
    const std::optional<quint32> symbol = keySymbol(keyCode);
    if (!symbol) {
        qCWarning(x11HotKeyCenterLog) << "no key for key code" << keyCode;
        return std::nullopt;
    }
    xcb_key_symbols_t* symbols = xcb_key_symbols_alloc(m_connection);
    xcb_keycode_t* keycodes = xcb_key_symbols_get_keycode(symbols, *symbol);
    const quint8 keycode = keycodes ? keycodes[0] : XCB_NO_SYMBOL;
    std::free(keycodes);
    xcb_key_symbols_free(symbols);
    if (keycode == XCB_NO_SYMBOL) {
        qCWarning(x11HotKeyCenterLog) << "the keyboard map has no key for key code" << keyCode;
        return std::nullopt;
    }

    const Grab grab{ keycode, modifierMask(modifiers), identity };
    bool taken = false;
    for (quint16 locks : lockVariants) {
        const xcb_void_cookie_t cookie = xcb_grab_key_checked(m_connection, 1, m_root, grab.mask | locks, keycode,
                                                              XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
        if (xcb_generic_error_t* error = xcb_request_check(m_connection, cookie)) {
            taken = taken || error->error_code == badAccess;
            std::free(error);
        }
    }
    if (taken) {
        ungrab(grab);
        xcb_flush(m_connection);
        qCWarning(x11HotKeyCenterLog) << "the hot key with key code" << keyCode << "and modifiers" << modifiers
                               << "is held by another program; it will not open Kestovan";
        return std::nullopt;
    }
    const int token = m_nextToken++;
    m_grabs.insert(token, grab);
    return token;
}

void X11HotKeyCenter::unregisterHotKey(int token)
{
    const auto found = m_grabs.constFind(token);
    if (found == m_grabs.constEnd())
        return;
    ungrab(*found);
    xcb_flush(m_connection);
    m_grabs.erase(found);
}

void X11HotKeyCenter::ungrab(const Grab& grab)
{
    for (quint16 locks : lockVariants)
        xcb_ungrab_key(m_connection, grab.keycode, m_root, grab.mask | locks);
}

bool X11HotKeyCenter::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & ~0x80) != XCB_KEY_PRESS)
        return false;
    const auto* press = static_cast<const xcb_key_press_event_t*>(message);
    if (press->event != m_root)
        return false;
    const quint16 mask = press->state & ~lockMask & 0xff;
    for (const Grab& grab : std::as_const(m_grabs)) {
        if (grab.keycode == press->detail && grab.mask == mask) {
            // Run once Qt has read the press too: it takes the press's time as the time of the
            // user's last action, which a window manager asks of the window the hot key brings
            // up before it gives it the keyboard (with the time of an older action it keeps the
            // keyboard where it was). The press is on the root window, where Qt delivers it to
            // no window.
            QMetaObject::invokeMethod(this, [this, identity = grab.identity] { dispatch(identity); }, Qt::QueuedConnection);
            return false;
        }
    }
    return false;
}
