import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI

// What Kestovan depends on, one row each: symbol, name, the importance badge and a status
// pill, worded as the setup words them. Read when the list shows and each time the program becomes active again.
Column {
    id: list

    property int colorScheme: Appearance.colorScheme
    readonly property SetupPermissionStatusModel model: SetupPermissionStatusModel { }

    SetupPalette { id: kit; colorScheme: list.colorScheme }

    width: parent ? parent.width : implicitWidth
    spacing: 12
    Component.onCompleted: model.refresh()

    Repeater {
        model: list.model.statuses
        delegate: Column {
            id: group
            required property var modelData
            required property int index
            readonly property var granted: modelData.granted
            readonly property color stateColor: granted === true ? kit.success
                                              : granted === false ? kit.warning : kit.textQuaternary
            readonly property color badgeColor: granted === true ? kit.success : modelData.recommended ? kit.accent : kit.error
            width: list.width
            spacing: 12

            SettingsDivider { visible: group.index > 0; colorScheme: list.colorScheme }

            Item {
                objectName: "permissionRow_" + group.modelData.id
                width: parent.width
                height: Math.max(titleRow.height, pill.height)
                Row {
                    id: titleRow
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 12
                    Item {
                        width: 22
                        height: 18
                        anchors.verticalCenter: parent.verticalCenter
                        SymbolImage {
                            anchors.centerIn: parent
                            width: 13
                            height: 13
                            name: group.modelData.icon
                            color: kit.textPrimary
                        }
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: group.modelData.title
                        textFormat: Text.PlainText
                        font.pixelSize: 14
                        font.weight: Font.DemiBold
                        color: kit.textPrimary
                    }
                    Item {
                        objectName: "necessaryBadge"
                        property color tint: group.badgeColor
                        Behavior on tint { ColorAnimation { duration: 400; easing.type: Easing.OutBack } }
                        anchors.verticalCenter: parent.verticalCenter
                        width: badgeText.implicitWidth + 14
                        height: badgeText.implicitHeight + 4
                        ShapeFill {
                            anchors.fill: parent
                            shape: CapsuleShape { }
                            color: "transparent"
                            strokeColor: kit.faded(parent.tint, 0.7)
                            strokeWidth: 0.5
                        }
                        Text {
                            id: badgeText
                            objectName: "importanceLabel"
                            anchors.centerIn: parent
                            text: group.modelData.importance
                            font.pixelSize: 10
                            font.weight: Font.DemiBold
                            color: parent.tint
                        }
                    }
                }
                Item {
                    id: pill
                    objectName: "statusPill"
                    property string text: group.modelData.state
                    property color tint: group.stateColor
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: pillRow.implicitWidth + 18
                    height: pillRow.implicitHeight + 8
                    ShapeFill {
                        anchors.fill: parent
                        shape: CapsuleShape { }
                        color: kit.faded(pill.tint, 0.12)
                    }
                    Row {
                        id: pillRow
                        anchors.centerIn: parent
                        spacing: 5
                        Rectangle {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 6
                            height: 6
                            radius: 3
                            color: pill.tint
                        }
                        Text {
                            text: pill.text
                            font.pixelSize: 12
                            font.weight: Font.Medium
                            color: kit.textSecondary
                        }
                    }
                }
            }
        }
    }
}
