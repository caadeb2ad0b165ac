import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI

// A section of the app picker: its upper-case title over a grid of app tiles (80 to 100 wide,
// 20 apart, rows 24 apart). The grid is as tall as its tiles, for a section that scrolls with
// others; the long list of installed apps is a grid of its own that scrolls and makes only
// the tiles in view (see SoundAppPickerView). A toggle changes its tile in place.
Column {
    id: section

    property string title
    property alias apps: grid.model
    readonly property Item tiles: grid
    property int colorScheme: Appearance.colorScheme
    signal toggled(string bundleID, string name)

    spacing: 6

    SoundAppGridMetrics { id: metrics; width: section.width }

    Text {
        text: section.title.toUpperCase()
        font.pixelSize: 11
        font.weight: Font.Bold
        font.letterSpacing: 0.8
        color: KestovanColor.quietLabel(section.colorScheme)
    }

    // One stop for the keyboard: the arrows move among the tiles, Space toggles one.
    GridView {
        id: grid
        objectName: "sectionTiles"
        width: metrics.gridWidth
        // Room round the tiles for the focus ring of the tile with the keyboard.
        topMargin: 8
        bottomMargin: 8
        height: contentHeight + topMargin + bottomMargin
        interactive: false
        activeFocusOnTab: count > 0
        Keys.onSpacePressed: event => {
            if (!event.isAutoRepeat && currentItem)
                currentItem.toggle()
        }
        cellWidth: metrics.cellWidth
        cellHeight: metrics.cellHeight
        delegate: SoundAppTile {
            width: metrics.tileWidth
            colorScheme: section.colorScheme
            onToggled: (bundleID, name) => section.toggled(bundleID, name)
        }
    }
}
