import QtQuick
import Kestovan.DesignSystem
import Kestovan.WidgetsPanel
import "../Chrome"

// Every timer in the user's order, hidden ones included: drag a row by its handle to
// reorder, its eye hides or shows it (never the last visible one). Changes are kept at once.
// Tab goes round the page: back, Done, then each row's eye; on an eye Control or Alt with Up
// or Down moves its row, the keyboard going with it.
Item {
    id: page

    property QtObject timer
    property int colorScheme: Appearance.colorScheme
    signal close()

    // The rows are made again on every change: the keyboard stays with the row it toggled.
    property string keyboardRowId: ""
    function toggleByKey(id) {
        keyboardRowId = id
        timer.toggleHiddenId(id)
        keyboardRowId = ""
    }
    function moveByKey(id, index, step) {
        const target = index + step
        if (target < 0 || target >= repeater.count)
            return
        keyboardRowId = id
        timer.moveListItem(index, step > 0 ? target + 1 : target)
        keyboardRowId = ""
    }

    objectName: "pomodoroListSettings"
    Keys.onEscapePressed: page.close()
    Keys.onReturnPressed: page.close()
    Keys.onEnterPressed: page.close()
    Keys.onTabPressed: header.backButton.forceActiveFocus(Qt.TabFocusReason)
    Keys.onBacktabPressed: (header.backtabTarget ?? doneButton).forceActiveFocus(Qt.BacktabFocusReason)
    // The page takes the keyboard each time it shows (Return and Escape close it), and only
    // then; opened from the keyboard, on its first control, with its ring.
    property bool openedFromKeyboard: false
    onVisibleChanged: {
        if (!visible)
            return
        if (openedFromKeyboard)
            header.backButton.forceActiveFocus(Qt.TabFocusReason)
        else
            page.forceActiveFocus()
    }

    PomodoroPageHeader {
        id: header
        title: qsTr("Timer List")
        subtitle: qsTr("Reorder or hide timers")
        colorScheme: page.colorScheme
        onBack: page.close()
        PomodoroPlainButton {
            id: doneButton
            objectName: "listDone"
            text: qsTr("Done")
            prominent: true
            colorScheme: page.colorScheme
            onClicked: page.close()
        }
    }

    FocusInView { flickable: scroller; margin: 6 }
    Flickable {
        id: scroller
        objectName: "settingsScroller"
        y: header.height
        width: parent.width
        height: parent.height - y
        contentHeight: rows.height + 8
        clip: true
        interactive: !dragging
        property bool dragging: false
        Column {
            id: rows
            y: 4
            x: 12
            width: parent.width - 24
            spacing: 8
            Repeater {
                id: repeater
                model: page.timer ? page.timer.settingsRows : []
                onItemAdded: (index, item) => {
                    if (index === count - 1)
                        header.backtabTarget = item.eye
                }
                Item {
                    id: row
                    required property var modelData
                    required property int index
                    readonly property bool hidden: modelData.isHidden
                    readonly property alias eye: eye
                    objectName: "settingsRow-" + modelData.id
                    width: rows.width
                    height: 52
                    z: handle.drag.active ? 2 : 1
                    opacity: hidden ? 0.72 : 1
                    Item {
                        id: face
                        width: parent.width
                        height: parent.height
                        Rectangle {
                            anchors.fill: parent
                            radius: 16
                            color: KestovanColor.withOpacity(KestovanColor.primary(page.colorScheme), row.hidden ? 0.03 : 0.06)
                        }
                        PomodoroDragHandle {
                            id: grip
                            objectName: "dragHandle"
                            x: 12 + 1
                            anchors.verticalCenter: parent.verticalCenter
                            colorScheme: page.colorScheme
                        }
                        SymbolImage {
                            x: 12 + 16 + 10
                            anchors.verticalCenter: parent.verticalCenter
                            width: 20
                            height: 13
                            name: row.modelData.symbol
                            color: row.hidden ? KestovanColor.metaLabel(page.colorScheme) : row.modelData.color
                        }
                        Column {
                            x: 12 + 16 + 10 + 20 + 10
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width - x - 28 - 12 - 4
                            spacing: 1
                            PlainText {
                                width: parent.width
                                text: row.modelData.title
                                elide: Text.ElideRight
                                font.pixelSize: 13
                                font.weight: Font.DemiBold
                                color: row.hidden ? KestovanColor.metaLabel(page.colorScheme) : KestovanColor.primary(page.colorScheme)
                            }
                            MetaText {
                                colorScheme: page.colorScheme
                                text: row.modelData.lengthText
                                font.pixelSize: 11
                                font.weight: Font.Medium
                            }
                        }
                        Item {
                            id: eye
                            objectName: "eyeButton"
                            anchors.right: parent.right
                            anchors.rightMargin: 12
                            anchors.verticalCenter: parent.verticalCenter
                            width: 28
                            height: 28
                            enabled: row.modelData.canHide
                            opacity: enabled ? 1 : 0.4
                            Accessible.role: Accessible.Button
                            Accessible.name: row.hidden ? qsTr("Show timer") : qsTr("Hide timer")
                            activeFocusOnTab: true
                            KeyNavigation.tab: row.index === repeater.count - 1 ? header.backButton : null
                            Keys.onSpacePressed: page.toggleByKey(row.modelData.id)
                            Keys.onReturnPressed: page.toggleByKey(row.modelData.id)
                            Keys.onEnterPressed: page.toggleByKey(row.modelData.id)
                            Keys.onPressed: event => {
                                const step = WidgetViews.moveStep(event.key, event.modifiers)
                                if (step !== 0) {
                                    page.moveByKey(row.modelData.id, row.index, step)
                                    event.accepted = true
                                }
                            }
                            Component.onCompleted: {
                                if (row.modelData.id === page.keyboardRowId)
                                    eye.forceActiveFocus(Qt.TabFocusReason)
                            }
                            FocusRing { colorScheme: page.colorScheme; targetRadius: 14 }
                            Rectangle {
                                anchors.fill: parent
                                radius: 14
                                color: KestovanColor.withOpacity(KestovanColor.primary(page.colorScheme), 0.08)
                            }
                            SymbolImage {
                                anchors.centerIn: parent
                                width: 14
                                height: 12
                                name: row.hidden ? "eye.slash" : "eye"
                                color: KestovanColor.metaLabel(page.colorScheme)
                            }
                            MouseArea {
                                anchors.fill: parent
                                onClicked: page.timer.toggleHiddenId(row.modelData.id)
                            }
                        }
                    }
                    // Dragging a row: it follows the pointer and drops between the others.
                    MouseArea {
                        id: handle
                        x: 0
                        width: 12 + 16 + 10
                        height: parent.height
                        cursorShape: Qt.OpenHandCursor
                        drag.target: face
                        drag.axis: Drag.YAxis
                        onPressed: scroller.dragging = true
                        // Another item took the pointer (or the window went): the row goes back
                        // to its place, nothing moves, and the list scrolls again.
                        onCanceled: {
                            scroller.dragging = false
                            face.y = 0
                        }
                        onReleased: {
                            scroller.dragging = false
                            const pitch = row.height + rows.spacing
                            const target = Math.max(0, Math.min(repeater.count - 1, row.index + Math.round(face.y / pitch)))
                            face.y = 0
                            if (target !== row.index)
                                page.timer.moveListItem(row.index, target > row.index ? target + 1 : target)
                        }
                    }
                }
            }
        }
    }
}
