import QtQuick
import Kestovan.WidgetsPanel

// The strip of a playback position bar that the pointer seeks on: a press or a drag previews
// the fraction under the pointer (`dragFraction`; -1 otherwise), and the release seeks there
// once, also when the pointer has left the strip.
MouseArea {
    id: area

    property double duration
    property double dragFraction: -1
    signal seek(double seconds)

    hoverEnabled: true
    preventStealing: true
    onPressed: (mouse) => area.dragFraction = MusicViews.dragFraction(mouse.x, width)
    onPositionChanged: (mouse) => {
        if (pressed)
            area.dragFraction = MusicViews.dragFraction(mouse.x, width)
    }
    onReleased: {
        if (area.dragFraction >= 0)
            area.seek(area.dragFraction * area.duration)
        area.dragFraction = -1
    }
    onCanceled: area.dragFraction = -1
}
