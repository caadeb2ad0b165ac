#pragma once

#include <xcb/xcb.h>

// The application's own connection to the X server; null without a GUI application or on a
// platform other than Qt's xcb one (the offscreen platform may answer the X11 interface
// without a connection).
xcb_connection_t* applicationX11Connection();
