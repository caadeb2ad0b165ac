import QtQuick
import QtQuick.Controls.Basic as Controls
import Kestovan.DesignSystem
import Kestovan.PanelUI
import Kestovan.Settings

// Notifications: own banners and their sounds, alerts before calendar events, grouping, the
// filter bar's size and conversation threads.
Column {
    id: page
    property SettingsContent content
    property int colorScheme: Appearance.colorScheme
    readonly property var preferences: content.preferences
    SetupPalette { id: kit; colorScheme: page.colorScheme }
    spacing: 20

    SettingsCard {
        width: page.width
        colorScheme: page.colorScheme
        title: qsTr("Banners")
        icon: "rectangle.topthird.inset.filled"
        SettingsToggleRow {
            objectName: "bannersRow"
            colorScheme: page.colorScheme
            title: qsTr("Kestovan banners")
            caption: qsTr("Show new notifications as Kestovan banners instead of Apple's, for every app. Focus and each app's notification settings still decide which notifications get a banner. Needs Accessibility.")
            isOn: page.preferences.showsKestovanBanners
            onToggled: isOn => page.preferences.showsKestovanBanners = isOn
        }
    }

    NotificationSoundsCard {
        objectName: "soundsCard"
        width: page.width
        colorScheme: page.colorScheme
        enabled: page.preferences.showsKestovanBanners
        opacity: enabled ? 1 : 0.45
    }

    SettingsCard {
        width: page.width
        colorScheme: page.colorScheme
        title: qsTr("Calendar")
        icon: "calendar"
        SettingsToggleRow {
            objectName: "eventAlertsRow"
            colorScheme: page.colorScheme
            title: qsTr("Upcoming event alerts")
            caption: qsTr("Show an alert before each calendar event starts, with a Join button for video calls. All-day and declined events are skipped.")
            isOn: page.preferences.showsEventAlerts
            onToggled: isOn => page.preferences.showsEventAlerts = isOn
        }
        SettingsDivider { colorScheme: page.colorScheme }
        SettingsRow {
            objectName: "alertTimeRow"
            enabled: page.preferences.showsEventAlerts
            colorScheme: page.colorScheme
            title: qsTr("Alert time")
            caption: qsTr("How long before the event starts the alert appears.")
            Row {
                spacing: 8
                SettingsPicker {
                    objectName: "leadTimePicker"
                    anchors.verticalCenter: parent.verticalCenter
                    colorScheme: page.colorScheme
                    entries: page.content.leadMinuteOptions.map(option => ({ value: option.minutes, label: option.title }))
                    current: page.preferences.eventAlertLeadMinutes
                    onChosen: value => page.preferences.eventAlertLeadMinutes = value
                }
                SettingsDefaultButton {
                    objectName: "leadTimeDefaultButton"
                    anchors.verticalCenter: parent.verticalCenter
                    colorScheme: page.colorScheme
                    isDefault: page.preferences.eventAlertLeadMinutes === 5
                    onClicked: page.preferences.eventAlertLeadMinutes = 5
                }
            }
        }
        SettingsDivider {
            visible: calendarAccessRow.visible
            colorScheme: page.colorScheme
        }
        SettingsRow {
            id: calendarAccessRow
            objectName: "calendarAccessRow"
            visible: page.preferences.showsEventAlerts && page.content.calendarAccess !== "granted"
            colorScheme: page.colorScheme
            title: qsTr("Calendar access")
            caption: qsTr("Kestovan needs full access to your calendars to see upcoming events.")
            SetupCapsuleButton {
                objectName: "calendarAccessButton"
                colorScheme: page.colorScheme
                text: page.content.calendarAccess === "denied" ? qsTr("Open System Settings…") : qsTr("Allow Access")
                onClicked: {
                    if (page.content.calendarAccess === "denied")
                        page.content.openCalendarSettings()
                    else
                        page.content.requestCalendarAccess()
                }
            }
        }
    }

    SettingsCard {
        width: page.width
        colorScheme: page.colorScheme
        title: qsTr("Grouping")
        icon: "square.stack.3d.up"
        SettingsToggleRow {
            objectName: "groupByAppRow"
            colorScheme: page.colorScheme
            title: qsTr("Group by app")
            caption: qsTr("Collapse same-app notifications under an app header.")
            isOn: page.preferences.groupSameAppMessages
            onToggled: isOn => page.preferences.groupSameAppMessages = isOn
        }
        SettingsDivider { colorScheme: page.colorScheme }
        SettingsToggleRow {
            objectName: "oneGroupRow"
            enabled: page.preferences.groupSameAppMessages
            colorScheme: page.colorScheme
            title: qsTr("One group at a time")
            caption: qsTr("Expanding a group collapses the others.")
            isOn: page.preferences.collapseOtherGroupsOnExpand
            onToggled: isOn => page.preferences.collapseOtherGroupsOnExpand = isOn
        }
    }

    SettingsCard {
        width: page.width
        colorScheme: page.colorScheme
        title: qsTr("Filter bar")
        icon: "line.3.horizontal.decrease"
        SettingsRow {
            objectName: "filterLimitRow"
            colorScheme: page.colorScheme
            title: page.content.filterLimitTitle(page.preferences.filterBarVisibleAppLimit)
            caption: qsTr("Replyable apps and apps with the most notifications appear first. The rest move under More.")
            Row {
                spacing: 8
                Controls.SpinBox {
                    objectName: "filterLimitStepper"
                    anchors.verticalCenter: parent.verticalCenter
                    from: 3
                    to: 8
                    stepSize: 1
                    editable: false
                    value: page.preferences.filterBarVisibleAppLimit
                    onValueModified: page.preferences.filterBarVisibleAppLimit = value
                    implicitWidth: 110
                    FocusRing { colorScheme: page.colorScheme; targetRadius: 6 }
                }
                SettingsDefaultButton {
                    objectName: "filterLimitDefaultButton"
                    anchors.verticalCenter: parent.verticalCenter
                    colorScheme: page.colorScheme
                    isDefault: page.preferences.filterBarVisibleAppLimit === 5
                    onClicked: page.preferences.filterBarVisibleAppLimit = 5
                }
            }
        }
    }

    SettingsCard {
        width: page.width
        colorScheme: page.colorScheme
        title: qsTr("Conversations")
        icon: "bubble.left.and.bubble.right"
        SettingsToggleRow {
            objectName: "threadsRow"
            colorScheme: page.colorScheme
            title: qsTr("Conversation threads")
            caption: qsTr("Show recent Messages, WhatsApp and Slack chats as bubbles in the reply panel. Chats stay in the panel until you dismiss or clear them. When off, replying clears the notification.")
            isOn: page.preferences.iMessageThreadBubbles
            onToggled: isOn => page.preferences.iMessageThreadBubbles = isOn
        }
    }

    SettingsTabResetBar {
        objectName: "resetBar"
        width: page.width
        colorScheme: page.colorScheme
        isDefault: page.content.isNotificationsAtDefaults
        onReset: page.content.resetNotifications()
    }
}
