import QtQuick
import QtQuick.Controls as Controls
import Kestovan.DesignSystem
import Kestovan.WidgetsPanel
import "../Chrome"

// Today's events that have not ended, to attach the timer to; or the prompts for calendar
// access. Only a row's button clears the selection; a tap elsewhere selects.
Column {
    id: list

    property QtObject timer
    property QtObject calendar
    property int colorScheme: Appearance.colorScheme
    signal connectCalendar()

    objectName: "pomodoroFocusTargets"
    spacing: 8
    topPadding: 12
    leftPadding: 10
    rightPadding: 10

    FocusTargetList {
        id: focusTargets
        timer: list.timer
        calendar: list.calendar
    }

    Column {
        leftPadding: 4
        rightPadding: 4
        spacing: 1
        MetaText {
            colorScheme: list.colorScheme
            text: qsTr("Focus Target")
            font.pixelSize: 11
            font.weight: Font.Bold
        }
        MetaText {
            colorScheme: list.colorScheme
            text: qsTr("Attach this timer to today’s schedule.")
            font.pixelSize: 10
            font.weight: Font.Medium
        }
    }

    // The message with an optional button: never asked, refused, nothing left today.
    Column {
        objectName: "focusMessage-" + focusTargets.content
        visible: focusTargets.content === "prompt" || focusTargets.content === "denied" || focusTargets.content === "empty"
        width: list.width - list.leftPadding - list.rightPadding
        leftPadding: 4
        rightPadding: 4
        topPadding: 6
        spacing: 8
        SymbolImage {
            width: 18
            height: 18
            name: focusTargets.content === "prompt" ? "calendar"
                : focusTargets.content === "denied" ? "calendar.badge.exclamationmark" : "calendar.badge.clock"
            color: KestovanColor.metaLabel(list.colorScheme)
        }
        MetaText {
            width: parent.width - 8
            colorScheme: list.colorScheme
            wrapMode: Text.Wrap
            text: focusTargets.content === "prompt" ? qsTr("Show today’s events to pick what you’re working on.")
                : focusTargets.content === "denied" ? qsTr("Kestovan can’t see your calendar.") : qsTr("No more events today.")
            font.pixelSize: 12
            font.weight: Font.Medium
        }
        WidgetsCapsuleButton {
            objectName: focusTargets.content === "prompt" ? "showEvents" : "allowAccess"
            visible: focusTargets.content !== "empty"
            colorScheme: list.colorScheme
            text: focusTargets.content === "prompt" ? qsTr("Show Events") : qsTr("Allow Access")
            onClicked: focusTargets.content === "prompt" ? list.connectCalendar() : focusTargets.openPrivacySettings()
        }
    }

    OnScreenSpinner {
        objectName: "focusWaiting"
        visible: focusTargets.content === "waiting"
        width: list.width - list.leftPadding - list.rightPadding
        height: 40
        topPadding: 20
    }

    FocusInView { flickable: targetsView; margin: 3 }
    Flickable {
        id: targetsView
        visible: focusTargets.content === "list"
        width: list.width - list.leftPadding - list.rightPadding
        height: Math.max(0, list.height - y - 4)
        contentHeight: rows.height + 14
        clip: true
        boundsBehavior: contentHeight > height ? Flickable.DragAndOvershootBounds : Flickable.StopAtBounds
        Column {
            id: rows
            width: parent.width
            spacing: 4
            Repeater {
                model: focusTargets.rows
                Item {
                    id: row
                    required property var modelData
                    readonly property bool selected: modelData.isSelected
                    objectName: "focusRow-" + modelData.id
                    width: rows.width
                    height: Math.max(38, texts.implicitHeight + 12)
                    Rectangle {
                        anchors.fill: parent
                        radius: 10
                        color: KestovanColor.withOpacity(KestovanColor.primary(list.colorScheme),
                                                         row.selected ? 0.10 : area.containsMouse ? 0.06 : 0)
                    }
                    MouseArea {
                        id: area
                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: focusTargets.tap(row.modelData.id)
                    }
                    SymbolImage {
                        x: 8
                        anchors.verticalCenter: parent.verticalCenter
                        width: 26
                        height: 11
                        name: row.selected ? "checkmark" : "calendar"
                        color: KestovanColor.metaLabel(list.colorScheme)
                    }
                    Column {
                        id: texts
                        x: 8 + 26 + 8
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - x - button.width - 8 - 4
                        spacing: 1
                        PlainText {
                            width: parent.width
                            text: row.modelData.title
                            elide: Text.ElideRight
                            font.pixelSize: 12
                            font.weight: Font.DemiBold
                            color: KestovanColor.primary(list.colorScheme)
                        }
                        MetaText {
                            width: parent.width
                            colorScheme: list.colorScheme
                            text: row.modelData.subtitle
                            elide: Text.ElideRight
                            font.pixelSize: 10
                            font.weight: Font.Medium
                        }
                    }
                    Item {
                        id: button
                        objectName: "focusSelect"
                        anchors.right: parent.right
                        anchors.rightMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        width: buttonText.implicitWidth + 18
                        height: buttonText.implicitHeight + 10
                        Accessible.role: Accessible.Button
                        Accessible.name: buttonText.text
                        Accessible.onPressAction: press()
                        activeFocusOnTab: true
                        Keys.onSpacePressed: press()
                        Keys.onReturnPressed: press()
                        Keys.onEnterPressed: press()
                        function press() { focusTargets.setSelected(row.modelData.id, !row.selected) }
                        FocusRing { colorScheme: list.colorScheme; targetRadius: button.height / 2; spread: 2 }
                        Rectangle {
                            anchors.fill: parent
                            radius: height / 2
                            color: KestovanColor.withOpacity(KestovanColor.primary(list.colorScheme), row.selected ? 0.10 : 0.85)
                        }
                        PlainText {
                            id: buttonText
                            anchors.centerIn: parent
                            text: row.selected ? qsTr("Unselect") : qsTr("Select")
                            font.pixelSize: 10
                            font.weight: Font.DemiBold
                            color: row.selected ? KestovanColor.metaLabel(list.colorScheme)
                                 : list.colorScheme === ColorScheme.Dark ? "black" : "white"
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: button.press()
                        }
                    }
                }
            }
        }
    }
}
