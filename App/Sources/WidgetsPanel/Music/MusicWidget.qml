import QtQuick
import Kestovan.DesignSystem
import Kestovan.WidgetsPanel
import "../Chrome"

// The Music card: what plays now (cover, title, artist and album, the player's badge, the
// scrubber and five controls), or the known players to start one. It alone opens and closes
// the lyrics and audio output panels, and closes them when the track goes or the card does.
WidgetCard {
    id: card

    property QtObject store
    property string kind
    property Item scroller

    readonly property QtObject provider: store ? store.nowPlaying : null
    readonly property QtObject detailPanel: store ? store.detailPanel : null
    readonly property bool hasTrack: provider !== null && provider.hasTrack === true
    readonly property bool showingLyrics: detailPanel !== null && detailPanel.content === "lyrics"
    readonly property bool showingAudioOutput: detailPanel !== null && detailPanel.content === "audioOutput"

    objectName: "musicWidget"
    opensDetail: hasTrack
    Accessible.name: qsTr("Music")
    Component.onDestruction: closePanels()
    onHasTrackChanged: if (!hasTrack) closePanels(); else pointerOverSidewaysScroller(false)
    onClicked: if (hasTrack) toggle("lyrics")

    function toggle(content) {
        if (detailPanel)
            detailPanel.toggle(content)
    }
    function pointerOverSidewaysScroller(over) {
        if (store && store.setPointerOverSidewaysScroller)
            store.setPointerOverSidewaysScroller(over)
    }
    function closePanels() {
        if (showingLyrics)
            detailPanel.close()
        if (showingAudioOutput)
            detailPanel.close()
    }

    // While a track is known, playing or paused.
    Item {
        id: nowPlaying
        objectName: "musicNowPlaying"
        visible: card.hasTrack
        width: parent.width
        height: parent.height
        readonly property double freeHeight: height - 58 - (scrubberSlot.visible ? scrubberSlot.height : 0) - controls.height

        Row {
            id: topRow
            width: parent.width
            height: 58
            spacing: 12

            Item {
                id: artwork
                objectName: "musicArtwork"
                width: 58
                height: 58
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Show Lyrics")
                Accessible.onPressAction: card.toggle("lyrics")
                Rectangle {
                    anchors.fill: parent
                    anchors.topMargin: 1
                    anchors.bottomMargin: -1
                    radius: 10
                    color: Qt.rgba(0, 0, 0, 0.2)
                    opacity: 0.5
                }
                Rectangle {
                    id: artworkClip
                    anchors.fill: parent
                    radius: 10
                    clip: true
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: Qt.rgba(1, 0.176, 0.333, 0.7) }
                        GradientStop { position: 1; color: Qt.rgba(0.686, 0.322, 0.871, 0.7) }
                    }
                    SymbolImage {
                        objectName: "musicArtworkPlaceholder"
                        visible: cover.status !== Image.Ready
                        anchors.centerIn: parent
                        width: 22
                        height: 22
                        name: "music.note"
                        color: "white"
                    }
                    Image {
                        id: cover
                        objectName: "musicCover"
                        anchors.fill: parent
                        source: card.provider ? card.provider.artworkSource : ""
                        fillMode: Image.PreserveAspectCrop
                        asynchronous: true
                        smooth: true
                        mipmap: true
                        visible: status === Image.Ready
                    }
                }
                Rectangle {
                    anchors.fill: parent
                    radius: 10
                    color: "transparent"
                    border.width: 0.5
                    border.color: Qt.rgba(1, 1, 1, 0.1)
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: card.toggle("lyrics")
                }
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - artwork.width - parent.spacing - 18
                spacing: 2
                PlainText {
                    objectName: "musicTitle"
                    width: parent.width
                    text: card.provider ? card.provider.shownTitle : ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.pixelSize: 14
                    font.weight: Font.DemiBold
                    color: KestovanColor.primary(card.colorScheme)
                }
                MetaText {
                    objectName: "musicSubtitle"
                    width: parent.width
                    text: card.provider ? card.provider.shownSubtitle : ""
                    visible: text !== ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.pixelSize: 12
                    colorScheme: card.colorScheme
                }
            }
        }
        Item {
            id: scrubberSlot
            y: 58 + 6 + Math.max(0, nowPlaying.freeHeight - 10) / 2
            width: parent.width
            height: scrubberLoader.item ? scrubberLoader.item.height : 0
            visible: card.provider !== null && card.provider.duration > 0
            Loader {
                id: scrubberLoader
                width: parent.width
                active: scrubberSlot.visible && card.hasTrack
                sourceComponent: Scrubber {
                    width: scrubberSlot.width
                    provider: card.provider
                    colorScheme: card.colorScheme
                }
            }
        }
        Row {
            id: controls
            objectName: "musicControls"
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            height: 28
            spacing: 28
            MusicControlButton {
                objectName: "musicAudioOutputButton"
                symbol: "airplayaudio"
                symbolSize: 14
                isOn: card.showingAudioOutput
                label: isOn ? qsTr("Hide Audio Output") : qsTr("Choose Audio Output")
                colorScheme: card.colorScheme
                onActivated: card.toggle("audioOutput")
            }
            MusicControlButton {
                objectName: "musicPreviousButton"
                symbol: "backward.fill"
                symbolSize: 15
                label: qsTr("Previous")
                colorScheme: card.colorScheme
                onActivated: if (card.provider) card.provider.previousTrack()
            }
            MusicControlButton {
                objectName: "musicPlayPauseButton"
                readonly property bool playing: card.provider !== null && card.provider.isPlaying
                symbol: playing ? "pause.fill" : "play.fill"
                symbolSize: 22
                label: playing ? qsTr("Pause") : qsTr("Play")
                colorScheme: card.colorScheme
                onActivated: if (card.provider) card.provider.togglePlayPause()
            }
            MusicControlButton {
                objectName: "musicNextButton"
                symbol: "forward.fill"
                symbolSize: 15
                label: qsTr("Next")
                colorScheme: card.colorScheme
                onActivated: if (card.provider) card.provider.nextTrack()
            }
            MusicControlButton {
                objectName: "musicLyricsButton"
                symbol: "quote.bubble"
                symbolSize: 14
                isOn: card.showingLyrics
                label: isOn ? qsTr("Hide Lyrics") : qsTr("Show Lyrics")
                colorScheme: card.colorScheme
                onActivated: card.toggle("lyrics")
            }
        }
        // The playing app's badge, 12 pt in from the card's top-trailing corner.
        Item {
            id: badge
            objectName: "musicAppBadge"
            readonly property string bundleID: card.provider ? card.provider.bundleIdentifier : ""
            readonly property string iconURL: bundleID !== "" ? MusicViews.appIconURL(bundleID) : ""
            visible: bundleID !== ""
            x: parent.width + 16 - 12 - 22
            y: -16 + 12
            width: 22
            height: 22
            Accessible.role: Accessible.Button
            Accessible.name: bundleID !== "" ? MusicViews.openLabel(bundleID) : ""
            Accessible.onPressAction: MusicViews.openApp(bundleID)
            activeFocusOnTab: true
            Keys.onSpacePressed: MusicViews.openApp(bundleID)
            Keys.onReturnPressed: MusicViews.openApp(bundleID)
            Keys.onEnterPressed: MusicViews.openApp(bundleID)
            FocusRing { colorScheme: card.colorScheme; targetRadius: parent.width / 2; spread: 2 }
            Item {
                anchors.fill: parent
                scale: badgePointer.containsMouse ? 1.12 : 1
                Behavior on scale { SpringAnimation { spring: 6; damping: 0.6 } }
                Image {
                    id: badgeIcon
                    anchors.fill: parent
                    source: badge.iconURL
                    sourceSize: Qt.size(44, 44)
                    visible: status === Image.Ready
                }
                SymbolImage {
                    anchors.fill: parent
                    visible: badgeIcon.status !== Image.Ready
                    name: "music.note"
                    color: KestovanColor.metaLabel(card.colorScheme)
                }
            }
            MouseArea {
                id: badgePointer
                anchors.fill: parent
                hoverEnabled: true
                onClicked: MusicViews.openApp(badge.bundleID)
            }
        }
    }

    // Nothing known to play: the players to start one.
    Column {
        id: nothingPlaying
        objectName: "musicNothingPlaying"
        visible: !card.hasTrack
        width: parent.width
        height: parent.height
        spacing: 0

        WidgetHeader {
            title: qsTr("Music")
            symbol: "music.note"
            tint: WidgetViews.tint("music")
            colorScheme: card.colorScheme
        }
        Item { width: 1; height: 8 }
        PlainText {
            text: qsTr("Nothing Playing")
            font.pixelSize: 15
            font.weight: Font.DemiBold
            color: KestovanColor.primary(card.colorScheme)
        }
        MetaText {
            text: qsTr("Pick an app to start listening.")
            font.pixelSize: 12
            colorScheme: card.colorScheme
        }
        Item { width: 1; height: Math.max(10, nothingPlaying.height - 8 - 20 - 18 - 16 - 36 - 2) }
        // A strip of a few dozen players at most: each one is made (not only those in view),
        // in order, so that Tab reaches every one, and the strip scrolls to the one it is on.
        Flickable {
            id: launchers
            objectName: "musicLaunchers"
            readonly property alias count: players.count
            width: parent.width
            height: 36
            contentWidth: strip.width
            contentHeight: height
            flickableDirection: Flickable.HorizontalFlick
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            FocusInView { flickable: launchers; margin: 2 }
            // A sideways swipe over the players scrolls them instead of closing the panel.
            HoverHandler {
                id: sidewaysHover
                onHoveredChanged: card.pointerOverSidewaysScroller(hovered)
            }
            Component.onDestruction: card.pointerOverSidewaysScroller(false)
            Row {
                id: strip
                spacing: 10
                Repeater {
                    id: players
                    model: card.hasTrack ? [] : MusicViews.launchTargets()
                    // Each player is a stop for Tab. The strip clips at its 36 pt, so the keyboard sits on
                    // the icon's inner square and its ring fills the tile's edge, inside the strip.
                    delegate: Item {
                        id: launcher
                        required property var modelData
                        width: 36
                        height: 36
                        Item {
                            id: keyTarget
                            objectName: "musicLauncher-" + launcher.modelData.id
                            anchors.fill: parent
                            anchors.margins: 2
                            z: 1
                            Accessible.role: Accessible.Button
                            Accessible.name: launcher.modelData.label
                            Accessible.onPressAction: MusicViews.openTarget(launcher.modelData.id)
                            activeFocusOnTab: true
                            Keys.onSpacePressed: MusicViews.openTarget(launcher.modelData.id)
                            Keys.onReturnPressed: MusicViews.openTarget(launcher.modelData.id)
                            Keys.onEnterPressed: MusicViews.openTarget(launcher.modelData.id)
                            FocusRing { colorScheme: card.colorScheme; targetRadius: 6; spread: 2 }
                        }
                        Item {
                            anchors.fill: parent
                            scale: launchPointer.pressed ? 0.88 : launchPointer.containsMouse ? 1.08 : 1
                            Behavior on scale { SpringAnimation { spring: 6; damping: 0.6 } }
                            Rectangle {
                                anchors.fill: parent
                                radius: 8
                                visible: launcher.modelData.iconURL === "" && launcher.modelData.brandAsset === ""
                                color: KestovanColor.withOpacity(KestovanColor.primary(card.colorScheme), 0.08)
                                SymbolImage {
                                    anchors.centerIn: parent
                                    width: 15.12
                                    height: 15.12
                                    name: launcher.modelData.symbol
                                    color: KestovanColor.metaLabel(card.colorScheme)
                                }
                            }
                            Image {
                                anchors.centerIn: parent
                                width: 26.64
                                height: 26.64
                                visible: launcher.modelData.iconURL !== ""
                                source: launcher.modelData.iconURL
                                sourceSize: Qt.size(54, 54)
                            }
                            Loader {
                                anchors.centerIn: parent
                                active: launcher.modelData.iconURL === "" && launcher.modelData.brandAsset !== ""
                                sourceComponent: AppIconView {
                                    size: 26.64
                                    bundleID: launcher.modelData.bundleID
                                }
                            }
                        }
                        MouseArea {
                            id: launchPointer
                            anchors.fill: parent
                            hoverEnabled: true
                            onClicked: MusicViews.openTarget(launcher.modelData.id)
                        }
                    }
                }
            }
        }
    }
}
