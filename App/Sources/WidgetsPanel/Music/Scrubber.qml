import QtQuick
import Kestovan.DesignSystem
import Kestovan.WidgetsPanel

// The Music card's position bar: a capsule filled to the track's progress over the elapsed
// and remaining times. It runs on by itself from the track's last sample, twice a second
// while playing and only while on screen; a drag or click previews and seeks on release.
// Tab reaches it, with the focus ring round it: Left and Right seek a few seconds back and
// on, Home and End to the start and the end.
Item {
    id: scrubber

    property QtObject provider
    property int colorScheme: Appearance.colorScheme
    // While dragging, the fraction under the pointer; -1 otherwise.
    readonly property double dragFraction: strip.dragFraction
    property double livePosition: provider ? provider.livePosition() : 0
    readonly property double duration: provider ? provider.duration : 0
    readonly property double shownPosition: dragFraction >= 0 ? dragFraction * duration : livePosition
    readonly property bool emphasized: strip.containsMouse || dragFraction >= 0
    readonly property double barHeight: emphasized ? 6 : 4
    readonly property bool onScreen: visible && Window.visibility !== Window.Hidden

    function refresh() {
        livePosition = provider ? provider.livePosition() : 0
    }

    objectName: "scrubber"
    width: parent ? parent.width : 300
    height: content.height
    Accessible.role: Accessible.Slider
    Accessible.name: qsTr("Playback position")
    Accessible.description: MusicViews.format(livePosition)
    Accessible.onIncreaseAction: if (provider) provider.seek(provider.livePosition() + 10)
    Accessible.onDecreaseAction: if (provider) provider.seek(provider.livePosition() - 10)
    activeFocusOnTab: true
    Keys.onPressed: (event) => {
        const target = provider ? MusicViews.keySeekTarget(event.key, provider.livePosition(), duration) : -1
        event.accepted = target >= 0
        if (event.accepted)
            provider.seek(target)
    }

    Connections {
        target: scrubber.provider
        function onTrackChanged() { scrubber.refresh() }
    }
    Timer {
        objectName: "scrubberTimeline"
        interval: scrubber.provider && scrubber.provider.isPlaying ? 500 : 3600000
        repeat: true
        running: scrubber.onScreen && scrubber.provider !== null && scrubber.provider.hasTrack
        onTriggered: scrubber.refresh()
        onIntervalChanged: if (running) restart()
    }

    FocusRing { colorScheme: scrubber.colorScheme; targetRadius: 5; spread: 2 }
    Column {
        id: content
        width: parent.width
        spacing: 3

        SeekArea {
            id: strip
            objectName: "scrubberStrip"
            width: parent.width
            height: 10
            duration: scrubber.duration
            onSeek: (seconds) => { if (scrubber.provider) scrubber.provider.seek(seconds) }

            Rectangle {
                objectName: "scrubberTrack"
                y: (parent.height - height) / 2
                width: parent.width
                height: scrubber.barHeight
                radius: height / 2
                color: KestovanColor.withOpacity(KestovanColor.primary(scrubber.colorScheme), 0.15)
                Behavior on height { NumberAnimation { duration: 150; easing.type: Easing.OutQuad } }
            }
            Rectangle {
                objectName: "scrubberProgress"
                y: (parent.height - height) / 2
                width: Math.max(scrubber.barHeight, parent.width * MusicViews.fraction(scrubber.shownPosition, scrubber.duration))
                height: scrubber.barHeight
                radius: height / 2
                color: KestovanColor.withOpacity(KestovanColor.primary(scrubber.colorScheme), 0.75)
                Behavior on height { NumberAnimation { duration: 150; easing.type: Easing.OutQuad } }
            }
        }
        Item {
            width: parent.width
            height: elapsedText.height
            MonospacedDigitsText {
                id: elapsedText
                objectName: "scrubberElapsed"
                text: MusicViews.format(scrubber.shownPosition)
                font.pixelSize: 10
                font.weight: Font.Medium
                color: KestovanColor.metaLabel(scrubber.colorScheme)
            }
            MonospacedDigitsText {
                objectName: "scrubberRemaining"
                anchors.right: parent.right
                text: "-" + MusicViews.format(scrubber.duration - scrubber.shownPosition)
                font.pixelSize: 10
                font.weight: Font.Medium
                color: KestovanColor.metaLabel(scrubber.colorScheme)
            }
        }
    }
}
