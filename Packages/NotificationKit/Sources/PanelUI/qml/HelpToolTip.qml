import QtQuick
import QtQuick.Controls.Basic as Controls

// The system-style tooltip of a chip or a row, after the usual hover delay.
Controls.ToolTip {
    property bool shown: false
    visible: shown && text !== ""
    delay: 700
    font.pixelSize: 11
}
