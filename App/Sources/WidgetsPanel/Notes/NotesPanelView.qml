import QtQuick
import Kestovan.DesignSystem
import Kestovan.WidgetsPanel
import "../Chrome"

// The notes detail: every note in a sidebar (select, hover to delete), the selected note's
// title and text beside it, a count, an add button and the close button. Edits are saved
// once typing pauses, when another note is chosen and when the panel goes.
Item {
    id: panel

    property QtObject store
    property string content
    property int colorScheme: Appearance.colorScheme

    readonly property QtObject notes: store ? store.notes : null
    readonly property real sidebarWidth: 160
    readonly property bool hasSelection: notes !== null && notes.selectedNoteId !== ""

    objectName: "notesPanel"
    // Opened, the detail puts the keyboard in the selected note's text, so what is typed
    // next lands in the note; on the add button when no note is selected (once the detail's
    // loader has given the view the focus).
    Component.onCompleted: {
        editorModel.store = panel.notes
        Qt.callLater(panel.takeKeyboard)
    }
    function takeKeyboard() {
        if (panel.hasSelection)
            tabToBody()
        else
            addButton.forceActiveFocus(Qt.TabFocusReason)
    }
    Component.onDestruction: editorModel.flushEditing()

    NotesPanelEditor {
        id: editorModel
        pointerOverList: listPointer.hovered
    }

    // An arrow to the part before or after the shown part of a long note.
    component PartStep: Item {
        id: step
        property bool forward
        readonly property bool available: forward ? editorModel.hasNextPart : editorModel.hasPreviousPart
        objectName: forward ? "noteNextPart" : "notePreviousPart"
        width: 20
        height: 20
        opacity: available ? 1 : 0.35
        Accessible.role: Accessible.Button
        Accessible.name: forward ? qsTr("Next Part") : qsTr("Previous Part")
        Rectangle {
            anchors.fill: parent
            radius: 10
            color: KestovanColor.withOpacity(KestovanColor.primary(panel.colorScheme), 0.08)
        }
        SymbolImage {
            anchors.centerIn: parent
            width: 9
            height: 9
            name: step.forward ? "chevron.right" : "chevron.left"
            color: KestovanColor.metaLabel(panel.colorScheme)
        }
        MouseArea {
            anchors.fill: parent
            enabled: step.available
            onClicked: step.forward ? editorModel.showNextPart() : editorModel.showPreviousPart()
        }
    }

    // Tab goes from the title to the body and back round (Shift+Tab the other way): a tab
    // typed into a note's body would be a character few notes want, and the keyboard could not
    // leave the body without the pointer. The title arrives selected, the body with the cursor
    // after its text, so what is typed next lands where it is seen.
    function tabToTitle() {
        titleField.forceActiveFocus(Qt.TabFocusReason)
        titleField.selectAll()
    }
    function tabToBody() {
        bodyField.cursorPosition = bodyField.length
        bodyField.forceActiveFocus(Qt.TabFocusReason)
    }
    // Tab past the body and Shift+Tab before the title leave the editor for the detail's other
    // controls, so the keyboard is never held in the two fields.
    function tabOutOf(field, forward) {
        const next = field.nextItemInFocusChain(forward)
        if (next && next !== titleField && next !== bodyField)
            moveTo(next, forward, field)
    }
    // A row's trash shows only while the row has the keyboard, so the window's order passes
    // over it: Shift+Tab into a row from below gives it to the trash first, the mirror of Tab,
    // which goes from the row to its trash.
    function moveTo(next, forward, from) {
        if (!forward && next.trashStop && !holds(next, from))
            next.focusTrash()
        else
            next.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason)
    }
    function holds(item, inner) {
        for (let at = inner; at; at = at.parent) {
            if (at === item)
                return true
        }
        return false
    }

    // Deletes the note of the row at `index` from the keyboard, as its trash button does, and
    // hands the keyboard to the row now in its place (the one above at the end, the add
    // button when none is left), so that it stays where the user sees it.
    function deleteFromKeys(index, id) {
        editorModel.deleteNote(id)
        list.forceLayout()
        const next = list.count > 0 ? list.itemAtIndex(Math.min(index, list.count - 1)) : null
        if (next)
            next.forceActiveFocus(Qt.TabFocusReason)
        else
            addButton.forceActiveFocus(Qt.TabFocusReason)
    }

    // Tab from the list's rows and trash buttons: into the title it arrives selected, into the
    // body with the cursor after the text, as from each other.
    function tabFrom(item, forward) {
        const next = item.nextItemInFocusChain(forward)
        if (next === titleField)
            tabToTitle()
        else if (next === bodyField)
            tabToBody()
        else if (next)
            moveTo(next, forward, item)
    }

    // Return on a row opens its note for typing: selected, with the cursor after its text.
    function openFromKeys(id) {
        editorModel.selectNote(id)
        if (panel.hasSelection)
            tabToBody()
    }

    function addNote() {
        editorModel.addNote()
        focusTitle.restart()
    }
    Timer {
        id: focusTitle
        interval: 50
        onTriggered: titleField.forceActiveFocus()
    }

    // Header
    Item {
        id: header
        x: 16
        y: 16
        width: parent.width - 32
        height: 24
        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6
            PlainText {
                id: heading
                text: qsTr("Notes")
                font.pixelSize: 18
                font.weight: Font.Bold
                color: KestovanColor.primary(panel.colorScheme)
            }
            MetaText {
                objectName: "notesCount"
                anchors.baseline: heading.baseline
                text: panel.notes ? Number(panel.notes.count).toLocaleString(Qt.locale(), "f", 0) : ""
                font.pixelSize: 11
                font.weight: Font.Medium
                colorScheme: panel.colorScheme
            }
        }
        Row {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            Item {
                id: addButton
                objectName: "addNote"
                width: 24
                height: 24
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Add Note")
                Accessible.onPressAction: panel.addNote()
                activeFocusOnTab: true
                Keys.onSpacePressed: panel.addNote()
                Keys.onReturnPressed: panel.addNote()
                Keys.onEnterPressed: panel.addNote()
                // Round from the top to the last row's trash, or into the note's text.
                Keys.onBacktabPressed: panel.tabFrom(addButton, false)
                FocusRing { colorScheme: panel.colorScheme; targetRadius: 12; spread: 2 }
                Rectangle {
                    anchors.fill: parent
                    radius: 12
                    color: KestovanColor.withOpacity(KestovanColor.primary(panel.colorScheme), 0.08)
                }
                SymbolImage {
                    anchors.centerIn: parent
                    width: 12
                    height: 12
                    name: "plus"
                    color: KestovanColor.metaLabel(panel.colorScheme)
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: panel.addNote()
                }
            }
            DetailPanelCloseButton {
                colorScheme: panel.colorScheme
                onClicked: {
                    editorModel.flushEditing()
                    panel.store.detailPanel.close()
                }
            }
        }
    }
    Rectangle {
        id: divider
        y: header.y + header.height + 10
        width: parent.width
        height: 1
        color: KestovanColor.withOpacity(KestovanColor.primary(panel.colorScheme), 0.35 * 0.25)
    }

    // While the notes cannot be saved, one line under the header says so and why; it goes once
    // a save succeeds.
    ProblemLine {
        id: saveProblem
        objectName: "notesSaveProblem"
        textName: "notesSaveProblemText"
        x: 16
        y: divider.y + 1 + 8
        width: parent.width - 32
        pixelSize: 11
        text: (panel.notes && panel.notes.saveProblem) || ""
    }

    // Sidebar
    Item {
        id: sidebar
        y: saveProblem.visible ? saveProblem.y + saveProblem.height + 2 : divider.y + 1
        width: panel.sidebarWidth
        height: parent.height - y

        Column {
            objectName: "notesEmptyList"
            visible: panel.notes !== null && panel.notes.count === 0
            anchors.centerIn: parent
            width: parent.width - 20
            spacing: 8
            SymbolImage {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 28
                height: 28
                name: "note.text"
                color: KestovanColor.metaLabel(panel.colorScheme)
            }
            MetaText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("No notes")
                font.pixelSize: 13
                font.weight: Font.DemiBold
                colorScheme: panel.colorScheme
            }
            MetaText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Use + to add one")
                font.pixelSize: 11
                font.weight: Font.Medium
                colorScheme: panel.colorScheme
            }
        }

        FocusInView { flickable: list; margin: 6 }
        ListView {
            id: list
            objectName: "notesList"
            anchors.fill: parent
            // Rows sit 3 pt in from the list's sides, where their focus ring is drawn.
            anchors.leftMargin: 7
            anchors.rightMargin: 7
            topMargin: 10
            bottomMargin: 12
            spacing: 6
            clip: true
            boundsBehavior: contentHeight > height ? Flickable.DragAndOvershootBounds : Flickable.StopAtBounds
            // Rows stay the same items when the notes change, so a row under the pointer keeps
            // its hover; their order holds while the pointer is over the list.
            model: KeyedRows {
                keyField: "id"
                items: editorModel.rows
            }
            HoverHandler { id: listPointer }
            delegate: Item {
                id: row
                required property var value
                readonly property var modelData: value
                readonly property bool isSelected: panel.notes && modelData.id === panel.notes.selectedNoteId
                readonly property bool isHovered: rowPointer.containsMouse
                // The trash shows under the pointer, and at once while the row or the trash
                // itself has the keyboard.
                readonly property bool keyed: activeFocus || trash.activeFocus || trashArriving
                property bool trashArriving: false
                readonly property Item trashStop: trash
                function focusTrash() {
                    trashArriving = true
                    trash.forceActiveFocus(Qt.BacktabFocusReason)
                    trashArriving = false
                }
                readonly property bool showsTrash: isHovered || keyed
                objectName: "noteRow-" + index
                required property int index
                // Tab follows the rows' order: the row of a note made later (a new note at
                // the top) would otherwise come after the rows made before it.
                Component.onCompleted: TabOrder.placeByIndex(row)
                onIndexChanged: TabOrder.placeByIndex(row)
                x: 3
                width: ListView.view.width - 6
                height: rowColumn.implicitHeight + 16
                Accessible.role: Accessible.ListItem
                Accessible.name: modelData.displayTitle
                Accessible.onPressAction: editorModel.selectNote(row.modelData.id)
                activeFocusOnTab: true
                Keys.onSpacePressed: editorModel.selectNote(row.modelData.id)
                Keys.onReturnPressed: panel.openFromKeys(row.modelData.id)
                Keys.onEnterPressed: panel.openFromKeys(row.modelData.id)
                Keys.onDeletePressed: panel.deleteFromKeys(row.index, row.modelData.id)
                Keys.onTabPressed: panel.tabFrom(row, true)
                Keys.onBacktabPressed: panel.tabFrom(row, false)
                Keys.onPressed: event => {
                    if (event.key === Qt.Key_Backspace) {
                        event.accepted = true
                        panel.deleteFromKeys(row.index, row.modelData.id)
                    }
                }
                FocusRing { colorScheme: panel.colorScheme; targetRadius: 8; spread: 2 }
                MouseArea {
                    id: rowPointer
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: editorModel.selectNote(row.modelData.id)
                }
                Rectangle {
                    id: dot
                    x: 8
                    anchors.verticalCenter: parent.verticalCenter
                    width: 7
                    height: 7
                    radius: 3.5
                    color: row.isSelected ? "#FFCC00"
                                          : KestovanColor.withOpacity(KestovanColor.primary(panel.colorScheme), 0.18)
                    Behavior on color { ColorAnimation { duration: 150; easing.type: Easing.OutQuad } }
                }
                Column {
                    id: rowColumn
                    x: dot.x + dot.width + 8
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - x - 6 - (row.showsTrash ? 28 : 0)
                    spacing: 2
                    PlainText {
                        objectName: "noteRowTitle"
                        width: parent.width
                        text: row.modelData.displayTitle
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        font.pixelSize: 12
                        font.weight: Font.DemiBold
                        color: row.isSelected ? "#FFCC00" : KestovanColor.primary(panel.colorScheme)
                    }
                    MetaText {
                        width: parent.width
                        text: row.modelData.snippet
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        font.pixelSize: 10
                        font.weight: Font.Medium
                        colorScheme: panel.colorScheme
                    }
                }
                Item {
                    id: trash
                    objectName: "deleteNote"
                    anchors.right: parent.right
                    anchors.rightMargin: 6
                    anchors.verticalCenter: parent.verticalCenter
                    width: 20
                    height: 20
                    // Fades in and out under the pointer; shown whole at once for the keyboard.
                    property real hoverShown: row.isHovered ? 1 : 0
                    Behavior on hoverShown { NumberAnimation { duration: 150; easing.type: Easing.OutQuad } }
                    visible: opacity > 0
                    opacity: row.keyed ? 1 : hoverShown
                    scale: row.keyed ? 1 : 0.85 + 0.15 * hoverShown
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTr("Delete Note")
                    Accessible.onPressAction: panel.deleteFromKeys(row.index, row.modelData.id)
                    activeFocusOnTab: true
                    Keys.onSpacePressed: panel.deleteFromKeys(row.index, row.modelData.id)
                    Keys.onReturnPressed: panel.deleteFromKeys(row.index, row.modelData.id)
                    Keys.onEnterPressed: panel.deleteFromKeys(row.index, row.modelData.id)
                    Keys.onTabPressed: panel.tabFrom(trash, true)
                    Keys.onBacktabPressed: panel.tabFrom(trash, false)
                    FocusRing { colorScheme: panel.colorScheme; targetRadius: 10; spread: 2 }
                    Rectangle {
                        anchors.fill: parent
                        radius: 10
                        color: KestovanColor.withOpacity(KestovanColor.primary(panel.colorScheme), 0.08)
                    }
                    SymbolImage {
                        anchors.centerIn: parent
                        width: 10
                        height: 10
                        name: "trash"
                        color: KestovanColor.metaLabel(panel.colorScheme)
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: editorModel.deleteNote(row.modelData.id)
                        // The next note's row slides up under the pointer once this one goes:
                        // the second click of a double-click lands on its button, and deletes
                        // nothing (a double-click's second release is no click here).
                        onDoubleClicked: {}
                    }
                }
            }
        }
    }
    Rectangle {
        x: sidebar.width
        y: sidebar.y + 10
        width: 1
        height: sidebar.height - 20
        color: KestovanColor.withOpacity(KestovanColor.primary(panel.colorScheme), 0.08)
    }

    // Editor column
    Item {
        id: column
        x: sidebar.width + 1
        y: sidebar.y
        width: parent.width - x
        height: sidebar.height

        Column {
            objectName: "notesNoSelection"
            visible: !panel.hasSelection
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -12
            spacing: 10
            SymbolImage {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 32
                height: 32
                name: "note.text"
                color: KestovanColor.metaLabel(panel.colorScheme)
            }
            MetaText {
                text: qsTr("Select a note or add one")
                font.pixelSize: 14
                font.weight: Font.Medium
                colorScheme: panel.colorScheme
            }
        }

        Rectangle {
            visible: panel.hasSelection
            x: 12
            y: 10
            width: parent.width - 24
            height: parent.height - 20
            radius: 14
            color: KestovanColor.withOpacity(KestovanColor.primary(panel.colorScheme), 0.06)

            Column {
                x: 12
                y: 12
                width: parent.width - 24
                height: parent.height - 24
                spacing: 8
                Item {
                    width: parent.width
                    height: titleField.implicitHeight
                    PlainTextEdit {
                        id: titleField
                        objectName: "noteTitleField"
                        x: 4
                        width: parent.width - 8
                        wrapMode: TextEdit.NoWrap
                        clip: true
                        font.pixelSize: 15
                        font.weight: Font.DemiBold
                        color: KestovanColor.primary(panel.colorScheme)
                        selectByMouse: true
                        Accessible.name: qsTr("Title")
                        // Stops of Tab after the list, as the body is: a saved note is edited
                        // from the keyboard too.
                        activeFocusOnTab: true
                        text: editorModel.title
                        onTextChanged: if (text !== editorModel.title) editorModel.title = text
                        Keys.onReturnPressed: bodyField.forceActiveFocus()
                        Keys.onEnterPressed: bodyField.forceActiveFocus()
                        Keys.onTabPressed: panel.tabToBody()
                        Keys.onBacktabPressed: panel.tabOutOf(titleField, false)
                    }
                    FocusRing { target: titleField; colorScheme: panel.colorScheme; targetRadius: 4 }
                    MetaText {
                        x: 4
                        visible: titleField.text.length === 0
                        text: qsTr("Title")
                        font.pixelSize: 15
                        font.weight: Font.DemiBold
                        colorScheme: panel.colorScheme
                    }
                }
                Item {
                    width: parent.width
                    height: parent.height - titleField.implicitHeight - parent.spacing
                            - (partBar.visible ? partBar.height + parent.spacing : 0)
                    Flickable {
                        id: bodyFlick
                        anchors.fill: parent
                        contentWidth: width
                        contentHeight: bodyField.height + 2 * bodyField.y
                        clip: true
                        boundsBehavior: Flickable.StopAtBounds
                        // Inset by its focus ring, which it wears inside the view: the view
                        // cuts off what lies outside it.
                        NoteBodyTextEdit {
                            id: bodyField
                            objectName: "noteBodyField"
                            bodyEditor: editorModel
                            x: 3
                            y: 3
                            width: bodyFlick.width - 2 * x
                            height: Math.max(bodyFlick.height - 2 * y, contentHeight)
                            font.pixelSize: 13
                            color: KestovanColor.primary(panel.colorScheme)
                            selectByMouse: true
                            Accessible.name: qsTr("Note")
                            activeFocusOnTab: true
                            Keys.onTabPressed: panel.tabOutOf(bodyField, true)
                            Keys.onBacktabPressed: panel.tabToTitle()
                            // The cursor's line stays in the view, with the inset above and below it.
                            onCursorRectangleChanged: {
                                const top = cursorRectangle.y
                                const bottom = cursorRectangle.y + cursorRectangle.height + 2 * y
                                if (top < bodyFlick.contentY)
                                    bodyFlick.contentY = top
                                else if (bottom > bodyFlick.contentY + bodyFlick.height)
                                    bodyFlick.contentY = bottom - bodyFlick.height
                            }
                            FocusRing { colorScheme: panel.colorScheme; targetRadius: 4 }
                        }
                    }
                    MetaText {
                        x: bodyField.x + 5
                        y: bodyField.y
                        visible: bodyField.length === 0
                        text: qsTr("Start writing…")
                        font.pixelSize: 13
                        colorScheme: panel.colorScheme
                    }
                }
                // A long note is edited one part at a time: where the part lies, and arrows
                // to the parts before and after it.
                Row {
                    id: partBar
                    objectName: "notePartBar"
                    visible: editorModel.isInParts
                    anchors.horizontalCenter: parent.horizontalCenter
                    height: 20
                    spacing: 8
                    PartStep { forward: false }
                    MetaText {
                        id: partLabel
                        objectName: "notePartText"
                        anchors.verticalCenter: parent.verticalCenter
                        text: editorModel.partText
                        font.pixelSize: 11
                        font.weight: Font.Medium
                        colorScheme: panel.colorScheme
                    }
                    PartStep { forward: true }
                }
            }
        }
    }
}
