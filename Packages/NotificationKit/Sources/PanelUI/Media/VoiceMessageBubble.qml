import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI

// A voice message: play and pause through the shared player, a waveform that fills as it
// plays, the time and, while it is the loaded message, the speed button. A message whose
// last play failed says so in place of the waveform; its button tries again.
Rectangle {
    id: bubble
    property url url
    property string playbackID
    property bool isFromMe: false
    property string appBundleID
    property int colorScheme: Appearance.colorScheme
    property AudioPlayerService player: null
    readonly property VoiceMessageBubbleModel model: voice

    implicitWidth: 220
    implicitHeight: 18 + 16
    radius: 14
    color: voice.bubbleFill
    Accessible.role: Accessible.Button
    Accessible.name: voice.didFail ? qsTr("Voice message can’t be played") : qsTr("Voice message")

    VoiceMessageBubbleModel {
        id: voice
        url: bubble.url
        playbackID: bubble.playbackID
        isFromMe: bubble.isFromMe
        appBundleID: bubble.appBundleID
        colorScheme: bubble.colorScheme
        player: bubble.player
    }

    Row {
        id: row
        x: 10
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8

        KeyPressable {
            id: playButton
            objectName: "voicePlayButton"
            width: 22
            height: 22
            anchors.verticalCenter: parent.verticalCenter
            colorScheme: bubble.colorScheme
            ringRadius: 11
            ringSpread: 2
            onActivated: voice.togglePlayPause()
            property alias name: playGlyph.name
            SymbolImage {
                id: playGlyph
                anchors.fill: parent
                name: voice.didFail ? "exclamationmark.circle.fill" : voice.showsPause ? "pause.circle.fill" : "play.circle.fill"
                color: voice.didFail ? voice.timeColor : voice.accent
            }
            MouseArea { anchors.fill: parent; onClicked: playButton.activate() }
        }
        PlainText {
            objectName: "voiceFailure"
            visible: voice.didFail
            width: bubble.width - 20 - playButton.width - row.spacing
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Can’t be played")
            elide: Text.ElideRight
            font.pixelSize: TextStyle.caption
            color: voice.timeColor
        }
        Item {
            id: waveform
            visible: !voice.didFail
            width: bubble.width - 20 - playButton.width - time.width - (speed.visible ? speed.width + row.spacing : 0) - 2 * row.spacing
            height: 18
            anchors.verticalCenter: parent.verticalCenter
            Row {
                anchors.centerIn: parent
                spacing: 2
                Repeater {
                    model: voice.barHeights
                    delegate: Rectangle {
                        required property int index
                        required property real modelData
                        width: voice.barWidth(waveform.width)
                        height: Math.max(3, waveform.height * modelData)
                        radius: width / 2
                        anchors.verticalCenter: parent.verticalCenter
                        color: voice.progress >= (index + 1) / 24 ? voice.accent : voice.barIdle
                    }
                }
            }
        }
        PlainText {
            id: time
            objectName: "voiceTime"
            visible: !voice.didFail
            width: Math.max(28, implicitWidth)
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignRight
            text: voice.timeLabel
            font.pixelSize: TextStyle.caption
            color: voice.timeColor
        }
        KeyPressable {
            id: speed
            objectName: "voiceSpeed"
            visible: voice.isActive
            width: speedLabel.implicitWidth
            height: speedLabel.implicitHeight
            anchors.verticalCenter: parent.verticalCenter
            colorScheme: bubble.colorScheme
            ringSpread: 2
            onActivated: voice.cycleRate()
            PlainText {
                id: speedLabel
                text: voice.rateLabel
                font.pixelSize: TextStyle.caption
                font.weight: Font.DemiBold
                color: voice.accent
            }
            MouseArea { anchors.fill: parent; onClicked: speed.activate() }
        }
    }
}
