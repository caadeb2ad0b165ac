import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI
import Kestovan.Settings

// The settings window's content: the kit's scaffold with the nine pages, the "Permissions
// Setup" shortcut and the shown page, made anew each time a page is chosen.
Item {
    id: root

    required property SettingsContent content
    property int colorScheme: Appearance.colorScheme

    implicitWidth: 900
    implicitHeight: 660

    // Without a window manager there is no title bar to close it with: Escape (when nothing
    // on the page takes it: an open menu or sheet closes first) and Control-W (Command-W on
    // the Mac) close the window as its close button does.
    focus: true
    Keys.onEscapePressed: root.Window.window.close()
    // The keys no control takes scroll the page, as in a scroll view: the arrows by a line,
    // Page Up and Page Down by a page, Home and End to its ends.
    Keys.onPressed: event => pageScrolling.handle(event)
    KeyScrolling { id: pageScrolling; flickable: scaffold.detailScroller }
    Shortcut {
        objectName: "closeShortcut"
        sequences: [StandardKey.Close]
        onActivated: root.Window.window.close()
    }

    // Set while the window is closed and released: the shown page goes, its scroll position
    // is kept for the next opening.
    property bool windowReleased: false
    property bool pageReleased: false
    property real keptContentY: 0
    onWindowReleasedChanged: {
        const scroller = root.detailScroller()
        if (windowReleased) {
            root.keptContentY = scroller ? scroller.contentY : 0
            root.pageReleased = true
        } else {
            root.pageReleased = false
            if (scroller)
                scroller.contentY = root.keptContentY
        }
    }

    // The standard controls on the pages (switches, pickers, steppers, sliders) in the scheme's
    // colours rather than the light system palette.
    SetupPalette { id: kit; colorScheme: root.colorScheme }
    palette.window: kit.isLight ? "#FFFFFF" : "#E6E6EA"
    palette.windowText: kit.textPrimary
    palette.base: kit.isLight ? "#FFFFFF" : "#2C2C30"
    palette.text: kit.textPrimary
    palette.button: kit.isLight ? "#F0F0F2" : "#3A3A3F"
    palette.buttonText: kit.textPrimary
    palette.light: kit.isLight ? "#FFFFFF" : "#F4F4F6"
    palette.midlight: kit.isLight ? "#E3E3E6" : "#4A4A50"
    palette.mid: kit.isLight ? "#BDBDC2" : "#6A6A72"
    palette.dark: kit.isLight ? "#3A3A3E" : "#D8D8DE"
    palette.highlight: kit.accent

    readonly property var pageFiles: ({
        general: "GeneralSettingsPage.qml",
        appearance: "AppearanceSettingsPage.qml",
        notifications: "NotificationsSettingsPage.qml",
        opening: "OpeningSettingsPage.qml",
        widgetsPanel: "WidgetsPanelSettingsPage.qml",
        apps: "AppsSettingsPage.qml",
        permissions: "PermissionsSettingsPage.qml",
        feedback: "FeedbackSettingsPage.qml",
        about: "AboutSettingsPage.qml"
    })

    // Above every page: settings that can't be saved, and the copy kept of an unreadable file.
    PreferencesFileNotices {
        id: fileNotices
        objectName: "preferencesFileNotices"
        width: parent.width
        z: 1
        status: root.content.preferences.file
        colorScheme: root.colorScheme
    }

    SettingsScaffold {
        id: scaffold
        objectName: "scaffold"
        anchors.fill: parent
        anchors.topMargin: fileNotices.height
        colorScheme: root.colorScheme
        pages: root.content.pages
        selection: root.content.navigation.page
        showsSetupShortcut: true
        onOpenSetup: root.content.openSetup()
        // A row chosen in the sidebar is the process's page.
        onSelectionChanged: {
            if (selection !== root.content.navigation.page)
                root.content.navigation.page = selection
        }
        detail: Component {
            Item {
                id: holder
                property var pageId
                implicitHeight: pageLoader.item ? pageLoader.item.implicitHeight : 0
                Loader {
                    id: pageLoader
                    objectName: "page_" + holder.pageId
                    width: holder.width
                    active: !root.pageReleased
                }
                onPageIdChanged: pageLoader.setSource(root.pageFiles[pageId], { content: root.content, colorScheme: root.colorScheme })
                // An action that takes its control away (a row that is done) leaves the
                // keyboard on the nearest control of the page.
                FocusKeeper { scope: holder }
                // The open page follows a change of scheme at once.
                Binding {
                    target: pageLoader.item
                    property: "colorScheme"
                    value: root.colorScheme
                    when: pageLoader.item !== null
                }
            }
        }
    }

    // The scrolling detail area of the scaffold.
    function detailScroller() {
        return scaffold.detailScroller
    }

    // A newly chosen page starts at its top.
    function scrollDetailToTop() {
        const scroller = root.detailScroller()
        if (scroller)
            scroller.contentY = 0
    }

    Connections {
        target: root.content.navigation
        function onPageChanged() {
            scaffold.selection = root.content.navigation.page
            root.scrollDetailToTop()
        }
    }
}
