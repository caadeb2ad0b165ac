import QtQuick
import Kestovan.DesignSystem
import Kestovan.WidgetsPanel

// The button under the cards: "Edit Widgets", or "Done" while editing (Return ends it too).
Item {
    id: bar

    required property QtObject layout
    property int colorScheme: Appearance.colorScheme

    objectName: "editBar"
    width: parent ? parent.width : 352
    height: button.height + 2

    WidgetsCapsuleButton {
        id: button
        objectName: bar.layout.isEditing ? "doneButton" : "editWidgetsButton"
        y: 2
        anchors.horizontalCenter: parent.horizontalCenter
        colorScheme: bar.colorScheme
        text: bar.layout.isEditing ? qsTr("Done") : qsTr("Edit Widgets")
        onClicked: bar.layout.isEditing = !bar.layout.isEditing
    }
    function takeKeyboard() { button.forceActiveFocus(Qt.TabFocusReason) }

    Shortcut {
        sequences: ["Return", "Enter"]
        enabled: bar.layout.isEditing
        onActivated: bar.layout.isEditing = false
    }
}
