import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI

// The reply composer in its states, in the light and the dark scheme: empty; typed with the
// emoji panel open; the dictation languages; a failed send; a stopped voice message.
Rectangle {
    id: scene
    required property QtObject actionService
    required property var messagesItem
    property int settleMilliseconds: 600

    width: 2 * 440
    height: Math.max(columns.children[0].implicitHeight, 200)
    color: "transparent"

    Row {
        id: columns
        Repeater {
            model: [ColorScheme.Light, ColorScheme.Dark]
            delegate: Rectangle {
                id: panel
                required property int modelData
                width: 440
                implicitHeight: stack.implicitHeight + 40
                height: scene.height
                color: KestovanColor.windowBackground(modelData)

                Column {
                    id: stack
                    x: 20
                    y: 20
                    width: 400
                    spacing: 22

                    ReplyComposerView {
                        width: parent.width
                        colorScheme: panel.modelData
                        item: scene.messagesItem
                        actionService: scene.actionService
                    }
                    ReplyComposerView {
                        width: parent.width
                        colorScheme: panel.modelData
                        item: scene.messagesItem
                        actionService: scene.actionService
                        text: "See you at noon "
                        Component.onCompleted: model.toggleEmojiPicker()
                    }
                    ReplyComposerView {
                        width: parent.width
                        colorScheme: panel.modelData
                        item: scene.messagesItem
                        actionService: scene.actionService
                        text: "Sounds good"
                        Component.onCompleted: model.handleMicTap()
                    }
                    ReplyComposerView {
                        width: parent.width
                        colorScheme: panel.modelData
                        item: scene.messagesItem
                        actionService: scene.actionService
                        text: "Running late, sorry!"
                        Component.onCompleted: model.sendText()
                    }
                    ReplyComposerView {
                        id: voice
                        width: parent.width
                        colorScheme: panel.modelData
                        item: scene.messagesItem
                        actionService: scene.actionService
                        Component.onCompleted: model.startVoiceMessage()
                        Timer {
                            interval: 100
                            running: true
                            onTriggered: {
                                voice.model.stopVoiceRecording()
                                voice.model.voiceCaption = "Listen to this"
                            }
                        }
                    }
                }
            }
        }
    }
}
