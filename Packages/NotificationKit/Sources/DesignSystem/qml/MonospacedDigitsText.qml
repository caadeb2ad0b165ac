import QtQuick

// A short text (a count) whose digits all take the width of the widest digit, so numbers
// line up in a column and do not jitter as they change. Other characters keep their own
// width. Qt 6.4 offers no tabular-figures switch, so each character gets its own cell.
Row {
    id: digits
    property string text: ""
    property font font
    property color color: "black"

    // The widest digit of the font. Measured by asking, not by setting a measured text, so
    // the binding writes nothing it depends on.
    readonly property real digitWidth: {
        metrics.font // re-measured when the font changes
        let widest = 0
        for (const digit of ["0", "1", "2", "3", "4", "5", "6", "7", "8", "9"])
            widest = Math.max(widest, metrics.advanceWidth(digit))
        return Math.ceil(widest)
    }

    FontMetrics { id: metrics; font: digits.font }

    Repeater {
        model: digits.text.split("")
        delegate: PlainText {
            required property string modelData
            width: modelData >= "0" && modelData <= "9" ? digits.digitWidth : implicitWidth
            horizontalAlignment: Text.AlignHCenter
            text: modelData
            font: digits.font
            color: digits.color
        }
    }
}
