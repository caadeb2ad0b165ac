import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI

// The floating panel's title block: the title row and, with apps to filter by, the filter
// bar, on a rounded surface of its own.
Item {
    id: toolbar
    required property AppFilterModel filter
    property int count: 0
    property bool isFiltered: false
    // False while notifications cannot be shown: no filter bar and no "More" chip then.
    property bool showsApps: true
    property int colorScheme: Appearance.colorScheme
    signal clear()

    implicitWidth: 400
    implicitHeight: content.implicitHeight + 12 + 4

    PanelSurface {
        anchors.fill: parent
        cornerRadius: 16
        surfaceEnabled: true
        behindWindow: true
    }
    Column {
        id: content
        y: 12
        width: parent.width
        spacing: 8
        PanelTitleRow {
            width: parent.width
            filter: toolbar.filter
            count: toolbar.count
            isFiltered: toolbar.isFiltered
            showsApps: toolbar.showsApps
            horizontalPadding: 14
            countWeight: Font.Medium
            colorScheme: toolbar.colorScheme
            onClear: toolbar.clear()
        }
        AppFilterBar {
            width: parent.width
            visible: toolbar.showsApps && toolbar.filter.hasApps
            height: visible ? implicitHeight : 0
            model: toolbar.filter
            colorScheme: toolbar.colorScheme
        }
    }
}
