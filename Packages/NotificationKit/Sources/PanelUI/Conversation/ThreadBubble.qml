import QtQuick
import QtQuick.Controls.Basic as Controls
import Kestovan.DesignSystem
import Kestovan.PanelUI

// One entry of the thread: the sender's name when it starts a run, then the row of avatar
// and bubble column (picture, voice, video, text), the user's own on the right. The
// spacing, names, avatars and reactions come from the conversation model.
Column {
    id: entry
    required property var bubble
    required property string appBundleID
    required property url senderImageURL
    property int colorScheme: Appearance.colorScheme
    property AudioPlayerService player: null
    signal copyText(string text)
    signal viewImage(url url)
    signal playVideo(var video)

    readonly property bool isFromMe: bubble.isFromMe
    readonly property var palette: ConversationStyle.ownBubble(appBundleID, colorScheme)
    readonly property bool hasReactions: bubble.reactions.length > 0

    spacing: 2
    topPadding: bubble.topSpacing

    PlainText {
        visible: entry.bubble.senderName !== ""
        x: 42
        text: entry.bubble.senderName
        font.pixelSize: TextStyle.caption2
        font.weight: Font.DemiBold
        color: KestovanColor.metaLabel(entry.colorScheme)
        elide: Text.ElideRight
        width: Math.min(implicitWidth, entry.width - 42)
    }

    Item {
        id: row
        width: entry.width
        height: column.height + (entry.hasReactions ? 19 : 0)

        Item {
            id: avatarSlot
            width: 26
            height: 26
            x: entry.isFromMe ? row.width - 26 : 0
            y: column.height - 26
            NotificationAvatarView {
                visible: !entry.isFromMe && entry.bubble.showsAvatar
                anchors.fill: parent
                size: 26
                bundleID: entry.appBundleID
                senderImageURL: entry.senderImageURL
            }
            SymbolImage {
                visible: entry.isFromMe && entry.bubble.showsAvatar
                anchors.fill: parent
                name: "person.crop.circle.fill"
                color: KestovanColor.metaLabel(entry.colorScheme)
            }
        }

        Column {
            id: column
            objectName: "bubbleColumn"
            readonly property real maxWidth: Math.min(260, row.width - 26 - 6 - 24)
            spacing: 6
            x: entry.isFromMe ? row.width - 26 - 6 - width : 26 + 6
            opacity: entry.bubble.isPending ? 0.75 : 1
            width: {
                let widest = 0
                for (let i = 0; i < children.length; ++i)
                    if (children[i].visible)
                        widest = Math.max(widest, children[i].implicitWidth)
                return Math.min(maxWidth, widest)
            }

            LocalFileImage {
                id: picture
                objectName: "threadImage"
                visible: !!entry.bubble.imageURL
                url: entry.bubble.imageURL ? entry.bubble.imageURL : ""
                maxSide: 120
                cornerRadius: 12
                failureLabel: entry.bubble.text !== "" ? entry.bubble.text : qsTr("Sticker or image")
                colorScheme: entry.colorScheme
                anchors.right: entry.isFromMe ? parent.right : undefined
                width: implicitWidth
                height: implicitHeight
                Accessible.role: Accessible.Button
                Accessible.name: entry.bubble.text !== "" ? entry.bubble.text : qsTr("Sticker or image")
                Accessible.description: qsTr("Shows the image larger")
                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.LeftButton | Qt.RightButton
                    onClicked: mouse => mouse.button === Qt.RightButton ? imageMenu.createObject(picture).popup() : entry.viewImage(parent.url)
                }
                Component {
                    id: imageMenu
                    ImageFileMenu { url: picture.url; onClosed: destroy() }
                }
                // From the keyboard: Space or Return shows it larger, the menu key (or
                // Shift+F10) offers its menu.
                KeyPressable {
                    id: imageKeys
                    objectName: "threadImageButton"
                    anchors.fill: parent
                    colorScheme: entry.colorScheme
                    ringRadius: 12
                    onActivated: entry.viewImage(picture.url)
                    function openContextMenuFromKeyboard(opener) {
                        imageMenu.createObject(picture).openFromKeyboard(opener)
                    }
                }
            }
            VoiceMessageBubble {
                objectName: "threadVoice"
                visible: !!entry.bubble.audioURL
                url: entry.bubble.audioURL ? entry.bubble.audioURL : ""
                playbackID: entry.bubble.id
                isFromMe: entry.isFromMe
                appBundleID: entry.appBundleID
                colorScheme: entry.colorScheme
                player: entry.player
                width: Math.min(220, column.maxWidth)
                anchors.right: entry.isFromMe ? parent.right : undefined
            }
            ThreadVideoAttachment {
                objectName: "threadVideo"
                visible: !!entry.bubble.videoURL
                url: entry.bubble.videoURL ? entry.bubble.videoURL : ""
                maxWidth: 200
                maxHeight: 220
                cornerRadius: 12
                colorScheme: entry.colorScheme
                width: implicitWidth
                height: implicitHeight
                anchors.right: entry.isFromMe ? parent.right : undefined
                onPlay: video => entry.playVideo(video)
            }
            Rectangle {
                id: textBubble
                objectName: "textBubble"
                visible: entry.bubble.showsText
                implicitWidth: Math.min(column.maxWidth, message.implicitWidth + 20)
                width: implicitWidth
                height: message.height + 14
                radius: 14
                anchors.right: entry.isFromMe ? parent.right : undefined
                color: entry.isFromMe ? entry.palette.fill : KestovanColor.withOpacity(KestovanColor.primary(entry.colorScheme), 0.16)

                PlainTextEdit {
                    id: message
                    x: 10
                    y: 7
                    width: Math.min(implicitWidth, column.maxWidth - 20)
                    text: entry.bubble.text
                    // Copying all that a cut message shows copies the message whole.
                    Keys.onPressed: event => {
                        if (event.matches(StandardKey.Copy) && entry.bubble.isCut && selectionStart === 0 && selectionEnd === length) {
                            event.accepted = true
                            entry.copyText(entry.bubble.fullText)
                        }
                    }
                    readOnly: true
                    selectByMouse: true
                    wrapMode: TextEdit.Wrap
                    horizontalAlignment: entry.isFromMe ? TextEdit.AlignRight : TextEdit.AlignLeft
                    font.pixelSize: TextStyle.callout
                    color: entry.isFromMe ? entry.palette.text : KestovanColor.primary(entry.colorScheme)
                }
                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.RightButton
                    onClicked: copyMenu.createObject(row).popup()
                }
                // The tab that joins the reactions to the bubble, in the bubble's own tint.
                Rectangle {
                    visible: entry.hasReactions
                    width: pill.width
                    height: 22
                    radius: 11
                    x: parent.width - 18 - width
                    y: parent.height - 5
                    color: parent.color
                }
            }
        }

        ReactionPill {
            id: pill
            objectName: "reactionPill"
            visible: entry.hasReactions
            emojis: entry.bubble.reactions
            fill: entry.bubble.showsText ? "transparent" : KestovanColor.withOpacity(KestovanColor.windowBackground(entry.colorScheme), 0.9)
            x: column.x + column.width - 18 - width
            y: column.height - 5
        }

        // A bubble's menus are made on the secondary click and let go once closed: a long
        // thread would otherwise hold one of each for every bubble.
        Component {
            id: copyMenu
            PanelMenu {
                onClosed: destroy()
                Controls.MenuItem {
                    objectName: "copyItem"
                    text: qsTr("Copy")
                    enabled: entry.bubble.canCopy
                    onTriggered: entry.copyText(entry.bubble.fullText)
                }
            }
        }
    }
}
