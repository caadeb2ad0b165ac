#include "DesignSystem/Gallery/GalleryScenes.h"

#include <QMutex>

#include <algorithm>
#include <map>

namespace {
QMutex mutex;
std::map<QString, GalleryScene>& registry()
{
    static std::map<QString, GalleryScene> scenes;
    return scenes;
}
}

void GalleryScenes::add(const GalleryScene& scene)
{
    QMutexLocker lock(&mutex);
    registry()[scene.name] = scene;
}

QList<GalleryScene> GalleryScenes::all()
{
    QMutexLocker lock(&mutex);
    QList<GalleryScene> scenes;
    for (const auto& [name, scene] : registry())
        scenes.append(scene);
    return scenes;
}

std::optional<GalleryScene> GalleryScenes::find(const QString& name)
{
    QMutexLocker lock(&mutex);
    const auto it = registry().find(name);
    if (it == registry().end())
        return std::nullopt;
    return it->second;
}
