import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI

// One choice among a few: a capsule with a segment per option and one filled capsule
// behind the chosen segment that springs across to a newly chosen one. `selection` is the
// caller's value (bind it and handle `chosen`); `title(option)` gives a segment's label and
// `selectionColor(option)`, when set, an accent for the chosen capsule (undefined for none).
// One stop for Tab, with the focus ring round it; the arrow keys choose the option beside.
Item {
    id: picker

    property var selection
    property var options: []
    property var title: (option) => String(option)
    property var selectionColor: null
    property int colorScheme: Appearance.colorScheme
    signal chosen(var option)

    readonly property int selectedIndex: options.indexOf(selection)

    SetupCapsuleLook { id: look; colorScheme: picker.colorScheme }

    function accentOf(option) {
        if (!picker.selectionColor)
            return undefined
        return picker.selectionColor(option)
    }

    implicitWidth: row.implicitWidth + 6
    implicitHeight: row.implicitHeight + 6
    opacity: enabled ? 1 : 0.5
    Accessible.role: Accessible.Grouping
    activeFocusOnTab: true
    function chooseBeside(step) {
        const at = Math.max(0, Math.min(options.length - 1, selectedIndex + step))
        if (at !== selectedIndex)
            picker.chosen(options[at])
    }
    Keys.onLeftPressed: chooseBeside(-1)
    Keys.onRightPressed: chooseBeside(1)
    FocusRing { colorScheme: picker.colorScheme; targetRadius: picker.height / 2; spread: 2 }

    ShapeFill {
        anchors.fill: parent
        shape: CapsuleShape { }
        color: KestovanColor.withOpacity(KestovanColor.primary(picker.colorScheme), 0.06)
        strokeColor: KestovanColor.withOpacity(KestovanColor.primary(picker.colorScheme), 0.08)
        strokeWidth: 1
    }

    // The chosen segment's capsule: one item following the chosen segment's frame.
    ShapeFill {
        id: selectionCapsule
        objectName: "selectionCapsule"
        // Read again once the repeater has made its segments.
        readonly property Item target: segments.count > 0 && picker.selectedIndex >= 0 ? segments.itemAt(picker.selectedIndex) : null
        readonly property var accent: picker.selectedIndex >= 0 ? picker.accentOf(picker.selection) : undefined
        readonly property real targetX: target ? row.x + target.x : 0
        readonly property real targetWidth: target ? target.width : 0
        visible: target !== null
        // The chosen segment's frame, offset by what is left of a slide to it.
        x: targetX + slideX
        y: row.y
        width: targetWidth + slideWidth
        height: row.height
        shape: CapsuleShape { }
        color: accent !== undefined && accent !== null ? accent : look.segmentSelectedFill
        // Slides only once shown: the first layout places it without a move. The springs
        // run on offsets of their own rather than as behaviours of x and width: a behaviour
        // still springing when its page is let go is left writing to what is gone.
        property bool slides: false
        Component.onCompleted: Qt.callLater(() => slides = true)
        property real slideX: 0
        property real slideWidth: 0
        property real placedX: targetX
        property real placedWidth: targetWidth
        onTargetXChanged: {
            if (slides) {
                slideX += placedX - targetX
                xSpring.restart()
            }
            placedX = targetX
        }
        onTargetWidthChanged: {
            if (slides) {
                slideWidth += placedWidth - targetWidth
                widthSpring.restart()
            }
            placedWidth = targetWidth
        }
        SpringAnimation { id: xSpring; target: selectionCapsule; property: "slideX"; to: 0; spring: 4.5; damping: 0.4; epsilon: 0.25 }
        SpringAnimation { id: widthSpring; target: selectionCapsule; property: "slideWidth"; to: 0; spring: 4.5; damping: 0.4; epsilon: 0.25 }
    }

    Row {
        id: row
        x: 3
        y: 3
        spacing: 2
        Repeater {
            id: segments
            model: picker.options
            delegate: Item {
                id: segment
                required property var modelData
                required property int index
                readonly property bool isSelected: index === picker.selectedIndex
                readonly property var accent: picker.accentOf(modelData)
                readonly property bool hasAccent: isSelected && accent !== undefined && accent !== null
                objectName: "segment_" + String(modelData)
                implicitWidth: label.implicitWidth + 24
                implicitHeight: label.implicitHeight + 12
                Accessible.role: Accessible.RadioButton
                Accessible.checked: isSelected
                Accessible.name: label.text
                Text {
                    id: label
                    anchors.centerIn: parent
                    text: picker.title(segment.modelData)
                    textFormat: Text.PlainText
                    font.pixelSize: TextStyle.subheadline
                    font.weight: Font.DemiBold
                    color: !segment.isSelected ? look.segmentMutedText
                         : segment.hasAccent ? look.segmentAccentedText : look.segmentSelectedText
                }
                TapHandler {
                    enabled: picker.enabled
                    onTapped: picker.chosen(segment.modelData)
                }
            }
        }
    }
}
