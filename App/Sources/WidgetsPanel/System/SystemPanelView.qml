import QtQuick
import Kestovan.DesignSystem
import Kestovan.WidgetsPanel
import "../Chrome"

// The system detail panel: the machine strip, the load per core, the "Overview" tiles and
// the apps using the most CPU. Showing it starts both samplers; when it goes the detail
// sampler stops (the summary one stops with the widgets panel).
Item {
    id: panel

    property QtObject store
    property string content
    property int colorScheme: Appearance.colorScheme

    readonly property QtObject stats: store ? store.system : null
    readonly property QtObject sampler: store ? store.systemDetail : null
    readonly property var tiles: {
        stats && stats.rings
        sampler && sampler.revision
        return SystemViews.tiles(stats, sampler)
    }
    readonly property var cells: {
        stats && stats.rings
        sampler && sampler.revision
        sampler && sampler.hasMachine
        return SystemViews.machineStrip(stats, sampler)
    }
    readonly property color primary: KestovanColor.primary(colorScheme)
    readonly property color track: KestovanColor.withOpacity(primary, 0.06)
    readonly property color divider: KestovanColor.withOpacity(primary, 0.35 * 0.25)

    objectName: "systemPanel"
    Component.onCompleted: {
        if (stats)
            stats.start()
        if (sampler)
            sampler.start()
    }
    Component.onDestruction: if (sampler) sampler.stop()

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
            width: parent.width - 34
            PlainText {
                text: qsTr("System")
                font.pixelSize: 20
                font.weight: Font.Bold
                color: panel.primary
            }
            MetaText {
                objectName: "systemSubtitle"
                width: parent.width
                colorScheme: panel.colorScheme
                text: panel.sampler ? panel.sampler.subtitle : " "
                font.pixelSize: 12
                font.weight: Font.Medium
                elide: Text.ElideRight
            }
        }
        DetailPanelCloseButton {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            colorScheme: panel.colorScheme
            onClicked: panel.store.detailPanel.close()
        }
    }
    Rectangle {
        id: topDivider
        y: header.y + header.height + 10
        width: parent.width
        height: 1
        color: panel.divider
    }
    FocusInView { flickable: body; margin: 6 }
    // The arrows, Page Up, Page Down, Home and End scroll the body.
    KeyScrolling { id: keyScrolling; flickable: body }
    Keys.onPressed: event => keyScrolling.handle(event)
    Flickable {
        id: body
        objectName: "systemPanelBody"
        y: topDivider.y + 1
        width: parent.width
        height: bottomDivider.y - y
        clip: true
        contentWidth: width
        contentHeight: sections.height + 30
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: sections
            x: 20
            y: 14
            width: body.width - 40
            spacing: 22

            // The machine strip
            Grid {
                id: strip
                objectName: "machineStrip"
                width: parent.width
                columns: 3
                columnSpacing: 12
                rowSpacing: 12
                Repeater {
                    model: KeyedRows { keyField: "title"; items: panel.cells }
                    delegate: Row {
                        required property var value
                        width: (strip.width - 24) / 3
                        spacing: 8
                        Accessible.role: Accessible.StaticText
                        Accessible.name: value.title + ": " + value.value
                        SymbolImage {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 14
                            height: 12
                            name: value.symbol
                            color: value.hasTint ? value.tint : KestovanColor.metaLabel(panel.colorScheme)
                        }
                        Column {
                            spacing: 1
                            width: parent.width - 22
                            MetaText {
                                colorScheme: panel.colorScheme
                                text: value.title
                                font.pixelSize: 11
                                font.weight: Font.Medium
                            }
                            PlainText {
                                objectName: "cellValue"
                                width: parent.width
                                text: value.value
                                font.pixelSize: 12
                                font.weight: Font.DemiBold
                                color: value.hasTint ? value.tint : panel.primary
                                // A long value (the system's name) takes a second line.
                                wrapMode: Text.Wrap
                                maximumLineCount: 2
                                elide: Text.ElideRight
                            }
                        }
                    }
                }
            }

            // Load per core
            Column {
                objectName: "coresSection"
                visible: panel.sampler !== null && panel.sampler.coreLoads.length > 0
                width: parent.width
                spacing: 10
                Accessible.role: Accessible.StaticText
                Accessible.name: qsTr("Load per core")
                Item {
                    width: parent.width
                    height: coresTitle.height
                    MetaText {
                        id: coresTitle
                        colorScheme: panel.colorScheme
                        text: qsTr("Load per core")
                        font.pixelSize: 13
                        font.weight: Font.DemiBold
                    }
                    MetaText {
                        objectName: "coresLoad"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        visible: text !== ""
                        colorScheme: panel.colorScheme
                        text: panel.sampler ? panel.sampler.loadText : ""
                        font.pixelSize: 11
                        font.weight: Font.Medium
                    }
                }
                Row {
                    id: bars
                    readonly property int count: panel.sampler ? panel.sampler.coreLoads.length : 0
                    width: parent.width
                    spacing: 3
                    Repeater {
                        model: KeyedRows { objectName: "coreLoadRows"; items: panel.sampler ? panel.sampler.coreLoads : [] }
                        delegate: Column {
                            required property var value
                            required property int index
                            objectName: "coreBar" + index
                            width: bars.count > 0 ? (bars.width - (bars.count - 1) * 3) / bars.count : 0
                            spacing: 3
                            Item {
                                width: parent.width
                                height: 44
                                Rectangle {
                                    anchors.fill: parent
                                    radius: Math.min(width / 2, 4)
                                    color: panel.track
                                }
                                Rectangle {
                                    objectName: "coreFill"
                                    anchors.bottom: parent.bottom
                                    width: parent.width
                                    height: Math.max(2, 44 * Math.max(0, Math.min(1, value.load)))
                                    radius: Math.min(width / 2, height / 2, 4)
                                    color: value.alarm ? SystemViews.red : SystemViews.blue
                                    Behavior on height { NumberAnimation { duration: 500; easing.type: Easing.OutCubic } }
                                }
                            }
                            PlainText {
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: index + 1
                                font.pixelSize: 8
                                font.weight: Font.Medium
                                color: KestovanColor.withOpacity(panel.primary, 0.25)
                            }
                        }
                    }
                }
            }

            // Overview
            Column {
                width: parent.width
                spacing: 12
                MetaText {
                    colorScheme: panel.colorScheme
                    text: qsTr("Overview")
                    font.pixelSize: 13
                    font.weight: Font.DemiBold
                }
                Grid {
                    id: grid
                    objectName: "metricGrid"
                    width: parent.width
                    columns: 2
                    columnSpacing: 16
                    rowSpacing: 16
                    Repeater {
                        model: KeyedRows { objectName: "tileRows"; keyField: "title"; items: panel.tiles }
                        delegate: Column {
                            required property var value
                            objectName: "tile-" + value.title
                            width: (grid.width - 16) / 2
                            spacing: 5
                            Accessible.role: Accessible.StaticText
                            Accessible.name: value.title + ": " + value.value
                            Row {
                                spacing: 5
                                SymbolImage {
                                    anchors.verticalCenter: parent.verticalCenter
                                    objectName: "tileSymbol"
                                    width: 12
                                    height: 11
                                    name: value.symbol
                                    color: value.tint
                                }
                                MetaText {
                                    colorScheme: panel.colorScheme
                                    text: value.title
                                    font.pixelSize: 12
                                    font.weight: Font.DemiBold
                                }
                            }
                            PlainText {
                                objectName: "tileValue"
                                width: parent.width
                                text: value.value
                                font.pixelSize: 20
                                font.weight: Font.Bold
                                color: panel.primary
                                fontSizeMode: Text.HorizontalFit
                                minimumPixelSize: 14
                                elide: Text.ElideRight
                            }
                            MetaText {
                                objectName: "tileDetail"
                                width: parent.width
                                colorScheme: panel.colorScheme
                                text: value.detail
                                font.pixelSize: 11
                                font.weight: Font.Medium
                                fontSizeMode: Text.HorizontalFit
                                minimumPixelSize: 9
                                elide: Text.ElideRight
                            }
                            Item {
                                visible: value.hasProgress
                                width: parent.width
                                height: 4
                                Rectangle {
                                    anchors.fill: parent
                                    radius: 2
                                    color: panel.track
                                }
                                Rectangle {
                                    objectName: "tileBar"
                                    width: Math.max(4, parent.width * value.progress)
                                    height: 4
                                    radius: 2
                                    color: value.barColor
                                    Behavior on width { NumberAnimation { duration: 500; easing.type: Easing.OutCubic } }
                                }
                            }
                            MetaText {
                                objectName: "tileFootnote"
                                visible: value.hasFootnote
                                width: parent.width
                                colorScheme: panel.colorScheme
                                text: value.footnote
                                font.pixelSize: 10
                                fontSizeMode: Text.HorizontalFit
                                minimumPixelSize: 8
                                elide: Text.ElideRight
                            }
                        }
                    }
                }
            }

            // Using the most CPU
            Column {
                objectName: "topApps"
                visible: panel.sampler !== null && panel.sampler.topApps.length > 0
                width: parent.width
                spacing: 10
                MetaText {
                    colorScheme: panel.colorScheme
                    text: qsTr("Using the most CPU")
                    font.pixelSize: 13
                    font.weight: Font.DemiBold
                }
                Repeater {
                    model: KeyedRows { objectName: "topAppRows"; keyField: "id"; items: panel.sampler ? panel.sampler.topApps : [] }
                    delegate: Row {
                        required property var value
                        objectName: "topApp-" + value.id
                        width: parent.width
                        spacing: 10
                        Accessible.role: Accessible.StaticText
                        Accessible.name: value.name + ": " + value.percentText
                        Item {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 22
                            height: 22
                            readonly property string iconPath: SystemViews.appIcon(value.bundleID)
                            Image {
                                id: appImage
                                anchors.fill: parent
                                visible: parent.iconPath !== "" && status === Image.Ready
                                source: parent.iconPath !== "" ? "file:" + parent.iconPath : ""
                                sourceSize: Qt.size(44, 44)
                                smooth: true
                                mipmap: true
                                asynchronous: true
                            }
                            SymbolImage {
                                visible: !appImage.visible
                                anchors.centerIn: parent
                                width: 13
                                height: 13
                                name: "gearshape.fill"
                                color: KestovanColor.metaLabel(panel.colorScheme)
                            }
                        }
                        Column {
                            width: parent.width - 32
                            spacing: 5
                            Item {
                                width: parent.width
                                height: appName.height
                                PlainText {
                                    id: appName
                                    objectName: "appName"
                                    width: parent.width - appPercent.width - 4
                                    text: value.name
                                    font.pixelSize: 13
                                    font.weight: Font.Medium
                                    elide: Text.ElideRight
                                    color: panel.primary
                                }
                                MetaText {
                                    id: appPercent
                                    objectName: "appPercent"
                                    anchors.right: parent.right
                                    anchors.verticalCenter: parent.verticalCenter
                                    colorScheme: panel.colorScheme
                                    text: value.percentText
                                    font.pixelSize: 12
                                    font.weight: Font.Medium
                                }
                            }
                            Item {
                                width: parent.width
                                height: 4
                                Rectangle {
                                    anchors.fill: parent
                                    radius: 2
                                    color: panel.track
                                }
                                Rectangle {
                                    objectName: "appBar"
                                    width: Math.max(4, parent.width * value.fraction)
                                    height: 4
                                    radius: 2
                                    color: KestovanColor.withOpacity(SystemViews.blue, 0.85)
                                    Behavior on width { NumberAnimation { duration: 500; easing.type: Easing.OutCubic } }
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
        y: footer.y - 1
        width: parent.width
        height: 1
        color: panel.divider
    }
    MetaText {
        id: footer
        y: parent.height - height - 12
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        colorScheme: panel.colorScheme
        text: qsTr("Stays on your Mac.")
        font.pixelSize: 11
        topPadding: 8
    }
}
