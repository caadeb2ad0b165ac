import QtQuick
import QtQuick.Controls.Basic as Controls
import Kestovan.DesignSystem
import Kestovan.PanelUI

// The search panel both emoji pickers share: a search line, a divider, and a row of at most
// 18 results that scrolls sideways (or a hint). A click hands the result to `picked`; the
// panel neither closes nor clears itself. From the keyboard the field takes it as the panel
// opens; Tab goes on to the row of results, one stop, where the arrows move and Space or
// Return picks.
Rectangle {
    id: panel
    property alias search: search
    property int colorScheme: Appearance.colorScheme
    property color fill: KestovanColor.composerWash(colorScheme)
    readonly property alias searchField: field
    signal picked(var result)

    implicitHeight: column.implicitHeight
    radius: 12
    color: fill

    EmojiPickerSearch { id: search; query: field.text }
    Connections {
        target: search
        function onQueryChanged() { if (field.text !== search.query) field.text = search.query }
    }
    Component.onCompleted: field.forceActiveFocus()
    function focusResult(index) {
        const result = resultItems.itemAt(index)
        if (result)
            result.forceActiveFocus(Qt.TabFocusReason)
    }
    // Keeps the result with the keyboard in the row's view.
    FocusInView { flickable: results; margin: 4 }

    Column {
        id: column
        width: parent.width

        Item {
            width: parent.width
            height: 34
            // Round the search line, inside the panel: the field itself cuts what it draws.
            FocusRing { target: field; colorScheme: panel.colorScheme; anchors.margins: 3; targetRadius: 6 }
            Row {
                x: 10
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6
                width: parent.width - 20
                SymbolImage {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 12; height: 12
                    name: "magnifyingglass"
                    color: KestovanColor.metaLabel(panel.colorScheme)
                }
                TextInput {
                    id: field
                    objectName: "searchField"
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 12 - 14 - 12
                    font.pixelSize: TextStyle.caption
                    color: KestovanColor.primary(panel.colorScheme)
                    clip: true
                    activeFocusOnTab: true
                    PlainText {
                        visible: field.text === ""
                        text: qsTr("Search emoji…")
                        font: field.font
                        color: KestovanColor.metaLabel(panel.colorScheme)
                    }
                }
                ReplyGlyphButton {
                    objectName: "clearSearch"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: search.showsClearButton
                    symbol: "xmark.circle.fill"
                    glyphSize: 14
                    frameSize: 16
                    color: KestovanColor.metaLabel(panel.colorScheme)
                    Accessible.name: qsTr("Clear search")
                    onClicked: search.clear()
                }
            }
        }
        Rectangle {
            width: parent.width
            height: 1
            color: KestovanColor.withOpacity(KestovanColor.secondary(panel.colorScheme), 0.35)
        }
        PlainText {
            objectName: "searchMessage"
            visible: search.message !== ""
            x: 10
            width: parent.width - 20
            height: Math.max(36, implicitHeight)
            verticalAlignment: Text.AlignVCenter
            text: search.message
            font.pixelSize: TextStyle.caption
            color: KestovanColor.metaLabel(panel.colorScheme)
        }
        Flickable {
            id: results
            objectName: "results"
            visible: search.message === ""
            width: parent.width
            height: 48 // 40 and 4 above and below
            contentWidth: resultRow.width
            contentHeight: height
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            Row {
                id: resultRow
                x: 0
                y: 8
                leftPadding: 8
                rightPadding: 8
                spacing: 4
                Repeater {
                    id: resultItems
                    model: search.results
                    delegate: KeyPressable {
                        id: result
                        required property var modelData
                        required property int index
                        objectName: "result:" + modelData.emoji
                        width: 30
                        height: 32
                        colorScheme: panel.colorScheme
                        ringRadius: 6
                        ringSpread: 2
                        // The row is one stop: Tab comes to its first result, the arrows go on.
                        activeFocusOnTab: index === 0
                        Keys.onLeftPressed: panel.focusResult(index - 1)
                        Keys.onRightPressed: panel.focusResult(index + 1)
                        onActivated: panel.picked(modelData)
                        Accessible.role: Accessible.Button
                        Accessible.name: modelData.accessibilityLabel
                        PlainText {
                            anchors.centerIn: parent
                            text: TextStyle.forEmojiFace(parent.modelData.emoji)
                            font.family: TextStyle.emojiFamily
                            font.pixelSize: 22
                        }
                        TapHandler { onTapped: result.activate() }
                        KestovanHelp { verbatim: parent.modelData.tooltip; visible: parent.modelData.tooltip !== "" }
                    }
                }
            }
        }
    }
}
