import QtQuick
import QtQuick.Controls.Basic as Controls
import Kestovan.PanelUI

// "Open Video" and "Show in Finder" for a local video file.
PanelMenu {
    property url url
    Controls.MenuItem { text: qsTr("Open Video"); onTriggered: FileOpener.open(url) }
    Controls.MenuItem { text: qsTr("Show in Finder"); onTriggered: FileOpener.reveal(url) }
}
