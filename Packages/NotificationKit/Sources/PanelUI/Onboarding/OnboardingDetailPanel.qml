import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI

// The right-hand column of the setup window: the selected item's section and importance,
// icon, title, status line and button, its why and how cards, then the denied note or the
// apps list; the footer bar with the progress, "Skip for now" and "Continue" below.
Rectangle {
    id: detail
    objectName: "onboardingDetail"

    required property PermissionsOnboardingModel model
    required property SetupPalette kit
    required property real textScale
    readonly property var item: model.selected

    function tint(name) { return kit[name] }

    color: kit.faded(kit.background, kit.pick(0.35, 0.55))

    Flickable {
        id: scroller
        width: parent.width
        height: parent.height - footer.height
        contentHeight: content.height + 28 + 24
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: content
            x: 36
            y: 28
            width: scroller.width - 72
            spacing: 28

            Column {
                width: parent.width
                spacing: 12

                Row {
                    spacing: 8
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: detail.item.sectionCaption
                        font.pixelSize: 11 * detail.textScale
                        font.weight: Font.Bold
                        font.letterSpacing: 1.1
                        color: detail.kit.textSecondary
                    }
                    Rectangle {
                        objectName: "importanceBadge"
                        readonly property color tintColor: detail.tint(detail.item.importanceTint)
                        anchors.verticalCenter: parent.verticalCenter
                        width: badgeText.implicitWidth + 16
                        height: badgeText.implicitHeight + 6
                        radius: height / 2
                        color: detail.kit.faded(detail.kit.surface, detail.kit.pick(0.9, 0.7))
                        border.width: 0.5
                        border.color: detail.kit.faded(tintColor, 0.6)
                        Text {
                            id: badgeText
                            objectName: "importanceLabel"
                            anchors.centerIn: parent
                            text: detail.item.importanceLabel
                            font.pixelSize: 10 * detail.textScale
                            font.weight: Font.DemiBold
                            color: parent.tintColor
                        }
                    }
                }

                Item {
                    width: parent.width
                    height: Math.max(titleColumn.height, headerButton.height)
                    Item {
                        id: iconFrame
                        width: 34 * detail.textScale
                        height: parent.height
                        SymbolImage {
                            objectName: "itemIcon"
                            anchors.centerIn: parent
                            width: 28 * detail.textScale
                            height: width
                            name: detail.item.icon
                            color: detail.item.status === "notDetermined" ? detail.kit.textPrimary : detail.tint(detail.item.statusTint)
                        }
                    }
                    Column {
                        id: titleColumn
                        x: iconFrame.width + 12
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - x - (headerButton.visible ? headerButton.width + 12 : 0)
                        spacing: 4
                        Text {
                            objectName: "itemTitle"
                            text: detail.item.title
                            font.pixelSize: 28 * detail.textScale
                            font.weight: Font.Bold
                            color: detail.kit.textPrimary
                        }
                        Text {
                            objectName: "statusLine"
                            width: parent.width
                            wrapMode: Text.WordWrap
                            text: detail.item.statusLabel
                            font.pixelSize: 13 * detail.textScale
                            font.weight: Font.Medium
                            color: detail.tint(detail.item.statusTint)
                        }
                    }
                    CapsuleButton {
                        id: headerButton
                        objectName: "headerButton"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        visible: detail.item.showsAction
                        capsuleStyle: detail.item.actionDestructive ? CapsuleButtonStyle.Destructive : CapsuleButtonStyle.Allow
                        colorScheme: detail.kit.colorScheme
                        symbol: detail.item.actionSymbol
                        text: detail.item.actionLabel
                        font.pixelSize: 14 * detail.textScale
                        font.weight: Font.DemiBold
                        onClicked: detail.model.performAction(detail.item.id)
                    }
                }

                // Under the button: why it opened nothing.
                ProblemLine {
                    objectName: "actionProblem"
                    width: parent.width
                    pixelSize: 13 * detail.textScale
                    text: detail.model.actionProblem
                }

                Text {
                    width: parent.width
                    wrapMode: Text.WordWrap
                    text: qsTranslate("Onboarding", "Pick each item on the left to see why it matters and how to turn it on. You can skip any permission and enable it later.")
                    font.pixelSize: 14 * detail.textScale
                    color: detail.kit.textSecondary
                }
            }

            OnboardingCard {
                objectName: "whyCard"
                width: parent.width
                kit: detail.kit
                textScale: detail.textScale
                title: detail.item.whyTitle
                body: detail.item.whyBody
                icon: "lightbulb.fill"
                relatedApps: detail.item.relatedApps
            }

            OnboardingCard {
                objectName: "howCard"
                width: parent.width
                kit: detail.kit
                textScale: detail.textScale
                title: detail.item.howTitle
                body: detail.item.howBody
                icon: "gearshape.fill"
                footer: detail.item.settingsPath
                hasFooter: true
            }

            Text {
                objectName: "deniedText"
                visible: detail.item.deniedText !== ""
                width: parent.width
                wrapMode: Text.WordWrap
                text: detail.item.deniedText
                font.pixelSize: 12 * detail.textScale
                color: detail.kit.textQuaternary
            }

            OnboardingAppsList {
                visible: detail.item.isApps
                width: parent.width
                kit: detail.kit
                textScale: detail.textScale
                model: detail.model
            }
        }
    }

    OnboardingFooterBar {
        id: footer
        y: parent.height - height
        width: parent.width
        kit: detail.kit
        textScale: detail.textScale
        model: detail.model
    }
}
