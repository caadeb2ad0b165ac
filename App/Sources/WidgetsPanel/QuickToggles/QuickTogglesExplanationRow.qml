import QtQuick
import Kestovan.DesignSystem
import Kestovan.WidgetsPanel

// One toggle in the detail: its symbol in its tint, its title with an "On" badge while it is
// on, and what it does, wrapped over as many lines as it needs.
Item {
    id: row

    property var entry: ({})
    property bool isActive: false
    property bool isAvailable: true
    property int colorScheme: Appearance.colorScheme

    objectName: "quickTogglesExplanation-" + (entry.id || "")
    height: Math.max(30, texts.height)

    SymbolImage {
        id: icon
        // 13 pt centred in a 30 x 30 frame.
        x: (30 - width) / 2
        y: (30 - height) / 2
        width: 13
        height: 13
        name: row.entry.symbol || ""
        color: row.entry.tint || "transparent"
    }
    Column {
        id: texts
        x: 30 + 12
        width: row.width - x
        spacing: 2
        Row {
            spacing: 6
            PlainText {
                id: title
                anchors.verticalCenter: parent.verticalCenter
                text: row.entry.title || ""
                font.pixelSize: 13
                font.weight: Font.DemiBold
                color: KestovanColor.primary(row.colorScheme)
            }
            Rectangle {
                objectName: "quickTogglesOnBadge"
                visible: row.isActive
                anchors.verticalCenter: parent.verticalCenter
                width: badge.implicitWidth + 12
                height: badge.implicitHeight + 2
                radius: height / 2
                color: KestovanColor.withOpacity(row.entry.tint || "transparent", 0.15)
                PlainText {
                    id: badge
                    anchors.centerIn: parent
                    text: qsTr("On")
                    font.pixelSize: 10
                    font.weight: Font.DemiBold
                    color: row.entry.tint || "transparent"
                }
            }
            Rectangle {
                objectName: "quickTogglesUnavailableBadge"
                visible: !row.isAvailable
                anchors.verticalCenter: parent.verticalCenter
                width: unavailable.implicitWidth + 12
                height: unavailable.implicitHeight + 2
                radius: height / 2
                color: KestovanColor.withOpacity(KestovanColor.primary(row.colorScheme), 0.08)
                MetaText {
                    id: unavailable
                    anchors.centerIn: parent
                    text: QuickTogglesViews.unavailableCaption()
                    font.pixelSize: 10
                    font.weight: Font.DemiBold
                    colorScheme: row.colorScheme
                }
            }
        }
        MetaText {
            objectName: "quickTogglesExplanationText"
            width: parent.width
            text: row.entry.explanation || ""
            font.pixelSize: 12
            wrapMode: Text.Wrap
            colorScheme: row.colorScheme
        }
    }
}
