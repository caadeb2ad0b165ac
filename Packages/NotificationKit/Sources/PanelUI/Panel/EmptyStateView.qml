import QtQuick

// Shown in place of the list when there is nothing to show.
ContentUnavailableView {
    symbol: "bell.slash"
    title: qsTr("No notifications")
}
