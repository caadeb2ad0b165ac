import QtQuick
import Kestovan.DesignSystem
import Kestovan.WidgetsPanel

// The card every widget is drawn in: full width, exactly 158 (medium) or 340 (large) pt high
// whatever its content, 16 pt inner padding, content from the top-leading corner, on the
// panel's card surface. A click anywhere on it is the card's (`clicked`), never the panel's.
Item {
    id: card

    property string size: "medium"
    property int colorScheme: Appearance.colorScheme
    default property alias content: inner.data
    signal clicked()

    width: parent ? parent.width : 352
    height: WidgetViews.cardHeight(size)

    WidgetCardSurface {
        anchors.fill: parent
        colorScheme: card.colorScheme
    }
    MouseArea {
        anchors.fill: parent
        onClicked: card.clicked()
    }
    Item {
        id: inner
        x: 16
        y: 16
        width: card.width - 32
        height: card.height - 32
    }
}
