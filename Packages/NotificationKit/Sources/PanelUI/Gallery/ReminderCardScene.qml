import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI

// Reminder cards in the light and the dark scheme: overdue, working, failed, completed with
// Undo and snoozed; under them a row with the snooze list open at 17:45 and one with the
// custom picker.
Rectangle {
    id: scene
    required property date now
    required property QtObject actionService
    required property var items
    required property var popoverItem
    property int settleMilliseconds: 300

    // Fixed: the cards grow once their models load, after the window took its size.
    width: 2 * 440
    height: 1460
    color: "transparent"

    Row {
        id: columns
        Repeater {
            model: [ColorScheme.Light, ColorScheme.Dark]
            delegate: Rectangle {
                id: panel
                required property int modelData
                width: 440
                                height: scene.height
                color: KestovanColor.windowBackground(modelData)
                Column {
                    id: cards
                    x: 22
                    y: 20
                    spacing: 10
                    Repeater {
                        model: scene.items
                        NotificationCard {
                            required property var modelData
                            width: 396
                            itemData: modelData
                            now: scene.now
                            actionService: scene.actionService
                            colorScheme: panel.modelData
                        }
                    }
                }
                Repeater {
                    model: [false, true]
                    Item {
                        id: slot
                        required property bool modelData
                        required property int index
                        x: 22
                        y: cards.y + cards.height + 16 + index * 230
                        ReminderCardState {
                            id: popoverState
                            loadsOwnModel: true
                            item: scene.popoverItem.item
                            now: scene.now
                            fixedMoment: scene.now
                        }
                        ReminderActionsRow {
                            reminder: popoverState
                            itemData: scene.popoverItem
                            colorScheme: panel.modelData
                            id: popoverRow
                            // Opened once the row stands in the window, as a click would.
                            Timer {
                                interval: 1
                                running: true
                                onTriggered: {
                                    if (slot.modelData) popoverRow.openCustomPicker()
                                    else popoverRow.showsSnoozeOptions = true
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
