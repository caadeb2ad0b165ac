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
    // Down from the last row of tiles: the keyboard goes on below, to the tile in `column`.
    signal leftBelow(int column)
    readonly property int columns: metrics.columns

    // The lowest tile in `column` has the keyboard (Up from the tiles below); the last one
    // when no row reaches that column.
    function enterFromBelow(column) {
        if (grid.count === 0)
            return false
        let index = Math.floor((grid.count - 1) / metrics.columns) * metrics.columns + column
        if (index >= grid.count)
            index = index >= metrics.columns ? index - metrics.columns : grid.count - 1
        grid.currentIndex = index
        grid.currentItem.forceActiveFocus(Qt.TabFocusReason)
        return true
    }

    spacing: 6

    SoundAppGridMetrics { id: metrics; width: section.width }

    Text {
        text: section.title.toUpperCase()
        font.pixelSize: 11
        font.weight: Font.Bold
        font.letterSpacing: 0.8
        color: KestovanColor.quietLabel(section.colorScheme)
    }

    // One stop for the keyboard: the arrows move among the tiles, Space or Return toggles one
    // as a click does.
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
        Keys.onSpacePressed: event => section.toggleByKey(event)
        Keys.onReturnPressed: event => section.toggleByKey(event)
        Keys.onEnterPressed: event => section.toggleByKey(event)
        // Taken here at the edges too: the grid of all apps around would move its own tiles.
        Keys.onLeftPressed: grid.moveCurrentIndexLeft()
        Keys.onRightPressed: grid.moveCurrentIndexRight()
        Keys.onUpPressed: grid.moveCurrentIndexUp()
        Keys.onDownPressed: {
            if (grid.currentIndex + metrics.columns < grid.count)
                grid.moveCurrentIndexDown()
            else
                section.leftBelow(grid.currentIndex % metrics.columns)
        }
        cellWidth: metrics.cellWidth
        cellHeight: metrics.cellHeight
        delegate: SoundAppTile {
            width: metrics.tileWidth
            colorScheme: section.colorScheme
            onToggled: (bundleID, name) => section.toggled(bundleID, name)
        }
    }

    function toggleByKey(event) {
        if (!event.isAutoRepeat && grid.currentItem)
            grid.currentItem.toggle()
    }
}
