import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI

// The custom snooze picker: a month grid (no day before today), a time field (hours and
// minutes, typed or stepped with the arrow keys and the wheel), then Back and Snooze.
Column {
    id: view
    objectName: "customSnoozePicker"

    required property SnoozeDatePicker picker
    property int colorScheme: Appearance.colorScheme
    signal back()
    signal snooze(date until)

    spacing: 12
    width: 252
    padding: 12

    readonly property real columnWidth: (width - 2 * padding) / 7

    Keys.onEscapePressed: view.back()
    Keys.onReturnPressed: view.snooze(view.picker.date)
    Keys.onEnterPressed: view.snooze(view.picker.date)

    // Month title and arrows.
    Item {
        width: view.width - 2 * view.padding
        height: 22
        PlainText {
            objectName: "pickerMonth"
            anchors.verticalCenter: parent.verticalCenter
            text: view.picker.monthTitle
            font.pixelSize: TextStyle.callout
            font.weight: Font.DemiBold
            color: KestovanColor.primary(view.colorScheme)
        }
        Row {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10
            SymbolImage {
                objectName: "pickerPreviousMonth"
                name: "chevron.left"
                opacity: view.picker.canShowPreviousMonth ? 1 : 0.3
                color: KestovanColor.primary(view.colorScheme)
                width: 12
                height: 12
                MouseArea { anchors.fill: parent; anchors.margins: -6; onClicked: view.picker.showMonth(-1) }
            }
            SymbolImage {
                objectName: "pickerNextMonth"
                name: "chevron.right"
                color: KestovanColor.primary(view.colorScheme)
                width: 12
                height: 12
                MouseArea { anchors.fill: parent; anchors.margins: -6; onClicked: view.picker.showMonth(1) }
            }
        }
    }

    Column {
        spacing: 2
        Row {
            Repeater {
                model: view.picker.weekdaySymbols
                MetaText {
                    required property string modelData
                    width: view.columnWidth
                    colorScheme: view.colorScheme
                    text: modelData
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: 10
                    font.weight: Font.DemiBold
                }
            }
        }
        Grid {
            objectName: "pickerGrid"
            columns: 7
            Repeater {
                model: view.picker.days
                Item {
                    id: cell
                    required property var modelData
                    objectName: "pickerDay-" + modelData.key
                    width: view.columnWidth
                    height: 28
                    Rectangle {
                        anchors.centerIn: parent
                        width: 24
                        height: 24
                        radius: 12
                        color: cell.modelData.isSelected ? "#FF3B30" : "transparent"
                        border.width: cell.modelData.isToday && !cell.modelData.isSelected ? 1 : 0
                        border.color: "#FF3B30"
                    }
                    PlainText {
                        anchors.centerIn: parent
                        text: cell.modelData.number
                        font.pixelSize: 12
                        font.weight: cell.modelData.isSelected ? Font.Bold : Font.Normal
                        opacity: cell.modelData.isEnabled ? (cell.modelData.isInMonth ? 1 : 0.45) : 0.25
                        color: cell.modelData.isSelected ? "white" : KestovanColor.primary(view.colorScheme)
                    }
                    // Takes the press even on a day it refuses, so nothing under the popover sees it.
                    MouseArea { anchors.fill: parent; onClicked: view.picker.select(cell.modelData.key) }
                }
            }
        }
    }

    // The time field.
    Rectangle {
        width: timeRow.width + 16
        height: 26
        radius: 6
        color: KestovanColor.withOpacity(KestovanColor.primary(view.colorScheme), 0.08)
        Row {
            id: timeRow
            x: 8
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            Repeater {
                model: [{ part: "hour", limit: 24 }, { part: "minute", limit: 60 }]
                Row {
                    required property var modelData
                    required property int index
                    spacing: 2
                    PlainText {
                        visible: parent.index > 0
                        text: ":"
                        font.pixelSize: TextStyle.callout
                        color: KestovanColor.primary(view.colorScheme)
                    }
                    TextInput {
                        id: field
                        objectName: "pickerTime-" + parent.modelData.part
                        readonly property int value: parent.modelData.part === "hour" ? view.picker.hour : view.picker.minute
                        readonly property int limit: parent.modelData.part === "hour" ? 24 : 60
                        width: 20
                        horizontalAlignment: TextInput.AlignHCenter
                        text: String(value).padStart(2, "0")
                        font.pixelSize: TextStyle.callout
                        color: KestovanColor.primary(view.colorScheme)
                        selectByMouse: true
                        validator: IntValidator { bottom: 0; top: field.limit - 1 }
                        function commit(number) {
                            const wrapped = (number % limit + limit) % limit
                            if (parent.modelData.part === "hour") view.picker.setTime(wrapped, view.picker.minute)
                            else view.picker.setTime(view.picker.hour, wrapped)
                            text = Qt.binding(() => String(value).padStart(2, "0"))
                        }
                        onEditingFinished: commit(parseInt(text, 10) || 0)
                        Keys.onUpPressed: commit(value + 1)
                        Keys.onDownPressed: commit(value - 1)
                        WheelHandler { onWheel: event => field.commit(field.value + (event.angleDelta.y > 0 ? 1 : -1)) }
                    }
                }
            }
        }
    }

    Item {
        width: view.width - 2 * view.padding
        height: backButton.height
        CompactAllowCapsuleButtonStyle {
            id: backButton
            objectName: "pickerBack"
            colorScheme: view.colorScheme
            text: qsTr("Back")
            onClicked: view.back()
        }
        PrimaryCapsuleButtonStyle {
            objectName: "pickerSnooze"
            anchors.right: parent.right
            colorScheme: view.colorScheme
            text: qsTr("Snooze")
            onClicked: view.snooze(view.picker.date)
        }
    }
}
