#pragma once

#include "DesignSystem/Gallery/GalleryScenes.h"
#include "DesignSystem/Gallery/SceneRenderer.h"
#include "PanelUI/Gallery/PanelScenes.h"

#include <QImage>

#include <gtest/gtest.h>

// Draws one of the panel module's gallery scenes offscreen; KESTOVAN_RENDER_DIR keeps the
// pictures for looking at. A null image when the scene is unknown.
inline QImage renderPanelScene(const QString& name)
{
    PanelScenes::add();
    const auto scene = GalleryScenes::find(name);
    if (!scene)
        return {};
    const QVariantMap properties = scene->prepare ? scene->prepare() : QVariantMap();
    const auto result = SceneRenderer::render(scene->source, properties);
    EXPECT_TRUE(result.error.isEmpty()) << result.error.toStdString();
    const QString keep = qEnvironmentVariable("KESTOVAN_RENDER_DIR");
    if (!keep.isEmpty() && !result.image.isNull())
        result.image.save(keep + u'/' + name + QStringLiteral(".png"));
    return result.image;
}
