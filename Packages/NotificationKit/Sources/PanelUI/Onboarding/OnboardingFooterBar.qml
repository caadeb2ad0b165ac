import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI

// The setup window's footer: how many items are set up, "Skip for now" while a necessary item
// is missing (with its note), and "Continue".
Rectangle {
    id: bar
    objectName: "onboardingFooter"

    required property SetupPalette kit
    required property real textScale
    required property PermissionsOnboardingModel model

    height: column.height + 32
    color: kit.faded(kit.surface, kit.pick(0.75, 0.35))

    Rectangle {
        width: parent.width
        height: 1
        color: bar.kit.border
    }

    Column {
        id: column
        x: 36
        y: 16
        width: bar.width - 72
        spacing: 12

        Item {
            width: parent.width
            height: continueButton.height
            Text {
                objectName: "progressText"
                anchors.verticalCenter: parent.verticalCenter
                text: bar.model.progressText
                font.pixelSize: 12 * bar.textScale
                font.weight: Font.Medium
                color: bar.kit.textQuaternary
            }
            Row {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 12
                Text {
                    id: skipButton
                    objectName: "skipButton"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: !bar.model.recommendedComplete
                    leftPadding: 12
                    rightPadding: 12
                    topPadding: 8
                    bottomPadding: 8
                    text: qsTranslate("Onboarding", "Skip for now")
                    font.pixelSize: 13 * bar.textScale
                    font.weight: Font.Medium
                    color: bar.kit.textSecondary
                    activeFocusOnTab: true
                    Keys.onSpacePressed: bar.model.skip()
                    Keys.onReturnPressed: bar.model.skip()
                    Keys.onEnterPressed: bar.model.skip()
                    FocusRing { colorScheme: bar.kit.colorScheme; targetRadius: skipButton.height / 2; spread: 2 }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: bar.model.skip()
                    }
                }
                AllowCapsuleButtonStyle {
                    id: continueButton
                    objectName: "continueButton"
                    colorScheme: bar.kit.colorScheme
                    text: qsTranslate("Onboarding", "Continue")
                    font.pixelSize: 13 * bar.textScale
                    font.weight: Font.DemiBold
                    onClicked: bar.model.finish()
                }
            }
        }

        Text {
            objectName: "necessaryNote"
            visible: !bar.model.recommendedComplete
            width: parent.width
            wrapMode: Text.WordWrap
            text: qsTranslate("Onboarding", "Full Disk Access, Accessibility and Trackpad Gesture are necessary for Kestovan. You can finish any you skip later from Settings.")
            font.pixelSize: 11 * bar.textScale
            color: bar.kit.textQuaternary
        }
    }
}
