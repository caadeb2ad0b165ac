import QtQuick
import Kestovan.DesignSystem
import Kestovan.WidgetsPanel

// Synced lyrics that follow the song: the active line enlarged and filled word by word, 70 pt
// below the top; its neighbours dimmer and smaller, and rows fading out towards the top and
// bottom edges. The list moves only with the song (30 times a second while playing and on
// screen, twice a second while paused); a click on a line seeks there. The software renderer
// has no shader effects, so the neighbours are not blurred and the edges fade row by row.
// Only the rows in and near the view are made: lyrics may hold tens of thousands of lines.
Item {
    id: view

    property QtObject nowPlaying
    property QtObject lyrics
    property int colorScheme: Appearance.colorScheme
    property bool reduceMotion: MusicViews.reduceMotion
    readonly property bool onScreen: visible && Window.visibility !== Window.Hidden

    objectName: "syncedLyrics"
    clip: true

    SyncedLyricsModel {
        id: lyricsModel
        provider: view.lyrics
        nowPlaying: view.nowPlaying
        elapsed: view.nowPlaying ? view.nowPlaying.livePosition() : 0
        onActiveLineChanged: list.followLater(true)
        onLinesChanged: list.followLater(false)
    }
    Connections {
        target: view.nowPlaying
        function onTrackChanged() { lyricsModel.elapsed = view.nowPlaying.livePosition() }
    }
    Timer {
        objectName: "syncedLyricsTimeline"
        interval: view.nowPlaying && view.nowPlaying.isPlaying ? 33 : 500
        repeat: true
        running: view.onScreen && view.nowPlaying !== null && view.nowPlaying.hasTrack
        onTriggered: lyricsModel.elapsed = view.nowPlaying.livePosition()
    }

    ListView {
        id: list
        objectName: "syncedLyricsColumn"
        anchors.fill: parent
        interactive: false
        spacing: 18
        model: lyricsModel.rows
        header: Item { width: list.width; height: 60 }
        // Room below the last line, so it too can rise to its place.
        footer: Item { width: list.width; height: view.height }

        property bool animated: false
        property bool followPending: false
        Behavior on contentY {
            enabled: list.animated && !view.reduceMotion
            NumberAnimation { duration: 500; easing.type: Easing.OutQuad }
        }

        // Puts the active row 70 pt below the top (the first row 60 pt down before any is
        // sung). A row far off is not made yet: the list jumps to it first, then settles.
        function follow(animate) {
            followPending = false
            const row = lyricsModel.activeRow
            let target = originY
            if (row >= 0 && row < count) {
                let item = itemAtIndex(row)
                if (!item) {
                    animate = false
                    positionViewAtIndex(row, ListView.Beginning)
                    item = itemAtIndex(row)
                }
                if (!item)
                    return
                target = item.y - 70
            }
            animated = animate
            contentY = target
            animated = false
        }
        function followLater(animate) {
            if (followPending)
                return
            followPending = true
            Qt.callLater(follow, animate)
        }
        Component.onCompleted: followLater(false)
        onHeightChanged: followLater(false)

        delegate: Item {
            id: row
            required property int lineID
            required property double timestamp
            required property string words
            required property int index
            readonly property bool isActive: lyricsModel.effectiveIndex === lineID
            objectName: "lyricsLine-" + lineID
            width: list.width
            height: lineText.height
            property double look: { lyricsModel.effectiveIndex; return lyricsModel.opacityOf(lineID) }
            Behavior on look {
                enabled: !view.reduceMotion
                NumberAnimation { duration: 500; easing.type: Easing.OutQuad }
            }
            opacity: look * lyricsModel.edgeFade(y - list.contentY, y - list.contentY + height, view.height)
            // A row at or above the sung one that changes height moves the sung one.
            onHeightChanged: if (index <= lyricsModel.activeRow) list.followLater(true)
            Text {
                id: lineText
                objectName: "lyricsLineText"
                width: lyricsModel.rowWidth(view.width)
                wrapMode: Text.Wrap
                textFormat: row.isActive ? Text.StyledText : Text.PlainText
                text: row.isActive ? (lyricsModel.elapsed, lyricsModel.richTextOf(row.lineID, KestovanColor.primary(view.colorScheme)))
                                   : row.words
                font.pixelSize: 21
                font.weight: Font.Bold
                color: KestovanColor.primary(view.colorScheme)
                transformOrigin: Item.Left
                scale: { lyricsModel.effectiveIndex; return lyricsModel.scaleOf(row.lineID) }
                Behavior on scale {
                    enabled: !view.reduceMotion
                    NumberAnimation { duration: 500; easing.type: Easing.OutQuad }
                }
            }
            MouseArea {
                anchors.fill: parent
                onClicked: if (view.nowPlaying) view.nowPlaying.seek(row.timestamp)
            }
        }
    }
}
