import QtQuick
import Kestovan.DesignSystem
import Kestovan.WidgetsPanel
import "../Chrome"

// The screen-time card: today's total in a donut of the top apps beside the four most used,
// and the switches; redrawn every 30 s while on screen and whenever the tracker changes.
WidgetCard {
    id: card

    property QtObject store
    property string kind
    property Item scroller

    readonly property QtObject provider: store ? store.screenTime : null
    readonly property QtObject detailPanel: store ? store.detailPanel : null
    readonly property bool showingDetails: detailPanel !== null && detailPanel.content === "screenTime"
    property date now: new Date()
    readonly property var snapshot: {
        provider && provider.revision
        return provider && provider.snapshotAt ? provider.snapshotAt(now) : ({ totalSeconds: 0, switchCount: 0, apps: [] })
    }

    objectName: "screenTimeWidget"
    opensDetail: true
    Accessible.name: qsTr("Screen Time")
    Accessible.onPressAction: toggleDetails()
    Component.onDestruction: if (showingDetails) detailPanel.close()
    onClicked: toggleDetails()
    function toggleDetails() {
        if (detailPanel)
            detailPanel.toggle("screenTime")
    }

    // Every 30 s while the card is on screen.
    Timer {
        interval: 30000
        repeat: true
        running: card.visible && card.Window.visibility !== Window.Hidden
        onTriggered: card.now = new Date()
    }

    Column {
        width: parent.width
        height: parent.height
        spacing: 10

        WidgetHeader {
            id: header
            title: qsTr("Screen Time")
            symbol: "hourglass"
            tint: WidgetViews.tint("screenTime")
            colorScheme: card.colorScheme
            Row {
                spacing: 6
                Row {
                    objectName: "screenTimeSwitches"
                    visible: card.snapshot.switchCount >= 1
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 3
                    SymbolImage {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 9
                        height: 9
                        name: "arrow.left.arrow.right"
                        color: KestovanColor.metaLabel(card.colorScheme)
                    }
                    MetaText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: ScreenTimeViews.switches(card.snapshot.switchCount)
                        font.pixelSize: 10
                        font.weight: Font.Medium
                        colorScheme: card.colorScheme
                    }
                }
                SymbolImage {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 11
                    height: 11
                    name: card.showingDetails ? "chevron.left" : "chevron.right"
                    color: KestovanColor.metaLabel(card.colorScheme)
                    Accessible.ignored: true
                }
            }
        }

        Column {
            objectName: "screenTimeEmpty"
            visible: card.snapshot.apps.length === 0
            width: parent.width
            height: parent.height - header.height - parent.spacing
            topPadding: (height - 40) / 2
            spacing: 4
            SymbolImage {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 22
                height: 22
                name: "hourglass"
                color: KestovanColor.metaLabel(card.colorScheme)
            }
            MetaText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("No usage yet today")
                font.pixelSize: 12
                font.weight: Font.Medium
                colorScheme: card.colorScheme
            }
        }

        Row {
            visible: card.snapshot.apps.length > 0
            width: parent.width
            height: parent.height - header.height - parent.spacing
            spacing: 14
            ScreenTimeDonut {
                objectName: "screenTimeDonut"
                anchors.verticalCenter: parent.verticalCenter
                diameter: 92
                sectors: ScreenTimeViews.appSectors(card.snapshot, 92)
                totalSeconds: card.snapshot.totalSeconds
                colorScheme: card.colorScheme
            }
            Column {
                width: parent.width - 92 - parent.spacing
                spacing: 5
                Repeater {
                    model: card.snapshot.apps.slice(0, 4)
                    delegate: Item {
                        required property var modelData
                        required property int index
                        objectName: "screenTimeRow-" + index
                        width: parent.width
                        height: 16
                        Rectangle {
                            id: dot
                            anchors.verticalCenter: parent.verticalCenter
                            width: 6
                            height: 6
                            radius: 3
                            color: ScreenTimeViews.categoryColor(modelData.bundleID)
                        }
                        ScreenTimeAppIcon {
                            id: appIcon
                            x: dot.width + 6
                            anchors.verticalCenter: parent.verticalCenter
                            size: 14
                            source: card.provider ? card.provider.iconURL(modelData.bundleID) : ""
                            colorScheme: card.colorScheme
                        }
                        PlainText {
                            x: appIcon.x + appIcon.width + 6
                            width: parent.width - x - time.width - 4
                            anchors.verticalCenter: parent.verticalCenter
                            text: modelData.appName
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            font.pixelSize: 11
                            font.weight: Font.Medium
                            color: KestovanColor.primary(card.colorScheme)
                        }
                        MetaText {
                            id: time
                            objectName: "screenTimeRowTime"
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            text: ScreenTimeViews.duration(modelData.seconds)
                            font.pixelSize: 11
                            font.weight: Font.Medium
                            colorScheme: card.colorScheme
                        }
                    }
                }
            }
        }
    }
}
