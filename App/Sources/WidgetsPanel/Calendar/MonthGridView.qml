import QtQuick
import Kestovan.DesignSystem

// The month as six weeks under the weekday letters: today in a red circle, the selected day
// in a faint one, up to three dots per day in its calendars' colours. A click selects.
// The grid is one stop for Tab, on one day at a time (the selected one at first, then the
// last one the keyboard was on while the grid shows it): the arrow keys move that day, with
// its ring, and Space or Return selects it as a click does.
Column {
    id: grid

    // The panel's model: weekdaySymbols, days, monthKey, select().
    property QtObject model
    property int colorScheme: Appearance.colorScheme
    readonly property real columnWidth: width / 7
    // The day the keyboard is on, by key; the selected day's index while it is on none of
    // the days shown.
    property string keyedDay
    readonly property int keyedIndex: {
        const days = model ? model.days : []
        let selected = 0
        for (let i = 0; i < days.length; ++i) {
            if (days[i].key === keyedDay)
                return i
            if (days[i].isSelected)
                selected = i
        }
        return selected
    }

    function moveKeyedDay(step) {
        const days = model ? model.days : []
        const to = keyedIndex + step
        if (to < 0 || to >= days.length)
            return
        keyedDay = days[to].key
        focusKeyedDay()
    }
    function focusKeyedDay() {
        const day = dayCells.itemAt(keyedIndex)
        if (day)
            day.forceActiveFocus(Qt.TabFocusReason)
    }
    // Selecting a day of another month lays out a new month: the keyboard goes to the same
    // day in it.
    function selectKeyedDay() {
        const days = model ? model.days : []
        if (keyedIndex < days.length) {
            keyedDay = days[keyedIndex].key
            model.select(keyedDay)
            Qt.callLater(focusKeyedDay)
        }
    }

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
            id: dayCells
            model: grid.model.days
            Item {
                id: cell
                required property var modelData
                required property int index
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
                activeFocusOnTab: index === grid.keyedIndex
                Keys.onLeftPressed: grid.moveKeyedDay(-1)
                Keys.onRightPressed: grid.moveKeyedDay(1)
                Keys.onUpPressed: grid.moveKeyedDay(-7)
                Keys.onDownPressed: grid.moveKeyedDay(7)
                Keys.onSpacePressed: grid.selectKeyedDay()
                Keys.onReturnPressed: grid.selectKeyedDay()
                Keys.onEnterPressed: grid.selectKeyedDay()
                onActiveFocusChanged: if (activeFocus) grid.keyedDay = modelData.key
                FocusRing { colorScheme: grid.colorScheme; targetRadius: 8; spread: 2 }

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
