import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI

// "Permission Required": shown over the setup window after a denial in a system prompt. As a
// sheet does, it holds the keyboard while it shows: its first button takes it (with its ring
// when the keyboard was on a stop as it opened), Tab and Shift+Tab go round its two buttons
// alone, and as it goes the keyboard goes back, ring and all, to the stop that had it (else to
// the window's first stop), where Escape is the window's again.
FocusScope {
    id: alert
    objectName: "settingsAlert"

    required property SetupPalette kit
    signal openSettings()
    signal cancelled()

    // The last stop under the alert that had the keyboard, by item and by name (the view may
    // make its rows anew as a status changes, which takes the keyboard from the row that had
    // it), and whether its ring showed; followed only as the keyboard moves.
    property Item lastStop: null
    property string lastStopName: ""
    property bool lastStopRinged: false
    readonly property Item windowFocus: Window.activeFocusItem
    onWindowFocusChanged: {
        const focused = windowFocus
        if (!focused || !focused.activeFocusOnTab || isInside(focused))
            return
        lastStop = focused
        lastStopName = focused.objectName
        // A control shows its ring for focus from the keys; a plain item whenever it has it.
        lastStopRinged = focused.visualFocus === undefined || focused.visualFocus === true
    }
    // What takes the keyboard back as the alert goes.
    property Item keyboardBefore: null
    property string keyboardBeforeName: ""
    readonly property var stops: [cancelButton, openSettingsButton]

    onVisibleChanged: visible ? takeKeyboard() : giveKeyboardBack()
    Component.onCompleted: if (visible) takeKeyboard()

    function usable(item) {
        return item !== null && item !== undefined && item.visible && item.enabled && item.activeFocusOnTab
    }
    // The shown stop of the window named `name` (a row made anew), if any.
    function shownStop(name) {
        const window = alert.Window.window
        if (!window || name === "")
            return null
        let found = null
        const visit = (item) => {
            const children = item.children
            for (let at = 0; at < children.length && !found; ++at) {
                const child = children[at]
                if (!child.visible)
                    continue
                if (child.objectName === name && usable(child) && !isInside(child))
                    found = child
                else
                    visit(child)
            }
        }
        visit(window.contentItem)
        return found
    }
    function takeKeyboard() {
        alert.keyboardBefore = alert.lastStop
        alert.keyboardBeforeName = alert.lastStopName
        // Shown to a user on the keyboard (the stop that had it showed its ring): ringed at once.
        cancelButton.forceActiveFocus(alert.lastStopRinged && alert.lastStopName !== "" ? Qt.TabFocusReason : Qt.OtherFocusReason)
    }
    function giveKeyboardBack() {
        const window = alert.Window.window
        const kept = alert.keyboardBefore
        const name = alert.keyboardBeforeName
        alert.keyboardBefore = null
        alert.keyboardBeforeName = ""
        if (!window)
            return
        const focused = window.activeFocusItem
        // Left alone when the keyboard went elsewhere meanwhile.
        if (focused && focused !== window.contentItem && !isInside(focused))
            return
        // With its ring, as the keys had left it: the stop by its name first (the item kept may
        // be one the view has since replaced), else the window's first stop.
        const candidates = [shownStop(name), kept, window.contentItem.nextItemInFocusChain(true)]
        for (const candidate of candidates) {
            if (!usable(candidate) || isInside(candidate))
                continue
            candidate.forceActiveFocus(Qt.TabFocusReason)
            if (candidate.activeFocus)
                return
        }
        window.contentItem.forceActiveFocus(Qt.OtherFocusReason)
    }
    function isInside(item) {
        for (let at = item; at; at = at.parent) {
            if (at === alert)
                return true
        }
        return false
    }
    // Round the alert's own buttons (each button takes Tab before Qt's walk of the window would): the keyboard never leaves it for the view under it.
    function step(forward) {
        const count = alert.stops.length
        let at = alert.stops.indexOf(alert.Window.activeFocusItem)
        if (at < 0)
            at = forward ? count - 1 : 0
        for (let n = 1; n <= count; ++n) {
            const next = alert.stops[(at + (forward ? n : -n) + 2 * count) % count]
            if (usable(next)) {
                next.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason)
                return
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.25)
        MouseArea { anchors.fill: parent }
    }

    Rectangle {
        anchors.centerIn: parent
        width: 300
        height: box.height + 40
        radius: 14
        color: alert.kit.isLight ? "#F6F6F6" : "#2C2C30"
        border.width: 0.5
        border.color: alert.kit.border

        Column {
            id: box
            x: 20
            y: 20
            width: parent.width - 40
            spacing: 10
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: qsTranslate("Onboarding", "Permission Required")
                font.pixelSize: 14
                font.weight: Font.Bold
                color: alert.kit.textPrimary
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: qsTranslate("Onboarding", "This was denied earlier. Turn it on in System Settings to use this feature.")
                font.pixelSize: 12
                color: alert.kit.textSecondary
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 10
                SetupCapsuleButton {
                    id: cancelButton
                    objectName: "alertCancel"
                    Keys.onTabPressed: (event) => { alert.step(true); event.accepted = true }
                    Keys.onBacktabPressed: (event) => { alert.step(false); event.accepted = true }
                    text: qsTranslate("Onboarding", "Cancel")
                    colorScheme: alert.kit.colorScheme
                    onClicked: alert.cancelled()
                }
                AllowCapsuleButtonStyle {
                    id: openSettingsButton
                    objectName: "alertOpenSettings"
                    Keys.onTabPressed: (event) => { alert.step(true); event.accepted = true }
                    Keys.onBacktabPressed: (event) => { alert.step(false); event.accepted = true }
                    text: qsTranslate("Onboarding", "Open System Settings")
                    colorScheme: alert.kit.colorScheme
                    onClicked: alert.openSettings()
                }
            }
        }
    }

    Keys.onEscapePressed: alert.cancelled()
}
