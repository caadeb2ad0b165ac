import QtQuick
import Kestovan.DesignSystem

// The gesture tutorial half-way through its four steps in both schemes, and done.
Rectangle {
    id: scene
    required property QtObject halfway
    required property QtObject done
    required property QtObject demo
    width: 3 * 580
    height: 800
    color: "transparent"
    Row {
        GestureTutorialView { model: scene.halfway; demo: scene.demo; colorScheme: ColorScheme.Light }
        GestureTutorialView { model: scene.halfway; demo: scene.demo; colorScheme: ColorScheme.Dark }
        GestureTutorialView { model: scene.done; demo: scene.demo; colorScheme: ColorScheme.Light }
    }
}
