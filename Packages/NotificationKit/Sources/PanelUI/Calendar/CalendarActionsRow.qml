import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI

// A calendar card's answers: its own Accept, [Maybe,] Decline with their spinner, failure
// text and confirmation when the card answers invitations itself; otherwise the
// notification's own actions; otherwise nothing.
Item {
    id: row
    objectName: "calendarActionsRow"

    required property CalendarCardState calendar
    required property var itemData
    property QtObject actionService: null
    // The card's runner of the notification's actions (it reports to the card); a host
    // without one leaves it unset and the fall-back row runs its own.
    property ActionRunner runner: null
    property CardOutcome outcome: null
    property bool embedsOutcomeMessage: false
    property int colorScheme: Appearance.colorScheme
    // The widest the row may be; a failure text that does not fit after the buttons goes
    // under them.
    property real maximumWidth: Infinity
    // One of the notification's own actions completed.
    signal actionCompleted()

    implicitWidth: content.item ? content.item.implicitWidth : 0
    implicitHeight: content.item ? content.item.implicitHeight : 0

    Loader {
        id: content
        sourceComponent: row.calendar.usesSmartActions ? smart : row.calendar.hasNotificationActions ? fallback : null
    }

    Component {
        id: smart
        Item {
            id: smartRow
            readonly property bool failed: row.calendar.phase === "failed"
            // The failure text stands after the buttons when it fits there whole; otherwise
            // on a line of its own under them, wrapped within the row's width: never cut.
            readonly property bool failureBeside: failure.implicitWidth <= row.maximumWidth - buttons.width - buttons.spacing
            implicitWidth: !failed ? buttons.width
                : failureBeside ? buttons.width + buttons.spacing + failure.width : Math.max(buttons.width, failure.width)
            implicitHeight: !failed ? buttons.height
                : failureBeside ? Math.max(buttons.height, failure.height) : buttons.height + 4 + failure.height

            Row {
                id: buttons
                y: smartRow.failed && smartRow.failureBeside ? (smartRow.implicitHeight - height) / 2 : 0
                spacing: 6
                readonly property string phase: row.calendar.phase

                Row {
                    objectName: "calendarConfirmation"
                    visible: parent.phase === "responded"
                    spacing: 4
                    readonly property var confirmation: row.calendar.confirmation
                    SymbolImage {
                        anchors.verticalCenter: parent.verticalCenter
                        name: parent.confirmation.symbol ?? ""
                        color: parent.confirmation.tone === "positive" ? "#34C759"
                            : parent.confirmation.tone === "warning" ? "#FF9500"
                            : KestovanColor.secondary(row.colorScheme)
                        width: 12
                        height: 12
                    }
                    PlainText {
                        objectName: "calendarConfirmationTitle"
                        anchors.verticalCenter: parent.verticalCenter
                        text: parent.confirmation.title ?? ""
                        font.pixelSize: 11
                        font.weight: Font.DemiBold
                        color: KestovanColor.primary(row.colorScheme)
                    }
                }
                Repeater {
                    model: parent.phase === "responded" ? [] : row.calendar.answers
                    CapsuleButton {
                        required property var modelData
                        objectName: "answer-" + modelData.status
                        anchors.verticalCenter: parent.verticalCenter
                        colorScheme: row.colorScheme
                        capsuleStyle: modelData.destructive ? CapsuleButtonStyle.CompactDestructive : CapsuleButtonStyle.CompactAllow
                        symbol: modelData.symbol
                        text: modelData.title
                        enabled: row.calendar.phase !== "working"
                        HelpToolTip { text: parent.modelData.title; shown: parent.hovered; colorScheme: row.colorScheme }
                        onClicked: row.calendar.respond(modelData.status)
                    }
                }
                ButtonSpinner {
                    anchors.verticalCenter: parent.verticalCenter
                    shown: parent.phase === "working"
                    spinnerName: "calendarSpinner"
                    colorScheme: row.colorScheme
                    // Takes no place in the row, nor its spacing, while nothing runs.
                    visible: shown
                }
            }
            MetaText {
                id: failure
                objectName: "calendarFailure"
                visible: smartRow.failed
                x: smartRow.failureBeside ? buttons.width + buttons.spacing : 0
                y: smartRow.failureBeside ? (smartRow.implicitHeight - height) / 2 : buttons.height + 4
                width: smartRow.failureBeside ? implicitWidth : Math.max(0, Math.min(implicitWidth, row.maximumWidth))
                wrapMode: Text.Wrap
                colorScheme: row.colorScheme
                text: row.calendar.failureText
                font.pixelSize: TextStyle.caption
            }
        }
    }

    Component {
        id: fallback
        NotificationActionsRow {
            itemData: row.itemData
            actionService: row.actionService
            outcome: row.outcome
            Binding on runner { when: row.runner !== null; value: row.runner }
            embedsOutcomeMessage: row.embedsOutcomeMessage
            colorScheme: row.colorScheme
            onCompleted: row.actionCompleted()
        }
    }
}
