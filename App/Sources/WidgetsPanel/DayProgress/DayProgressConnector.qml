import QtQuick

// A dashed vertical line at the middle of the timeline's track, shading from `topColor` to
// `bottomColor`: 2 pt wide, dashes of 5 drawn and 5 skipped.
Canvas {
    id: line

    property color topColor
    property color bottomColor

    width: 24
    onTopColorChanged: requestPaint()
    onBottomColorChanged: requestPaint()
    onHeightChanged: requestPaint()
    onPaint: {
        const ctx = getContext("2d")
        ctx.reset()
        const gradient = ctx.createLinearGradient(0, 0, 0, height)
        gradient.addColorStop(0, topColor)
        gradient.addColorStop(1, bottomColor)
        ctx.strokeStyle = gradient
        ctx.lineWidth = 2
        ctx.lineCap = "butt"
        ctx.setLineDash([2.5, 2.5]) // in line widths: 5 pt on, 5 pt off
        ctx.beginPath()
        ctx.moveTo(width / 2, 0)
        ctx.lineTo(width / 2, height)
        ctx.stroke()
    }
}
