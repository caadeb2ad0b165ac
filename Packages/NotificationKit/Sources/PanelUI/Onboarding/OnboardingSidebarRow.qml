import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI

// One setup item in the sidebar: the selection bar, the number (a check once granted), the
// title and, when denied, a red dot. Tab reaches it, it shows the focus ring while it has the
// keyboard, and Space or Return chooses it.
Item {
    id: row
    objectName: "onboardingRow_" + row.row.id

    required property var row
    required property SetupPalette kit
    required property real textScale
    readonly property bool isSelected: row.row.isSelected
    readonly property bool isGranted: row.row.status === "granted"
    signal clicked()

    implicitHeight: content.height + 22
    Accessible.role: Accessible.Button
    Accessible.name: row.row.title
    Accessible.selected: isSelected
    activeFocusOnTab: true
    Keys.onSpacePressed: row.clicked()
    Keys.onReturnPressed: row.clicked()
    Keys.onEnterPressed: row.clicked()

    FocusRing { colorScheme: row.kit.colorScheme; targetRadius: 8; spread: 2 }

    Row {
        id: content
        x: 8
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - 20
        spacing: 10

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 2.5
            height: 22 * row.textScale
            radius: 1.25
            color: row.kit.faded(row.kit.textPrimary, row.isSelected ? 0.55 : 0)
        }

        Rectangle {
            objectName: "numberBadge"
            anchors.verticalCenter: parent.verticalCenter
            width: 26 * row.textScale
            height: width
            radius: width / 2
            color: "transparent"
            border.width: row.isSelected ? 1.5 : 1
            border.color: row.isSelected ? row.kit.faded(row.kit.textSecondary, 0.55)
                                         : row.isGranted ? row.kit.faded(row.kit.textSecondary, 0.35) : row.kit.border
            Item {
                anchors.fill: parent
                opacity: row.isSelected ? 1 : 0.82
                SymbolImage {
                    objectName: "grantedCheck"
                    visible: row.isGranted
                    anchors.centerIn: parent
                    width: 11 * row.textScale
                    height: width
                    name: "checkmark"
                    color: row.kit.textPrimary
                }
                Text {
                    objectName: "rowNumber"
                    visible: !row.isGranted
                    anchors.centerIn: parent
                    text: row.row.number
                    font.pixelSize: 12 * row.textScale
                    font.weight: Font.DemiBold
                    color: row.kit.textPrimary
                }
            }
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: content.width - 2.5 - 26 * row.textScale - 30 - 6 - 10
            text: row.row.title
            elide: Text.ElideRight
            font.pixelSize: 14 * row.textScale
            font.weight: row.isSelected ? Font.DemiBold : Font.Normal
            color: row.kit.textPrimary
            opacity: row.isSelected ? 1 : 0.82
        }

        Rectangle {
            objectName: "deniedDot"
            anchors.verticalCenter: parent.verticalCenter
            visible: row.row.status === "denied"
            width: 6
            height: 6
            radius: 3
            color: row.kit.error
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: row.clicked()
    }
}
