import QtQuick
import QtQuick.Controls as Controls
import Kestovan.DesignSystem
import Kestovan.PanelUI

// Where the weather comes from and in which units: the current location or a typed city
// (an inline field while editing, Return or Done to take it, Escape or Cancel to leave it),
// and the unit picker. Every change goes through the provider. While the field shows, Tab goes
// round field, Cancel and Done; Done is the default button, so Return anywhere on the row
// takes the city (Space presses the button that has the keyboard), and Escape leaves it. When
// the field closes with the keyboard in it, the keyboard goes back to what opened it.
Column {
    id: section

    required property QtObject provider
    property bool editing: false
    property bool showsMissingCity: true
    readonly property bool usesCity: provider !== null && provider.shownCity !== ""
    // What had the keyboard when the field opened, and whether the field had it as it closed.
    property Item opener: null
    property bool keyboardWasInField: false

    spacing: 10

    WeatherSectionTitle { title: qsTr("Location"); symbol: "location" }

    Row {
        objectName: "weatherLocationRow"
        visible: !section.editing
        width: section.width
        height: 26
        spacing: 8
        SymbolImage {
            objectName: "weatherLocationRowSymbol"
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 12
            name: section.usesCity ? "building.2.fill" : "location.fill"
            color: Qt.rgba(1, 1, 1, 0.6)
        }
        Text {
            id: choice
            objectName: "weatherLocationName"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, section.width - 16 - buttons.width - 3 * parent.spacing)
            text: section.usesCity ? section.provider.shownCity : qsTr("Current Location")
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: 13
            font.weight: Font.Medium
            color: "white"
        }
        Item { width: Math.max(4, section.width - 16 - choice.width - buttons.width - 3 * parent.spacing); height: 1 }
        Row {
            id: buttons
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            CapsuleButton {
                objectName: "weatherUseCurrentLocation"
                visible: section.usesCity
                capsuleStyle: CapsuleButtonStyle.CompactAllow
                colorScheme: ColorScheme.Dark
                text: qsTr("Use Current Location")
                onClicked: section.provider.setCity("")
            }
            CapsuleButton {
                id: chooseCityButton
                objectName: "weatherChooseCityButton"
                capsuleStyle: CapsuleButtonStyle.CompactAllow
                colorScheme: ColorScheme.Dark
                text: qsTr("Choose City\u2026")
                onClicked: section.editing = true
            }
        }
    }

    // A typed city that was not found, said where the user typed it (the page's banner at the
    // top may be scrolled away); the problem view says it itself where there is no reading.
    Row {
        objectName: "weatherMissingCity"
        visible: section.showsMissingCity && !section.editing && section.provider !== null && section.provider.missingCity !== ""
        width: section.width
        spacing: 8
        SymbolImage { anchors.verticalCenter: parent.verticalCenter; width: 14; height: 12; name: "magnifyingglass"; color: "#FF9500" }
        Text {
            objectName: "weatherMissingCityMessage"
            width: parent.width - 14 - parent.spacing
            text: section.provider ? section.provider.problemMessage : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 12
            font.weight: Font.Medium
            color: Qt.rgba(1, 1, 1, 0.6)
        }
    }

    Row {
        id: cityField
        objectName: "weatherCityField"
        visible: section.editing
        width: section.width
        spacing: 8
        function submit() {
            section.provider.setCity(field.text)
            close()
        }
        function cancel() { close() }
        function close() {
            section.keyboardWasInField = contains(section.Window.activeFocusItem)
            section.editing = false
        }
        function contains(item) {
            for (let at = item; at; at = at.parent) {
                if (at === cityField)
                    return true
            }
            return false
        }
        Keys.onReturnPressed: submit()
        Keys.onEnterPressed: submit()
        Keys.onEscapePressed: cancel()
        Controls.TextField {
            id: field
            objectName: "weatherCityText"
            width: section.width - cancelButton.width - doneButton.width - 2 * parent.spacing
            anchors.verticalCenter: parent.verticalCenter
            placeholderText: qsTr("City, e.g. Lisbon")
            Accessible.name: qsTr("City")
            color: "white"
            placeholderTextColor: Qt.rgba(1, 1, 1, 0.45)
            background: Rectangle {
                radius: 6
                color: Qt.rgba(1, 1, 1, 0.1)
                border.color: field.activeFocus ? Qt.rgba(1, 1, 1, 0.5) : Qt.rgba(1, 1, 1, 0.2)
                FocusRing { target: field; colorScheme: ColorScheme.Dark; targetRadius: 6 }
            }
            KeyNavigation.backtab: doneButton
            // Return in the field reaches the row, which takes the city (the field passes the
            // key on after its own `accepted`: taking it there too would ask twice).
            Keys.onEscapePressed: parent.cancel()
        }
        CapsuleButton {
            id: cancelButton
            objectName: "weatherCityCancel"
            anchors.verticalCenter: parent.verticalCenter
            capsuleStyle: CapsuleButtonStyle.CompactAllow
            colorScheme: ColorScheme.Dark
            text: qsTr("Cancel")
            // Return belongs to Done.
            returnPresses: false
            onClicked: parent.cancel()
        }
        CapsuleButton {
            id: doneButton
            objectName: "weatherCityDone"
            anchors.verticalCenter: parent.verticalCenter
            capsuleStyle: CapsuleButtonStyle.Primary
            colorScheme: ColorScheme.Dark
            text: qsTr("Done")
            KeyNavigation.tab: field
            onClicked: parent.submit()
        }
    }
    // On each opening the field starts from the stored city and takes the keyboard.
    onEditingChanged: {
        if (!editing) {
            // Once the row with the opener shows again.
            Qt.callLater(giveKeyboardBack)
            return
        }
        const focused = section.Window.activeFocusItem
        opener = focused && focused !== section.Window.contentItem && !cityField.contains(focused) ? focused : null
        // A city that was not found comes back to be corrected.
        field.text = !provider ? "" : provider.missingCity !== "" ? provider.missingCity : provider.city
        // Of the page's two sections only the shown one takes the keyboard, with the text
        // selected so that typing replaces it; again once the page is in place when it opens
        // with the field open ("Choose a City" on the card): the detail then gives the page
        // itself the keyboard, which would leave the field without it.
        takeKeyboard()
        Qt.callLater(() => section.takeKeyboard())
    }
    function takeKeyboard() {
        if (section.editing && section.visible && !field.focus) {
            field.forceActiveFocus()
            field.selectAll()
        }
    }

    // The opener if it still shows (the banner's button goes with the problem it offered),
    // else this section's own "Choose City…".
    function giveKeyboardBack() {
        const had = keyboardWasInField
        keyboardWasInField = false
        const back = opener && opener.visible && opener.enabled ? opener : chooseCityButton
        opener = null
        if (had && section.visible)
            back.forceActiveFocus(Qt.TabFocusReason)
    }

    Rectangle { width: section.width; height: 1; color: Qt.rgba(1, 1, 1, 0.4 * 0.25) }

    Item {
        width: section.width
        height: picker.height
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Units")
            font.pixelSize: 13
            font.weight: Font.Medium
            color: "white"
        }
        CapsuleSegmentPicker {
            id: picker
            objectName: "weatherUnitPicker"
            anchors.right: parent.right
            colorScheme: ColorScheme.Dark
            options: ["system", "celsius", "fahrenheit"]
            title: (option) => option === "system" ? qsTr("Automatic") : option === "celsius" ? qsTr("°C") : qsTr("°F")
            selection: section.provider ? section.provider.unit : "system"
            onChosen: (option) => section.provider.unit = option
        }
    }
}
