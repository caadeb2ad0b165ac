import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI

// "Try the Gestures": the header, the stage with the current step's drawing and words (or
// the done state), the checklist, and the footer with the count and "Skip" or "Continue".
Item {
    id: tutorial
    objectName: "gestureTutorial"

    required property QtObject model
    required property QtObject demo
    property int colorScheme: Appearance.colorScheme
    signal done()

    width: 580
    height: 800
    focus: true
    Keys.onEscapePressed: if (!model.isDone) tutorial.done()
    Keys.onReturnPressed: if (model.isDone) tutorial.done()

    SetupPalette { id: tutorialKit; colorScheme: tutorial.colorScheme }

    VisualEffectBackground {
        anchors.fill: parent
        material: VisualEffectMaterial.Popover
        colorScheme: tutorial.colorScheme
    }

    Column {
        id: header
        x: 32
        y: 36
        width: parent.width - 64
        spacing: 6
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTranslate("GestureTutorial", "Try the Gestures")
            font.pixelSize: 26
            font.weight: Font.Bold
            color: tutorialKit.textPrimary
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTranslate("GestureTutorial", "Kestovan opens with a swipe on your trackpad, just like Apple’s Notification Center. Give it a try.")
            font.pixelSize: 15
            color: tutorialKit.textSecondary
        }
    }

    Rectangle {
        id: stage
        objectName: "tutorialStage"
        x: 28
        y: header.y + header.height + 20
        width: parent.width - 56
        height: 400
        radius: 18
        color: tutorialKit.faded(tutorialKit.surface, tutorialKit.pick(0.7, 0.45))
        border.width: 0.5
        border.color: tutorialKit.faded(tutorialKit.border, tutorialKit.pick(0.85, 0.5))

        Column {
            visible: !tutorial.model.isDone
            x: 20
            y: 18
            width: parent.width - 40
            spacing: 14
            GestureDemo {
                objectName: "gestureDemo"
                x: (parent.width - width) / 2
                step: tutorial.model.current
                demo: tutorial.demo
                kit: tutorialKit
                running: tutorial.visible && !tutorial.model.isDone
            }
            Column {
                width: parent.width
                spacing: 4
                Text {
                    objectName: "stepTitle"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: tutorial.model.currentTitle
                    font.pixelSize: 17
                    font.weight: Font.DemiBold
                    color: tutorialKit.textPrimary
                }
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: tutorial.model.currentInstruction
                    font.pixelSize: 14
                    color: tutorialKit.textSecondary
                }
            }
        }

        Column {
            objectName: "tutorialDone"
            visible: tutorial.model.isDone
            anchors.centerIn: parent
            width: parent.width - 56
            spacing: 10
            SymbolImage {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 52
                height: 52
                name: "checkmark.circle.fill"
                color: tutorialKit.success
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: qsTranslate("GestureTutorial", "You’re all set")
                font.pixelSize: 17
                font.weight: Font.Bold
                color: tutorialKit.textPrimary
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: qsTranslate("GestureTutorial", "You can also click the clock in the menu bar or press ⌃⌥N to open your notifications.")
                font.pixelSize: 14
                color: tutorialKit.textSecondary
            }
        }
    }

    Column {
        x: 28
        y: stage.y + stage.height + 18
        width: parent.width - 56
        spacing: 6
        Repeater {
            model: tutorial.model.steps
            delegate: Rectangle {
                required property var modelData
                objectName: "checklist_" + modelData.id
                width: parent.width
                height: 17 + 14
                radius: 9
                color: modelData.isCurrent ? tutorialKit.surfaceSelected : "transparent"
                Row {
                    x: 12
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 10
                    SymbolImage {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 17
                        height: 17
                        name: modelData.isDone ? "checkmark.circle.fill" : "circle"
                        color: modelData.isDone ? tutorialKit.success : modelData.isCurrent ? tutorialKit.textPrimary : tutorialKit.textQuaternary
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData.title
                        font.pixelSize: 14
                        font.weight: modelData.isCurrent ? Font.DemiBold : Font.Normal
                        color: modelData.isDone || modelData.isCurrent ? tutorialKit.textPrimary : tutorialKit.textQuaternary
                    }
                }
            }
        }
    }

    Rectangle {
        id: footer
        y: parent.height - height
        width: parent.width
        height: 32 + continueButton.height
        color: tutorialKit.faded(tutorialKit.surface, tutorialKit.pick(0.75, 0.35))
        Rectangle { width: parent.width; height: 1; color: tutorialKit.border }
        Text {
            objectName: "tutorialCounter"
            x: 28
            anchors.verticalCenter: parent.verticalCenter
            text: tutorial.model.counterText
            font.pixelSize: 12
            font.weight: Font.Medium
            color: tutorialKit.textQuaternary
        }
        Text {
            objectName: "tutorialSkip"
            visible: !tutorial.model.isDone
            anchors.right: parent.right
            anchors.rightMargin: 28
            anchors.verticalCenter: parent.verticalCenter
            leftPadding: 12
            rightPadding: 12
            topPadding: 8
            bottomPadding: 8
            text: qsTranslate("GestureTutorial", "Skip")
            font.pixelSize: 13
            font.weight: Font.Medium
            color: tutorialKit.textSecondary
            MouseArea { anchors.fill: parent; onClicked: tutorial.done() }
        }
        PrimaryCapsuleButtonStyle {
            id: continueButton
            objectName: "tutorialContinue"
            visible: tutorial.model.isDone
            anchors.right: parent.right
            anchors.rightMargin: 28
            anchors.verticalCenter: parent.verticalCenter
            text: qsTranslate("GestureTutorial", "Continue")
            font.pixelSize: 13
            font.weight: Font.DemiBold
            onClicked: tutorial.done()
        }
    }
}
