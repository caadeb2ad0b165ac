import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI

// The preferences file's notices as a bar: that settings can't be saved (while it lasts) and,
// where `showsUnreadableCopy`, the copy kept of an unreadable file (until closed). It takes no
// room while there is nothing to say.
Rectangle {
    id: bar
    required property PreferencesFileStatus status
    property int colorScheme: Appearance.colorScheme
    property bool showsUnreadableCopy: true
    // A line under the bar where it spans a window's width; none where it stands on its own.
    property bool showsHairline: true
    readonly property bool showsSaveProblem: status.saveProblem !== ""
    readonly property bool showsCopy: showsUnreadableCopy && status.unreadableCopyNotice !== ""
    // On screen in a shown window: a later start does not tell of the same copy again.
    readonly property bool copyIsSeen: showsCopy && Window.window !== null && Window.window.visible
    onCopyIsSeenChanged: if (copyIsSeen) status.unreadableCopyNoticeShown()
    Component.onCompleted: if (copyIsSeen) status.unreadableCopyNoticeShown()

    SetupPalette { id: kit; colorScheme: bar.colorScheme }
    visible: showsSaveProblem || showsCopy
    implicitWidth: 420
    implicitHeight: visible ? lines.implicitHeight + 16 : 0
    color: kit.isLight ? Qt.rgba(1, 0.97, 0.88, 0.96) : Qt.rgba(0.27, 0.22, 0.10, 0.96)
    Rectangle {
        visible: bar.showsHairline
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: kit.border
    }

    component NoticeLine: Row {
        id: line
        property string symbol
        property color symbolColor
        property string text
        property bool closable: false
        signal close()
        width: parent ? parent.width : implicitWidth
        spacing: 8
        SymbolImage {
            y: 1
            width: 14
            height: 14
            name: line.symbol
            color: line.symbolColor
        }
        Text {
            objectName: "noticeText"
            width: line.width - 22 - (closeButton.visible ? closeButton.width + line.spacing : 0)
            text: line.text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 12
            font.weight: Font.Medium
            color: kit.textPrimary
        }
        SymbolImage {
            id: closeButton
            objectName: "noticeClose"
            visible: line.closable
            y: 2
            width: 10
            height: 10
            name: "xmark"
            color: kit.textSecondary
            TapHandler { margin: 6; onTapped: line.close() }
        }
    }

    Column {
        id: lines
        x: 16
        y: 8
        width: parent.width - 32
        spacing: 6
        NoticeLine {
            objectName: "saveProblemLine"
            visible: bar.showsSaveProblem
            symbol: "exclamationmark.triangle.fill"
            symbolColor: kit.warning
            text: bar.status.saveProblem
        }
        NoticeLine {
            objectName: "unreadableCopyLine"
            visible: bar.showsCopy
            symbol: "info.circle.fill"
            symbolColor: kit.accent
            text: bar.status.unreadableCopyNotice
            closable: true
            onClose: bar.status.dismissUnreadableCopyNotice()
        }
    }
}
