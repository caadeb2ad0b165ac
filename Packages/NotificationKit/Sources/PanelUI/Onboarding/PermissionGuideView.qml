import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI

// The floating permission guide: the program's icon and the title, then the numbered steps,
// the tile to drag into System Settings' file dialog and the notes, or, once granted, the
// success line.
Item {
    id: guide
    objectName: "permissionGuide"

    required property PermissionGuideModel model
    property int colorScheme: Appearance.colorScheme
    // The program's own file, carried by the drag tile.
    property url applicationFile
    signal closeRequested()

    width: 500

    SetupPalette { id: guideKit; colorScheme: guide.colorScheme }

    Rectangle {
        anchors.fill: parent
        radius: 18
        color: "transparent"
        clip: true
        VisualEffectBackground {
            anchors.fill: parent
            material: VisualEffectMaterial.Popover
            colorScheme: guide.colorScheme
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: 18
        color: "transparent"
        border.width: 0.5
        border.color: guideKit.faded(guideKit.border, 0.8)
    }

    Column {
        id: column
        x: 26
        y: 26
        width: parent.width - 52
        spacing: 22

        Item {
            width: parent.width
            height: Math.max(44, heading.height)
            Image {
                id: appIcon
                width: 44
                height: 44
                sourceSize: Qt.size(88, 88)
                source: "qrc:/qt/qml/Kestovan/PanelUI/Settings/AppIcon.svg"
            }
            Column {
                id: heading
                x: appIcon.width + 10
                width: parent.width - x - 10 - 19
                spacing: 2
                Text {
                    text: qsTranslate("Onboarding", "Kestovan setup")
                    font.pixelSize: 13
                    font.weight: Font.DemiBold
                    color: guideKit.textQuaternary
                }
                Text {
                    objectName: "guideTitle"
                    width: parent.width
                    wrapMode: Text.WordWrap
                    text: guide.model.title
                    font.pixelSize: 21
                    font.weight: Font.Bold
                    color: guideKit.textPrimary
                }
            }
            SymbolImage {
                objectName: "guideClose"
                anchors.right: parent.right
                width: 19
                height: 19
                name: "xmark.circle.fill"
                color: guideKit.textQuaternary
                MouseArea {
                    anchors.fill: parent
                    onClicked: guide.closeRequested()
                }
            }
        }

        Row {
            objectName: "guideSuccess"
            visible: guide.model.isGranted
            topPadding: 6
            bottomPadding: 6
            spacing: 10
            SymbolImage {
                anchors.verticalCenter: parent.verticalCenter
                width: 26
                height: 26
                name: "checkmark.circle.fill"
                color: guideKit.success
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTranslate("Onboarding", "Done. Taking you back to Kestovan…")
                font.pixelSize: 15
                font.weight: Font.DemiBold
                color: guideKit.textPrimary
            }
        }

        GuideNote {
            objectName: "guideLimitedNote"
            visible: !guide.model.isGranted && guide.model.isLimited
            width: parent.width
            kit: guideKit
            symbol: "exclamationmark.circle.fill"
            tint: guideKit.error
            textColor: guideKit.textPrimary
            weight: Font.Medium
            text: qsTranslate("Onboarding", "macOS saved a limited permission for Kestovan. Select Kestovan in the list, click the minus button below it, then add Kestovan again with the steps below.")
        }

        Column {
            objectName: "guideSteps"
            visible: !guide.model.isGranted
            width: parent.width
            spacing: 16
            Repeater {
                model: guide.model.steps
                delegate: Row {
                    required property string modelData
                    required property int index
                    spacing: 10
                    Rectangle {
                        width: 28
                        height: 28
                        radius: 14
                        color: "transparent"
                        border.width: 1
                        border.color: guideKit.border
                        Text {
                            anchors.centerIn: parent
                            text: index + 1
                            font.pixelSize: 14
                            font.weight: Font.Bold
                            color: guideKit.textPrimary
                        }
                    }
                    Text {
                        objectName: "guideStep"
                        width: column.width - 38
                        wrapMode: Text.WordWrap
                        textFormat: Text.StyledText
                        text: guide.model.styledStep(modelData)
                        font.pixelSize: 16
                        color: guideKit.textSecondary
                    }
                }
            }
        }

        Rectangle {
            id: tile
            objectName: "guideDragTile"
            visible: !guide.model.isGranted
            width: parent.width
            height: tileRow.height + 20
            radius: 12
            color: guideKit.surface
            border.width: 1
            border.color: guideKit.border
            Row {
                id: tileRow
                x: 10
                y: 10
                spacing: 12
                Image {
                    width: 56
                    height: 56
                    sourceSize: Qt.size(112, 112)
                    source: "qrc:/qt/qml/Kestovan/PanelUI/Settings/AppIcon.svg"
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2
                    Text {
                        text: "Kestovan"
                        font.pixelSize: 16
                        font.weight: Font.DemiBold
                        color: guideKit.textPrimary
                    }
                    Text {
                        text: qsTranslate("Onboarding", "Drag me into the window")
                        font.pixelSize: 13
                        color: guideKit.textQuaternary
                    }
                }
            }
            SymbolImage {
                anchors.right: parent.right
                anchors.rightMargin: 14
                anchors.verticalCenter: parent.verticalCenter
                width: 18
                height: 18
                name: "hand.draw"
                color: guideKit.textQuaternary
            }
            // The drag carries the program's own file, as a file manager's would.
            Item {
                id: dragItem
                anchors.fill: parent
                Drag.active: dragArea.drag.active
                Drag.dragType: Drag.Automatic
                Drag.supportedActions: Qt.CopyAction
                Drag.mimeData: ({ "text/uri-list": guide.applicationFile.toString() })
            }
            MouseArea {
                id: dragArea
                anchors.fill: parent
                drag.target: dragItem
            }
        }

        GuideNote {
            objectName: "guideWarningNote"
            visible: !guide.model.isGranted && guide.model.showsWarning
            width: parent.width
            kit: guideKit
            symbol: "exclamationmark.triangle.fill"
            tint: guideKit.warning
            textColor: guideKit.textSecondary
            weight: Font.Normal
            text: qsTranslate("Onboarding", "The red sheet says your Mac can’t protect your data from Kestovan and lists your messages, photos and apps. That’s how macOS describes this permission for every app. Kestovan only uses it to read and act on your notifications, and nothing leaves your Mac.")
        }
    }

    // The panel keeps its 500 × 420 frame; taller content makes it taller.
    implicitHeight: Math.max(420, column.height + 52)
}
