import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI

// The reaction picker under a Slack message: offers the catalogue's reactions less
// `excludedSlackNames`; a click hands the Slack name to `selected`.
EmojiSearchPanel {
    property var excludedSlackNames: []
    signal selected(string slackName)
    fill: KestovanColor.withOpacity(KestovanColor.primary(colorScheme), 0.06)
    search.catalog: EmojiPickerSearch.SlackReactions
    search.excludedSlackNames: excludedSlackNames
    onPicked: (result) => selected(result.slackName)
}
