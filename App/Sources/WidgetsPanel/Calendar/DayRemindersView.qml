import QtQuick
import Kestovan.DesignSystem

// The selected day's reminders under a heading (nothing when none is due or access is
// undecided), or, without reminders access, a line and a button to the privacy settings.
Item {
    id: section

    // The panel's model: reminderAccess, reminders.
    property QtObject model
    property QtObject provider
    property int colorScheme: Appearance.colorScheme

    width: parent ? parent.width : 0
    height: granted.visible ? granted.height + 14 : denied.visible ? denied.height + 14 : 0

    Column {
        id: granted
        objectName: "dayReminders"
        y: 6
        visible: section.model.reminderAccess === "granted" && section.model.reminders.length > 0
        width: parent.width
        spacing: 8
        MetaText {
            colorScheme: section.colorScheme
            text: qsTr("Reminders")
            font.pixelSize: 13
            font.weight: Font.DemiBold
        }
        Column {
            width: parent.width
            spacing: 10
            Repeater {
                model: section.model.reminders
                ReminderRow {
                    required property var modelData
                    width: granted.width
                    reminder: modelData
                    colorScheme: section.colorScheme
                    onComplete: section.provider.complete(modelData.id)
                }
            }
        }
    }
    Row {
        id: denied
        objectName: "remindersDenied"
        readonly property bool canAllow: !!(section.provider && section.provider.canOpenRemindersPrivacySettings())
        y: 6
        visible: section.model.reminderAccess === "denied"
        width: parent.width
        spacing: 8
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - (allow.visible ? allow.width + 8 : 0)
            spacing: 2
            MetaText {
                id: deniedText
                width: parent.width
                colorScheme: section.colorScheme
                text: qsTr("Kestovan can’t see your reminders.")
                font.pixelSize: 12
                wrapMode: Text.Wrap
            }
            // Where no settings panel would open, no button that opens nothing.
            MetaText {
                objectName: "remindersNoSettings"
                visible: !denied.canAllow
                width: parent.width
                colorScheme: section.colorScheme
                text: qsTr("No settings panel on this desktop grants it.")
                font.pixelSize: 12
                wrapMode: Text.Wrap
            }
        }
        CompactAllowCapsuleButtonStyle {
            id: allow
            objectName: "allowRemindersAccess"
            visible: denied.canAllow
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Allow Access")
            colorScheme: section.colorScheme
            onClicked: section.provider.openRemindersPrivacySettings()
        }
    }
}
