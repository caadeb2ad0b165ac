import QtQuick
import Kestovan.DesignSystem
import Kestovan.WidgetsPanel
import "../Chrome"

// The Music card's detail: the playing track's header, its lyrics (loading bars, none,
// instrumental, plain or synced) and a transport row; "Nothing Playing" without a track. It
// asks for the lyrics of each new track once (a new key), never on position changes.
Item {
    id: panel

    property QtObject store
    property string content
    property int colorScheme: Appearance.colorScheme

    readonly property QtObject nowPlaying: store ? store.nowPlaying : null
    readonly property QtObject lyrics: store ? store.lyrics : null
    readonly property bool hasTrack: nowPlaying !== null && nowPlaying.hasTrack === true
    readonly property int songNumber: hasTrack && lyrics ? nowPlaying.songNumber : -1
    readonly property string lyricsState: lyrics ? lyrics.state : "loading"
    readonly property bool onScreen: visible && Window.visibility !== Window.Hidden

    objectName: "lyricsPanel"
    width: parent ? parent.width : 460
    height: parent ? parent.height : 560
    onSongNumberChanged: loadLyrics()
    Component.onCompleted: loadLyrics()
    function loadLyrics() {
        if (hasTrack && lyrics)
            lyrics.loadCurrent(nowPlaying)
    }
    function close() {
        if (store)
            store.detailPanel.close()
    }

    // Nothing playing: the close button top-trailing and a centred message.
    Item {
        anchors.fill: parent
        visible: !panel.hasTrack
        DetailPanelCloseButton {
            objectName: "closeDetail"
            x: parent.width - 16 - width
            y: 16
            colorScheme: panel.colorScheme
            onClicked: panel.close()
        }
        LyricsStatus {
            objectName: "lyricsNothingPlaying"
            anchors.fill: parent
            text: qsTr("Nothing Playing")
            symbol: "music.note"
            colorScheme: panel.colorScheme
        }
    }

    Item {
        id: trackLayout
        anchors.fill: parent
        visible: panel.hasTrack

        // Header: artwork, title and artist, close button.
        Row {
            id: header
            x: 20
            y: 18
            width: parent.width - 40
            height: 44
            spacing: 12
            Rectangle {
                width: 44
                height: 44
                radius: 8
                clip: true
                color: KestovanColor.withOpacity(KestovanColor.primary(panel.colorScheme), 0.1)
                SymbolImage {
                    anchors.centerIn: parent
                    width: 17
                    height: 17
                    visible: headerCover.status !== Image.Ready
                    name: "music.note"
                    color: KestovanColor.metaLabel(panel.colorScheme)
                }
                Image {
                    id: headerCover
                    anchors.fill: parent
                    source: panel.nowPlaying ? panel.nowPlaying.artworkSource : ""
                    fillMode: Image.PreserveAspectCrop
                    asynchronous: true
                    mipmap: true
                    visible: status === Image.Ready
                }
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 44 - 24 - 8 - 2 * parent.spacing
                spacing: 2
                PlainText {
                    objectName: "lyricsTitle"
                    width: parent.width
                    text: panel.nowPlaying ? panel.nowPlaying.shownTitle : ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.pixelSize: 14
                    font.weight: Font.DemiBold
                    color: KestovanColor.primary(panel.colorScheme)
                }
                MetaText {
                    objectName: "lyricsArtist"
                    width: parent.width
                    visible: text !== ""
                    text: panel.nowPlaying ? panel.nowPlaying.shownArtist : ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.pixelSize: 12
                    colorScheme: panel.colorScheme
                }
            }
            Item { width: 8; height: 1 }
            DetailPanelCloseButton {
                objectName: "closeDetail"
                anchors.verticalCenter: parent.verticalCenter
                colorScheme: panel.colorScheme
                onClicked: panel.close()
            }
        }

        // The lyrics, by state.
        Item {
            id: body
            objectName: "lyricsBody"
            x: 24
            y: header.y + header.height + 6
            width: parent.width - 48
            height: transport.y - 6 - y

            Column {
                objectName: "lyricsSkeleton"
                visible: panel.lyricsState === "loading"
                y: 40
                width: parent.width
                spacing: 18
                Accessible.name: qsTr("Loading lyrics…")
                property double phase: 0
                opacity: 0.6 + 0.4 * phase
                SequentialAnimation on phase {
                    running: panel.lyricsState === "loading" && panel.onScreen
                    loops: Animation.Infinite
                    NumberAnimation { from: 0; to: 1; duration: 900; easing.type: Easing.InOutQuad }
                    NumberAnimation { from: 1; to: 0; duration: 900; easing.type: Easing.InOutQuad }
                }
                Repeater {
                    model: [0.82, 0.64, 0.9, 0.5, 0.74, 0.6]
                    delegate: Rectangle {
                        required property double modelData
                        width: body.width * modelData
                        height: 18
                        radius: 7
                        color: KestovanColor.withOpacity(KestovanColor.primary(panel.colorScheme), 0.09)
                    }
                }
            }
            LyricsStatus {
                objectName: "lyricsUnavailable"
                anchors.fill: parent
                visible: panel.lyricsState === "unavailable"
                text: qsTr("No lyrics for this song")
                symbol: "text.page.slash"
                colorScheme: panel.colorScheme
            }
            LyricsStatus {
                objectName: "lyricsInstrumental"
                anchors.fill: parent
                visible: panel.lyricsState === "loaded" && panel.lyrics.isInstrumental
                text: qsTr("Instrumental")
                symbol: "pianokeys"
                colorScheme: panel.colorScheme
            }
            Loader {
                anchors.fill: parent
                active: panel.lyricsState === "loaded" && !panel.lyrics.isInstrumental && panel.lyrics.isSynced
                sourceComponent: SyncedLyricsView {
                    nowPlaying: panel.nowPlaying
                    lyrics: panel.lyrics
                    colorScheme: panel.colorScheme
                }
            }
            Item {
                id: plainBody
                // Only plain lyrics fill the text: a hidden TextEdit still lays out all it holds,
                // and synced lyrics of many lines have as many plain ones.
                readonly property bool shown: panel.lyricsState === "loaded" && !panel.lyrics.isInstrumental && !panel.lyrics.isSynced
                anchors.fill: parent
                visible: shown
                Flickable {
                    id: plainScroll
                    objectName: "plainLyrics"
                    anchors.fill: parent
                    contentWidth: width
                    contentHeight: plainText.height + 56
                    boundsBehavior: Flickable.StopAtBounds
                    clip: true
                    TextEdit {
                        id: plainText
                        objectName: "plainLyricsText"
                        y: 28
                        width: plainScroll.width
                        readOnly: true
                        selectByMouse: true
                        textFormat: TextEdit.PlainText
                        wrapMode: TextEdit.Wrap
                        text: plainBody.shown ? panel.lyrics.shownPlainText : ""
                        font.pixelSize: 17
                        font.weight: Font.DemiBold
                        color: KestovanColor.withOpacity(KestovanColor.primary(panel.colorScheme), 0.85)
                    }
                }
            }
        }

        // Transport: previous, play/pause, next and the progress bar.
        Row {
            id: transport
            objectName: "lyricsTransport"
            x: 20
            y: parent.height - 16 - height
            width: parent.width - 40
            height: 30
            spacing: 14
            LyricsTransportButton {
                objectName: "lyricsPreviousButton"
                symbol: "backward.fill"
                label: qsTr("Previous")
                colorScheme: panel.colorScheme
                onActivated: panel.nowPlaying.previousTrack()
            }
            LyricsTransportButton {
                objectName: "lyricsPlayPauseButton"
                readonly property bool playing: panel.nowPlaying !== null && panel.nowPlaying.isPlaying
                symbol: playing ? "pause.fill" : "play.fill"
                label: playing ? qsTr("Pause") : qsTr("Play")
                colorScheme: panel.colorScheme
                onActivated: panel.nowPlaying.togglePlayPause()
            }
            LyricsTransportButton {
                objectName: "lyricsNextButton"
                symbol: "forward.fill"
                label: qsTr("Next")
                colorScheme: panel.colorScheme
                onActivated: panel.nowPlaying.nextTrack()
            }
            // The bar seeks as the card's does: a drag or click previews and seeks on release;
            // from the keyboard Left and Right seek a few seconds, Home and End to either end.
            Item {
                id: progress
                objectName: "lyricsProgress"
                visible: panel.nowPlaying !== null && panel.nowPlaying.duration > 0
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 3 * 30 - 3 * parent.spacing
                height: 14
                property double position: panel.nowPlaying ? panel.nowPlaying.livePosition() : 0
                readonly property double duration: panel.nowPlaying ? panel.nowPlaying.duration : 0
                readonly property double shownPosition: seekArea.dragFraction >= 0 ? seekArea.dragFraction * duration : position
                Accessible.role: Accessible.Slider
                Accessible.name: qsTranslate("Scrubber", "Playback position")
                Accessible.description: MusicViews.format(position)
                Accessible.onIncreaseAction: if (panel.nowPlaying) panel.nowPlaying.seek(panel.nowPlaying.livePosition() + 10)
                Accessible.onDecreaseAction: if (panel.nowPlaying) panel.nowPlaying.seek(panel.nowPlaying.livePosition() - 10)
                activeFocusOnTab: visible
                Keys.onPressed: (event) => {
                    const target = panel.nowPlaying ? MusicViews.keySeekTarget(event.key, panel.nowPlaying.livePosition(), duration) : -1
                    event.accepted = target >= 0
                    if (event.accepted)
                        panel.nowPlaying.seek(target)
                }
                Connections {
                    target: panel.nowPlaying
                    function onTrackChanged() { progress.position = panel.nowPlaying.livePosition() }
                }
                Timer {
                    interval: panel.nowPlaying && panel.nowPlaying.isPlaying ? 500 : 3600000
                    repeat: true
                    running: progress.visible && panel.onScreen
                    onTriggered: progress.position = panel.nowPlaying.livePosition()
                }
                FocusRing { colorScheme: panel.colorScheme; targetRadius: 7; spread: 2 }
                Rectangle {
                    y: (parent.height - height) / 2
                    width: parent.width
                    height: 4
                    radius: 2
                    color: KestovanColor.withOpacity(KestovanColor.primary(panel.colorScheme), 0.12)
                }
                Rectangle {
                    objectName: "lyricsProgressValue"
                    y: (parent.height - height) / 2
                    height: 4
                    radius: 2
                    width: parent.width * MusicViews.fraction(parent.shownPosition, parent.duration)
                    color: KestovanColor.withOpacity(KestovanColor.primary(panel.colorScheme), 0.7)
                }
                SeekArea {
                    id: seekArea
                    objectName: "lyricsProgressStrip"
                    anchors.fill: parent
                    duration: progress.duration
                    onSeek: (seconds) => { if (panel.nowPlaying) panel.nowPlaying.seek(seconds) }
                }
            }
        }
    }
}
