import QtQuick
import Kestovan.DesignSystem
import Kestovan.WidgetsPanel
import "../Chrome"

// The pomodoro detail: the header (sessions today, the duration editor or its Edit, Add and
// list-settings buttons, the close button), the large draggable ring between Reset and Skip
// with the completion card or the focus target under it, and the timer list beside today's
// events. The custom-timer editor and the list settings replace it while they are open.
Item {
    id: view

    property QtObject store
    property string content
    property int colorScheme: Appearance.colorScheme
    readonly property QtObject timer: store && store.pomodoro && store.pomodoro.statusText !== undefined ? store.pomodoro : null
    readonly property color primary: KestovanColor.primary(colorScheme)
    // The panel's own state: which page, the editor, the draft.
    readonly property alias panelState: panelModel

    objectName: "pomodoroPanel"

    // Whether the keyboard is on `item` or inside it.
    function holdsKeyboard(item) {
        for (let at = view.Window.activeFocusItem; at; at = at.parent) {
            if (at === item)
                return true
        }
        return false
    }
    // The duration editor closes (applied or cancelled): the keyboard it had goes back to
    // Edit, with its ring.
    function closeEditor(apply) {
        const hadKeyboard = view.holdsKeyboard(durationEditor)
        if (apply)
            panelModel.applyEditor()
        else
            panelModel.cancelEditor()
        if (hadKeyboard && editButton.visible)
            editButton.forceActiveFocus(Qt.TabFocusReason)
    }

    PomodoroPanelState {
        id: panelModel
        timer: view.timer
    }
    PomodoroTimeline {
        id: timeline
        timer: view.timer
        active: view.visible && !panelModel.hasDraft && !panelModel.showsListSettings
                && view.Window.visibility !== Window.Hidden
    }

    // The list settings opened from the keyboard give it back to their button as they close.
    PomodoroListSettingsView {
        id: listSettings
        anchors.fill: parent
        visible: panelModel.showsListSettings
        timer: view.timer
        colorScheme: view.colorScheme
        onClose: {
            const hadKeyboard = view.holdsKeyboard(listSettings)
            panelModel.showsListSettings = false
            if (hadKeyboard && openedFromKeyboard)
                listSettingsButton.forceActiveFocus(Qt.TabFocusReason)
        }
    }
    // The main page's last control with the keyboard: the custom-timer editor, which takes the
    // keyboard as it opens, gives it back there as it closes (Add, or the row whose Edit… it was).
    property Item lastMainStop: null
    readonly property Item keyboardItem: view.Window.activeFocusItem
    onKeyboardItemChanged: {
        for (let at = keyboardItem; at; at = at.parent) {
            if (at === main) {
                lastMainStop = keyboardItem
                return
            }
        }
    }
    Loader {
        id: customEditor
        anchors.fill: parent
        active: !panelModel.showsListSettings && panelModel.hasDraft
        // Once its editor has gone, the loader itself still holds the keyboard it had.
        onActiveChanged: {
            if (!active && view.holdsKeyboard(customEditor) && view.lastMainStop && view.lastMainStop.visible)
                view.lastMainStop.forceActiveFocus(Qt.TabFocusReason)
        }
        sourceComponent: PomodoroCustomTimerEditor {
            panel: panelModel
            colorScheme: view.colorScheme
        }
    }

    Item {
        id: main
        anchors.fill: parent
        visible: !panelModel.showsListSettings && !panelModel.hasDraft

        // The header.
        Item {
            id: header
            width: parent.width
            height: 16 + 38 + 10
            Column {
                x: 16
                y: 16
                spacing: 1
                PlainText {
                    text: qsTr("Pomodoro")
                    font.pixelSize: 18
                    font.weight: Font.Bold
                    color: view.primary
                }
                MetaText {
                    objectName: "pomodoroSessionsToday"
                    colorScheme: view.colorScheme
                    text: view.timer ? view.timer.sessionsTodayText : ""
                    font.pixelSize: 11
                    font.weight: Font.Medium
                }
            }
            Row {
                anchors.right: closeButton.left
                anchors.rightMargin: 8
                anchors.verticalCenter: closeButton.verticalCenter
                spacing: 8

                // The duration editor: Return applies, Escape cancels. It takes the keyboard
                // when it opens, with the minutes ready to be typed over.
                Item {
                    id: durationEditor
                    objectName: "durationEditor"
                    visible: panelModel.isEditing
                    Keys.onReturnPressed: view.closeEditor(true)
                    Keys.onEnterPressed: view.closeEditor(true)
                    Keys.onEscapePressed: view.closeEditor(false)
                    onVisibleChanged: {
                        if (!visible)
                            return
                        minutesField.focusInput()
                    }
                    anchors.verticalCenter: parent.verticalCenter
                    width: editorRow.width + 8 + 3
                    height: editorRow.height + 6
                    Rectangle {
                        anchors.fill: parent
                        radius: height / 2
                        color: KestovanColor.withOpacity(view.primary, 0.06)
                    }
                    Row {
                        id: editorRow
                        x: 8
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 6
                        PomodoroDurationField {
                            id: minutesField
                            objectName: "editorMinutes"
                            anchors.verticalCenter: parent.verticalCenter
                            value: panelModel.minutes
                            unit: qsTr("m")
                            color: view.timer ? view.timer.displayColor : "gray"
                            colorScheme: view.colorScheme
                            onStepped: step => panelModel.stepMinutes(step)
                            onTyped: value => panelModel.minutes = value
                        }
                        MetaText {
                            visible: view.timer !== null && view.timer.usesSeconds
                            anchors.verticalCenter: parent.verticalCenter
                            colorScheme: view.colorScheme
                            text: ":"
                            font.pixelSize: 12
                            font.weight: Font.Bold
                        }
                        PomodoroDurationField {
                            objectName: "editorSeconds"
                            visible: view.timer !== null && view.timer.usesSeconds
                            anchors.verticalCenter: parent.verticalCenter
                            value: panelModel.seconds
                            unit: qsTr("s")
                            color: view.timer ? view.timer.displayColor : "gray"
                            colorScheme: view.colorScheme
                            onStepped: step => panelModel.stepSeconds(step)
                            onTyped: value => panelModel.seconds = value
                        }
                        PomodoroCircleButton {
                            objectName: "editorApply"
                            anchors.verticalCenter: parent.verticalCenter
                            symbol: "checkmark"
                            size: 22
                            iconSize: 10
                            label: qsTr("Apply")
                            colorScheme: view.colorScheme
                            onClicked: view.closeEditor(true)
                        }
                        PomodoroCircleButton {
                            objectName: "editorCancel"
                            anchors.verticalCenter: parent.verticalCenter
                            symbol: "xmark"
                            size: 22
                            iconSize: 10
                            label: qsTr("Cancel")
                            colorScheme: view.colorScheme
                            onClicked: view.closeEditor(false)
                        }
                    }
                }

                // Edit, Add and the list settings.
                Item {
                    id: editButton
                    objectName: "editButton"
                    visible: !panelModel.isEditing
                    enabled: view.timer !== null && !view.timer.isAwaitingNext
                    opacity: enabled ? 1 : 0.45
                    anchors.verticalCenter: parent.verticalCenter
                    width: editLabel.width + 20
                    height: editLabel.height + 10
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTr("Edit")
                    Accessible.onPressAction: panelModel.openEditor()
                    activeFocusOnTab: true
                    Keys.onSpacePressed: panelModel.openEditor()
                    Keys.onReturnPressed: panelModel.openEditor()
                    Keys.onEnterPressed: panelModel.openEditor()
                    FocusRing { colorScheme: view.colorScheme; targetRadius: parent.height / 2; spread: 2 }
                    Rectangle {
                        anchors.fill: parent
                        radius: height / 2
                        color: KestovanColor.withOpacity(view.primary, 0.08)
                    }
                    Row {
                        id: editLabel
                        anchors.centerIn: parent
                        spacing: 4
                        SymbolImage {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 11
                            height: 11
                            name: "pencil"
                            color: KestovanColor.metaLabel(view.colorScheme)
                        }
                        MetaText {
                            colorScheme: view.colorScheme
                            text: qsTr("Edit")
                            font.pixelSize: 12
                            font.weight: Font.Medium
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: panelModel.openEditor()
                    }
                }
                PomodoroCircleButton {
                    objectName: "addCustomTimer"
                    visible: !panelModel.isEditing
                    anchors.verticalCenter: parent.verticalCenter
                    symbol: "plus"
                    size: 24
                    iconSize: 12
                    label: qsTr("Add Custom Timer")
                    colorScheme: view.colorScheme
                    onClicked: panelModel.beginCreateCustom()
                }
                PomodoroCircleButton {
                    id: listSettingsButton
                    objectName: "timerListSettings"
                    visible: !panelModel.isEditing
                    anchors.verticalCenter: parent.verticalCenter
                    symbol: "slider.horizontal.3"
                    size: 24
                    iconSize: 12
                    label: qsTr("Timer List Settings")
                    colorScheme: view.colorScheme
                    // A click leaves the keyboard where it was: only a press by key has it here.
                    onClicked: {
                        listSettings.openedFromKeyboard = activeFocus
                        panelModel.openListSettings()
                    }
                }
            }
            DetailPanelCloseButton {
                id: closeButton
                anchors.right: parent.right
                anchors.rightMargin: 16
                y: 16 + 7
                colorScheme: view.colorScheme
                onClicked: view.store.detailPanel.close()
            }
        }
        Rectangle {
            id: topRule
            y: header.height
            width: parent.width
            height: 1
            color: KestovanColor.withOpacity(view.primary, 0.35 * 0.25)
        }

        // The timer section.
        Column {
            id: section
            x: 16
            y: topRule.y + 1 + 12
            width: parent.width - 32
            spacing: 10

            Item {
                width: parent.width
                height: 36
                SymbolImage {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 20
                    height: 14
                    name: view.timer ? view.timer.displaySymbol : ""
                    color: view.timer ? view.timer.displayColor : "gray"
                }
                Column {
                    x: 28
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - x - hint.width - 8
                    spacing: 1
                    PlainText {
                        objectName: "pomodoroPanelTitle"
                        width: parent.width
                        text: view.timer ? view.timer.displayTitle : ""
                        elide: Text.ElideRight
                        font.pixelSize: 14
                        font.weight: Font.Bold
                        color: view.primary
                    }
                    PomodoroStatusText {
                        width: parent.width
                        timer: view.timer
                        colorScheme: view.colorScheme
                    }
                }
                MetaText {
                    id: hint
                    objectName: "dragHint"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    visible: view.timer !== null && !view.timer.isRunning && !view.timer.isAwaitingNext
                    colorScheme: view.colorScheme
                    text: qsTr("Drag the ring to set the time")
                    font.pixelSize: 10
                    font.weight: Font.Medium
                }
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 22
                PomodoroCircleButton {
                    objectName: "panelReset"
                    anchors.verticalCenter: parent.verticalCenter
                    symbol: "arrow.counterclockwise"
                    size: 36
                    iconSize: 14
                    label: qsTr("Reset")
                    colorScheme: view.colorScheme
                    onClicked: view.timer.reset()
                }
                PomodoroRing {
                    id: ring
                    objectName: "pomodoroPanelRing"
                    timer: view.timer
                    now: timeline.now
                    diameter: 148
                    lineWidth: 10
                    labelSize: 30
                    draggable: true
                    colorScheme: view.colorScheme
                }
                PomodoroCircleButton {
                    objectName: "panelSkip"
                    anchors.verticalCenter: parent.verticalCenter
                    symbol: "forward.fill"
                    size: 36
                    iconSize: 14
                    label: qsTr("Skip")
                    colorScheme: view.colorScheme
                    onClicked: view.timer.skip()
                }
            }

            // The completion card, or the focus target.
            Item {
                width: parent.width
                height: 46
                Rectangle {
                    anchors.fill: parent
                    radius: 12
                    color: KestovanColor.withOpacity(view.primary,
                                                     view.timer && (view.timer.isAwaitingNext || view.timer.focusTarget.id !== undefined) ? 0.06 : 0.03)
                }
                Item {
                    objectName: "completionCard"
                    anchors.fill: parent
                    visible: view.timer !== null && view.timer.isAwaitingNext
                    Column {
                        x: 10
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 20 - completionButtons.width - 4
                        spacing: 2
                        PlainText {
                            width: parent.width
                            text: view.timer ? view.timer.completionHeadline : ""
                            elide: Text.ElideRight
                            font.pixelSize: 13
                            font.weight: Font.Bold
                            color: view.primary
                        }
                        MetaText {
                            width: parent.width
                            colorScheme: view.colorScheme
                            text: view.timer ? view.timer.completionSubheadline : ""
                            elide: Text.ElideRight
                            font.pixelSize: 11
                            font.weight: Font.Medium
                        }
                    }
                    Row {
                        id: completionButtons
                        anchors.right: parent.right
                        anchors.rightMargin: 10
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 10
                        PomodoroCapsuleButton {
                            objectName: "panelNextSession"
                            anchors.verticalCenter: parent.verticalCenter
                            colorScheme: view.colorScheme
                            title: view.timer ? view.timer.nextSessionButtonTitle : ""
                            color: view.timer ? view.timer.nextSessionColor : "gray"
                            onClicked: {
                                view.timer.selectSession(view.timer.nextSession)
                                view.timer.start()
                            }
                        }
                        PomodoroCircleButton {
                            objectName: "panelRepeat"
                            anchors.verticalCenter: parent.verticalCenter
                            symbol: "arrow.clockwise"
                            size: 28
                            iconSize: 11
                            label: qsTr("Repeat")
                            colorScheme: view.colorScheme
                            onClicked: view.timer.repeatSession()
                        }
                        PomodoroCircleButton {
                            objectName: "panelDismiss"
                            anchors.verticalCenter: parent.verticalCenter
                            symbol: "xmark"
                            size: 28
                            iconSize: 11
                            label: qsTr("Dismiss")
                            colorScheme: view.colorScheme
                            onClicked: view.timer.dismissCompletion()
                        }
                    }
                }
                Item {
                    objectName: "focusSummary"
                    anchors.fill: parent
                    visible: view.timer !== null && !view.timer.isAwaitingNext
                    readonly property bool hasTarget: view.timer !== null && view.timer.focusTarget.id !== undefined
                    SymbolImage {
                        x: 10
                        anchors.verticalCenter: parent.verticalCenter
                        width: 18
                        height: 12
                        name: parent.hasTarget ? "calendar" : "target"
                        color: KestovanColor.metaLabel(view.colorScheme)
                    }
                    Column {
                        x: 10 + 18 + 8
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - x - 10
                        spacing: 2
                        PlainText {
                            objectName: "focusSummaryTitle"
                            width: parent.width
                            text: parent.parent.hasTarget ? view.timer.focusTarget.title : qsTr("No focus target")
                            elide: Text.ElideRight
                            font.pixelSize: 12
                            font.weight: Font.DemiBold
                            color: KestovanColor.withOpacity(view.primary, parent.parent.hasTarget ? 1 : 0.72)
                        }
                        MetaText {
                            width: parent.width
                            colorScheme: view.colorScheme
                            text: parent.parent.hasTarget ? view.timer.focusTarget.subtitle : qsTr("Pick one of today’s events below")
                            elide: Text.ElideRight
                            font.pixelSize: 10
                            font.weight: Font.Medium
                        }
                    }
                }
            }
        }
        Rectangle {
            id: bottomRule
            y: section.y + section.height + 12
            width: parent.width
            height: 1
            color: KestovanColor.withOpacity(view.primary, 0.35 * 0.25)
        }

        // The timer list beside the focus targets.
        Item {
            y: bottomRule.y + 1
            width: parent.width
            height: parent.height - y
            PomodoroTimerList {
                id: timerList
                width: 184
                height: parent.height
                timer: view.timer
                colorScheme: view.colorScheme
                onChoose: itemId => view.timer.selectItem(itemId)
                onEdit: customId => panelModel.beginEditCustom(customId)
            }
            Rectangle {
                x: timerList.width
                y: 10
                width: 1
                height: parent.height - 20
                color: KestovanColor.withOpacity(view.primary, 0.08)
            }
            PomodoroFocusTargetList {
                x: timerList.width + 1
                width: parent.width - x
                height: parent.height
                timer: view.timer
                calendar: view.store ? view.store.calendar : null
                colorScheme: view.colorScheme
                onConnectCalendar: view.store.startCalendar()
            }
        }
    }
}
