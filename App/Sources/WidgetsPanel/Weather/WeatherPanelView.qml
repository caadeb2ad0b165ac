import QtQuick
import Kestovan.DesignSystem
import Kestovan.WidgetsPanel
import "../Chrome"

// The weather page beside the card: always dark, over a sky chosen by the condition and the
// time of day. A header with the place, sun times, refresh and close; then the reading (a
// newer failure as a banner above it) with the next 24 hours, seven days, four tiles and the
// location and unit controls; without a reading the problem with those controls, or a
// spinner while the first reading loads. Redrawn at each minute while it shows.
Item {
    id: page

    required property QtObject store
    property string content
    readonly property QtObject provider: store ? store.weather : null
    // The range bars take what a day's row leaves: 432 pt less the label, symbol, two
    // temperature columns and the spacing between them.
    readonly property real rangeBarWidth: Math.max(40, width - 28 - 190)
    readonly property var reading: { model.revision; return model.panel(minute.instant, rangeBarWidth) }
    readonly property string state: model.panelState
    property bool isEditingCity: false
    // Both location sections follow the page's state and write it back. A binding would not
    // do: a section that closes its field itself sets `editing`, which ends a binding, and the
    // page could then no longer open the field.
    onIsEditingCityChanged: {
        readingLocation.editing = isEditingCity
        location.editing = isEditingCity
    }

    objectName: "weatherPanel"
    Keys.onPressed: event => keyScrolling.handle(event)
    clip: true

    Timeline {
        id: minute
        time: page.store ? page.store.time : null
        schedule: Timeline.EveryMinute
    }
    WeatherModel {
        id: model
        provider: page.provider
        time: page.store ? page.store.time : null
    }
    // "Choose a City" on the card opens this page with the city field open.
    function takeCityRequest() {
        if (provider && provider.cityEditingRequested) {
            isEditingCity = true
            provider.cityEditingRequested = false
        }
    }
    Component.onCompleted: takeCityRequest()
    Connections {
        target: page.provider
        ignoreUnknownSignals: true
        function onCityEditingRequestedChanged() { page.takeCityRequest() }
    }

    WeatherSky {
        x: -14
        width: parent.width + 14
        height: parent.height
        model: model
        name: { model.revision; return model.sky(minute.instant) }
    }

    Column {
        anchors.fill: parent

        Item {
            id: header
            width: parent.width
            height: 16 + Math.max(titleColumn.height, 24) + 10
            Row {
                x: 16
                y: 16
                width: parent.width - 32
                spacing: 8
                SymbolImage {
                    objectName: "weatherPanelSymbol"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 20
                    height: 16
                    name: page.reading.symbol
                    color: "white"
                }
                Column {
                    id: titleColumn
                    anchors.verticalCenter: parent.verticalCenter
                    Text {
                        text: qsTr("Weather")
                        font.pixelSize: 18
                        font.weight: Font.Bold
                        color: "white"
                    }
                    Row {
                        objectName: "weatherPanelPlace"
                        visible: page.reading.place !== ""
                        spacing: 3
                        SymbolImage {
                            objectName: "weatherPanelLocationSymbol"
                            visible: page.reading.showsLocationSymbol === true
                            anchors.verticalCenter: parent.verticalCenter
                            width: 8
                            height: 8
                            name: "location.fill"
                            color: Qt.rgba(1, 1, 1, 0.7)
                        }
                        Text {
                            objectName: "weatherPanelPlaceName"
                            text: page.reading.place
                            textFormat: Text.PlainText
                            font.pixelSize: 11
                            font.weight: Font.Medium
                            color: Qt.rgba(1, 1, 1, 0.7)
                        }
                    }
                }
                Item {
                    width: Math.max(4, parent.width - 20 - titleColumn.width - sun.width - 48 - 5 * parent.spacing)
                    height: 1
                }
                Row {
                    id: sun
                    objectName: "weatherSunTimes"
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 10
                    Repeater {
                        model: [["sunrise.fill", page.reading.sunrise], ["sunset.fill", page.reading.sunset]]
                        delegate: Row {
                            required property var modelData
                            visible: modelData[1] !== undefined && modelData[1] !== ""
                            spacing: 3
                            SymbolImage { anchors.verticalCenter: parent.verticalCenter; width: 12; height: 12; name: modelData[0]; color: "white" }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: modelData[1] || ""
                                font.pixelSize: 11
                                font.weight: Font.DemiBold
                                color: Qt.rgba(1, 1, 1, 0.8)
                            }
                        }
                    }
                }
                Item {
                    id: refresh
                    objectName: "weatherRefresh"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 24
                    height: 24
                    readonly property bool loading: page.provider !== null && page.provider.isLoading === true
                    enabled: !loading
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTr("Refresh")
                    Accessible.onPressAction: refresh.press()
                    activeFocusOnTab: true
                    Keys.onSpacePressed: refresh.press()
                    Keys.onReturnPressed: refresh.press()
                    Keys.onEnterPressed: refresh.press()
                    function press() {
                        if (!page.provider || loading)
                            return
                        keyboardWaits = activeFocus
                        page.provider.refresh()
                    }
                    // Disabled while it loads, it loses the keyboard; pressed from the keyboard,
                    // it takes it back when the reading is in.
                    property bool keyboardWaits: false
                    onEnabledChanged: {
                        if (enabled && keyboardWaits)
                            forceActiveFocus(Qt.TabFocusReason)
                        if (enabled)
                            keyboardWaits = false
                    }
                    FocusRing { colorScheme: ColorScheme.Dark; targetRadius: 12; spread: 2 }
                    Rectangle { anchors.fill: parent; radius: 12; color: Qt.rgba(1, 1, 1, 0.08) }
                    SymbolImage {
                        id: spinner
                        objectName: "weatherRefreshSymbol"
                        anchors.centerIn: parent
                        width: 11
                        height: 11
                        name: "arrow.clockwise"
                        color: Qt.rgba(1, 1, 1, 0.6)
                        RotationAnimation on rotation {
                            running: refresh.loading
                            loops: Animation.Infinite
                            from: 0
                            to: 360
                            duration: 800
                            onRunningChanged: if (!running) spinner.rotation = 0
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: refresh.press()
                    }
                    KestovanHelp {
                        colorScheme: ColorScheme.Dark
                        key: qsTr("Refresh. The weather updates when the panel opens if it is 10 minutes old.")
                    }
                }
                DetailPanelCloseButton {
                    anchors.verticalCenter: parent.verticalCenter
                    colorScheme: ColorScheme.Dark
                    onClicked: page.store.detailPanel.close()
                }
            }
        }

        // Data: the reading, scrolled when taller than the page, and to what Tab reaches.
        FocusInView { flickable: scroller; margin: 6 }
        // The arrows, Page Up, Page Down, Home and End the controls leave scroll the page.
        KeyScrolling { id: keyScrolling; flickable: scroller }
        Flickable {
            id: scroller
            objectName: "weatherPanelData"
            visible: page.state === "data"
            width: parent.width
            height: parent.height - header.height
            contentHeight: readingColumn.height + 16
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            Column {
                id: readingColumn
                x: 14
                width: scroller.width - 28
                spacing: 12

                Row {
                    objectName: "weatherBanner"
                    visible: page.provider !== null && page.provider.problem !== ""
                    width: parent.width
                    topPadding: 4
                    bottomPadding: 4
                    spacing: 8
                    readonly property var problem: { model.revision; return model.problem() }
                    SymbolImage { anchors.verticalCenter: parent.verticalCenter; width: 14; height: 12; name: parent.problem.symbol || ""; color: "#FF9500" }
                    Text {
                        objectName: "weatherBannerMessage"
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 14 - retry.width - 2 * parent.spacing
                        text: parent.problem.message || ""
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        font.pixelSize: 12
                        font.weight: Font.Medium
                        color: Qt.rgba(1, 1, 1, 0.6)
                    }
                    CapsuleButton {
                        id: retry
                        objectName: "weatherBannerRetry"
                        anchors.verticalCenter: parent.verticalCenter
                        capsuleStyle: CapsuleButtonStyle.CompactAllow
                        colorScheme: ColorScheme.Dark
                        text: parent.problem.button || ""
                        enabled: page.provider !== null && !page.provider.isLoading
                        onClicked: {
                            if (parent.problem.buttonAction !== "chooseCity")
                                return page.provider.refresh()
                            // A city that was not found: the field opens where it shows.
                            page.isEditingCity = true
                            scroller.contentY = Math.max(0, Math.min(scroller.contentHeight - scroller.height, readingLocation.y))
                        }
                    }
                }

                // The current conditions.
                Row {
                    x: 4
                    width: parent.width - 8
                    spacing: 14
                    SymbolImage { objectName: "weatherPanelConditionSymbol"; anchors.verticalCenter: parent.verticalCenter; width: 60; height: 50; name: page.reading.symbol; color: "white" }
                    Column {
                        id: heroTexts
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 2
                        Text { objectName: "weatherPanelTemperature"; text: page.reading.temperature || ""; font.pixelSize: 44; font.weight: Font.Bold; color: "white" }
                        Text { objectName: "weatherPanelCondition"; text: page.reading.condition || ""; font.pixelSize: 14; font.weight: Font.Medium; color: Qt.rgba(1, 1, 1, 0.75) }
                        Text { objectName: "weatherHighLow"; visible: text !== ""; text: page.reading.highLow || ""; font.pixelSize: 12; font.weight: Font.DemiBold; color: Qt.rgba(1, 1, 1, 0.6) }
                    }
                    Item { width: Math.max(8, parent.width - 60 - heroTexts.width - heroMetrics.width - 3 * parent.spacing); height: 1 }
                    Column {
                        id: heroMetrics
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 8
                        WeatherMetric { symbol: "wind"; value: page.reading.wind || ""; tint: "white"; textColor: "white" }
                        WeatherMetric { symbol: "drop.fill"; value: page.reading.rain || ""; tint: model.rainColor; textColor: "white" }
                        WeatherMetric { symbol: "humidity.fill"; value: page.reading.humidity || ""; tint: model.humidityColor; textColor: "white" }
                    }
                }

                Column {
                    width: parent.width
                    spacing: 10
                    WeatherSectionTitle { title: qsTr("Hourly Forecast"); symbol: "clock" }
                    Text {
                        visible: (page.reading.hours || []).length === 0
                        text: qsTr("Hourly forecast unavailable")
                        font.pixelSize: 12
                        color: Qt.rgba(1, 1, 1, 0.6)
                    }
                    ListView {
                        objectName: "weatherPanelHours"
                        visible: count > 0
                        width: parent.width
                        height: 86
                        orientation: ListView.Horizontal
                        spacing: 4
                        clip: true
                        boundsBehavior: Flickable.StopAtBounds
                        model: page.reading.hours || []
                        delegate: Column {
                            required property var modelData
                            required property int index
                            objectName: "weatherPanelHour-" + index
                            width: 44
                            spacing: 6
                            Text { anchors.horizontalCenter: parent.horizontalCenter; text: modelData.label; font.pixelSize: 11; font.weight: Font.DemiBold; color: index === 0 ? "white" : Qt.rgba(1, 1, 1, 0.7) }
                            SymbolImage { objectName: "weatherHourSymbol"; anchors.horizontalCenter: parent.horizontalCenter; width: 20; height: 22; name: modelData.symbol; color: "white" }
                            Text { anchors.horizontalCenter: parent.horizontalCenter; text: modelData.chance; font.pixelSize: 9; font.weight: Font.DemiBold; color: model.rainColor }
                            Text { objectName: "weatherHourTemperature"; anchors.horizontalCenter: parent.horizontalCenter; text: modelData.temperature; font.pixelSize: 13; font.weight: Font.Bold; color: "white" }
                        }
                    }
                }

                Column {
                    objectName: "weatherPanelDays"
                    width: parent.width
                    spacing: 6
                    WeatherSectionTitle { title: qsTr("7-Day Forecast"); symbol: "calendar"; bottomPadding: 4 }
                    Text {
                        visible: (page.reading.days || []).length === 0
                        text: qsTr("Daily forecast unavailable")
                        font.pixelSize: 12
                        color: Qt.rgba(1, 1, 1, 0.6)
                    }
                    Repeater {
                        model: page.reading.days || []
                        delegate: Column {
                            required property var modelData
                            required property int index
                            objectName: "weatherDay-" + index
                            width: parent.width
                            spacing: 6
                            Rectangle { visible: index > 0; width: parent.width; height: 1; color: Qt.rgba(1, 1, 1, 0.1) }
                            Row {
                                width: parent.width
                                height: 30
                                spacing: 10
                                Text { objectName: "weatherDayLabel"; width: 52; anchors.verticalCenter: parent.verticalCenter; text: modelData.label; font.pixelSize: 13; font.weight: Font.DemiBold; color: "white" }
                                Column {
                                    width: 30
                                    anchors.verticalCenter: parent.verticalCenter
                                    SymbolImage { objectName: "weatherDaySymbol"; anchors.horizontalCenter: parent.horizontalCenter; width: 18; height: 15; name: modelData.symbol; color: "white" }
                                    Text { anchors.horizontalCenter: parent.horizontalCenter; visible: modelData.chance !== ""; text: modelData.chance; font.pixelSize: 9; font.weight: Font.DemiBold; color: model.rainColor }
                                }
                                Text { width: 34; horizontalAlignment: Text.AlignRight; anchors.verticalCenter: parent.verticalCenter; text: modelData.low; font.pixelSize: 13; font.weight: Font.DemiBold; color: Qt.rgba(1, 1, 1, 0.6) }
                                Item {
                                    objectName: "weatherRangeBar"
                                    width: page.rangeBarWidth
                                    height: 6
                                    anchors.verticalCenter: parent.verticalCenter
                                    Rectangle { anchors.fill: parent; radius: 3; color: Qt.rgba(1, 1, 1, 0.15) }
                                    Rectangle {
                                        x: modelData.fillX
                                        width: modelData.fillWidth
                                        height: 6
                                        radius: 3
                                        gradient: Gradient {
                                            orientation: Gradient.Horizontal
                                            GradientStop { position: 0; color: modelData.lowColor }
                                            GradientStop { position: 1; color: modelData.highColor }
                                        }
                                    }
                                    Rectangle {
                                        objectName: "weatherNowMarker"
                                        visible: modelData.markerX !== undefined && modelData.markerX !== null
                                        x: modelData.markerX || 0
                                        width: 6
                                        height: 6
                                        radius: 3
                                        color: "white"
                                        border.width: 1.5
                                        border.color: Qt.rgba(0, 0, 0, 0.35)
                                    }
                                }
                                Text { width: 34; horizontalAlignment: Text.AlignRight; anchors.verticalCenter: parent.verticalCenter; text: modelData.high; font.pixelSize: 13; font.weight: Font.DemiBold; color: "white" }
                            }
                        }
                    }
                }

                Grid {
                    objectName: "weatherTiles"
                    width: parent.width
                    columns: 2
                    columnSpacing: 16
                    rowSpacing: 14
                    Repeater {
                        model: page.reading.tiles || []
                        delegate: Column {
                            required property var modelData
                            width: (readingColumn.width - 16) / 2
                            spacing: 4
                            WeatherSectionTitle { title: modelData.title; symbol: modelData.symbol }
                            Text { objectName: "weatherTileValue"; width: parent.width; text: modelData.value; font.pixelSize: 22; font.weight: Font.DemiBold; color: "white"; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 15; elide: Text.ElideRight }
                            Text { visible: modelData.caption !== ""; width: parent.width; text: modelData.caption; wrapMode: Text.Wrap; maximumLineCount: 2; font.pixelSize: 11; font.weight: Font.Medium; color: Qt.rgba(1, 1, 1, 0.7) }
                        }
                    }
                }

                WeatherLocationSection {
                    id: readingLocation
                    width: parent.width
                    provider: page.provider
                    onEditingChanged: page.isEditingCity = editing
                }

                Text {
                    objectName: "weatherAttribution"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTr("Weather data by %1").arg("Open-Meteo")
                    font.pixelSize: 10
                    font.weight: Font.Medium
                    color: Qt.rgba(1, 1, 1, 0.55)
                    MouseArea { anchors.fill: parent; cursorShape: Qt.PointingHandCursor; onClicked: model.openAttribution() }
                }
            }
        }

        // No reading, a problem: the problem with its way out, and the location controls.
        Column {
            objectName: "weatherPanelProblem"
            visible: page.state === "problem"
            x: 16
            width: parent.width - 32
            height: parent.height - header.height
            spacing: 16
            topPadding: Math.max(16, (height - problemView.height - location.height - 16) / 2)
            WeatherProblemView {
                id: problemView
                width: parent.width
                model: model
                compact: false
                colorScheme: ColorScheme.Dark
                textColor: "white"
                secondaryColor: Qt.rgba(1, 1, 1, 0.6)
                onChooseCity: page.isEditingCity = true
            }
            WeatherLocationSection {
                id: location
                width: parent.width
                showsMissingCity: false
                provider: page.provider
                onEditingChanged: page.isEditingCity = editing
            }
        }

        // Neither: the first reading is on its way.
        Item {
            objectName: "weatherPanelLoading"
            visible: page.state === "loading"
            width: parent.width
            height: parent.height - header.height
            OnScreenSpinner {
                anchors.centerIn: parent
                width: 24
                height: 24
            }
        }
    }
}
