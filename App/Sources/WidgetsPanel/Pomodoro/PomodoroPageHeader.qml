import QtQuick
import Kestovan.DesignSystem

// The header of the panel's inner pages: a round back button, the title and subtitle, room,
// then the page's own buttons (`trailing`). The back button is the page's first stop for Tab.
Item {
    id: header

    property string title
    property string subtitle
    property int colorScheme: Appearance.colorScheme
    default property alias trailing: buttons.data
    readonly property alias backButton: backButton
    // Where Shift+Tab goes from the back button: the page's last stop, round the page.
    property Item backtabTarget: null
    signal back()

    width: parent ? parent.width : 460
    height: 16 + Math.max(24, titles.implicitHeight) + 10

    Item {
        id: backButton
        objectName: "pageBack"
        x: 16
        y: 16 + (titles.implicitHeight - 24) / 2
        width: 24
        height: 24
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Back")
        activeFocusOnTab: true
        KeyNavigation.backtab: header.backtabTarget
        Keys.onSpacePressed: header.back()
        Keys.onReturnPressed: header.back()
        Keys.onEnterPressed: header.back()
        FocusRing { colorScheme: header.colorScheme; targetRadius: 12 }
        Rectangle {
            anchors.fill: parent
            radius: 12
            color: KestovanColor.withOpacity(KestovanColor.primary(header.colorScheme), 0.08)
        }
        SymbolImage {
            anchors.centerIn: parent
            width: 11
            height: 11
            name: "chevron.left"
            color: KestovanColor.metaLabel(header.colorScheme)
        }
        MouseArea {
            anchors.fill: parent
            onClicked: header.back()
        }
    }
    Column {
        id: titles
        x: backButton.x + backButton.width + 8
        y: 16
        width: buttons.x - x - 12
        spacing: 1
        PlainText {
            width: parent.width
            text: header.title
            elide: Text.ElideRight
            font.pixelSize: 18
            font.weight: Font.Bold
            color: KestovanColor.primary(header.colorScheme)
        }
        MetaText {
            objectName: "pageSubtitle"
            width: parent.width
            colorScheme: header.colorScheme
            text: header.subtitle
            font.pixelSize: 11
            font.weight: Font.Medium
        }
    }
    Row {
        id: buttons
        anchors.right: parent.right
        anchors.rightMargin: 16
        y: 16 + (titles.implicitHeight - height) / 2
        spacing: 8
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: KestovanColor.withOpacity(KestovanColor.primary(header.colorScheme), 0.35 * 0.25)
    }
}
