import QtQuick
import Kestovan.DesignSystem

// The month as six weeks under the weekday letters: today in a red circle, the selected day
// in a faint one, up to three dots per day in its calendars' colours. A click selects.
Column {
    id: grid

    // The panel's model: weekdaySymbols, days, monthKey, select().
    property QtObject model
    property int colorScheme: Appearance.colorScheme
    readonly property real columnWidth: width / 7

    spacing: 4

    Row {
        Repeater {
            model: grid.model.weekdaySymbols
            MetaText {
                required property string modelData
                width: grid.columnWidth
                height: 18
                colorScheme: grid.colorScheme
                text: modelData
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: 11
                font.weight: Font.DemiBold
            }
        }
    }
    Grid {
        id: cells
        objectName: "monthGrid"
        columns: 7
        // The grid fades in anew whenever the month changes.
        property string month: grid.model.monthKey
        onMonthChanged: fade.restart()
        NumberAnimation { id: fade; target: cells; property: "opacity"; from: 0.3; to: 1; duration: 250; easing.type: Easing.OutQuad }

        Repeater {
            model: grid.model.days
            Item {
                id: cell
                required property var modelData
                readonly property bool isToday: modelData.isToday
                readonly property bool isSelected: modelData.isSelected
                objectName: "day-" + modelData.key
                width: grid.columnWidth
                height: 37
                Accessible.role: Accessible.Button
                Accessible.name: modelData.accessibleName
                Accessible.checkable: true
                Accessible.checked: isSelected
                Accessible.onPressAction: grid.model.select(modelData.key)

                Rectangle {
                    id: circle
                    objectName: "dayCircle"
                    x: (parent.width - 28) / 2
                    y: 1
                    width: 28
                    height: 28
                    radius: 14
                    color: cell.isToday ? "#FF3B30"
                        : cell.isSelected ? KestovanColor.withOpacity(KestovanColor.primary(grid.colorScheme), 0.16)
                        : hover.containsMouse ? KestovanColor.withOpacity(KestovanColor.primary(grid.colorScheme), 0.07)
                        : "transparent"
                    Behavior on color { ColorAnimation { duration: 150; easing.type: Easing.OutQuad } }
                    PlainText {
                        anchors.centerIn: parent
                        text: cell.modelData.number
                        font.pixelSize: 13
                        font.weight: cell.isToday || cell.isSelected ? Font.Bold : Font.Normal
                        color: cell.isToday ? "white"
                            : cell.modelData.isInMonth ? KestovanColor.primary(grid.colorScheme)
                            : KestovanColor.metaLabel(grid.colorScheme)
                    }
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 1 + 28 + 2
                    height: 5
                    spacing: 3
                    opacity: cell.modelData.isInMonth ? 1 : 0.4
                    Repeater {
                        model: cell.modelData.colors
                        Rectangle {
                            required property color modelData
                            objectName: "dot"
                            width: 5
                            height: 5
                            radius: 2.5
                            color: modelData
                        }
                    }
                }
                MouseArea {
                    id: hover
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: grid.model.select(cell.modelData.key)
                }
            }
        }
    }
}
