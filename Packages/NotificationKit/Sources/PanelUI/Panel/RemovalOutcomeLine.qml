import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI

// Says so when notifications the user removed are still in the system Notification Center,
// and why (no Accessibility permission, no Notification Center, or it did not show them or
// its Clear All), with the way to the permission where that is what was missing.
PanelNotice {
    id: line
    required property PanelRemoval removal

    text: removal.hasOutcome ? removal.outcomeText : ""
    backgroundName: "removalOutcome"
    textName: "removalOutcomeText"
    linkName: "removalOutcomeSettings"
    closeName: "removalOutcomeClose"
    linkText: removal.showsOpenSettingsLink ? qsTr("Open Settings") : ""
    closable: true
    onLinkActivated: PanelFormat.openAccessibilitySettings()
    onClose: removal.dismissOutcome()
}
