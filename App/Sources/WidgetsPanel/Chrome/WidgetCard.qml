import QtQuick
import Kestovan.DesignSystem
import Kestovan.WidgetsPanel

// The card every widget is drawn in: full width, exactly 158 (medium) or 340 (large) pt high
// whatever its content, 16 pt inner padding, content from the top-leading corner, on the
// panel's card surface. A click anywhere on it is the card's (`clicked`), never the panel's.
// A card that opens a detail (`opensDetail`) is a stop for Tab with the focus ring round it,
// and Space or Return is its click.
Item {
    id: card

    property string size: "medium"
    property int colorScheme: Appearance.colorScheme
    default property alias content: inner.data
    property bool opensDetail: false
    signal clicked()

    activeFocusOnTab: opensDetail
    Keys.onSpacePressed: event => card.pressByKey(event)
    Keys.onReturnPressed: event => card.pressByKey(event)
    Keys.onEnterPressed: event => card.pressByKey(event)
    function pressByKey(event) {
        event.accepted = card.opensDetail
        if (card.opensDetail)
            card.clicked()
    }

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
    FocusRing {
        target: card
        colorScheme: card.colorScheme
        targetRadius: 24
    }
    Item {
        id: inner
        x: 16
        y: 16
        width: card.width - 32
        height: card.height - 32
    }
}
