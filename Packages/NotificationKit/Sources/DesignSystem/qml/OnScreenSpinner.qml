import QtQuick
import QtQuick.Controls.Basic as Controls
import Kestovan.DesignSystem

// A busy indicator that turns only while it shows on a window that is shown. An item keeps
// `visible` in a hidden window, and a spinner running there is never drawn but still wakes the
// program some sixty times a second. Its dots take the secondary label colour of the scheme
// it is drawn in (the style's own dark grey is lost on a dark surface); a spinner standing in
// for a label sets that label's `color`.
Controls.BusyIndicator {
    id: spinner
    property int colorScheme: Appearance.colorScheme
    property color color: KestovanColor.secondary(colorScheme)

    palette.dark: spinner.color
    running: visible && Window.visibility !== Window.Hidden
}
