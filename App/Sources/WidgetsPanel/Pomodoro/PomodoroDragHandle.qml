import QtQuick
import Kestovan.DesignSystem

// Three dashed lines (2.75 drawn, 2.25 gap) at a quarter, a half and three quarters of the
// height, in the meta colour: the cue that a row can be dragged.
Canvas {
    id: handle

    property int colorScheme: Appearance.colorScheme
    readonly property color lineColor: KestovanColor.metaLabel(colorScheme)

    width: 14
    height: 12
    Accessible.ignored: true
    onLineColorChanged: requestPaint()
    onPaint: {
        const ctx = getContext("2d")
        ctx.reset()
        ctx.strokeStyle = lineColor
        ctx.lineWidth = 1.35
        ctx.lineCap = "round"
        ctx.lineJoin = "miter"
        ctx.miterLimit = 10
        ctx.setLineDash([2.75 / 1.35, 2.25 / 1.35])
        ctx.lineDashOffset = 0
        const step = height * 0.25
        for (let i = 1; i <= 3; ++i) {
            ctx.beginPath()
            ctx.moveTo(0, i * step)
            ctx.lineTo(width, i * step)
            ctx.stroke()
        }
    }
}
