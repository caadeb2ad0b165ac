#pragma once

#include <QList>
#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <functional>
#include <optional>

// The view scenes the gallery can host and render-check. A module registers its scenes
// once, one line each:
//     GalleryScenes::add({ "buttons", "every capsule style", QUrl("qrc:/.../ButtonsScene.qml") });
// A scene is a QML item (its size is the picture's size) shown over fakes that `prepare`
// installs before it loads (in the gallery's own temporary home); what `prepare`
// returns becomes the scene's initial properties. A scene root may declare `property int settleMilliseconds`
// to be grabbed only after its animations have run, and `property bool isBusy` to be grabbed
// only once the work it waits for is done.
struct GalleryScene {
    QString name;
    QString summary;
    QUrl source;
    std::function<QVariantMap()> prepare;
};

namespace GalleryScenes {

// Adds a scene; a later scene of the same name replaces the earlier one.
void add(const GalleryScene& scene);
QList<GalleryScene> all(); // by name
std::optional<GalleryScene> find(const QString& name);

// The design system's own scenes: buttons, surfaces, app-icons, help-bubble, pinched-shape.
void addDesignSystemScenes();

}
