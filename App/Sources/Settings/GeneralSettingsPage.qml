import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI
import Kestovan.Settings

// General: the profile picture, the interface language with its relaunch, starting at login
// and the menu-bar icon.
Column {
    id: page
    property SettingsContent content
    property int colorScheme: Appearance.colorScheme
    readonly property var preferences: content.preferences
    SetupPalette { id: kit; colorScheme: page.colorScheme }
    spacing: 20
    // The login item may have changed while another page was shown.
    Component.onCompleted: content.refreshLoginItem()

    SettingsCard {
        width: page.width
        colorScheme: page.colorScheme
        title: qsTr("Profile")
        icon: "person.crop.circle"
        Row {
            width: parent.width
            spacing: 14
            Item {
                objectName: "profilePicture"
                width: 56
                height: 56
                anchors.verticalCenter: parent.verticalCenter
                UserAvatarView { anchors.fill: parent; size: 56; colorScheme: page.colorScheme }
                Rectangle {
                    objectName: "dropRing"
                    anchors.fill: parent
                    radius: width / 2
                    color: "transparent"
                    border.color: kit.accent
                    border.width: page.content.isDropTargeted ? 2 : 0
                }
                TapHandler { onTapped: page.content.choosePicture() }
                HoverHandler { id: pictureHover }
                HelpToolTip { text: qsTr("Click or drop an image to change your picture"); shown: pictureHover.hovered }
                DropArea {
                    objectName: "pictureDropArea"
                    anchors.fill: parent
                    onEntered: drag => { page.content.isDropTargeted = drag.hasUrls }
                    onExited: page.content.isDropTargeted = false
                    onDropped: drop => {
                        const accepted = page.content.dropPicture(drop.urls)
                        if (accepted)
                            drop.acceptProposedAction()
                        else
                            drop.accepted = false
                    }
                }
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 70
                spacing: 6
                Text {
                    text: qsTr("Profile picture")
                    font.pixelSize: 14
                    font.weight: Font.DemiBold
                    color: kit.textPrimary
                }
                Text {
                    objectName: "pictureCaption"
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: page.content.pictureError ? qsTr("That file couldn't be used as a picture.")
                                                    : qsTr("Shown next to your messages in conversations.")
                    font.pixelSize: TextStyle.caption
                    color: page.content.pictureError ? "#FF3B30" : kit.textSecondary
                }
                Row {
                    topPadding: 2
                    spacing: 8
                    SetupCapsuleButton {
                        objectName: "choosePictureButton"
                        colorScheme: page.colorScheme
                        text: page.content.hasPicture ? qsTr("Change…") : qsTr("Choose…")
                        onClicked: page.content.choosePicture()
                    }
                    SetupCapsuleButton {
                        objectName: "removePictureButton"
                        visible: page.content.hasPicture
                        colorScheme: page.colorScheme
                        role: SetupCapsuleRole.Destructive
                        text: qsTr("Remove")
                        onClicked: page.content.removePicture()
                    }
                }
            }
        }
    }

    SettingsCard {
        width: page.width
        colorScheme: page.colorScheme
        title: qsTr("Language")
        icon: "globe"
        SettingsRow {
            colorScheme: page.colorScheme
            title: qsTr("App language")
            caption: qsTr("System follows your Mac’s language.")
            SettingsPicker {
                objectName: "languagePicker"
                colorScheme: page.colorScheme
                entries: page.content.languages.map(language => ({ value: language.id, label: language.label }))
                current: page.content.language.selection
                onChosen: value => page.content.chooseLanguage(value)
            }
        }
        SettingsDivider { visible: page.content.languageDiffers; colorScheme: page.colorScheme }
        NoticeRow {
            objectName: "relaunchNotice"
            visible: page.content.languageDiffers
            colorScheme: page.colorScheme
            symbol: "arrow.clockwise.circle.fill"
            symbolColor: "#0A84FF"
            text: qsTr("Relaunch Kestovan to use the new language.")
            buttonTitle: qsTr("Relaunch Now")
            onButtonClicked: page.content.relaunch()
        }
    }

    SettingsCard {
        width: page.width
        colorScheme: page.colorScheme
        title: qsTr("Startup")
        icon: "power"
        SettingsToggleRow {
            objectName: "startAtLoginRow"
            colorScheme: page.colorScheme
            title: qsTr("Start at login")
            caption: qsTr("Open Kestovan automatically when you log in to your Mac.")
            isOn: page.content.launchAtLoginEnabled
            onToggled: isOn => page.content.launchAtLoginEnabled = isOn
        }
        SettingsDivider { visible: page.content.loginItemFailure !== ""; colorScheme: page.colorScheme }
        NoticeRow {
            objectName: "loginItemFailedNotice"
            visible: page.content.loginItemFailure !== ""
            colorScheme: page.colorScheme
            symbol: "exclamationmark.triangle.fill"
            symbolColor: "#FF453A"
            text: qsTr("Start at login could not be changed.") + " " + page.content.loginItemFailure
            caption: page.content.loginItemEntry
        }
        SettingsDivider { visible: page.content.loginItemNeedsApproval; colorScheme: page.colorScheme }
        NoticeRow {
            objectName: "approvalNotice"
            visible: page.content.loginItemNeedsApproval
            colorScheme: page.colorScheme
            symbol: "exclamationmark.triangle.fill"
            symbolColor: "#FF9F0A"
            text: qsTr("Allow Kestovan in Login Items")
            caption: qsTr("macOS needs your OK before Kestovan can open at login.")
            buttonTitle: qsTr("Open Login Items…")
            onButtonClicked: page.content.openLoginItems()
        }
    }

    SettingsCard {
        width: page.width
        colorScheme: page.colorScheme
        title: qsTr("Menu Bar")
        icon: "menubar.rectangle"
        SettingsToggleRow {
            objectName: "menuBarRow"
            colorScheme: page.colorScheme
            title: qsTr("Show in menu bar")
            caption: qsTr("Settings and Quit are always available: right-click the list or any notification.")
            isOn: page.preferences.showsMenuBarIcon
            onToggled: isOn => page.preferences.showsMenuBarIcon = isOn
        }
    }

    SettingsTabResetBar {
        objectName: "resetBar"
        width: page.width
        colorScheme: page.colorScheme
        isDefault: page.content.isGeneralAtDefaults
        onReset: page.content.resetGeneral()
    }
}
