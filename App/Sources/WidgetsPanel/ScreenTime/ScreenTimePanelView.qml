import QtQuick
import Kestovan.DesignSystem
import Kestovan.WidgetsPanel
import "../Chrome"

// The screen-time detail: today's date and switches, the app of the open session ("Now"),
// the categories (donut, strip, legend of five) and every app ranked, or an empty state.
Item {
    id: panel

    property QtObject store
    property string content
    property int colorScheme: Appearance.colorScheme

    readonly property QtObject provider: store ? store.screenTime : null
    property date now: new Date()
    readonly property var snapshot: {
        provider && provider.revision
        return provider && provider.snapshotAt ? provider.snapshotAt(now) : ({ totalSeconds: 0, switchCount: 0, apps: [] })
    }
    readonly property var currentApp: {
        const id = provider ? provider.sessionBundleID : ""
        if (!id)
            return null
        for (const app of snapshot.apps) {
            if (app.bundleID === id)
                return app
        }
        return null
    }
    readonly property var categories: ScreenTimeViews.categoryEntries(snapshot)
    readonly property color divider: KestovanColor.withOpacity(KestovanColor.primary(colorScheme), 0.35 * 0.25)

    objectName: "screenTimePanel"

    Timer {
        interval: 30000
        repeat: true
        running: panel.visible && panel.Window.visibility !== Window.Hidden
        triggeredOnStart: true
        onTriggered: panel.now = new Date()
    }

    // Header
    Item {
        id: header
        x: 20
        y: 18
        width: parent.width - 40
        height: titleColumn.height
        Column {
            id: titleColumn
            spacing: 2
            PlainText {
                text: qsTr("Screen Time")
                font.pixelSize: 20
                font.weight: Font.Bold
                color: KestovanColor.primary(panel.colorScheme)
            }
            MetaText {
                objectName: "screenTimeDate"
                text: ScreenTimeViews.dayTitle(panel.now)
                font.pixelSize: 12
                font.weight: Font.Medium
                colorScheme: panel.colorScheme
            }
        }
        Row {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10
            Row {
                objectName: "screenTimePanelSwitches"
                visible: panel.snapshot.switchCount > 0
                anchors.verticalCenter: parent.verticalCenter
                spacing: 3
                SymbolImage {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 9
                    height: 9
                    name: "arrow.left.arrow.right"
                    color: KestovanColor.metaLabel(panel.colorScheme)
                }
                MetaText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: ScreenTimeViews.switches(panel.snapshot.switchCount)
                    font.pixelSize: 11
                    font.weight: Font.Medium
                    colorScheme: panel.colorScheme
                }
            }
            DetailPanelCloseButton {
                colorScheme: panel.colorScheme
                onClicked: panel.store.detailPanel.close()
            }
        }
    }
    Rectangle {
        id: topDivider
        y: header.y + header.height + 10
        width: parent.width
        height: 1
        color: panel.divider
    }

    FocusInView { flickable: scroll; margin: 6 }
    // The arrows, Page Up, Page Down, Home and End scroll the body.
    KeyScrolling { id: keyScrolling; flickable: scroll }
    Keys.onPressed: event => keyScrolling.handle(event)
    Flickable {
        id: scroll
        objectName: "screenTimePanelBody"
        y: topDivider.y + 1
        width: parent.width
        height: bottomDivider.y - y
        contentWidth: width
        contentHeight: sections.height + 30
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: sections
            x: 20
            y: 14
            width: parent.width - 40
            spacing: 22

            // Empty state
            Column {
                objectName: "screenTimePanelEmpty"
                visible: panel.snapshot.apps.length === 0
                width: parent.width
                topPadding: 60
                bottomPadding: 60
                spacing: 10
                SymbolImage {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 30
                    height: 30
                    name: "hourglass"
                    color: KestovanColor.metaLabel(panel.colorScheme)
                }
                MetaText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTr("No usage yet today")
                    font.pixelSize: 14
                    font.weight: Font.Medium
                    colorScheme: panel.colorScheme
                }
                MetaText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTr("Your apps will appear here as you use them.")
                    font.pixelSize: 12
                    colorScheme: panel.colorScheme
                }
            }

            // Now
            Row {
                objectName: "screenTimeNow"
                visible: panel.currentApp !== null && panel.snapshot.apps.length > 0
                width: parent.width
                spacing: 12
                ScreenTimeAppIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    size: 36
                    source: panel.currentApp && panel.provider ? panel.provider.iconURL(panel.currentApp.bundleID) : ""
                    colorScheme: panel.colorScheme
                }
                Column {
                    width: parent.width - 48
                    spacing: 3
                    Row {
                        spacing: 6
                        PlainText {
                            text: qsTr("Now")
                            font.pixelSize: 11
                            font.weight: Font.DemiBold
                            color: WidgetViews.tint("screenTime")
                        }
                        Rectangle {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 6
                            height: 6
                            radius: 3
                            color: WidgetViews.tint("screenTime")
                        }
                    }
                    PlainText {
                        width: parent.width
                        text: panel.currentApp ? panel.currentApp.appName : ""
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        font.pixelSize: 15
                        font.weight: Font.DemiBold
                        color: KestovanColor.primary(panel.colorScheme)
                    }
                    Row {
                        spacing: 5
                        Rectangle {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 6
                            height: 6
                            radius: 3
                            color: panel.currentApp ? ScreenTimeViews.categoryColor(panel.currentApp.bundleID) : "transparent"
                        }
                        MetaText {
                            text: panel.currentApp
                                  ? ScreenTimeViews.categoryName(panel.currentApp.bundleID) + " · "
                                    + ScreenTimeViews.duration(panel.currentApp.seconds)
                                  : ""
                            font.pixelSize: 12
                            font.weight: Font.Medium
                            colorScheme: panel.colorScheme
                        }
                    }
                }
            }

            // By category
            Column {
                objectName: "screenTimeCategories"
                visible: panel.snapshot.apps.length > 0
                width: parent.width
                spacing: 12
                MetaText {
                    text: qsTr("By category")
                    font.pixelSize: 13
                    font.weight: Font.DemiBold
                    colorScheme: panel.colorScheme
                }
                Row {
                    width: parent.width
                    spacing: 18
                    ScreenTimeDonut {
                        anchors.verticalCenter: parent.verticalCenter
                        diameter: 112
                        sectors: ScreenTimeViews.categorySectors(panel.snapshot, 112)
                        totalSeconds: panel.snapshot.totalSeconds
                        colorScheme: panel.colorScheme
                    }
                    Column {
                        id: legendColumn
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 112 - parent.spacing
                        spacing: 8
                        Row {
                            objectName: "screenTimeStrip"
                            width: parent.width
                            height: 6
                            spacing: 2
                            clip: true
                            Repeater {
                                model: ScreenTimeViews.stripWidths(panel.snapshot, legendColumn.width)
                                delegate: Rectangle {
                                    required property var modelData
                                    required property int index
                                    width: modelData
                                    height: 6
                                    radius: 3
                                    color: panel.categories[index] ? panel.categories[index].color : "transparent"
                                }
                            }
                        }
                        Repeater {
                            model: panel.categories.slice(0, 5)
                            delegate: Item {
                                required property var modelData
                                width: legendColumn.width
                                height: 18
                                Rectangle {
                                    id: legendDot
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: 7
                                    height: 7
                                    radius: 3.5
                                    color: modelData.color
                                }
                                PlainText {
                                    x: legendDot.width + 8
                                    width: parent.width - x - legendTime.width - 4
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: modelData.name
                                    elide: Text.ElideRight
                                    maximumLineCount: 1
                                    font.pixelSize: 13
                                    font.weight: Font.Medium
                                    color: KestovanColor.primary(panel.colorScheme)
                                }
                                MetaText {
                                    id: legendTime
                                    anchors.right: parent.right
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: modelData.duration
                                    font.pixelSize: 12
                                    font.weight: Font.Medium
                                    colorScheme: panel.colorScheme
                                }
                            }
                        }
                    }
                }
            }

            // Apps
            Column {
                objectName: "screenTimeRanking"
                visible: panel.snapshot.apps.length > 0
                width: parent.width
                spacing: 10
                MetaText {
                    text: qsTr("Apps")
                    font.pixelSize: 13
                    font.weight: Font.DemiBold
                    colorScheme: panel.colorScheme
                }
                Repeater {
                    model: panel.snapshot.apps
                    delegate: Row {
                        required property var modelData
                        required property int index
                        objectName: "screenTimeRank-" + index
                        width: parent.width
                        spacing: 10
                        Accessible.role: Accessible.StaticText
                        Accessible.name: modelData.appName + ": " + ScreenTimeViews.duration(modelData.seconds)
                        MetaText {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 18
                            horizontalAlignment: Text.AlignRight
                            text: ScreenTimeViews.rank(index + 1)
                            font.pixelSize: 11
                            font.weight: Font.DemiBold
                            colorScheme: panel.colorScheme
                        }
                        ScreenTimeAppIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            size: 24
                            source: panel.provider ? panel.provider.iconURL(modelData.bundleID) : ""
                            colorScheme: panel.colorScheme
                        }
                        Column {
                            id: rankColumn
                            width: parent.width - 18 - 24 - 2 * parent.spacing
                            spacing: 5
                            Item {
                                width: parent.width
                                height: 17
                                PlainText {
                                    width: parent.width - rankTime.width - 4
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: modelData.appName
                                    elide: Text.ElideRight
                                    maximumLineCount: 1
                                    font.pixelSize: 13
                                    font.weight: Font.Medium
                                    color: KestovanColor.primary(panel.colorScheme)
                                }
                                MetaText {
                                    id: rankTime
                                    anchors.right: parent.right
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: ScreenTimeViews.duration(modelData.seconds)
                                    font.pixelSize: 12
                                    font.weight: Font.Medium
                                    colorScheme: panel.colorScheme
                                }
                            }
                            Item {
                                width: parent.width
                                height: 4
                                Rectangle {
                                    anchors.fill: parent
                                    radius: 2
                                    color: KestovanColor.withOpacity(KestovanColor.primary(panel.colorScheme), 0.06)
                                }
                                Rectangle {
                                    objectName: "screenTimeBar"
                                    width: ScreenTimeViews.barWidth(modelData.seconds, panel.snapshot.apps[0].seconds, parent.width)
                                    height: 4
                                    radius: 2
                                    color: KestovanColor.withOpacity(ScreenTimeViews.categoryColor(modelData.bundleID), 0.85)
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    Rectangle {
        id: bottomDivider
        y: footer.y - 8 - 1
        width: parent.width
        height: 1
        color: panel.divider
    }
    MetaText {
        id: footer
        x: 20
        y: parent.height - 12 - height
        width: parent.width - 40
        horizontalAlignment: Text.AlignHCenter
        text: qsTr("Stays on your Mac.")
        font.pixelSize: 11
        colorScheme: panel.colorScheme
    }
}
