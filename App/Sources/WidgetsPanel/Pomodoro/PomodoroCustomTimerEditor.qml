import QtQuick
import Kestovan.DesignSystem
import "../Chrome"

// The page on which a custom timer is made or changed: name, length, colour and icon with a
// live preview. It edits the panel's draft (`panel`); saving, cancelling and deleting are the
// panel's. Tab goes round the page in reading order (name, length, colour, icons, then the
// header's buttons) and stays on it.
Item {
    id: page

    property QtObject panel
    property int colorScheme: Appearance.colorScheme
    readonly property bool isNew: panel !== null && panel.isCreatingCustom
    readonly property color tint: panel ? panel.draftColor : "#007AFF"

    objectName: "pomodoroCustomEditor"
    Keys.onEscapePressed: panel.cancelCustomDraft()
    Keys.onReturnPressed: panel.saveCustomDraft()
    Keys.onEnterPressed: panel.saveCustomDraft()
    // The page itself holds the keyboard when a timer is opened for a change.
    Keys.onTabPressed: nameField.forceActiveFocus(Qt.TabFocusReason)
    Keys.onBacktabPressed: saveButton.forceActiveFocus(Qt.BacktabFocusReason)
    Component.onCompleted: {
        if (isNew)
            nameField.forceActiveFocus()
        else
            page.forceActiveFocus()
    }

    PomodoroPageHeader {
        id: header
        title: page.isNew ? qsTr("New Timer") : qsTr("Edit Timer")
        subtitle: page.panel ? page.panel.draftSubtitle : ""
        colorScheme: page.colorScheme
        onBack: page.panel.cancelCustomDraft()
        PomodoroPlainButton {
            objectName: "deleteDraft"
            visible: !page.isNew
            text: qsTr("Delete")
            textColor: Qt.rgba(1, 0.23, 0.19, 0.8)
            colorScheme: page.colorScheme
            anchors.verticalCenter: parent.verticalCenter
            onClicked: page.panel.deleteCustomDraft()
        }
        PomodoroPlainButton {
            objectName: "cancelDraft"
            text: qsTr("Cancel")
            colorScheme: page.colorScheme
            anchors.verticalCenter: parent.verticalCenter
            onClicked: page.panel.cancelCustomDraft()
        }
        PomodoroPlainButton {
            id: saveButton
            objectName: "saveDraft"
            text: qsTr("Save")
            prominent: true
            colorScheme: page.colorScheme
            anchors.verticalCenter: parent.verticalCenter
            onClicked: page.panel.saveCustomDraft()
            KeyNavigation.tab: nameField
        }
    }

    FocusInView { flickable: formScroll; margin: 6 }
    Flickable {
        id: formScroll
        y: header.height
        width: parent.width
        height: parent.height - y
        contentHeight: form.height + 34
        clip: true
        boundsBehavior: contentHeight > height ? Flickable.DragAndOvershootBounds : Flickable.StopAtBounds
        Column {
            id: form
            x: 16
            y: 14
            width: parent.width - 32
            spacing: 16

            // The preview.
            Item {
                objectName: "draftPreview"
                width: parent.width
                height: 46
                Rectangle {
                    anchors.fill: parent
                    radius: 12
                    color: KestovanColor.withOpacity(KestovanColor.primary(page.colorScheme), 0.06)
                }
                SymbolImage {
                    x: 10
                    anchors.verticalCenter: parent.verticalCenter
                    width: 20
                    height: 14
                    name: page.panel ? page.panel.draftIcon : ""
                    color: page.tint
                }
                Column {
                    x: 10 + 20 + 8
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2
                    PlainText {
                        objectName: "previewName"
                        text: page.panel ? page.panel.previewName : ""
                        font.pixelSize: 14
                        font.weight: Font.Bold
                        color: page.tint
                    }
                    MetaText {
                        objectName: "previewLength"
                        colorScheme: page.colorScheme
                        text: page.panel ? page.panel.draftLengthText : ""
                        font.pixelSize: 11
                        font.weight: Font.Medium
                    }
                }
            }

            Column {
                width: parent.width
                spacing: 6
                MetaText { colorScheme: page.colorScheme; text: qsTr("Name"); font.pixelSize: 11; font.weight: Font.Bold }
                Item {
                    width: parent.width
                    height: nameField.implicitHeight + 16
                    Rectangle {
                        anchors.fill: parent
                        radius: 9
                        color: KestovanColor.withOpacity(KestovanColor.primary(page.colorScheme), 0.06)
                    }
                    FocusRing { target: nameField; colorScheme: page.colorScheme; targetRadius: 9 }
                    TextInput {
                        id: nameField
                        objectName: "draftName"
                        x: 10
                        width: parent.width - 20
                        anchors.verticalCenter: parent.verticalCenter
                        text: page.panel ? page.panel.draftName : ""
                        onTextEdited: page.panel.draftName = text
                        font.pixelSize: 13
                        font.weight: Font.Medium
                        color: KestovanColor.primary(page.colorScheme)
                        selectByMouse: true
                        clip: true
                        activeFocusOnTab: true
                        KeyNavigation.backtab: saveButton
                        // The keyboard arrives with the name selected, so that typing replaces it.
                        onActiveFocusChanged: {
                            if (activeFocus)
                                selectAll()
                        }
                        Keys.onEscapePressed: page.panel.cancelCustomDraft()
                        Keys.onReturnPressed: page.panel.saveCustomDraft()
                        MetaText {
                            visible: nameField.text === ""
                            colorScheme: page.colorScheme
                            text: qsTr("Timer name")
                            font: nameField.font
                        }
                    }
                }
            }

            Row {
                width: parent.width
                spacing: 16
                Column {
                    width: parent.width - 16 - colorBlock.width
                    spacing: 6
                    MetaText { colorScheme: page.colorScheme; text: qsTr("Duration"); font.pixelSize: 11; font.weight: Font.Bold }
                    Item {
                        width: minutesField.width + 16
                        height: minutesField.height + 8
                        Rectangle {
                            anchors.fill: parent
                            radius: height / 2
                            color: KestovanColor.withOpacity(KestovanColor.primary(page.colorScheme), 0.06)
                        }
                        PomodoroDurationField {
                            id: minutesField
                            objectName: "draftMinutes"
                            anchors.centerIn: parent
                            value: page.panel ? page.panel.draftMinutes : 25
                            unit: qsTr("m")
                            color: page.tint
                            colorScheme: page.colorScheme
                            onStepped: step => page.panel.stepDraftMinutes(step)
                            onTyped: value => page.panel.draftMinutes = value
                        }
                    }
                }
                Column {
                    id: colorBlock
                    spacing: 6
                    MetaText { colorScheme: page.colorScheme; text: qsTr("Color"); font.pixelSize: 11; font.weight: Font.Bold }
                    Rectangle {
                        objectName: "colorWell"
                        width: 28
                        height: 28
                        radius: 6
                        color: page.tint
                        border.width: 1
                        border.color: KestovanColor.withOpacity(KestovanColor.primary(page.colorScheme), 0.2)
                        Accessible.role: Accessible.Button
                        Accessible.name: qsTr("Color")
                        activeFocusOnTab: true
                        Keys.onSpacePressed: colorPicker.visible = !colorPicker.visible
                        Keys.onReturnPressed: colorPicker.visible = !colorPicker.visible
                        Keys.onEnterPressed: colorPicker.visible = !colorPicker.visible
                        FocusRing { colorScheme: page.colorScheme; targetRadius: 6 }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: colorPicker.visible = !colorPicker.visible
                        }
                    }
                }
            }

            // Opened by the colour well, inside the editor's own bounds.
            PomodoroColorPicker {
                id: colorPicker
                visible: false
                width: parent.width
                colorScheme: page.colorScheme
                color: page.tint
                onPicked: value => page.panel.draftColor = value
            }

            Column {
                width: parent.width
                spacing: 6
                MetaText { colorScheme: page.colorScheme; text: qsTr("Icon"); font.pixelSize: 11; font.weight: Font.Bold }
                Flow {
                    objectName: "iconPicker"
                    width: parent.width
                    spacing: 6
                    Repeater {
                        id: icons
                        model: page.panel ? page.panel.icons : []
                        onItemAdded: (index, item) => {
                            if (index === count - 1)
                                header.backtabTarget = item
                        }
                        Item {
                            id: cell
                            required property string modelData
                            required property int index
                            readonly property bool selected: page.panel !== null && page.panel.draftIcon === modelData
                            objectName: "icon-" + modelData
                            width: 32
                            height: 32
                            Accessible.role: Accessible.Button
                            Accessible.name: modelData
                            Accessible.checked: selected
                            activeFocusOnTab: true
                            KeyNavigation.tab: index === icons.count - 1 ? header.backButton : null
                            Keys.onSpacePressed: page.panel.draftIcon = cell.modelData
                            Keys.onReturnPressed: page.panel.draftIcon = cell.modelData
                            Keys.onEnterPressed: page.panel.draftIcon = cell.modelData
                            FocusRing { colorScheme: page.colorScheme; targetRadius: 12 }
                            Rectangle {
                                anchors.fill: parent
                                radius: 12
                                color: KestovanColor.withOpacity(KestovanColor.primary(page.colorScheme), 0.06)
                            }
                            SymbolImage {
                                anchors.centerIn: parent
                                width: 14
                                height: 13
                                name: cell.modelData
                                color: cell.selected ? page.tint
                                                     : KestovanColor.withOpacity(KestovanColor.primary(page.colorScheme), 0.8)
                            }
                            MouseArea {
                                anchors.fill: parent
                                onClicked: page.panel.draftIcon = cell.modelData
                            }
                        }
                    }
                }
            }
        }
    }
}
