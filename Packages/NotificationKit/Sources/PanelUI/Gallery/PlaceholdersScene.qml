import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI

// The two placeholders the panel shows in place of the list.
Rectangle {
    width: 2 * 420
    height: 360
    color: KestovanColor.windowBackground(Appearance.colorScheme)
    Row {
        EmptyStateView { width: 420; height: 360 }
        FullDiskAccessPrompt { width: 420; height: 360 }
    }
}
