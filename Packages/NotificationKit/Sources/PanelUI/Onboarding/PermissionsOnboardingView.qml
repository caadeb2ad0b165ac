import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI

// The permissions and setup window's content: the sidebar of setup items (number or check,
// a red dot when denied, the "Widgets" section), the selected item's detail column with the
// footer bar, and the "Permission Required" alert. Everything it shows comes from `model`.
Item {
    id: view
    objectName: "permissionsOnboarding"

    required property PermissionsOnboardingModel model
    property int colorScheme: Appearance.colorScheme
    // Set while the closed window gives back what drawing it held.
    property bool windowReleased: false
    readonly property real textScale: model.textScale(width, height)

    implicitWidth: 980
    implicitHeight: 700

    SetupPalette { id: setupKit; colorScheme: view.colorScheme }

    VisualEffectBackground {
        anchors.fill: parent
        material: VisualEffectMaterial.Popover
        colorScheme: view.colorScheme
    }

    // Above everything: a start that found the settings unreadable names the copy kept of them.
    PreferencesFileNotices {
        id: fileNotices
        objectName: "preferencesFileNotices"
        width: parent.width
        z: 1
        status: view.model.preferencesFile
        colorScheme: view.colorScheme
    }

    Row {
        anchors.fill: parent
        anchors.topMargin: fileNotices.height

        OnboardingSidebar {
            width: 280
            height: parent.height
            model: view.model
            kit: setupKit
            textScale: view.textScale
        }

        Rectangle {
            width: 1
            height: parent.height
            color: setupKit.faded(setupKit.border, setupKit.pick(0.45, 0.22))
        }

        OnboardingDetailPanel {
            width: parent.width - 281
            height: parent.height
            model: view.model
            kit: setupKit
            textScale: view.textScale
        }
    }

    // The glow: a soft light in the upper right, a white disc blurred out to nothing. Its
    // 640-pixel image goes while the closed window is released.
    Loader {
        x: parent.width / 2 + 220 - 320
        y: parent.height / 2 - 260 - 320
        width: 640
        height: 640
        active: !view.windowReleased
        sourceComponent: Canvas {
            objectName: "setupGlow"
            readonly property real glowAlpha: setupKit.pick(0.04, 0.03)
            enabled: false
            onGlowAlphaChanged: requestPaint()
            onPaint: {
                const context = getContext("2d")
                context.reset()
                const gradient = context.createRadialGradient(320, 320, 0, 320, 320, 320)
                gradient.addColorStop(0, Qt.rgba(1, 1, 1, glowAlpha))
                gradient.addColorStop(0.45, Qt.rgba(1, 1, 1, glowAlpha * 0.8))
                gradient.addColorStop(1, Qt.rgba(1, 1, 1, 0))
                context.fillStyle = gradient
                context.fillRect(0, 0, 640, 640)
            }
        }
    }

    OnboardingSettingsAlert {
        anchors.fill: parent
        visible: view.model.showingSettingsAlert
        kit: setupKit
        onOpenSettings: view.model.openPendingSettings()
        onCancelled: view.model.dismissSettingsAlert()
    }

    Component.onCompleted: model.appear()
}
