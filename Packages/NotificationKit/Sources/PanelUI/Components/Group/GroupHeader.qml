import QtQuick
import QtQuick.Controls.Basic as Controls
import Kestovan.DesignSystem
import Kestovan.PanelUI

// The header of a group of several notifications: up to three sender faces (or the app
// icon), the app name with a count badge and the first notification's time, the count line,
// and the Show/Hide toggle.
Item {
    id: header
    objectName: "groupHeader"
    required property var groupData
    property date now: new Date()
    property bool isExpanded: false
    property bool usesFloatingCardChrome: false
    property bool usesPlainFloatingCards: false
    property real darkCardBorderOpacity: 0
    property int colorScheme: Appearance.colorScheme
    property var appMenuEntries: []
    property Item space: null
    property BackdropIslandRegistry islands: null
    signal toggleExpanded()
    signal dismissGroup()
    signal appMenuEntryTriggered(int index)

    readonly property string groupID: groupData.id
    readonly property bool isDark: colorScheme === ColorScheme.Dark
    readonly property var faces: groupData.senderFaces
    readonly property bool isHeaderHovered: hover.hovered

    implicitHeight: column.implicitHeight
    Accessible.role: Accessible.Button
    Accessible.name: groupData.appName + ", " + PanelFormat.notificationCount(groupData.count)
    // The one named action: "Show" while collapsed, "Hide" while expanded.
    Accessible.description: isExpanded ? qsTr("Hide") : qsTr("Show")
    Accessible.onPressAction: header.toggleExpanded()
    Accessible.onToggleAction: header.toggleExpanded()

    BackdropIslandReporter {
        anchors.fill: parent
        space: header.space
        registry: header.islands
        key: "header:" + header.groupID
        isInList: true
    }

    HoverHandler { id: hover }
    InWindowTapHandler { onTapped: header.toggleExpanded() }
    InWindowTapHandler { acceptedButtons: Qt.RightButton; onTapped: menu.createObject(header).popup() }
    // The menu key or Shift+F10 on one of the header's controls (ContextMenuShortcut).
    function openContextMenuFromKeyboard(opener) {
        menu.createObject(header).openFromKeyboard(opener)
    }

    CardBackground {
        anchors.fill: parent
        fill: PanelFormat.cardFill(header.usesFloatingCardChrome, false, header.isHeaderHovered, header.colorScheme)
        usesFloatingCardChrome: header.usesFloatingCardChrome
        usesPlainFloatingCards: header.usesPlainFloatingCards
        darkCardBorderOpacity: header.darkCardBorderOpacity
        colorScheme: header.colorScheme
    }

    Column {
        id: column
        width: parent.width

        Row {
            id: top
            x: 12
            topPadding: 12
            bottomPadding: 10
            width: parent.width - 24
            spacing: 11

            Item {
                id: avatar
                width: header.faces.length > 0 ? 40 + 22 * (header.faces.length - 1) : 40
                height: 40
                // The app icon alone without faces, else as the faces' badge: only one is made.
                Loader {
                    active: header.faces.length === 0
                    sourceComponent: AppIconView {
                        size: 40
                        bundleID: header.groupData.id
                    }
                }
                Repeater {
                    model: header.faces
                    delegate: Rectangle {
                        required property url modelData
                        required property int index
                        x: 22 * index
                        z: index
                        width: 40
                        height: 40
                        radius: 20
                        color: KestovanColor.withOpacity(KestovanColor.primary(header.colorScheme), 0.08)
                        border.width: 1.5
                        border.color: KestovanColor.windowBackground(header.colorScheme)
                        CircularImage {
                            anchors.fill: parent
                            anchors.margins: 1.5
                            source: parent.modelData
                        }
                    }
                }
                Loader {
                    active: header.faces.length > 0
                    z: 10
                    x: avatar.width - 18 + 3.2
                    y: avatar.height - 18 + 3.2
                    sourceComponent: AppIconView {
                        size: 18
                        bundleID: header.groupData.id
                    }
                }
            }

            Column {
                width: top.width - avatar.width - top.spacing
                spacing: 6
                Row {
                    width: parent.width
                    spacing: 6
                    MetaText {
                        id: name
                        text: header.groupData.appName
                        font.pixelSize: TextStyle.caption
                        font.weight: Font.DemiBold
                        colorScheme: header.colorScheme
                    }
                    Rectangle {
                        anchors.verticalCenter: name.verticalCenter
                        width: badge.implicitWidth + 12
                        height: badge.implicitHeight + 2
                        radius: height / 2
                        color: KestovanColor.focusFill(header.colorScheme)
                        PlainText {
                            id: badge
                            anchors.centerIn: parent
                            text: PanelFormat.localizedNumber(header.groupData.count)
                            font.pixelSize: TextStyle.caption2
                            font.weight: Font.Bold
                            color: header.isDark ? KestovanColor.focusLightForeground : "white"
                        }
                    }
                    Item { width: Math.max(6, parent.width - name.width - badge.width - 12 - time.implicitWidth - 18); height: 1 }
                    RelativeTimeLabel { id: time; colorScheme: header.colorScheme; date: header.groupData.first.timestamp; now: header.now }
                }
                PlainText {
                    text: PanelFormat.notificationCount(header.groupData.count)
                    font.pixelSize: TextStyle.body
                    font.weight: Font.DemiBold
                    color: KestovanColor.primary(header.colorScheme)
                }
            }
        }

        Rectangle {
            width: parent.width
            height: 1
            color: KestovanColor.withOpacity(KestovanColor.primary(header.colorScheme), 0.22)
        }

        Item {
            width: parent.width
            height: toggle.height + 16
            KeyPressable {
                id: toggle
                x: 10
                y: 8
                width: toggleRow.implicitWidth + 20
                height: toggleRow.implicitHeight + 12
                colorScheme: header.colorScheme
                ringRadius: height / 2
                onActivated: header.toggleExpanded()
                Rectangle {
                    anchors.fill: parent
                    radius: height / 2
                    color: header.isExpanded ? KestovanColor.subtleOrange : KestovanColor.withOpacity(KestovanColor.primary(header.colorScheme), 0.07)
                }
                Row {
                    id: toggleRow
                    anchors.centerIn: parent
                    spacing: 4
                    SymbolImage {
                        anchors.verticalCenter: parent.verticalCenter
                        name: header.isExpanded ? "chevron.down" : "chevron.right"
                        color: label.color
                        width: 8
                        height: 8
                    }
                    PlainText {
                        id: label
                        text: header.isExpanded ? qsTr("Hide") : qsTr("Show")
                        font.pixelSize: TextStyle.caption
                        font.weight: Font.DemiBold
                        color: header.isExpanded ? "black" : KestovanColor.metaLabel(header.colorScheme)
                    }
                }
                // The header's tap toggles the group from here too; Tab reaches the toggle, and
                // Space or Return presses it. A tap handler of its own
                // here would have to take the press for itself (so the header's tap does not
                // toggle a second time), and a handler holding the press alone is let go of
                // on the release even once its item has left the window: see InWindowTapHandler.
                objectName: "groupToggle"
            }
        }
    }

    HoverDismissButton {
        shown: header.isHeaderHovered
        keyboardScope: header
        usesFloatingCardChrome: header.usesFloatingCardChrome
        colorScheme: header.colorScheme
        onClicked: header.dismissGroup()
    }

    // The context menu is made on the secondary click and let go once it has closed.
    Component {
        id: menu
        PanelMenu {
            colorScheme: header.colorScheme
            appMenuEntries: header.appMenuEntries
            onAppMenuEntryTriggered: index => header.appMenuEntryTriggered(index)
            onClosed: destroy()
            Controls.MenuItem { text: header.isExpanded ? qsTr("Hide") : qsTr("Show"); onTriggered: header.toggleExpanded() }
            Controls.MenuItem { text: qsTr("Dismiss All"); onTriggered: header.dismissGroup() }
        }
    }
}
