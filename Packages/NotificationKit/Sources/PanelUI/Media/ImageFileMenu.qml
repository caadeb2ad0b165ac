import QtQuick
import QtQuick.Controls.Basic as Controls
import Kestovan.PanelUI

// "Open Image" and "Show in Finder" for a local image file.
PanelMenu {
    property url url
    Controls.MenuItem { text: qsTr("Open Image"); onTriggered: FileOpener.open(url) }
    Controls.MenuItem { text: qsTr("Show in Finder"); onTriggered: FileOpener.reveal(url) }
}
