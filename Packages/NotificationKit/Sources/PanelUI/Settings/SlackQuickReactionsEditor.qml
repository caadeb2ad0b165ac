import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI

// The Slack quick reactions: a chip per shown reaction with its remove button, the add
// button while fewer than six show, and the reaction picker below while it is open.
// `slackNames` is the stored list; `edited` carries a changed one for the owner to store.
Column {
    id: editor

    property var slackNames: []
    property int colorScheme: Appearance.colorScheme
    signal edited(var slackNames)
    readonly property QuickReactionsEditorModel model: QuickReactionsEditorModel {
        slackNames: editor.slackNames
        onEdited: (names) => editor.edited(names)
    }

    width: parent ? parent.width : implicitWidth
    spacing: 10

    Row {
        spacing: 6
        Repeater {
            model: editor.model.reactions
            delegate: Item {
                id: chip
                required property var modelData
                objectName: "chip_" + modelData.slackName
                width: chipRow.implicitWidth + 12
                height: chipRow.implicitHeight + 8
                ShapeFill {
                    anchors.fill: parent
                    shape: CapsuleShape { }
                    color: KestovanColor.withOpacity(KestovanColor.primary(editor.colorScheme), 0.08)
                }
                Row {
                    id: chipRow
                    x: 8
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: chip.modelData.emoji
                        textFormat: Text.PlainText
                        font.family: TextStyle.emojiFamily
                        font.pixelSize: 14
                    }
                    Item {
                        objectName: "remove_" + chip.modelData.slackName
                        width: 14
                        height: 14
                        anchors.verticalCenter: parent.verticalCenter
                        SymbolImage {
                            anchors.centerIn: parent
                            width: 8
                            height: 8
                            name: "xmark"
                            color: KestovanColor.metaLabel(editor.colorScheme)
                        }
                        HoverHandler { id: removeHover }
                        HelpToolTip { text: qsTranslate("SettingsKit", "Remove") + " " + chip.modelData.emoji; shown: removeHover.hovered }
                        TapHandler { onTapped: editor.model.remove(chip.modelData.slackName) }
                    }
                }
            }
        }
        SetupCapsuleButton {
            objectName: "addReactionButton"
            visible: editor.model.canAdd
            colorScheme: editor.colorScheme
            symbol: "plus"
            help: qsTranslate("SettingsKit", "Add a quick reaction")
            onClicked: editor.model.togglePicker()
        }
    }

    Loader {
        objectName: "pickerHolder"
        active: editor.model.showsPicker
        visible: active
        width: parent.width
        sourceComponent: SlackReactionPickerPanel {
            objectName: "reactionPicker"
            width: editor.width
            colorScheme: editor.colorScheme
            excludedSlackNames: editor.model.excludedSlackNames
            onSelected: (slackName) => editor.model.add(slackName)
        }
    }
}
