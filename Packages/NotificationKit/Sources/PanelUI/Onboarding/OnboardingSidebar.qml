import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI

// The setup window's sidebar: the program's name over "SETUP", "Permissions", one row per
// setup item (the widgets items under their own header) and the privacy note.
Rectangle {
    id: sidebar
    objectName: "onboardingSidebar"

    required property PermissionsOnboardingModel model
    required property SetupPalette kit
    required property real textScale

    color: sidebar.kit.sidebarBackground

    // A row chosen from the keyboard keeps it (see the rows).
    property string keyboardRowId: ""
    function chooseRow(id, byKeyboard) {
        keyboardRowId = byKeyboard ? id : ""
        model.select(id)
        keyboardRowId = ""
    }

    Row {
        id: header
        x: 24
        y: 28
        spacing: 10
        Image {
            width: 28 * sidebar.textScale
            height: width
            sourceSize: Qt.size(64, 64)
            source: "qrc:/qt/qml/Kestovan/PanelUI/Settings/AppIcon.svg"
            smooth: true
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            Text {
                text: "Kestovan"
                font.pixelSize: 15 * sidebar.textScale
                font.weight: Font.DemiBold
                color: sidebar.kit.textPrimary
            }
            Text {
                text: qsTranslate("Onboarding", "SETUP")
                font.pixelSize: 10 * sidebar.textScale
                font.weight: Font.Bold
                font.letterSpacing: 1.2
                color: sidebar.kit.textQuaternary
            }
        }
    }

    Text {
        id: permissionsLabel
        x: 24
        y: header.y + header.height + 24
        text: qsTranslate("Onboarding", "Permissions")
        font.pixelSize: 11 * sidebar.textScale
        font.weight: Font.Bold
        font.letterSpacing: 0.8
        color: sidebar.kit.textQuaternary
    }

    Flickable {
        id: list
        x: 12
        y: permissionsLabel.y + permissionsLabel.height + 8
        width: parent.width - 24
        height: privacy.y - y
        contentHeight: rows.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: rows
            width: list.width
            spacing: 2
            Repeater {
                model: sidebar.model.items
                delegate: Column {
                    id: entry
                    required property var modelData
                    width: rows.width

                    Text {
                        visible: entry.modelData.startsWidgetsSection
                        objectName: "widgetsHeader"
                        leftPadding: 12
                        topPadding: 18
                        bottomPadding: 6
                        text: qsTranslate("Onboarding", "Widgets")
                        font.capitalization: Font.AllUppercase
                        font.pixelSize: 11 * sidebar.textScale
                        font.weight: Font.Bold
                        font.letterSpacing: 0.8
                        color: sidebar.kit.textQuaternary
                    }

                    OnboardingSidebarRow {
                        id: sidebarRow
                        width: rows.width
                        row: entry.modelData
                        kit: sidebar.kit
                        textScale: sidebar.textScale
                        onClicked: sidebar.chooseRow(entry.modelData.id, activeFocus)
                        // The rows are made again for a new choice: the keyboard stays with it.
                        Component.onCompleted: {
                            if (entry.modelData.id === sidebar.keyboardRowId)
                                sidebarRow.forceActiveFocus(Qt.TabFocusReason)
                        }
                    }
                }
            }
        }
    }

    Column {
        id: privacy
        x: 24
        width: parent.width - 48
        y: parent.height - height - 16
        spacing: 8
        Row {
            spacing: 8
            SymbolImage {
                anchors.verticalCenter: parent.verticalCenter
                width: 12 * sidebar.textScale
                height: width
                name: "lock.fill"
                color: sidebar.kit.success
            }
            Text {
                text: qsTranslate("Onboarding", "Stays on your Mac")
                font.pixelSize: 12 * sidebar.textScale
                font.weight: Font.DemiBold
                color: sidebar.kit.textPrimary
            }
        }
        Text {
            width: parent.width
            wrapMode: Text.WordWrap
            text: qsTranslate("Onboarding", "Permissions are requested only for the features you use. Change them anytime in System Settings.")
            font.pixelSize: 11 * sidebar.textScale
            color: sidebar.kit.textQuaternary
        }
    }
}
