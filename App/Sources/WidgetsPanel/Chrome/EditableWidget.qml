import QtQuick
import QtQuick.Controls.Basic as Controls
import Kestovan.DesignSystem
import Kestovan.PanelUI
import Kestovan.WidgetsPanel

// A placed widget's card with its edit controls: a context menu at all times; in edit mode
// a remove badge on the top-left corner, a slight shrink, a surface that takes every click
// (the widget's own controls rest) and drag and drop to reorder (the payload is the kind's
// raw value as plain text). From the keyboard, with it anywhere on the card: the menu key or
// Shift+F10 opens the menu there, and while editing Control or Alt with Up or Down moves the
// card, the keyboard going with it.
Item {
    id: editable

    required property string kind
    required property QtObject store
    property Item scroller
    property int colorScheme: Appearance.colorScheme
    property bool isDropTarget: false
    readonly property bool isEditing: store.layout.isEditing
    // The drag's plain text, for drops inside the panel.
    readonly property string dragText: kind
    // The details this card opens, and the card's frame in the panel window: the column's
    // moves, the scroll, the edit shrink and the card's own height all change it, and the
    // detail window follows each change.
    readonly property var detailContents: WidgetViews.cardDetails(kind)
    readonly property rect frameInPanel: {
        scroller ? scroller.contentY : 0
        parent ? parent.y : 0
        x; y; scale; width
        card.height
        return card.mapToItem(null, 0, 0, card.width, card.height)
    }
    onFrameInPanelChanged: reportFrame()
    Component.onCompleted: reportFrame()
    function reportFrame() {
        if (!store || !store.detailPanel)
            return
        for (const content of detailContents)
            store.detailPanel.reportCardFrame(frameInPanel, content)
    }

    objectName: "widget-" + kind
    width: parent ? parent.width : 352
    height: card.height
    scale: isEditing ? 0.97 : 1
    Behavior on scale { NumberAnimation { duration: 300; easing.type: Easing.OutCubic } }

    // Gives the keyboard to the card's badge while editing, else to its first stop for Tab;
    // false when it has none.
    function takeKeyboard() {
        if (isEditing) {
            badge.forceActiveFocus(Qt.TabFocusReason)
            return true
        }
        const first = editable.nextItemInFocusChain(true)
        for (let at = first; at; at = at.parent) {
            if (at === editable) {
                first.forceActiveFocus(Qt.TabFocusReason)
                return true
            }
        }
        return false
    }

    // The presses the card's own controls leave.
    Keys.onPressed: event => {
        if (WidgetViews.opensMenu(event.key, event.modifiers)) {
            editable.popupMenu(card.width / 2, Math.min(card.height / 2, 40), true)
            event.accepted = true
            return
        }
        const step = WidgetViews.moveStep(event.key, event.modifiers)
        if (step !== 0 && editable.isEditing) {
            if (editable.store.layout.canMoveBy(editable.kind, step))
                editable.store.layout.moveBy(editable.kind, step)
            event.accepted = true
        }
    }

    MouseArea {
        anchors.fill: card
        enabled: !editable.isEditing
        acceptedButtons: Qt.RightButton
        onClicked: mouse => editable.popupMenu(mouse.x, mouse.y)
    }
    Loader {
        id: card
        width: parent.width
        height: item ? item.height : WidgetViews.cardHeight("medium")
        Component.onCompleted: setSource(WidgetViews.cardView(editable.kind),
                                         { store: editable.store, kind: editable.kind, scroller: editable.scroller })
        onLoaded: {
            if (item.colorScheme !== undefined)
                item.colorScheme = Qt.binding(() => editable.colorScheme)
        }
    }

    // The edit surface.
    ShapeFill {
        id: editSurface
        objectName: "editSurface"
        anchors.fill: card
        visible: editable.isEditing
        cornerRadius: 24
        color: KestovanColor.withOpacity(KestovanColor.primary(editable.colorScheme), editable.isDropTarget ? 0.08 : 0.001)
        strokeColor: editable.isDropTarget ? KestovanColor.withOpacity(KestovanColor.primary(editable.colorScheme), 0.45) : "transparent"
        strokeWidth: editable.isDropTarget ? 1.5 : 0
    }
    MouseArea {
        id: dragArea
        anchors.fill: card
        enabled: editable.isEditing
        drag.target: dragProxy
        onPressed: mouse => {
            dragProxy.x = mouse.x - dragProxy.width / 2
            dragProxy.y = mouse.y - dragProxy.height / 2
        }
        onReleased: {
            if (dragProxy.Drag.active)
                dragProxy.Drag.drop()
            dragProxy.x = 0
            dragProxy.y = 0
        }
    }
    // What the pointer carries while dragging: the kind's title and symbol in a capsule.
    Item {
        id: dragProxy
        readonly property string dragText: editable.kind
        visible: Drag.active
        width: proxyLabel.implicitWidth + 24 + 20
        height: 32
        z: 10
        Drag.active: dragArea.drag.active
        Drag.keys: ["text/plain"]
        Drag.source: dragProxy
        Drag.mimeData: { "text/plain": editable.kind }
        Drag.hotSpot.x: width / 2
        Drag.hotSpot.y: height / 2
        ShapeFill {
            anchors.fill: parent
            shape: CapsuleShape { }
            color: KestovanColor.withOpacity(KestovanColor.windowBackground(editable.colorScheme), 0.9)
        }
        Row {
            anchors.centerIn: parent
            spacing: 6
            SymbolImage {
                width: 14; height: 14
                anchors.verticalCenter: parent.verticalCenter
                name: WidgetViews.symbol(editable.kind)
                color: WidgetViews.tint(editable.kind)
            }
            Text {
                id: proxyLabel
                text: WidgetViews.title(editable.kind)
                font.pixelSize: 13
                font.weight: Font.DemiBold
                color: KestovanColor.primary(editable.colorScheme)
            }
        }
    }
    DropArea {
        anchors.fill: card
        enabled: editable.isEditing
        keys: ["text/plain"]
        onEntered: editable.isDropTarget = true
        onExited: editable.isDropTarget = false
        onDropped: drop => {
            editable.isDropTarget = false
            const text = drop.hasText ? drop.text : (drop.source && drop.source.dragText !== undefined ? drop.source.dragText : "")
            if (WidgetViews.drop(editable.store.layout, text, editable.kind))
                drop.acceptProposedAction()
            else
                drop.accepted = false
        }
    }

    // The remove badge.
    Item {
        id: badge
        objectName: "removeBadge"
        x: -7
        y: -7
        width: 26
        height: 26
        visible: editable.isEditing || badgeScale.running
        scale: editable.isEditing ? 1 : 0.00001
        opacity: editable.isEditing ? 1 : 0
        Behavior on scale { NumberAnimation { id: badgeScale; duration: 250; easing.type: Easing.OutCubic } }
        Behavior on opacity { NumberAnimation { duration: 250 } }
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Remove %1").arg(WidgetViews.title(editable.kind))
        Accessible.onPressAction: badge.remove()
        // While editing, Tab reaches it, with the ring round it, and Space removes (Return
        // belongs to the edit bar's Done).
        activeFocusOnTab: editable.isEditing
        Keys.onSpacePressed: badge.remove()
        function remove() {
            if (editable.isEditing)
                editable.store.remove(editable.kind)
        }
        FocusRing { colorScheme: editable.colorScheme; targetRadius: badge.width / 2; spread: 2 }
        ShapeShadow {
            anchors.fill: parent
            anchors.margins: -margin
            margin: 4
            shape: CapsuleShape { }
            color: Qt.rgba(0, 0, 0, 0.25)
            radius: 2
            offsetY: 1
        }
        ShapeFill {
            anchors.fill: parent
            shape: CapsuleShape { }
            color: "#ff3b30"
        }
        Rectangle {
            anchors.centerIn: parent
            width: 11
            height: 2.5
            radius: 1.25
            color: "white"
        }
        MouseArea {
            anchors.fill: parent
            enabled: editable.isEditing
            onClicked: badge.remove()
        }
    }

    // The context menu, on a secondary click, in and out of edit mode. While editing, this
    // area over the card takes every secondary click; otherwise the one under the card (above
    // it in the file) takes those the widget leaves, so a part of the widget with a menu of its
    // own (a clock, a device) opens that one.
    MouseArea {
        anchors.fill: card
        enabled: editable.isEditing
        acceptedButtons: Qt.RightButton
        onClicked: mouse => editable.popupMenu(mouse.x, mouse.y)
    }
    // Opened from the keyboard, the menu gives it back to the control that had it when it
    // closes (Remove Widget hands it on as any removal does).
    property bool menuHasKeyboard: false
    function popupMenu(x, y, fromKeyboard) {
        const menu = contextMenu.createObject(editable, { opener: fromKeyboard === true ? editable.Window.activeFocusItem : null })
        menuHasKeyboard = fromKeyboard === true
        menu.popup(x, y)
        if (fromKeyboard === true)
            menu.highlightFirstEntry()
    }
    Component {
        id: contextMenu
        PanelMenu {
            objectName: "widgetMenu"
            property Item opener: null
            onClosed: {
                editable.menuHasKeyboard = false
                if (opener && opener.visible)
                    opener.forceActiveFocus(Qt.PopupFocusReason)
                destroy()
            }
            Controls.MenuItem {
                objectName: "moveUp"
                text: qsTr("Move Up")
                enabled: editable.store.layout.canMoveBy(editable.kind, -1)
                onTriggered: editable.store.layout.moveBy(editable.kind, -1)
            }
            Controls.MenuItem {
                objectName: "moveDown"
                text: qsTr("Move Down")
                enabled: editable.store.layout.canMoveBy(editable.kind, 1)
                onTriggered: editable.store.layout.moveBy(editable.kind, 1)
            }
            Controls.MenuSeparator { }
            Controls.MenuItem {
                objectName: "removeWidget"
                text: qsTr("Remove Widget")
                onTriggered: editable.store.remove(editable.kind)
            }
            Controls.MenuItem {
                objectName: "editWidgets"
                text: qsTr("Edit Widgets")
                visible: !editable.isEditing
                enabled: visible
                height: visible ? implicitHeight : 0
                onTriggered: editable.store.layout.isEditing = true
            }
        }
    }
}
