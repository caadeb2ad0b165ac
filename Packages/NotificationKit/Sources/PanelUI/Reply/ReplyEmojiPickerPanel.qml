import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI

// The composer's emoji panel: a chosen emoji goes to `chosen`, which the composer appends to
// the reply text (or to the caption of a voice message).
EmojiSearchPanel {
    signal chosen(string emoji)
    search.catalog: EmojiPickerSearch.ReplyEmoji
    onPicked: (result) => chosen(result.emoji)
}
