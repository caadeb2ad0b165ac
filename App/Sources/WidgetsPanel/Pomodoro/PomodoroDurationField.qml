import QtQuick
import QtQuick.Controls as Controls
import Kestovan.DesignSystem

// A number with arrows that step it (held down, they repeat) and its unit: 12 pt bold in
// `color`, the unit at 60 %. `stepped(step)` and `typed(value)` hand changes to the model,
// which clamps them to its range. A typed number counts from the keystroke that makes it, so
// a button that never takes the focus (Apply, Save) finds it already in the model. Tab stops at
// the number (selected, so typing replaces it; the arrow keys step it), not at the arrows.
Row {
    id: field

    property int value
    property string unit
    property color color
    property int colorScheme: Appearance.colorScheme
    readonly property alias input: input
    signal stepped(int step)
    signal typed(int value)

    spacing: 3

    // Gives the number the keyboard, selected so that typing replaces it.
    function focusInput() {
        input.forceActiveFocus()
        input.selectAll()
    }

    Column {
        anchors.verticalCenter: parent.verticalCenter
        spacing: 0
        Repeater {
            model: [{ symbol: "chevron.up", step: 1 }, { symbol: "chevron.down", step: -1 }]
            Controls.AbstractButton {
                required property var modelData
                objectName: field.objectName + (modelData.step > 0 ? "Up" : "Down")
                width: 12
                height: 9
                autoRepeat: true
                focusPolicy: Qt.NoFocus
                Accessible.name: modelData.step > 0 ? qsTr("Increase") : qsTr("Decrease")
                contentItem: SymbolImage {
                    name: modelData.symbol
                    color: KestovanColor.metaLabel(field.colorScheme)
                }
                background: Item { }
                padding: 1
                onClicked: field.stepped(modelData.step)
            }
        }
    }
    TextInput {
        id: input
        objectName: field.objectName + "Input"
        anchors.verticalCenter: parent.verticalCenter
        width: 24
        horizontalAlignment: TextInput.AlignHCenter
        text: field.value.toString()
        color: field.color
        font.pixelSize: 12
        font.weight: Font.Bold
        selectByMouse: true
        activeFocusOnTab: true
        onActiveFocusChanged: {
            if (activeFocus)
                selectAll()
        }
        Keys.onUpPressed: field.stepped(1)
        Keys.onDownPressed: field.stepped(-1)
        FocusRing { colorScheme: field.colorScheme; spread: 2 }
        validator: RegularExpressionValidator { regularExpression: /-?[0-9]{0,4}/ }
        onTextEdited: {
            const parsed = parseInt(text, 10)
            if (isNaN(parsed))
                return
            field.typed(parsed)
            // A number beyond the range shows as the bound the model kept.
            if (field.value !== parsed)
                text = Qt.binding(() => field.value.toString())
        }
        // Leaving the field shows the model's number again (an emptied field included).
        onEditingFinished: text = Qt.binding(() => field.value.toString())
    }
    PlainText {
        anchors.verticalCenter: parent.verticalCenter
        text: field.unit
        color: KestovanColor.withOpacity(field.color, 0.6)
        font.pixelSize: 12
        font.weight: Font.Bold
    }
}
