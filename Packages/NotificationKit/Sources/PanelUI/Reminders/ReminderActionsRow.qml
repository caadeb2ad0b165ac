import QtQuick
import QtQuick.Controls.Basic as Controls
import Kestovan.DesignSystem
import Kestovan.PanelUI

// A reminder card's row: Snooze (a popover of quick times and a custom date) and Complete
// while the card acts on its reminder, then "Completed" with Undo, the snoozed time or a
// failure text; otherwise the notification's own actions; otherwise nothing.
Item {
    id: row
    objectName: "reminderActionsRow"

    required property ReminderCardState reminder
    required property var itemData
    property QtObject actionService: null
    // The card's runner of the notification's actions; a host without one leaves it unset.
    property ActionRunner runner: null
    property CardOutcome outcome: null
    property bool embedsOutcomeMessage: false
    property int colorScheme: Appearance.colorScheme
    // The widest the row may be; a failure text is cut to fit.
    property real maximumWidth: Infinity
    signal actionCompleted()

    // The popover: closed, the option list, or the custom picker.
    property bool showsSnoozeOptions: false
    property bool showsCustomPicker: false

    // "Custom…": the picker starts an hour from now, no day before today.
    function openCustomPicker() {
        customDate.minimumDate = row.reminder.moment()
        customDate.date = row.reminder.customStart()
        row.showsCustomPicker = true
        row.showsSnoozeOptions = true
    }

    implicitWidth: content.item ? content.item.implicitWidth : 0
    implicitHeight: content.item ? content.item.implicitHeight : 0

    Loader {
        id: content
        sourceComponent: row.reminder.usesSmartActions ? smart : row.reminder.hasNotificationActions ? fallback : null
    }

    Component {
        id: smart
        Row {
            spacing: 6
            readonly property string phase: row.reminder.phase
            readonly property bool acting: phase === "idle" || phase === "working" || phase === "failed"

            CompactAllowCapsuleButtonStyle {
                id: snoozeButton
                objectName: "snoozeButton"
                visible: parent.acting
                anchors.verticalCenter: parent.verticalCenter
                colorScheme: row.colorScheme
                symbol: "clock"
                text: qsTr("Snooze")
                enabled: parent.phase !== "working"
                onClicked: {
                    row.showsCustomPicker = false
                    row.showsSnoozeOptions = true
                }

                // Made as it opens and let go once closed: the card holds no list while nobody
                // looks, and the quick times are read as they stand when it opens. It stays
                // until it has closed, so what loses the keys as it closes (the time field
                // commits) still finds the picker.
                Loader {
                    id: popoverHolder
                    property bool isOpen: false
                    active: row.showsSnoozeOptions || isOpen
                    sourceComponent: Controls.Popup {
                        id: popover
                        objectName: "snoozePopover"
                        parent: snoozeButton
                        x: 0
                        y: snoozeButton.height + 6
                        margins: 6
                        padding: 0
                        visible: row.showsSnoozeOptions
                        // Takes the keys while open. In the custom picker Escape means Back, so
                        // the popover lets it through to the picker instead of closing on it.
                        focus: true
                        closePolicy: row.showsCustomPicker ? Controls.Popup.CloseOnPressOutsideParent
                                                           : Controls.Popup.CloseOnEscape | Controls.Popup.CloseOnPressOutsideParent
                        onOpened: popoverHolder.isOpen = true
                        onClosed: {
                            row.showsSnoozeOptions = false
                            popoverHolder.isOpen = false
                        }
                        background: Rectangle {
                            radius: 10
                            color: KestovanColor.windowBackground(row.colorScheme)
                            border.width: 1
                            border.color: KestovanColor.withOpacity(KestovanColor.primary(row.colorScheme), 0.15)
                        }
                        contentItem: Loader {
                            focus: true
                            sourceComponent: row.showsCustomPicker ? customPicker : optionList
                        }
                    }
                }
            }
            PrimaryCapsuleButtonStyle {
                objectName: "completeButton"
                visible: parent.acting
                anchors.verticalCenter: parent.verticalCenter
                colorScheme: row.colorScheme
                symbol: "checkmark"
                text: qsTr("Complete")
                enabled: parent.phase !== "working"
                onClicked: row.reminder.complete()
            }
            ButtonSpinner {
                anchors.verticalCenter: parent.verticalCenter
                shown: parent.phase === "working"
                spinnerName: "reminderSpinner"
                colorScheme: row.colorScheme
                // Takes no place in the row, nor its spacing, while nothing runs.
                visible: shown
            }
            MetaText {
                objectName: "reminderFailure"
                anchors.verticalCenter: parent.verticalCenter
                visible: parent.phase === "failed"
                width: Math.max(0, Math.min(implicitWidth, row.maximumWidth - x))
                elide: Text.ElideRight
                colorScheme: row.colorScheme
                text: qsTr("Couldn't change the reminder.")
                font.pixelSize: TextStyle.caption
            }

            Row {
                objectName: "reminderCompleted"
                visible: parent.phase === "completed"
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4
                SymbolImage {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "checkmark.circle.fill"
                    color: "#34C759"
                    width: 12
                    height: 12
                }
                PlainText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Completed")
                    font.pixelSize: 11
                    font.weight: Font.DemiBold
                    color: KestovanColor.primary(row.colorScheme)
                }
            }
            CompactAllowCapsuleButtonStyle {
                objectName: "undoButton"
                visible: parent.phase === "completed"
                anchors.verticalCenter: parent.verticalCenter
                colorScheme: row.colorScheme
                symbol: "arrow.uturn.backward"
                text: qsTr("Undo")
                onClicked: row.reminder.undoComplete()
            }

            Row {
                objectName: "reminderSnoozed"
                visible: parent.phase === "snoozed"
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4
                SymbolImage {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "clock.fill"
                    color: KestovanColor.metaLabel(row.colorScheme)
                    width: 12
                    height: 12
                }
                MetaText {
                    objectName: "reminderSnoozedTitle"
                    anchors.verticalCenter: parent.verticalCenter
                    colorScheme: row.colorScheme
                    text: row.reminder.snoozedTitle
                    font.pixelSize: 11
                    font.weight: Font.DemiBold
                }
            }
        }
    }

    // The quick times, as they stand when the list opens: a row snoozes to the time it shows.
    Component {
        id: optionList
        Column {
            id: optionColumn
            objectName: "snoozeOptions"
            padding: 6
            spacing: 2
            readonly property var options: row.reminder.snoozeOptions()
            // As wide as the widest row needs (a long title beside a long time), 240 at least.
            readonly property real rowWidth: {
                let widest = 228
                for (let i = 0; i < optionRows.count; ++i) {
                    const option = optionRows.itemAt(i)
                    if (option)
                        widest = Math.max(widest, option.implicitWidth)
                }
                return Math.ceil(widest)
            }
            Repeater {
                id: optionRows
                model: parent.options
                SnoozeOptionButton {
                    required property var modelData
                    objectName: "snooze-" + modelData.option
                    width: optionColumn.rowWidth
                    colorScheme: row.colorScheme
                    title: modelData.title
                    detail: modelData.detail
                    onClicked: {
                        row.showsSnoozeOptions = false
                        row.reminder.snooze(modelData.target)
                    }
                }
            }
            Item {
                width: optionColumn.rowWidth
                height: 7
                Rectangle {
                    y: 3
                    width: parent.width
                    height: 1
                    color: KestovanColor.withOpacity(KestovanColor.primary(row.colorScheme), 0.12)
                }
            }
            SnoozeOptionButton {
                objectName: "snooze-custom"
                width: optionColumn.rowWidth
                colorScheme: row.colorScheme
                title: qsTr("Custom\u2026")
                onClicked: row.openCustomPicker()
            }
        }
    }

    SnoozeDatePicker { id: customDate }

    Component {
        id: customPicker
        SnoozeDatePickerView {
            picker: customDate
            colorScheme: row.colorScheme
            focus: true
            onBack: row.showsCustomPicker = false
            onSnooze: until => {
                row.showsSnoozeOptions = false
                row.reminder.snooze(until)
            }
        }
    }

    Component {
        id: fallback
        NotificationActionsRow {
            itemData: row.itemData
            actionService: row.actionService
            outcome: row.outcome
            Binding on runner { when: row.runner !== null; value: row.runner }
            embedsOutcomeMessage: row.embedsOutcomeMessage
            colorScheme: row.colorScheme
            onCompleted: row.actionCompleted()
        }
    }
}
