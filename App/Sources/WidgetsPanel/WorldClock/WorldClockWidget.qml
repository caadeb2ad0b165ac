import QtQuick
import QtQuick.Controls.Basic as Controls
import Kestovan.DesignSystem
import Kestovan.PanelUI
import Kestovan.WidgetsPanel
import "../Chrome"

// Up to four cities as analog clocks in equal columns, redrawn at each minute. A clock's
// context menu picks its city, adds a clock or removes this one. No detail panel. Each clock
// is a stop for Tab: Space, Return, the menu key or Shift+F10 opens its menu there, which the
// arrows and Return work and Escape closes, handing the keyboard back to the clock.
WidgetCard {
    id: card

    property QtObject store
    property string kind
    property Item scroller

    objectName: "worldClockCard"

    Timeline {
        id: minute
        time: card.store ? card.store.time : null
        schedule: Timeline.EveryMinute
    }
    WorldClockModel {
        id: clocks
        time: card.store ? card.store.time : null
        instant: minute.instant
    }

    Row {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        // The clocks are applied in place at each tick: the columns stay, and so does the
        // keyboard on the one that has it.
        Repeater {
            id: clockColumns
            model: KeyedRows { items: clocks.clocks }
            Item {
                id: column
                required property var value
                readonly property var modelData: value
                required property int index
                objectName: "clock-" + index
                width: card.width > 32 ? (card.width - 32) / Math.max(1, clocks.clocks.length) : 0
                height: face.height + 8 + names.height
                Accessible.role: Accessible.Button
                Accessible.name: column.modelData.city
                Accessible.onPressAction: column.openMenu()
                activeFocusOnTab: true
                Keys.onSpacePressed: column.openMenu()
                Keys.onReturnPressed: column.openMenu()
                Keys.onEnterPressed: column.openMenu()
                Keys.onPressed: event => {
                    if (WidgetViews.opensMenu(event.key, event.modifiers)) {
                        column.openMenu()
                        event.accepted = true
                    }
                }
                FocusRing { colorScheme: card.colorScheme; targetRadius: 8; spread: 2 }

                AnalogClock {
                    id: face
                    anchors.horizontalCenter: parent.horizontalCenter
                    hourAngle: column.modelData.hourAngle
                    minuteAngle: column.modelData.minuteAngle
                    isDay: column.modelData.isDay
                    colorScheme: card.colorScheme
                    Accessible.name: column.modelData.time
                }
                Column {
                    id: names
                    y: face.height + 8
                    width: parent.width
                    spacing: 1
                    PlainText {
                        objectName: "city"
                        width: parent.width - 4
                        x: 2
                        horizontalAlignment: Text.AlignHCenter
                        text: column.modelData.city
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 10
                        font.pixelSize: 12
                        font.weight: Font.DemiBold
                        color: KestovanColor.primary(card.colorScheme)
                    }
                    MetaText {
                        objectName: "offset"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        colorScheme: card.colorScheme
                        text: column.modelData.offset
                        font.pixelSize: 10
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.RightButton
                    onClicked: mouse => card.popupMenu(column, mouse.x, mouse.y)
                }
                function openMenu() { card.popupMenu(column, width / 2, height / 2, activeFocus) }
            }
        }
    }

    // A clock's menu is made when it opens and let go once closed. It belongs to the card, not
    // to the clock's column: Remove Clock takes the column away while the menu is still closing.
    // The cities are read as it opens.
    // A menu opened from the keyboard gives it back to the clock at its place when it closes:
    // a pick remakes the columns, and a removed clock's place is the next one's.
    function popupMenu(column, x, y, fromKeyboard) {
        const menu = clockMenuComponent.createObject(card, { clockIndex: column.index, cities: clocks.cityChoices(column.index),
                                                             fromKeyboard: fromKeyboard === true })
        const at = column.mapToItem(card, x, y)
        menu.popup(at.x, at.y)
        if (fromKeyboard === true)
            menu.highlightFirstEntry()
    }
    // Its items read the menu through `clockMenu`: a menu item's own `menu` property would hide
    // an id called `menu`.
    Component {
        id: clockMenuComponent
        PanelMenu {
            id: clockMenu
            objectName: "clockMenu"
            property int clockIndex: -1
            property var cities: []
            property bool fromKeyboard: false
            onClosed: {
                if (fromKeyboard) {
                    const back = clockColumns.itemAt(Math.min(clockIndex, clockColumns.count - 1))
                    if (back)
                        back.forceActiveFocus(Qt.PopupFocusReason)
                }
                destroy()
            }
            // Thirty cities: compact rows, and never taller than the panel (the screen's
            // height) less a margin; beyond that it scrolls, showing where it stands.
            PanelMenu {
                id: cityMenu
                objectName: "cityMenu"
                title: qsTr("City")
                topMargin: 8
                bottomMargin: 8
                height: Math.min(implicitHeight, card.Window.height - topMargin - bottomMargin)
                contentItem: ListView {
                    objectName: "cityList"
                    implicitHeight: contentHeight
                    model: cityMenu.contentModel
                    interactive: contentHeight > height
                    clip: true
                    currentIndex: cityMenu.currentIndex
                    boundsBehavior: Flickable.StopAtBounds
                    Controls.ScrollIndicator.vertical: Controls.ScrollIndicator { active: true }
                }
                Repeater {
                    model: clockMenu.cities
                    Controls.MenuItem {
                        required property var modelData
                        implicitHeight: 26
                        text: modelData.title
                        checkable: true
                        checked: modelData.checked
                        enabled: modelData.enabled
                        onTriggered: clocks.replace(clockMenu.clockIndex, modelData.zone)
                    }
                }
            }
            Controls.MenuItem {
                objectName: "addClock"
                visible: clocks.canAdd
                enabled: visible
                height: visible ? implicitHeight : 0
                text: qsTr("Add Clock")
                onTriggered: clocks.add()
            }
            Controls.MenuItem {
                objectName: "removeClock"
                visible: clocks.canRemove
                enabled: visible
                height: visible ? implicitHeight : 0
                text: qsTr("Remove Clock")
                onTriggered: clocks.remove(clockMenu.clockIndex)
            }
        }
    }
}
