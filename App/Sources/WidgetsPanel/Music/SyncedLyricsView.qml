import QtQuick
import Kestovan.DesignSystem
import Kestovan.WidgetsPanel

// Synced lyrics that follow the song: the active line enlarged and filled word by word, 70 pt
// below the top; its neighbours dimmer and smaller, and rows fading out towards the top and
// bottom edges. The column moves only with the song (30 times a second while playing and on
// screen, twice a second while paused); a click on a line seeks there. The software renderer
// has no shader effects, so the neighbours are not blurred and the edges fade row by row.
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

    Item {
        id: content
        anchors.fill: parent

        Column {
            id: column
            objectName: "syncedLyricsColumn"
            width: view.width
            y: lyricsModel.columnY
            spacing: 18
            Behavior on y {
                enabled: !view.reduceMotion
                NumberAnimation { duration: 500; easing.type: Easing.OutQuad }
            }
            Repeater {
                model: lyricsModel.rows
                delegate: Item {
                    id: row
                    required property var modelData
                    readonly property int lineID: modelData.id
                    readonly property bool isActive: lyricsModel.effectiveIndex === lineID
                    objectName: "lyricsLine-" + lineID
                    width: column.width
                    height: lineText.height
                    property double look: { lyricsModel.effectiveIndex; return lyricsModel.opacityOf(lineID) }
                    Behavior on look {
                        enabled: !view.reduceMotion
                        NumberAnimation { duration: 500; easing.type: Easing.OutQuad }
                    }
                    opacity: look * lyricsModel.edgeFade(column.y + y + height / 2, view.height)
                    Text {
                        id: lineText
                        objectName: "lyricsLineText"
                        width: lyricsModel.rowWidth(view.width)
                        wrapMode: Text.Wrap
                        textFormat: row.isActive ? Text.StyledText : Text.PlainText
                        text: row.isActive ? (lyricsModel.elapsed, lyricsModel.richTextOf(row.lineID, KestovanColor.primary(view.colorScheme)))
                                           : row.modelData.text
                        font.pixelSize: 21
                        font.weight: Font.Bold
                        color: KestovanColor.primary(view.colorScheme)
                        transformOrigin: Item.Left
                        scale: { lyricsModel.effectiveIndex; return lyricsModel.scaleOf(row.lineID) }
                        Behavior on scale {
                            enabled: !view.reduceMotion
                            NumberAnimation { duration: 500; easing.type: Easing.OutQuad }
                        }
                        onHeightChanged: lyricsModel.reportHeight(row.lineID, height)
                        Component.onCompleted: lyricsModel.reportHeight(row.lineID, height)
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: if (view.nowPlaying) view.nowPlaying.seek(row.modelData.timestamp)
                    }
                }
            }
        }
    }
}
