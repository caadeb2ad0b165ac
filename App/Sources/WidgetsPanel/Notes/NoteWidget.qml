import QtQuick
import QtQuick.Controls.Basic as Basic
import Kestovan.DesignSystem
import Kestovan.WidgetsPanel
import "../Chrome"

// The notes card: the selected note's text, typed into directly and saved once typing
// pauses; "Add a Note" when there are none; "More" / "Hide" and a click on the card open and
// close the notes detail beside it.
WidgetCard {
    id: card

    property QtObject store
    property string kind
    property Item scroller

    readonly property QtObject notes: store ? store.notes : null
    readonly property QtObject detailPanel: store ? store.detailPanel : null
    readonly property bool showingDetails: detailPanel !== null && detailPanel.content === "note"

    objectName: "noteWidget"
    opensDetail: true
    Accessible.name: qsTr("Notes")
    Accessible.onPressAction: toggleDetails()
    Component.onCompleted: {
        editorModel.store = card.notes
    }
    // The panel's window shows the card again: it shows the selected note from its start, as
    // stored; it saves the typing when the window goes.
    readonly property bool isShown: Window.window !== null && Window.visibility !== Window.Hidden
    onIsShownChanged: isShown ? editorModel.syncFromStore() : editorModel.flushEditing()
    Component.onDestruction: {
        editorModel.flushEditing()
        if (showingDetails)
            detailPanel.close()
    }
    onClicked: toggleDetails()

    function toggleDetails() {
        if (detailPanel)
            detailPanel.toggle("note")
    }

    NoteCardEditor { id: editorModel }

    Column {
        width: parent.width
        height: parent.height
        spacing: 6

        WidgetHeader {
            id: header
            title: qsTr("Notes")
            symbol: "note.text"
            tint: WidgetViews.tint("note")
            colorScheme: card.colorScheme
            SymbolImage {
                width: 11
                height: 11
                name: card.showingDetails ? "chevron.left" : "chevron.right"
                color: KestovanColor.metaLabel(card.colorScheme)
                Accessible.ignored: true
            }
        }

        Item {
            id: editorArea
            objectName: "noteEditorArea"
            visible: card.notes !== null && card.notes.count > 0
            width: parent.width
            // The text ends above the More button, which sits over the card's corner, and
            // above the line that says the notes can't be saved: no line, shown or scrolled
            // to, runs under them.
            height: parent.height - header.height - parent.spacing
                    - Math.max(more.reach, saveProblem.visible ? parent.height - saveProblem.y + 2 : 0)
            Flickable {
                id: flick
                anchors.fill: parent
                contentWidth: width
                contentHeight: editor.height
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                NoteBodyTextEdit {
                    id: editor
                    objectName: "noteEditor"
                    bodyEditor: editorModel
                    width: flick.width
                    height: Math.max(flick.height, implicitHeight)
                    font.pixelSize: 13
                    color: KestovanColor.primary(card.colorScheme)
                    selectByMouse: true
                    Accessible.name: qsTr("Note")
                    onCursorRectangleChanged: {
                        if (cursorRectangle.y < flick.contentY)
                            flick.contentY = cursorRectangle.y
                        else if (cursorRectangle.y + cursorRectangle.height > flick.contentY + flick.height)
                            flick.contentY = cursorRectangle.y + cursorRectangle.height - flick.height
                    }
                }
            }
            MetaText {
                visible: editor.length === 0
                x: 5
                text: qsTr("Jot something down…")
                font.pixelSize: 13
                colorScheme: card.colorScheme
            }
        }

        Column {
            objectName: "noteEmptyState"
            visible: !editorArea.visible
            topPadding: 4
            spacing: 8
            MetaText {
                text: qsTr("No notes yet")
                font.pixelSize: 13
                colorScheme: card.colorScheme
            }
            WidgetsCapsuleButton {
                objectName: "addNoteButton"
                text: qsTr("Add a Note")
                colorScheme: card.colorScheme
                onClicked: {
                    editorModel.addNote()
                    card.toggleDetails()
                }
            }
        }
    }

    // While the notes cannot be saved, a line beside the More button says so and why; it goes
    // once a save succeeds.
    ProblemLine {
        id: saveProblem
        objectName: "noteSaveProblem"
        textName: "noteSaveProblemText"
        anchors.left: parent.left
        anchors.verticalCenter: more.verticalCenter
        width: more.x - 8
        pixelSize: 10
        text: (card.notes && card.notes.saveProblem) || ""
    }

    // "More" / "Hide": saves the text, then opens or closes the detail. A stop of its own
    // after the card's, pressed by Space or Return.
    KeyPressable {
        id: more
        objectName: "noteMoreButton"
        colorScheme: card.colorScheme
        ringRadius: height / 2
        ringSpread: 2
        onActivated: {
            editorModel.flushEditing()
            card.toggleDetails()
        }
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: 12 - 16
        anchors.bottomMargin: 10 - 16
        // How far it reaches up into the card's content, with a little air above it.
        readonly property real reach: height + anchors.bottomMargin + 2
        width: moreRow.implicitWidth + 16
        height: moreRow.implicitHeight + 10
        Accessible.role: Accessible.Button
        Accessible.name: moreLabel.text
        Accessible.onPressAction: more.activate()
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: KestovanColor.withOpacity(KestovanColor.primary(card.colorScheme), 0.08)
        }
        Row {
            id: moreRow
            anchors.centerIn: parent
            spacing: 3
            MetaText {
                id: moreLabel
                objectName: "noteMoreLabel"
                anchors.verticalCenter: parent.verticalCenter
                text: card.showingDetails ? qsTr("Hide") : qsTr("More")
                font.pixelSize: 11
                font.weight: Font.DemiBold
                colorScheme: card.colorScheme
            }
            SymbolImage {
                anchors.verticalCenter: parent.verticalCenter
                width: 9
                height: 9
                name: card.showingDetails ? "chevron.left" : "chevron.right"
                color: KestovanColor.metaLabel(card.colorScheme)
            }
        }
        MouseArea {
            anchors.fill: parent
            onClicked: more.activate()
        }
    }
}
