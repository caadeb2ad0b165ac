import QtQuick

// The app picker's grid for a given width: as many columns of 80 to 100 wide tiles as fit
// with 20 between them, rows 24 apart. A grid cell holds a tile with the gap to its right and
// below, so the grid is one gap wider than the tiles it shows.
QtObject {
    property real width

    readonly property int columns: Math.max(1, Math.floor((width + 20) / (80 + 20)))
    readonly property real tileWidth: Math.min(100, (width - 20 * (columns - 1)) / columns)
    readonly property real cellWidth: tileWidth + 20
    readonly property real cellHeight: 64 + 8 + Math.ceil(nameMetrics.height) + 24
    // Half a point over, so the columns fit whatever the rounding.
    readonly property real gridWidth: columns * cellWidth + 0.5

    readonly property FontMetrics nameMetrics: FontMetrics { font.pixelSize: 12; font.weight: Font.Medium }
}
