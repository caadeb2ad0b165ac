import QtQuick
import QtQuick.Controls as Controls
import Kestovan.DesignSystem

// One working-hours tile: its label over a time field with arrows that step it by a quarter
// of an hour. `picked(minutes)` hands a typed or stepped time to the model, which keeps the
// day's rules; a text that is no time puts the shown time back. Tab stops at the time (selected,
// so that typing replaces it; the arrow keys step it), not at the arrows, and goes on along
// the detail's focus chain.
Rectangle {
    id: tile

    property string label
    property string time
    property int minutes
    property QtObject model
    property int colorScheme: Appearance.colorScheme
    readonly property alias input: input
    signal picked(int minutes)

    width: parent ? parent.width : 124
    height: column.implicitHeight + 12
    radius: 10
    color: KestovanColor.withOpacity(KestovanColor.primary(colorScheme), 0.06)

    FocusRing { target: input; colorScheme: tile.colorScheme; targetRadius: tile.radius }

    Column {
        id: column
        x: 8
        y: 6
        width: parent.width - 16
        spacing: 2
        MetaText {
            colorScheme: tile.colorScheme
            text: tile.label
            font.pixelSize: 11
            font.weight: Font.Medium
        }
        Row {
            spacing: 4
            TextInput {
                id: input
                objectName: tile.objectName + "Input"
                anchors.verticalCenter: parent.verticalCenter
                width: column.width - steppers.width - 4
                text: tile.time
                color: KestovanColor.primary(tile.colorScheme)
                font.pixelSize: 12
                font.weight: Font.DemiBold
                selectByMouse: true
                activeFocusOnTab: true
                onActiveFocusChanged: {
                    if (activeFocus)
                        selectAll()
                }
                Keys.onUpPressed: tile.picked(Math.max(0, tile.minutes + 15))
                Keys.onDownPressed: tile.picked(Math.max(0, tile.minutes - 15))
                Accessible.name: tile.label
                onEditingFinished: commit()
                Keys.onEscapePressed: {
                    text = Qt.binding(() => tile.time)
                    focus = false
                }
                function commit() {
                    const minutes = tile.model ? tile.model.minutesOf(text) : -1
                    if (minutes >= 0)
                        tile.picked(minutes)
                    text = Qt.binding(() => tile.time)
                }
            }
            Column {
                id: steppers
                anchors.verticalCenter: parent.verticalCenter
                Repeater {
                    model: [{ symbol: "chevron.up", step: 15 }, { symbol: "chevron.down", step: -15 }]
                    Controls.AbstractButton {
                        required property var modelData
                        objectName: tile.objectName + (modelData.step > 0 ? "Later" : "Earlier")
                        width: 12
                        height: 9
                        padding: 1
                        autoRepeat: true
                        focusPolicy: Qt.NoFocus
                        Accessible.name: modelData.step > 0 ? qsTr("Later") : qsTr("Earlier")
                        contentItem: SymbolImage {
                            name: modelData.symbol
                            color: KestovanColor.metaLabel(tile.colorScheme)
                        }
                        background: Item { }
                        onClicked: tile.picked(Math.max(0, tile.minutes + modelData.step))
                    }
                }
            }
        }
    }
}
