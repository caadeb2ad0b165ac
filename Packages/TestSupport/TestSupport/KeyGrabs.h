#pragma once

#include <QString>

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include <cstdlib>

// Whether a client of `display` holds the grab of Control-Alt and the key `keysym` on the root
// window, as a program's hot key does once the X server has it: a grab of the caller's own
// then fails with BadAccess. A test presses a program's hot key only once this holds; pressed
// earlier, the key reaches no one (the program's grab request may still wait in its output
// buffer after it said it runs). Links with xcb and xcb-keysyms.
inline bool controlAltKeyIsGrabbed(const QString& display, xcb_keysym_t keysym)
{
    xcb_connection_t* connection = xcb_connect(display.toLocal8Bit().constData(), nullptr);
    bool grabbed = false;
    if (!xcb_connection_has_error(connection)) {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        xcb_key_symbols_t* symbols = xcb_key_symbols_alloc(connection);
        xcb_keycode_t* keycodes = symbols ? xcb_key_symbols_get_keycode(symbols, keysym) : nullptr;
        if (keycodes && keycodes[0] != XCB_NO_SYMBOL) {
            const uint16_t modifiers = XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1;
            xcb_generic_error_t* error = xcb_request_check(
                connection, xcb_grab_key_checked(connection, 1, root, modifiers, keycodes[0], XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
            grabbed = error && error->error_code == XCB_ACCESS;
            if (!error)
                xcb_ungrab_key(connection, keycodes[0], root, modifiers);
            std::free(error);
        }
        std::free(keycodes);
        if (symbols)
            xcb_key_symbols_free(symbols);
    }
    xcb_disconnect(connection);
    return grabbed;
}
