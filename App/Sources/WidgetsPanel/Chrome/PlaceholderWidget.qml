import QtQuick
import Kestovan.DesignSystem
import Kestovan.WidgetsPanel

// The card of a widget whose own view is not built yet: its header and a line saying so. A
// kind with a detail content opens a placeholder detail panel from it, so the detail window
// works end to end.
WidgetCard {
    id: placeholder

    // What every card view is given.
    property QtObject store
    property string kind
    property Item scroller

    readonly property string detail: WidgetViews.placeholderDetail(kind)
    readonly property QtObject detailPanel: store ? store.detailPanel : null

    objectName: "placeholder-" + kind
    opensDetail: detail !== ""
    Component.onDestruction: {
        // A card that goes while its detail shows closes it.
        if (detailPanel && detail !== "" && detailPanel.content === detail)
            detailPanel.close()
    }
    onClicked: {
        if (detailPanel && detail !== "")
            detailPanel.toggle(detail)
    }

    Column {
        width: parent.width
        spacing: 10
        WidgetHeader {
            title: WidgetViews.title(placeholder.kind)
            symbol: WidgetViews.symbol(placeholder.kind)
            tint: WidgetViews.tint(placeholder.kind)
            colorScheme: placeholder.colorScheme
        }
        MetaText {
            width: parent.width
            colorScheme: placeholder.colorScheme
            text: qsTr("%1 is not built yet").arg(WidgetViews.title(placeholder.kind))
            font.pixelSize: 13
            wrapMode: Text.Wrap
        }
    }
}
