import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI

// A card's time stamp: "now" under a minute, else a short relative time. `now` comes from
// the host's timeline, so the text advances with it.
MetaText {
    property date date
    property date now: new Date()

    text: PanelFormat.relativeTime(date, now)
    font.pixelSize: TextStyle.caption
}
