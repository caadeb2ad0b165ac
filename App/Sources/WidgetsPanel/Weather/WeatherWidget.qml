import QtQuick
import Kestovan.DesignSystem
import Kestovan.WidgetsPanel
import "../Chrome"

// The weather card: the place, temperature and condition beside wind, chance of rain and
// humidity, over the next seven hours; redrawn at each minute while the panel shows. Before
// the first reading it pulses a greyed sample; a problem without a reading shows the problem
// and its way out. A click (or "Show Weather") opens or closes the weather page.
WidgetCard {
    id: card

    // What every card view is given.
    property QtObject store
    property string kind
    property Item scroller

    readonly property QtObject detailPanel: store ? store.detailPanel : null
    readonly property QtObject provider: store ? store.weather : null
    readonly property bool showsDetail: detailPanel !== null && detailPanel.content === "weather"
    readonly property string layout: model.cardLayout
    readonly property var reading: { model.revision; return model.card(minute.instant) }
    readonly property color primaryColor: KestovanColor.primary(colorScheme)
    readonly property color secondaryColor: KestovanColor.metaLabel(colorScheme)

    objectName: "weatherCard"
    opensDetail: true
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Show Weather")
    Accessible.onPressAction: toggle()
    onClicked: toggle()
    Component.onDestruction: {
        if (showsDetail)
            detailPanel.close()
    }
    function toggle() {
        if (detailPanel)
            detailPanel.toggle("weather")
    }
    // "Choose a City" always opens the page, with its city field open.
    function chooseCity() {
        if (!provider || !detailPanel)
            return
        provider.cityEditingRequested = true
        if (!showsDetail)
            detailPanel.toggle("weather")
    }

    Timeline {
        id: minute
        time: card.store ? card.store.time : null
        schedule: Timeline.EveryMinute
    }
    WeatherModel {
        id: model
        provider: card.provider
        time: card.store ? card.store.time : null
    }

    WeatherProblemView {
        visible: card.layout === "problem"
        width: parent.width
        model: model
        compact: true
        colorScheme: card.colorScheme
        onChooseCity: card.chooseCity()
    }

    Column {
        id: readingView
        objectName: card.layout === "placeholder" ? "weatherPlaceholder" : "weatherReading"
        visible: card.layout !== "problem"
        width: parent.width
        height: parent.height
        opacity: card.layout === "reading" && card.provider && card.provider.isLoading ? 0.75 : 1
        Behavior on opacity { NumberAnimation { duration: 350; easing.type: Easing.OutCubic } }
        readonly property bool redacted: card.layout === "placeholder"
        // The placeholder's symbols pulse for as long as it shows on screen.
        readonly property bool onScreen: visible && Window.visibility !== Window.Hidden
        property real pulse: 1
        SequentialAnimation on pulse {
            running: readingView.redacted && readingView.onScreen
            loops: Animation.Infinite
            NumberAnimation { to: 0.35; duration: 750; easing.type: Easing.InOutSine }
            NumberAnimation { to: 1; duration: 750; easing.type: Easing.InOutSine }
        }

        Row {
            id: hero
            width: parent.width
            height: 60
            spacing: 10
            SymbolImage {
                objectName: "weatherSymbol"
                anchors.verticalCenter: parent.verticalCenter
                width: 46
                height: 38
                name: card.reading.symbol || ""
                color: readingView.redacted ? card.secondaryColor : card.primaryColor
                opacity: readingView.redacted ? readingView.pulse : 1
            }
            Column {
                id: texts
                anchors.verticalCenter: parent.verticalCenter
                width: hero.width - 46 - metrics.width - 2 * hero.spacing
                spacing: 1
                RedactableText {
                    objectName: "weatherTemperature"
                    text: card.reading.temperature || ""
                    redacted: readingView.redacted
                    font.pixelSize: 26
                    font.weight: Font.Bold
                    textColor: card.primaryColor
                }
                Row {
                    spacing: 3
                    width: parent.width
                    SymbolImage {
                        objectName: "weatherLocationSymbol"
                        visible: card.reading.showsLocationSymbol === true
                        anchors.verticalCenter: parent.verticalCenter
                        width: 8
                        height: 8
                        name: "location.fill"
                        color: card.secondaryColor
                    }
                    RedactableText {
                        objectName: "weatherPlace"
                        width: Math.min(implicitWidth, parent.width - 30)
                        text: card.reading.place || ""
                        redacted: readingView.redacted
                        elide: Text.ElideRight
                        font.pixelSize: 13
                        font.weight: Font.DemiBold
                        textColor: card.primaryColor
                    }
                    SymbolImage {
                        objectName: "weatherChevron"
                        anchors.verticalCenter: parent.verticalCenter
                        width: 9
                        height: 9
                        name: card.showsDetail ? "chevron.left" : "chevron.right"
                        color: card.secondaryColor
                        Accessible.ignored: true
                    }
                }
                RedactableText {
                    objectName: "weatherCondition"
                    width: parent.width
                    text: card.reading.condition || ""
                    redacted: readingView.redacted
                    elide: Text.ElideRight
                    font.pixelSize: 11
                    font.weight: Font.Medium
                    textColor: card.secondaryColor
                }
            }
            Column {
                id: metrics
                anchors.verticalCenter: parent.verticalCenter
                spacing: 5
                opacity: readingView.redacted ? readingView.pulse : 1
                WeatherMetric { objectName: "weatherWind"; symbol: "wind"; value: card.reading.wind || ""; tint: card.primaryColor; textColor: card.primaryColor }
                WeatherMetric { objectName: "weatherRain"; symbol: "drop.fill"; value: card.reading.rain || ""; tint: model.rainColor; textColor: card.primaryColor }
                WeatherMetric { objectName: "weatherHumidity"; symbol: "humidity.fill"; value: card.reading.humidity || ""; tint: model.humidityColor; textColor: card.primaryColor }
            }
        }
        Item {
            width: 1
            height: Math.max(8, readingView.height - hero.height - strip.height)
        }
        Rectangle {
            id: strip
            objectName: "weatherHours"
            width: parent.width
            height: hours.height + 10
            radius: 12
            color: Qt.rgba(card.primaryColor.r, card.primaryColor.g, card.primaryColor.b, 0.06)
            Row {
                id: hours
                y: 5
                width: parent.width
                Repeater {
                    model: card.reading.hours || []
                    delegate: Column {
                        required property var modelData
                        required property int index
                        objectName: "weatherHour-" + index
                        width: hours.width / Math.max(1, (card.reading.hours || []).length)
                        spacing: 3
                        RedactableText {
                            objectName: "weatherHourLabel"
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: modelData.label
                            redacted: readingView.redacted
                            font.pixelSize: 9
                            font.weight: Font.DemiBold
                            textColor: card.secondaryColor
                        }
                        SymbolImage {
                            objectName: "weatherHourSymbol"
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 15
                            height: 15
                            name: modelData.symbol
                            color: readingView.redacted ? card.secondaryColor : card.primaryColor
                            opacity: readingView.redacted ? readingView.pulse : 1
                        }
                        RedactableText {
                            objectName: "weatherHourTemperature"
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: modelData.temperature
                            redacted: readingView.redacted
                            font.pixelSize: 11
                            font.weight: Font.Bold
                            textColor: card.primaryColor
                        }
                    }
                }
            }
        }
    }
}
