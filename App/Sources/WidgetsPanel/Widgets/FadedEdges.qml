import QtQuick
import Qt5Compat.GraphicalEffects

// `source` drawn with its top 36 pt and bottom 40 pt fading out.
OpacityMask {
    id: faded
    maskSource: Item {
        width: faded.width
        height: faded.height
        Rectangle {
            width: parent.width
            height: 36
            gradient: Gradient {
                GradientStop { position: 0; color: "transparent" }
                GradientStop { position: 1; color: "black" }
            }
        }
        Rectangle {
            y: 36
            width: parent.width
            height: Math.max(0, parent.height - 76)
            color: "black"
        }
        Rectangle {
            y: parent.height - 40
            width: parent.width
            height: 40
            gradient: Gradient {
                GradientStop { position: 0; color: "black" }
                GradientStop { position: 1; color: "transparent" }
            }
        }
    }
}
