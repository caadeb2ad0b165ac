import QtQuick
import QtQuick.Controls.Basic as Controls
import QtMultimedia
import Kestovan.DesignSystem
import Kestovan.PanelUI

// The full-panel video player: a toolbar with the way back, the video in its own shape,
// and a capsule of controls. Playback starts when it appears and stops when it goes; a
// click on the video toggles it, a click on empty space closes the player. Tab reaches the
// toolbar's buttons, the position and the capsule's buttons, each with its ring; Space or
// Return presses a button.
Item {
    id: overlay
    property var video: ({})
    property int colorScheme: Appearance.colorScheme
    // A model of the caller's (tests script its player); else one made for `video`.
    property VideoPlaybackModel playback: ownPlayback
    readonly property bool isDark: colorScheme !== ColorScheme.Light
    readonly property color accent: isDark ? KestovanColor.focusLight : Qt.rgba(0, 0, 0, 0.82)
    readonly property color timeColor: isDark ? KestovanColor.withOpacity(accent, 0.72) : Qt.rgba(0, 0, 0, 0.62)
    readonly property color roundFill: isDark ? Qt.rgba(1, 1, 1, 0.14) : Qt.rgba(0, 0, 0, 0.1)
    signal close()

    focus: true
    Keys.onEscapePressed: overlay.close()
    // Opened from the keyboard, the player takes it on its back button.
    function takeKeyboard() { back.forceActiveFocus(Qt.TabFocusReason) }
    Component.onCompleted: playback.play()
    Component.onDestruction: playback.stop()

    VideoPlaybackModel {
        id: ownPlayback
        knownDuration: overlay.video.duration !== undefined ? overlay.video.duration : 0
        url: overlay.playback === ownPlayback ? overlay.video.url : ""
    }

    MouseArea { anchors.fill: parent; onClicked: overlay.close() }

    Item {
        id: toolbar
        x: 14
        y: 10
        width: overlay.width - 28
        height: 24
        ToolbarIconButton {
            id: back
            objectName: "videoBack"
            symbol: "chevron.left"
            toolTip: qsTr("Back to conversation")
            colorScheme: overlay.colorScheme
            onClicked: overlay.close()
        }
        Row {
            x: back.width + 8
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            SymbolImage { width: 12; height: 9; anchors.verticalCenter: parent.verticalCenter; name: "video.fill"; color: KestovanColor.metaLabel(overlay.colorScheme) }
            PlainText { text: qsTr("Video"); font.pixelSize: TextStyle.caption; font.weight: Font.Medium; color: KestovanColor.metaLabel(overlay.colorScheme) }
        }
        ToolbarIconButton {
            objectName: "videoOpen"
            anchors.right: parent.right
            symbol: "arrow.up.forward.app"
            toolTip: qsTr("Open Video")
            colorScheme: overlay.colorScheme
            onClicked: { overlay.playback.pause(); FileOpener.open(overlay.video.url) }
        }
    }

    Item {
        id: area
        x: 14
        y: toolbar.y + toolbar.height + 10
        width: overlay.width - 28
        height: controls.y - 10 - y
        readonly property size box: MediaLayout.videoFit(overlay.video.aspectRatio !== undefined ? overlay.video.aspectRatio : 16 / 9,
                                                         Qt.size(width, height))
        Rectangle {
            id: videoBox
            objectName: "videoBox"
            anchors.centerIn: parent
            width: area.box.width
            height: area.box.height
            radius: 14
            color: "black"
            clip: true
            // Qt Quick's software renderer cannot draw a VideoOutput: there the frames are
            // painted instead.
            Loader {
                anchors.fill: parent
                sourceComponent: overlay.GraphicsInfo.api === GraphicsInfo.Software ? paintedFrames : videoOutput
                onLoaded: {
                    if (overlay.playback.videoSource)
                        overlay.playback.videoSource.videoOutput = item.videoSink
                }
            }
            Component {
                id: videoOutput
                VideoOutput { fillMode: VideoOutput.PreserveAspectFit }
            }
            Component {
                id: paintedFrames
                VideoFrameView { objectName: "videoFrames" }
            }
            Rectangle {
                anchors.fill: parent
                radius: 14
                color: "transparent"
                border.width: 1
                border.color: KestovanColor.withOpacity(KestovanColor.primary(overlay.colorScheme), 0.1)
            }
            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                onClicked: mouse => mouse.button === Qt.RightButton ? menu.popup() : overlay.playback.togglePlayPause()
            }
            VideoFileMenu { id: menu; url: overlay.video.url }
        }
    }

    Rectangle {
        id: controls
        x: 14
        y: overlay.height - height - 12
        width: overlay.width - 28
        height: 28 + 12
        radius: height / 2
        color: overlay.isDark ? Qt.rgba(1, 1, 1, 0.14) : Qt.rgba(0, 0, 0, 0.16)
        MouseArea { anchors.fill: parent } // the capsule's gaps are not empty space

        Row {
            x: 8
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10
            KeyPressable {
                id: playPause
                objectName: "videoPlayPause"
                width: 28
                height: 28
                colorScheme: overlay.colorScheme
                ringRadius: 14
                ringSpread: 2
                Accessible.role: Accessible.Button
                Accessible.name: overlay.playback.isPlaying ? qsTr("Pause") : qsTr("Play video")
                onActivated: overlay.playback.togglePlayPause()
                Rectangle {
                    anchors.fill: parent
                    radius: 14
                    color: overlay.roundFill
                }
                SymbolImage {
                    anchors.centerIn: parent
                    width: 12
                    height: 12
                    name: overlay.playback.isPlaying ? "pause.fill" : "play.fill"
                    color: overlay.accent
                }
                MouseArea { anchors.fill: parent; onClicked: playPause.activate() }
            }
            PlainText {
                id: elapsed
                anchors.verticalCenter: parent.verticalCenter
                text: overlay.playback.elapsedText
                font.pixelSize: TextStyle.caption
                color: overlay.timeColor
            }
            Controls.Slider {
                id: slider
                objectName: "videoPosition"
                anchors.verticalCenter: parent.verticalCenter
                width: controls.width - 16 - 28 - elapsed.width - total.width - 38 - 24 - 5 * 10
                height: 16
                from: 0
                to: overlay.playback.sliderEnd
                value: overlay.playback.currentTime
                Accessible.name: qsTr("Playback position")
                onPressedChanged: pressed ? overlay.playback.beginScrubbing() : overlay.playback.endScrubbing()
                onMoved: overlay.playback.scrub(value)
                FocusRing { colorScheme: overlay.colorScheme; targetRadius: 8; spread: 2 }
            }
            PlainText {
                id: total
                anchors.verticalCenter: parent.verticalCenter
                text: overlay.playback.totalText
                font.pixelSize: TextStyle.caption
                color: overlay.timeColor
            }
            KeyPressable {
                id: speed
                objectName: "videoSpeed"
                width: 38
                height: 24
                anchors.verticalCenter: parent.verticalCenter
                colorScheme: overlay.colorScheme
                ringRadius: 12
                ringSpread: 2
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Playback speed")
                onActivated: overlay.playback.cycleSpeed()
                Rectangle {
                    anchors.fill: parent
                    radius: 12
                    color: overlay.isDark ? Qt.rgba(1, 1, 1, overlay.playback.speed === 1 ? 0.1 : 0.18)
                                          : Qt.rgba(0, 0, 0, overlay.playback.speed === 1 ? 0.1 : 0.18)
                }
                PlainText {
                    objectName: "videoSpeedLabel"
                    anchors.centerIn: parent
                    text: overlay.playback.speedLabel
                    font.pixelSize: 11
                    font.weight: Font.DemiBold
                    color: overlay.accent
                }
                MouseArea { anchors.fill: parent; onClicked: speed.activate() }
            }
            KeyPressable {
                id: mute
                objectName: "videoMute"
                width: 24
                height: 24
                anchors.verticalCenter: parent.verticalCenter
                colorScheme: overlay.colorScheme
                ringRadius: 12
                ringSpread: 2
                Accessible.role: Accessible.Button
                Accessible.name: overlay.playback.isMuted ? qsTr("Unmute") : qsTr("Mute")
                onActivated: overlay.playback.toggleMute()
                Rectangle {
                    anchors.fill: parent
                    radius: 12
                    color: overlay.roundFill
                }
                SymbolImage {
                    anchors.centerIn: parent
                    width: 12
                    height: 11
                    name: overlay.playback.isMuted ? "speaker.slash.fill" : "speaker.wave.2.fill"
                    color: overlay.accent
                }
                MouseArea { anchors.fill: parent; onClicked: mute.activate() }
            }
        }
    }
}
