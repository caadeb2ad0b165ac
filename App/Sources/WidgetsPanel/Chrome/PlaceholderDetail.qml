import QtQuick
import Kestovan.DesignSystem
import Kestovan.WidgetsPanel

// The detail of a widget whose own detail view is not built yet: its title, a line saying
// so and a close button.
Item {
    id: placeholder

    property QtObject store
    property string content
    property int colorScheme: Appearance.colorScheme

    objectName: "placeholderDetail-" + content

    Column {
        x: 20
        y: 20
        width: parent.width - 40
        spacing: 10
        Item {
            width: parent.width
            height: titleText.height
            Text {
                id: titleText
                text: WidgetViews.detailTitle(placeholder.content)
                font.pixelSize: 17
                font.weight: Font.Bold
                color: KestovanColor.primary(placeholder.colorScheme)
            }
            DetailPanelCloseButton {
                anchors.right: parent.right
                anchors.verticalCenter: titleText.verticalCenter
                colorScheme: placeholder.colorScheme
                onClicked: placeholder.store.detailPanel.close()
            }
        }
        MetaText {
            width: parent.width
            colorScheme: placeholder.colorScheme
            text: qsTr("%1 is not built yet").arg(WidgetViews.detailTitle(placeholder.content))
            font.pixelSize: 13
            wrapMode: Text.Wrap
        }
    }
}
