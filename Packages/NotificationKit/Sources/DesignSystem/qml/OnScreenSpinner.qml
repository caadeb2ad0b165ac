import QtQuick
import QtQuick.Controls.Basic as Controls

// A busy indicator that turns only while it shows on a window that is shown. An item keeps
// `visible` in a hidden window, and a spinner running there is never drawn but still wakes the
// program some sixty times a second.
Controls.BusyIndicator {
    running: visible && Window.visibility !== Window.Hidden
}
