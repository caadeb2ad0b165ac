import QtQuick
import QtQuick.Controls.Basic as Controls
import Kestovan.DesignSystem
import Kestovan.PanelUI
import Kestovan.Settings

// The relaunch prompt: the app icon with a globe badge, the texts in the chosen language,
// the running language's chip beside the chosen one's, "Later" (Escape) and "Relaunch Now"
// (Return).
Rectangle {
    id: root
    // Cleared while a replaced prompt window goes away.
    required property LanguageRelaunchPrompt prompt
    property int colorScheme: Appearance.colorScheme
    SetupPalette { id: kit; colorScheme: root.colorScheme }

    width: 380
    height: column.implicitHeight
    color: kit.background
    focus: true
    Keys.onEscapePressed: if (root.prompt) root.prompt.later()
    Keys.onReturnPressed: if (root.prompt) root.prompt.relaunchNow()
    Keys.onEnterPressed: if (root.prompt) root.prompt.relaunchNow()

    component Chip: Item {
        property string label: ""
        property bool highlighted: false
        width: chipText.implicitWidth + 24
        height: chipText.implicitHeight + 10
        ShapeFill {
            anchors.fill: parent
            shape: CapsuleShape { }
            color: parent.highlighted ? kit.surfaceSelected : "transparent"
            strokeColor: kit.border
            strokeWidth: 1
        }
        Text {
            id: chipText
            anchors.centerIn: parent
            text: parent.label
            textFormat: Text.PlainText
            font.pixelSize: 13
            font.weight: Font.DemiBold
            color: parent.highlighted ? kit.textPrimary : kit.textQuaternary
        }
    }

    Column {
        id: column
        width: parent.width
        Item {
            width: parent.width
            height: 40 + 72
            Image {
                id: icon
                x: (parent.width - width) / 2
                y: 40
                width: 72
                height: 72
                sourceSize: Qt.size(144, 144)
                source: "qrc:/qt/qml/Kestovan/PanelUI/Settings/AppIcon.svg"
                smooth: true
            }
            Rectangle {
                x: icon.x + icon.width - width + 6
                y: icon.y + icon.height - height + 4
                width: 26
                height: 26
                radius: 13
                color: KestovanColor.focusFill(root.colorScheme)
                border.color: kit.background
                border.width: 2.5
                SymbolImage {
                    anchors.centerIn: parent
                    width: 13
                    height: 13
                    name: "globe"
                    color: kit.isLight ? "white" : KestovanColor.focusLightForeground
                }
            }
        }
        Column {
            x: 28
            width: parent.width - 56
            topPadding: 18
            spacing: 8
            Text {
                objectName: "promptTitle"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: (root.prompt ? root.prompt.title : "")
                font.pixelSize: 17
                font.weight: Font.Bold
                color: kit.textPrimary
            }
            Text {
                objectName: "promptMessage"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                lineHeight: 1.15
                text: (root.prompt ? root.prompt.message : "")
                font.pixelSize: 13
                color: kit.textSecondary
            }
        }
        Item {
            width: parent.width
            height: chips.height + 18
            Row {
                id: chips
                y: 18
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 10
                Chip { objectName: "fromChip"; label: (root.prompt ? root.prompt.fromLabel : "") }
                SymbolImage { anchors.verticalCenter: parent.verticalCenter; width: 11; height: 11; name: "arrow.right"; color: kit.textQuaternary }
                Chip { objectName: "toChip"; label: (root.prompt ? root.prompt.toLabel : ""); highlighted: true }
            }
        }
        Item {
            width: parent.width
            height: buttons.height + 24 + 22
            Row {
                id: buttons
                x: 24
                y: 24
                width: parent.width - 48
                spacing: 10
                // Both labels stretch over half the row, centred.
                AllowCapsuleButtonStyle {
                    id: laterButton
                    objectName: "laterButton"
                    // Return is "Relaunch Now"'s, the default button, even with the keyboard here;
                    // Space presses "Later".
                    returnPresses: false
                    width: (buttons.width - 10) / 2
                    leftPadding: (width - implicitContentWidth) / 2
                    rightPadding: leftPadding
                    colorScheme: root.colorScheme
                    text: (root.prompt ? root.prompt.laterTitle : "")
                    onClicked: if (root.prompt) root.prompt.later()
                }
                PrimaryCapsuleButtonStyle {
                    objectName: "relaunchButton"
                    width: (buttons.width - 10) / 2
                    height: laterButton.height
                    leftPadding: (width - implicitContentWidth) / 2
                    rightPadding: leftPadding
                    colorScheme: root.colorScheme
                    enabled: !(root.prompt ? root.prompt.isRelaunching : false)
                    text: (root.prompt ? root.prompt.isRelaunching : false) ? "" : (root.prompt ? root.prompt.relaunchTitle : "")
                    OnScreenSpinner {
                        anchors.centerIn: parent
                        visible: (root.prompt ? root.prompt.isRelaunching : false)
                        width: 16
                        height: 16
                    }
                    onClicked: if (root.prompt) root.prompt.relaunchNow()
                }
            }
        }
    }
}
