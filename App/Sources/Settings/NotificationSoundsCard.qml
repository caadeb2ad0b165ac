import QtQuick
import QtQuick.Controls.Basic as Controls
import QtQuick.Templates as T
import Kestovan.DesignSystem
import Kestovan.PanelUI
import Kestovan.Settings

// The "Sounds" card of the notifications page: the sound of all apps, the apps with a sound
// of their own (added through the app picker sheet), the message of a failed import.
SettingsCard {
    id: card

    readonly property NotificationSoundsCardModel model: NotificationSoundsCardModel { }
    property alias isShowingAppPicker: picker.visible
    // The window's overlay, where the app picker sheet shows.
    readonly property Item overlayLayer: T.Overlay.overlay

    title: qsTr("Sounds")
    icon: "speaker.wave.2"

    SettingsRow {
        colorScheme: card.colorScheme
        title: qsTr("All apps")
        caption: qsTr("Apple Default plays macOS's standard notification sound for apps that send none. Apps with a sound of their own, like Messages, keep just theirs. Any other sound you pick plays along with an app's own unless you turn off “Play sound for notifications” for it in System Settings › Notifications.")
        Row {
            spacing: 10
            SoundMenuButton {
                objectName: "allAppsMenu"
                anchors.verticalCenter: parent.verticalCenter
                cardModel: card.model
                colorScheme: card.colorScheme
                text: card.model.allAppsTitle
            }
            PlayButton {
                objectName: "allAppsPlay"
                anchors.verticalCenter: parent.verticalCenter
                colorScheme: card.colorScheme
                onClicked: card.model.play("")
            }
            SettingsDefaultButton {
                objectName: "soundsDefaultButton"
                anchors.verticalCenter: parent.verticalCenter
                colorScheme: card.colorScheme
                isDefault: card.model.isAtDefault
                onClicked: card.model.resetToDefaults()
            }
        }
    }

    SettingsDivider { colorScheme: card.colorScheme }

    SettingsRow {
        colorScheme: card.colorScheme
        title: qsTr("Specific apps")
        caption: qsTr("Give some apps a different sound from the rest.")
        SetupCapsuleButton {
            id: addApps
            objectName: "addAppsButton"
            colorScheme: card.colorScheme
            symbol: "plus"
            text: qsTr("Add Apps…")
            onClicked: {
                picker.openedByKeyboard = addApps.activeFocus
                picker.open()
            }
        }
    }

    Text {
        objectName: "importError"
        visible: card.model.importError !== ""
        width: parent.width
        text: card.model.importError
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: TextStyle.caption
        color: "#FF3B30"
    }

    Repeater {
        model: card.model.apps
        delegate: Column {
            id: appEntry
            required property var modelData
            width: parent.width
            spacing: 14
            SettingsDivider { colorScheme: card.colorScheme }
            Item {
                objectName: "appRow_" + appEntry.modelData.bundleID
                width: parent.width
                height: 26
                opacity: enabled ? 1 : 0.45
                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 10
                    AppIconView {
                        anchors.verticalCenter: parent.verticalCenter
                        bundleID: appEntry.modelData.bundleID
                        size: 24
                        width: 24
                        height: 24
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: appEntry.modelData.name
                        textFormat: Text.PlainText
                        font.pixelSize: 14
                        font.weight: Font.DemiBold
                        color: rowPalette.textPrimary
                        SetupPalette { id: rowPalette; colorScheme: card.colorScheme }
                    }
                }
                Row {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 10
                    SoundMenuButton {
                        objectName: "appMenu_" + appEntry.modelData.bundleID
                        anchors.verticalCenter: parent.verticalCenter
                        cardModel: card.model
                        bundleID: appEntry.modelData.bundleID
                        colorScheme: card.colorScheme
                        text: appEntry.modelData.soundTitle
                    }
                    PlayButton {
                        anchors.verticalCenter: parent.verticalCenter
                        colorScheme: card.colorScheme
                        onClicked: card.model.play(appEntry.modelData.bundleID)
                    }
                    // Tab reaches it, and Space or Return opens its menu, which the keyboard
                    // then goes through.
                    KeyPressable {
                        id: more
                        objectName: "appMore_" + appEntry.modelData.bundleID
                        anchors.verticalCenter: parent.verticalCenter
                        width: 20
                        height: 20
                        colorScheme: card.colorScheme
                        ringRadius: 10
                        ringSpread: 2
                        // Opened by a key, the menu starts on its first entry and gives the
                        // keyboard back to the button.
                        onActivated: {
                            const shown = moreMenu.createObject(more)
                            if (more.activeFocus)
                                shown.openFromKeyboard(more)
                            else
                                shown.popup()
                        }
                        SymbolImage {
                            anchors.centerIn: parent
                            width: 15
                            height: 15
                            name: "ellipsis.circle"
                            color: KestovanColor.metaLabel(card.colorScheme)
                        }
                        TapHandler { onTapped: more.activate() }
                        // Made when tapped and let go once closed, not held by every row.
                        Component {
                            id: moreMenu
                            PanelMenu {
                                onClosed: destroy()
                                Controls.MenuItem {
                                    objectName: "openSettings"
                                    text: qsTr("Open Notification Settings…")
                                    onTriggered: card.model.openSystemNotificationSettings(appEntry.modelData.bundleID)
                                }
                                Controls.MenuSeparator { }
                                Controls.MenuItem {
                                    objectName: "removeApp"
                                    text: qsTr("Remove")
                                    palette.windowText: "#FF3B30"
                                    onTriggered: card.model.removeApp(appEntry.modelData.bundleID)
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    // The app picker as a sheet over the window that shows the card. It takes the keyboard
    // while open (Tab goes round its own controls, Escape closes it) and gives it back to
    // "Add Apps…" when it closes.
    Controls.Popup {
        id: picker
        objectName: "appPickerSheet"
        parent: card.overlayLayer
        anchors.centerIn: parent
        modal: true
        focus: true
        padding: 0
        width: 500
        height: 600
        closePolicy: Controls.Popup.CloseOnEscape
        background: Item { }
        // Opened from the keyboard, the button gets it back with its ring.
        property bool openedByKeyboard: false
        onClosed: addApps.forceActiveFocus(openedByKeyboard ? Qt.TabFocusReason : Qt.OtherFocusReason)
        contentItem: Loader {
            active: picker.visible
            focus: true
            sourceComponent: SoundAppPickerView {
                colorScheme: card.colorScheme
                onDismissed: picker.close()
            }
        }
    }
}
