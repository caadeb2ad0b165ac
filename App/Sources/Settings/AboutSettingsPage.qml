import QtQuick
import QtQuick.Controls.Basic as Controls
import Kestovan.DesignSystem
import Kestovan.PanelUI
import Kestovan.Settings

// About & Updates: who the program is, the state of updates with the check button, the
// update settings and the maker's links.
Column {
    id: page
    property SettingsContent content
    property int colorScheme: Appearance.colorScheme
    readonly property var updater: content.updater
    readonly property bool hasUpdate: updater.availableVersion !== ""
    SetupPalette { id: kit; colorScheme: page.colorScheme }
    spacing: 20

    Item {
        objectName: "heroCard"
        width: page.width
        height: hero.height + 60
        Rectangle {
            anchors.fill: parent
            radius: 22
            gradient: Gradient {
                GradientStop { position: 0; color: kit.isLight ? "white" : "#24242B" }
                GradientStop { position: 1; color: kit.isLight ? "#F1F1F6" : "#18181C" }
            }
            border.color: kit.faded(kit.border, kit.pick(0.85, 0.5))
            border.width: 0.5
        }
        Column {
            id: hero
            y: 30
            width: parent.width
            spacing: 18
            Item {
                width: parent.width
                height: 130
                // The glow: rings fading outwards, warm while an update is known.
                Repeater {
                    model: 6
                    Rectangle {
                        required property int index
                        objectName: index === 0 ? "heroGlow" : ""
                        readonly property color glowColor: page.hasUpdate ? KestovanColor.subtleOrange : "#8E8EF0"
                        anchors.centerIn: parent
                        width: 220 - index * 30
                        height: width
                        radius: width / 2
                        color: Qt.rgba(glowColor.r, glowColor.g, glowColor.b, kit.pick(0.5, 0.35) / 6)
                    }
                }
                Image {
                    anchors.centerIn: parent
                    width: 112
                    height: 112
                    sourceSize: Qt.size(224, 224)
                    source: "qrc:/qt/qml/Kestovan/PanelUI/Settings/AppIcon.svg"
                    smooth: true
                }
            }
            Column {
                width: parent.width
                spacing: 6
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "Kestovan"
                    font.pixelSize: 28
                    font.weight: Font.Bold
                    color: kit.textPrimary
                }
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: qsTr("Answer everything from the edge of your screen.")
                    font.pixelSize: 13
                    color: kit.textSecondary
                }
            }
            Item {
                anchors.horizontalCenter: parent.horizontalCenter
                width: versionText.width + 24
                height: versionText.height + 10
                ShapeFill {
                    anchors.fill: parent
                    shape: CapsuleShape { }
                    color: kit.surfaceSelected
                    strokeColor: kit.faded(kit.border, 0.6)
                    strokeWidth: 0.5
                }
                TextEdit {
                    id: versionText
                    objectName: "versionPill"
                    anchors.centerIn: parent
                    readOnly: true
                    selectByMouse: true
                    text: page.content.versionLine
                    font.pixelSize: 11
                    font.weight: Font.DemiBold
                    color: kit.textSecondary
                }
            }
            Column {
                width: parent.width
                spacing: 10
                Row {
                    objectName: "statusBadge"
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 7
                    OnScreenSpinner {
                        visible: page.updater.isChecking
                        width: 14
                        height: 14
                    }
                    Rectangle {
                        visible: !page.updater.isChecking && page.hasUpdate
                        anchors.verticalCenter: parent.verticalCenter
                        width: 7
                        height: 7
                        radius: 3.5
                        color: kit.warning
                    }
                    SymbolImage {
                        visible: !page.updater.isChecking && !page.hasUpdate && page.content.canCheckForUpdates
                        anchors.verticalCenter: parent.verticalCenter
                        width: 13
                        height: 13
                        name: "checkmark.seal.fill"
                        color: kit.success
                    }
                    SymbolImage {
                        visible: !page.updater.isChecking && !page.hasUpdate && !page.content.canCheckForUpdates
                        anchors.verticalCenter: parent.verticalCenter
                        width: 13
                        height: 13
                        name: "info.circle.fill"
                        color: kit.textQuaternary
                    }
                    Text {
                        objectName: "statusText"
                        anchors.verticalCenter: parent.verticalCenter
                        text: page.updater.isChecking ? qsTr("Checking for updates…")
                              : page.hasUpdate ? qsTr("Kestovan %1 is available").arg(page.updater.availableVersion)
                              : page.content.canCheckForUpdates ? qsTr("Kestovan is up to date")
                              : qsTr("This build of Kestovan does not check for updates.")
                        font.pixelSize: 12
                        font.weight: Font.DemiBold
                        color: kit.textPrimary
                    }
                }
                FocusCapsuleButtonStyle {
                    objectName: "updateButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    size: FocusCapsuleButtonStyle.Large
                    colorScheme: page.colorScheme
                    symbol: page.hasUpdate ? "arrow.down.circle.fill" : "arrow.clockwise"
                    text: page.hasUpdate ? qsTr("Update to %1").arg(page.updater.availableVersion) : qsTr("Check for Updates")
                    enabled: page.content.canCheckForUpdates && (page.hasUpdate || !page.updater.isChecking)
                    onClicked: page.updater.checkForUpdates()
                }
                Text {
                    objectName: "lastChecked"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: page.content.lastCheckedText
                    font.pixelSize: 11
                    color: kit.textQuaternary
                }
            }
        }
    }

    SettingsCard {
        width: page.width
        colorScheme: page.colorScheme
        title: qsTr("Software Updates")
        icon: "arrow.triangle.2.circlepath"
        SettingsToggleRow {
            objectName: "autoCheckRow"
            colorScheme: page.colorScheme
            title: qsTr("Check for updates automatically")
            caption: qsTr("Kestovan looks for new versions in the background and asks before installing.")
            isOn: page.updater.automaticallyChecksForUpdates
            onToggled: isOn => page.updater.automaticallyChecksForUpdates = isOn
        }
        SettingsDivider { colorScheme: page.colorScheme }
        SettingsRow {
            objectName: "frequencyRow"
            enabled: page.updater.automaticallyChecksForUpdates
            colorScheme: page.colorScheme
            title: qsTr("Check frequency")
            caption: qsTr("How often Kestovan looks for a new version.")
            SettingsPicker {
                colorScheme: page.colorScheme
                entries: [
                    { value: 3600, label: qsTr("Every hour") },
                    { value: 7200, label: qsTr("Every 2 hours") },
                    { value: 21600, label: qsTr("Every 6 hours") },
                    { value: 86400, label: qsTr("Every day") },
                    { value: 604800, label: qsTr("Every week") }
                ]
                current: page.updater.checkInterval
                onChosen: value => page.updater.checkInterval = value
            }
        }
        SettingsDivider { colorScheme: page.colorScheme }
        SettingsToggleRow {
            objectName: "autoDownloadRow"
            enabled: page.updater.automaticallyChecksForUpdates
            colorScheme: page.colorScheme
            title: qsTr("Download and install automatically")
            caption: qsTr("New versions download quietly and install the next time Kestovan quits.")
            isOn: page.updater.automaticallyDownloadsUpdates
            onToggled: isOn => page.updater.automaticallyDownloadsUpdates = isOn
        }
    }

    SettingsCard {
        width: page.width
        colorScheme: page.colorScheme
        title: qsTr("Resources")
        icon: "book.closed"
        Repeater {
            model: page.content.aboutLinks
            Column {
                id: linkEntry
                required property var modelData
                required property int index
                width: parent.width
                spacing: 14
                SettingsDivider { visible: linkEntry.index > 0; colorScheme: page.colorScheme }
                // Tab reaches a link, and Space or Return opens it.
                KeyPressable {
                    id: link
                    objectName: "link_" + linkEntry.index
                    width: parent.width
                    height: linkRow.height
                    colorScheme: page.colorScheme
                    ringRadius: 6
                    onActivated: page.content.openLink(linkEntry.modelData.url)
                    Row {
                        id: linkRow
                        width: parent.width
                        spacing: 12
                        SymbolImage { anchors.verticalCenter: parent.verticalCenter; width: 15; height: 15; name: linkEntry.modelData.icon; color: kit.textPrimary }
                        Column {
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width - 60
                            spacing: 2
                            Text { text: linkEntry.modelData.title; font.pixelSize: 13; font.weight: Font.Medium; color: kit.textPrimary }
                            Text {
                                visible: linkEntry.modelData.caption !== ""
                                text: linkEntry.modelData.caption
                                textFormat: Text.PlainText
                                font.pixelSize: 11
                                color: kit.textSecondary
                            }
                        }
                        SymbolImage {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 11
                            height: 11
                            name: "arrow.up.right"
                            color: linkHover.hovered ? kit.textPrimary : kit.textQuaternary
                            transform: Translate { x: linkHover.hovered ? 2 : 0; y: linkHover.hovered ? -2 : 0 }
                        }
                    }
                    HoverHandler { id: linkHover }
                    TapHandler { onTapped: link.activate() }
                    HelpToolTip { text: linkEntry.modelData.url; shown: linkHover.hovered }
                }
            }
        }
        ProblemLine {
            objectName: "linkProblem"
            width: parent.width
            text: page.content.linkProblem
        }
    }

    Text {
        width: page.width
        topPadding: 4
        horizontalAlignment: Text.AlignHCenter
        text: qsTr("© %1 Kestovan. Made for your Mac.").arg(page.content.currentYear)
        font.pixelSize: 11
        color: kit.textQuaternary
    }
}
