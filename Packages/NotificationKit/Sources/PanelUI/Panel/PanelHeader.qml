import QtQuick
import Kestovan.PanelUI

// The docked panel's title row, padded 18 at the sides; the docked view puts the filter bar
// under it.
PanelTitleRow {
    horizontalPadding: 18
    countWeight: Font.Normal
}
