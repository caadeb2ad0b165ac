import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI

// The notification's own content when no thread is shown: its time, subtitle, body (or
// its title when it has nothing else), the notes of its reminder or event, its picture and
// its voice message.
Column {
    id: content
    required property var body
    required property string itemID
    property date now: new Date()
    property int colorScheme: Appearance.colorScheme
    property AudioPlayerService player: null
    // The matched reminder's or event's notes that the body does not already say.
    property string notes: ""
    // Copy pressed over the whole shown part of a body cut for the view: the host copies the
    // body whole.
    signal copyWholeBody()

    spacing: 10

    RelativeTimeLabel { date: content.body.timestamp !== undefined ? content.body.timestamp : new Date(); now: content.now }
    PlainTextEdit {
        visible: text !== ""
        width: content.width
        text: content.body.subtitle || ""
        readOnly: true
        selectByMouse: true
        wrapMode: TextEdit.Wrap
        font.pixelSize: TextStyle.body
        font.weight: Font.DemiBold
        color: KestovanColor.primary(content.colorScheme)
    }
    PlainTextEdit {
        objectName: "bodyText"
        visible: text !== ""
        width: content.width
        text: content.body.text || content.body.fallback || ""
        Keys.onPressed: event => {
            if (event.matches(StandardKey.Copy) && content.body.isCut && selectionStart === 0 && selectionEnd === length) {
                event.accepted = true
                content.copyWholeBody()
            }
        }
        readOnly: true
        selectByMouse: true
        wrapMode: TextEdit.Wrap
        font.pixelSize: TextStyle.body
        color: KestovanColor.primary(content.colorScheme)
    }
    ReminderNotesBlock {
        visible: content.notes !== ""
        width: content.width
        notes: content.notes
        colorScheme: content.colorScheme
    }
    LocalFileImage {
        objectName: "bodyImage"
        visible: !!content.body.imageURL
        url: content.body.imageURL ? content.body.imageURL : ""
        maxSide: 72
        cornerRadius: 10
        failureSymbol: "photo"
        colorScheme: content.colorScheme
        width: implicitWidth
        height: implicitHeight
        Accessible.name: qsTr("Sticker or image")
    }
    VoiceMessageBubble {
        objectName: "bodyVoice"
        visible: !!content.body.audioURL
        url: content.body.audioURL ? content.body.audioURL : ""
        playbackID: content.itemID
        appBundleID: content.body.appBundleID || ""
        colorScheme: content.colorScheme
        player: content.player
        width: Math.min(260, content.width)
    }
}
