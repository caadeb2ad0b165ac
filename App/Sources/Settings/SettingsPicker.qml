import QtQuick
import QtQuick.Controls.Basic as Controls
import Kestovan.DesignSystem
import Kestovan.PanelUI

// A pop-up menu of choices, each {value, label}; `chosen` carries the picked value for the
// owner to store. Shows the entry whose value is `current`. Drawn in the settings kit's
// colours, its list too, like the page's other controls in either scheme.
Controls.ComboBox {
    id: picker
    property var entries: []
    property var current
    property int colorScheme: Appearance.colorScheme
    signal chosen(var value)
    SetupPalette { id: kit; colorScheme: picker.colorScheme }
    readonly property bool isDark: colorScheme === ColorScheme.Dark
    // The system's selection colour behind the entry under the pointer.
    readonly property color selectionBlue: isDark ? "#0A84FF" : "#007AFF"
    model: entries.map(entry => entry.label)
    currentIndex: entries.findIndex(entry => entry.value === current)
    implicitWidth: 200
    implicitHeight: 26
    font.pixelSize: 13
    leftPadding: 10
    rightPadding: 28
    hoverEnabled: true
    onActivated: index => picker.chosen(entries[index].value)

    background: ShapeFill {
        FocusRing { target: picker; colorScheme: picker.colorScheme; targetRadius: 7 }
        shape: RoundedRectShape { cornerRadius: 7 }
        color: picker.hovered || picker.popup.visible ? kit.faded(kit.textPrimary, kit.pick(0.12, 0.09)) : kit.surfaceSelected
        strokeColor: kit.faded(kit.border, 0.9)
        strokeWidth: 0.5
    }
    contentItem: PlainText {
        text: picker.displayText
        font: picker.font
        color: kit.textPrimary
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    indicator: Column {
        x: picker.width - width - 10
        anchors.verticalCenter: parent.verticalCenter
        spacing: 1
        SymbolImage { width: 8; height: 5; name: "chevron.up"; color: kit.textSecondary }
        SymbolImage { width: 8; height: 5; name: "chevron.down"; color: kit.textSecondary }
    }

    delegate: Controls.ItemDelegate {
        id: entry
        required property int index
        objectName: "pickerEntry_" + index
        width: ListView.view ? ListView.view.width : picker.width
        height: 24
        highlighted: picker.highlightedIndex === index
        leftPadding: 22
        rightPadding: 8
        topPadding: 0
        bottomPadding: 0
        contentItem: PlainText {
            text: picker.entries[entry.index] ? picker.entries[entry.index].label : ""
            font: picker.font
            color: entry.highlighted ? "white" : kit.textPrimary
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
        background: ShapeFill {
            anchors.fill: parent
            anchors.leftMargin: 4
            anchors.rightMargin: 4
            shape: RoundedRectShape { cornerRadius: 5 }
            color: entry.highlighted ? picker.selectionBlue : "transparent"
        }
        SymbolImage {
            x: 7
            anchors.verticalCenter: parent.verticalCenter
            width: 10
            height: 10
            visible: entry.index === picker.currentIndex
            name: "checkmark"
            color: entry.highlighted ? "white" : kit.textPrimary
        }
    }

    popup: Controls.Popup {
        objectName: "pickerPopup"
        y: picker.height + 4
        width: Math.max(picker.width, 160)
        padding: 4
        implicitHeight: Math.min(list.contentHeight + topPadding + bottomPadding, 320)
        contentItem: ListView {
            id: list
            clip: true
            implicitHeight: contentHeight
            model: picker.popup.visible ? picker.delegateModel : null
            currentIndex: picker.highlightedIndex
            Controls.ScrollIndicator.vertical: Controls.ScrollIndicator { }
        }
        background: ShapeFill {
            shape: RoundedRectShape { cornerRadius: 8 }
            color: picker.isDark ? "#2A2A2D" : "#F6F6F7"
            strokeColor: KestovanColor.withOpacity(KestovanColor.primary(picker.colorScheme), picker.isDark ? 0.22 : 0.14)
            strokeWidth: 0.5
        }
    }
}
