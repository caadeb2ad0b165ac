import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI

// "Join <service>" with the meeting service's icon: opens the meeting link through the card's
// calendar state, which says so (its `joinProblem`) when nothing took it.
PrimaryCapsuleButtonStyle {
    id: join
    objectName: "joinButton"

    property string serviceName: ""
    required property CalendarCardState calendar
    // The title is cut at the tail beyond this width.
    property real maximumWidth: 145

    text: serviceName !== "" ? qsTr("Join %1").arg(serviceName) : qsTr("Join")
    HelpToolTip { text: join.text; shown: join.hovered; colorScheme: join.colorScheme }
    contentItem: Row {
        spacing: 5
        scale: join.pressScale
        MeetingServiceIcon {
            anchors.verticalCenter: parent.verticalCenter
            serviceName: join.serviceName
            colorScheme: join.colorScheme
            width: 14
            height: 14
        }
        PlainText {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, join.maximumWidth - join.leftPadding - join.rightPadding - 19)
            text: join.text
            font: join.font
            color: join.textColor
            elide: Text.ElideRight
        }
    }
    onClicked: calendar.join()
}
