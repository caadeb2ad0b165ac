import QtQuick
import Kestovan.DesignSystem
import Kestovan.WidgetsPanel

// A weather problem with its way out: compact inside the card (leading, at the top), full on
// the detail page (centred). The first button allows access, opens the settings, retries or,
// for a city that was not found, opens the city field;
// "Choose a City" shows when a choose-city action is given and the city was found.
Column {
    id: view

    required property QtObject model
    property bool compact: true
    property bool offersChooseCity: true
    property int colorScheme: Appearance.colorScheme
    property color textColor: KestovanColor.primary(colorScheme)
    property color secondaryColor: KestovanColor.metaLabel(colorScheme)
    signal chooseCity()

    readonly property QtObject provider: model.provider
    readonly property var problem: { model.revision; return model.problem() }
    readonly property bool isDark: colorScheme === ColorScheme.Dark

    objectName: "weatherProblem"
    spacing: compact ? 8 : 12

    Row {
        anchors.horizontalCenter: view.compact ? undefined : parent.horizontalCenter
        spacing: 8
        SymbolImage {
            objectName: "weatherProblemSymbol"
            anchors.verticalCenter: parent.verticalCenter
            width: view.compact ? 16 : 30
            height: view.compact ? 14 : 26
            name: view.problem.symbol || ""
            color: view.problem.usesOrange ? "#FF9500" : (view.isDark ? view.secondaryColor : Qt.rgba(0, 0, 0, 0.62))
        }
        Text {
            visible: view.compact
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Weather")
            font.pixelSize: 13
            font.weight: Font.DemiBold
            color: view.textColor
        }
    }
    Text {
        objectName: "weatherProblemMessage"
        width: view.width
        text: view.problem.message || ""
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        horizontalAlignment: view.compact ? Text.AlignLeft : Text.AlignHCenter
        font.pixelSize: view.compact ? 12 : 13
        font.weight: Font.Medium
        color: view.secondaryColor
    }
    Row {
        anchors.horizontalCenter: view.compact ? undefined : parent.horizontalCenter
        spacing: 8
        CapsuleButton {
            objectName: "weatherProblemButton"
            capsuleStyle: view.problem.buttonIsPrimary ? CapsuleButtonStyle.Primary : CapsuleButtonStyle.CompactAllow
            colorScheme: view.colorScheme
            text: view.problem.button || ""
            enabled: view.problem.buttonAction !== "retry" || !view.provider.isLoading
            onClicked: {
                if (view.problem.buttonAction === "allow")
                    view.provider.allowAccess()
                else if (view.problem.buttonAction === "settings")
                    view.provider.openLocationSettings()
                else if (view.problem.buttonAction === "chooseCity")
                    view.chooseCity()
                else
                    view.provider.refresh()
            }
        }
        CapsuleButton {
            objectName: "weatherChooseCity"
            visible: view.offersChooseCity && view.problem.offersChooseCity === true
            capsuleStyle: CapsuleButtonStyle.CompactAllow
            colorScheme: view.colorScheme
            text: qsTr("Choose a City")
            onClicked: view.chooseCity()
        }
    }
}
