import QtQuick
import Kestovan.DesignSystem
import Kestovan.WidgetsPanel

// The detail window's content: the shown detail on a bubble whose caret points at the
// card, growing out of the caret as the panel opens and shrinking back as it closes. Only
// above half revealed does it take clicks.
Item {
    id: view

    required property QtObject store
    readonly property QtObject model: store.detailPanel
    property int colorScheme: Appearance.colorScheme
    readonly property bool isDark: colorScheme === ColorScheme.Dark
    readonly property var reveal: WidgetViews.revealGeometry(model.reveal, model.isAbsorbing)
    property real caretCenterY: model.caretCenterY
    readonly property real anchorY: WidgetViews.caretAnchor(caretCenterY, height)

    width: 474
    height: 560
    enabled: model.reveal > 0.5
    opacity: reveal.opacity

    // Whether the keyboard goes to the shown detail's first stop once the view takes input
    // (after what the detail does as it opens: one that put the keyboard somewhere itself, a
    // note's text or the city field, keeps it there).
    property bool keyboardToFirstStop: false
    onEnabledChanged: if (enabled && keyboardToFirstStop) Qt.callLater(view.placeKeyboard)
    function placeKeyboard() {
        const shown = detail.item
        if (!keyboardToFirstStop || !enabled || !shown)
            return
        keyboardToFirstStop = false
        if (!shown.focus)
            return
        const first = shown.nextItemInFocusChain(true)
        for (let at = first; at; at = at.parent) {
            if (at === shown) {
                first.forceActiveFocus(Qt.TabFocusReason)
                return
            }
        }
    }

    Behavior on caretCenterY {
        enabled: view.model.caretGlides
        NumberAnimation { duration: 280; easing.type: Easing.InOutQuad }
    }

    LeftPointerBubble {
        id: bubble
        caretCenterY: view.caretCenterY
        revealScale: Qt.size(view.reveal.scaleX, view.reveal.scaleY)
        revealOffsetX: view.reveal.offsetX
    }
    ShapeFill {
        anchors.fill: parent
        shape: bubble
        color: Qt.rgba(0, 0, 0, 0.01)
    }
    PanelSurface {
        anchors.fill: parent
        shape: bubble
        behindWindow: true
        surfaceEnabled: true
    }
    Item {
        id: content
        objectName: "detailContent"
        width: view.width
        height: view.height
        opacity: view.reveal.contentOpacity
        transform: [
            Scale { origin.x: 0; origin.y: view.anchorY; xScale: view.reveal.scaleX; yScale: view.reveal.scaleY },
            Translate { x: view.reveal.offsetX }
        ]
        // The shown detail has the keyboard while the window has it (its controls from Tab on),
        // so the keys its controls leave reach it: a detail that scrolls scrolls by them.
        // Opened by a key, it puts the keyboard on its first stop, with the ring, once it takes
        // input.
        Loader {
            id: detail
            x: 14
            width: parent.width - 14
            height: parent.height
            focus: true
            onLoaded: {
                item.focus = true
                view.keyboardToFirstStop = view.model.openedByKey
                if (view.enabled)
                    Qt.callLater(view.placeKeyboard)
            }
            readonly property string shown: view.model.displayedContent
            onShownChanged: load()
            Component.onCompleted: load()
            function load() {
                if (shown === "")
                    setSource("")
                else
                    setSource(WidgetViews.detailView(shown), { store: view.store, content: shown })
            }
        }
    }
    ShapeFill {
        anchors.fill: parent
        shape: bubble
        strokeColor: view.isDark ? Qt.rgba(1, 1, 1, 0.08) : Qt.rgba(0, 0, 0, 0.22)
        strokeWidth: 1
        opacity: view.reveal.outlineOpacity
    }

    // The platform's settings shortcut (Command-comma on the Mac) while this window has the keyboard.
    Shortcut {
        objectName: "settingsShortcut"
        sequence: "Ctrl+,"
        onActivated: view.store.openSettings()
    }
}
